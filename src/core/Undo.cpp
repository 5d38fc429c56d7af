// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Undo.h"

#include "board/Game.h"
#include "board/Text.h"
#include "core/PlayerTurn.h"
#include "render/Views.h"

namespace bw {

namespace {

constexpr HandPanel Panels[] = {HandPanel::LBLPlayerSelected, HandPanel::LBLComputerSelected,
                                HandPanel::LBLPlayerScore, HandPanel::LBLComputerScore};

bool PlayersMove(const GameState& s) {
    return s.GameStatus == StatusSetDomino || s.GameStatus == StatusPlayerTurn;
}

// What the player chose or the window worked out since the position was
// kept is not taken back with the move: the settings, the name, the run's
// counters and the places the field's size gives.
void KeepPresentChoices(const GameState& now, GameState& back) {
    static_cast<PlayerSettings&>(back) = now;
    back.PlayerName = now.PlayerName;
    back.GamesWon = now.GamesWon;
    back.GamesLost = now.GamesLost;
    back.GridLeft = now.GridLeft;
    back.StripTop = now.StripTop;
    back.BoneyardRowLeft = now.BoneyardRowLeft;
    back.ComputerRowLeft = now.ComputerRowLeft;
}

// The chosen domino is drawn pressed in again, as choosing it drew it; the
// choice itself changes nothing else.
void ShowChoice(Game& game) {
    GameState& s = game.state;
    if (s.PlayerHasClicked == False || s.SelectedBone < 1 || s.SelectedBone > s.PlayerCount)
        return;
    const int16_t cantPlay = s.PlayerCantPlay;
    ChooseFromHand(game, s.SelectedBone);
    s.PlayerCantPlay = cantPlay;
}

} // namespace

void KeepUndoPoint(Game& game) {
    if (game.unwatched)
        return;
    UndoPoint point;
    point.state = game.state;
    for (int panel = 1; panel <= 3; ++panel)
        point.status[static_cast<size_t>(panel - 1)] = game.host.Status(panel);
    // A move made while the game waits on a wrong selection comes from a
    // position whose prompt that wait would have put back.
    if (game.pausing > 0)
        point.status[0] = YourTurnPrompt(game.state.PlayerName);
    for (size_t i = 0; i < point.captions.size(); ++i)
        point.captions[i] = game.host.Caption(Panels[i]);
    point.random = game.random.SavedState();
    game.undo.points.push_back(std::move(point));
}

bool CanUndo(const Game& game) {
    const GameState& s = game.state;
    return !game.undo.points.empty() && !s.RoundEnding && game.pausing == 0 && PlayersMove(s);
}

void UndoMove(Game& game) {
    if (!CanUndo(game))
        return;
    UndoPoint point = std::move(game.undo.points.back());
    game.undo.points.pop_back();

    GameState& s = game.state;
    KeepPresentChoices(s, point.state);
    s = std::move(point.state);
    game.random.RestoreState(point.random);
    game.hintShown = false;

    // The news comes first. The prompt that comes back follows it: said by
    // the host as it changes, or here when it stands as it was.
    Host& host = game.host;
    const std::string shownBefore = host.Status(1);
    host.Announce("Your last move is taken back.");
    ClearSurfaces(game);
    RedrawGame(game);
    ShowChoice(game);
    const bool promptChanged = host.Status(1) != shownBefore;
    host.EnablePicPlayer(true);
    for (size_t i = 0; i < point.captions.size(); ++i)
        host.SetCaption(Panels[i], point.captions[i]);
    for (int panel = 1; panel <= 3; ++panel)
        host.SetStatus(panel, point.status[static_cast<size_t>(panel - 1)]);
    if (!promptChanged && host.Status(1) == shownBefore)
        host.Announce(shownBefore);
}

void StartPlayersMove(Game& game) {
    KeepUndoPoint(game);
    game.hintShown = false;
}

} // namespace bw
