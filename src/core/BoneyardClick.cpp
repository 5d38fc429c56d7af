// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/Text.h"
#include "core/Hint.h"
#include "core/Matching.h"
#include "core/PlayerTurn.h"
#include "core/Undo.h"
#include "render/Views.h"

namespace bw {

namespace {

// A hand that is full and has nothing to play: the draw is refused and, once
// the line exists, the computer moves.
void RefuseDrawAtLimit(Game& game) {
    GameState& s = game.state;
    const std::string limit = Str(HandLimit);
    const std::string text = s.PlayerName + CR + "" + CR + "You have exceeded the maximum of " +
                             limit + CR + "Dominos and You do not have one equal to any" + CR +
                             "Domino on the Play Field.  It is now the" + CR +
                             "Computer's turn to Play..." + CR;
    game.host.HideHandWindow();
    game.host.MessageBox(text, "You Have Exceed " + limit + " Dominos..", MessageIcon::Critical);
    game.host.ShowHandWindow();
    if (s.GameStatus == StatusPlayerTurn) {
        // The player can neither play nor draw, which is the same as facing an
        // empty boneyard: a computer that cannot play either ends the round
        // blocked instead of the two passing the turn back and forth for ever.
        s.PlayerCantPlay = True;
        PassTurnToComputer(game);
    }
}

} // namespace

void DrawBoneyardSlot(Game& game, int slot) {
    GameState& s = game.state;

    if (s.RoundEnding || (s.GameStatus != StatusSetDomino && s.GameStatus != StatusPlayerTurn))
        return;
    // The player draws only when nothing fits; before the line exists there
    // is nothing to fit.
    if (s.GameStatus == StatusPlayerTurn &&
        HandFitsLine(s.PlayerDominos, s.PlayerCount, s.LeftEnd(), s.RightEnd()))
        return;

    // A taken slot keeps its place in the row: a click there draws nothing.
    if (slot == 0 || IsEmptyHalf(s.Boneyard[1][slot]))
        return;

    if (s.PlayerCount >= HandLimit) {
        // Refused on the player's turn, the draw hands the turn over.
        if (s.GameStatus == StatusPlayerTurn)
            StartPlayersMove(game);
        RefuseDrawAtLimit(game);
        return;
    }
    StartPlayersMove(game);
    PrepareDraw(game, slot);
    ++s.PlayerCount;
    TakeBoneyardSlot(s, s.PlayerDominos, s.PlayerCount, slot);
    NoteDraw(game, s.PlayerDominos[1][s.PlayerCount], s.PlayerDominos[2][s.PlayerCount]);
    Announce(game, [&] {
        return "You drew " +
               DominoText(s.PlayerDominos[1][s.PlayerCount], s.PlayerDominos[2][s.PlayerCount]);
    });
    DrawBoneyardStrip(game);
    DrawPlayerHand(game);
    RefreshAdvice(game);
}

void BoneyardClick(Game& game) {
    const GameState& s = game.state;
    DrawBoneyardSlot(game, CellAt(s.BoneyardMouseX, s.BoneyardRowLeft, StripPitchTwips,
                                  StripSquareTwips, s.BoneyardCount));
}

} // namespace bw
