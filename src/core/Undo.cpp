// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Undo.h"

#include "board/Game.h"
#include "board/GamePoints.h"
#include "board/Text.h"
#include "core/PlayerTurn.h"
#include "render/Views.h"

#include <utility>

namespace bw {

namespace {

constexpr HandPanel Panels[] = {HandPanel::LBLPlayerSelected, HandPanel::LBLComputerSelected,
                                HandPanel::LBLPlayerScore, HandPanel::LBLComputerScore};

bool PlayersMove(const GameState& s) {
    return s.GameStatus == StatusSetDomino || s.GameStatus == StatusPlayerTurn;
}

// What the player chose or the window worked out since the position was
// kept is not taken back with the move: the settings, the name, the run's
// counters and the places the field's size gives. The game's points go with
// the settings: within a round only a lower target changes them, starting
// them afresh, and points brought back at or above that target would be a
// game that should have ended.
void KeepPresentChoices(const GameState& now, GameState& back) {
    static_cast<PlayerSettings&>(back) = now;
    back.PlayerName = now.PlayerName;
    back.PlayerPoints = now.PlayerPoints;
    back.ComputerPoints = now.ComputerPoints;
    back.PlayerPointsAtRoundStart = now.PlayerPointsAtRoundStart;
    back.ComputerPointsAtRoundStart = now.ComputerPointsAtRoundStart;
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
    if (point.drawn)
        game.undo.drawsTakenBack.push_back(*point.drawn);

    GameState& s = game.state;
    const bool pointsChanged = s.PlayerPoints != point.state.PlayerPoints ||
                               s.ComputerPoints != point.state.ComputerPoints;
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
    // The scores the position showed are not the points kept.
    if (pointsChanged && s.GameScore != 0)
        ShowPoints(game);
    if (!promptChanged && host.Status(1) == shownBefore)
        host.Announce(shownBefore);
}

void PrepareDraw(Game& game, int slot) {
    GameState& s = game.state;
    std::vector<DominoHalves>& taken = game.undo.drawsTakenBack;
    while (!taken.empty()) {
        const DominoHalves domino = taken.back();
        taken.pop_back();
        // A domino the computer has drawn since is no longer in the pile.
        for (int k = 1; k <= s.BoneyardCount; ++k) {
            if (s.Boneyard[1][k] == domino[0] && s.Boneyard[2][k] == domino[1]) {
                std::swap(s.Boneyard[1][k], s.Boneyard[1][slot]);
                std::swap(s.Boneyard[2][k], s.Boneyard[2][slot]);
                return;
            }
        }
    }
}

void NoteDraw(Game& game, int first, int second) {
    if (!game.undo.points.empty())
        game.undo.points.back().drawn =
            DominoHalves{static_cast<int16_t>(first), static_cast<int16_t>(second)};
}

void StartPlayersMove(Game& game) {
    KeepUndoPoint(game);
    game.hintShown = false;
    game.heldRequests.clear();
}

} // namespace bw
