// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/HandWindowLayout.h"
#include "board/Text.h"
#include "core/Opening.h"
#include "opponent/ComputerTurn.h"
#include "opponent/Levels.h"
#include "render/LineLayout.h"
#include "render/Surface.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

namespace {

// True when a or b matches either half of any domino in player slots 1..PlayerCount; an empty hand
// gives false, so every domino counts as unanswerable.
bool SharesNumberWithPlayer(const GameState& s, int a, int b) {
    for (int i = 1; i <= s.PlayerCount; ++i) {
        const int p = s.PlayerDominos[1][i];
        const int q = s.PlayerDominos[2][i];
        if (a == p || a == q || b == p || b == q)
            return true;
    }
    return false;
}

// The computer's set domino: its highest double (the double blank counts),
// else at the expert level the first domino the player cannot answer with a
// number of the same kind, else any domino of the hand.
int ChooseSetDomino(Game& game) {
    const GameState& s = game.state;
    // Levels whose entry searches leave the whole choice to MasterSetDomino, skipping the double
    // and avoidance rules below.
    if (EntryOf(LevelOf(s)).searches)
        return MasterSetDomino(game);
    int chosen = 0;
    int best = 0;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        const int a = s.ComputerDominos[1][i];
        // The >= lets the double blank win against the starting best of 0 (0 + 0 >= 0); a later,
        // higher double replaces it, e.g. (2,2) then (5,5) ends with best 10.
        if (a == s.ComputerDominos[2][i] && a + a >= best) {
            chosen = i;
            best = a + a;
        }
    }
    // Hand slots start at 1, so 0 here means the hand holds no double.
    if (chosen != 0)
        return chosen;
    // Takes the lowest slot that passes, not the best one.
    if (EntryOf(LevelOf(s)).setDominoAvoidsPlayer) {
        for (int i = 1; i <= s.ComputerCount; ++i)
            if (!SharesNumberWithPlayer(s, s.ComputerDominos[1][i], s.ComputerDominos[2][i]))
                return i;
    }
    // With no double and no safe domino, any slot 1..ComputerCount.
    return RandomSlot(game.random, s.ComputerCount);
}

// A total of 0 leaves its caption as it is.
void ShowHandTotals(Game& game) {
    const GameState& s = game.state;
    if (s.PlayerHandTotal > 0)
        ShowScoreCaption(game, HandPanel::LBLPlayerScore, s.PlayerHandTotal);
    if (s.ComputerHandTotal > 0)
        ShowScoreCaption(game, HandPanel::LBLComputerScore, s.ComputerHandTotal);
}

// Input stays locked from the start of the choice until the turn is handed to the player.
void ComputerLaysSetDomino(Game& game) {
    GameState& s = game.state;

    LockInput(game);
    s.PlayerHasDrawn = False;
    s.ComputerHasDrawn = False;
    SetStatus(game, 1, "The Computer will now select a Domino to be used as the Set Domino..");
    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");
    Pause(game, 0.5f);

    s.ComputerBoneIndex = static_cast<int16_t>(ChooseSetDomino(game));
    // The halves are copied out before the slot is cleared below, since the caption, announcement
    // and LaySetDomino all need them.
    const int16_t a = s.ComputerDominos[1][s.ComputerBoneIndex];
    const int16_t b = s.ComputerDominos[2][s.ComputerBoneIndex];
    LaySetDomino(s, a, b);
    game.host.SetCaption(HandPanel::LBLComputerSelected, DominoText(a, b));
    Announce(game, [&] { return "Computer plays " + DominoText(a, b) + " to start the line"; });
    ShowHandTotals(game);
    ClearHandSlot(s.ComputerDominos, s.ComputerBoneIndex);
    PlaceOnLine(game);
    ShowComputerHand(game);

    s.GameStatus = StatusPlayerTurn;
    if (StatusShown(game))
        game.host.SetStatus(1, YourTurnPrompt(s.PlayerName));
    UnlockInput(game);
}

} // namespace

// Runs once per grid click while hands are drawn. With P < C the first call draws the computer's
// hand and returns; each later click draws one domino for the player. With P > C the player's
// seventh domino makes the fourth test run the computer's draw in the same call.
void PlaceSetDomino(Game& game, int cell) {
    GameState& s = game.state;
    const int P = s.PlayerSelectedValue;
    const int C = s.ComputerSelectedValue;

    // Who draws now. Each test reads the state as the one before left it, so
    // the player's seventh domino leads straight on to what follows it.
    if (s.PlayerHasDrawn == False && s.ComputerHasDrawn == False && P < C) {
        ComputerDrawsHand(game);
        return;
    }
    if (s.PlayerHasDrawn == False && s.ComputerHasDrawn != False && P < C)
        PlayerDrawsHand(game, cell);
    if (s.PlayerHasDrawn == False && s.ComputerHasDrawn == False && P > C)
        PlayerDrawsHand(game, cell);
    if (s.PlayerHasDrawn != False && s.ComputerHasDrawn == False && P > C)
        ComputerDrawsHand(game);
    // A hand still incomplete: wait for the next click.
    if (s.PlayerHasDrawn == False || s.ComputerHasDrawn == False)
        return;

    // Both hands are drawn.
    CompactBoneyard(s);
    DrawBoneyardStrip(game);
    if (SurfacesShown(game))
        game.host.GetSurface(SurfaceId::PicPlayField).Clear();
    s.GameStatus = StatusSetDomino;
    // Both flags are cleared so a later call starts as if nothing were drawn.
    s.PlayerHasDrawn = False;
    s.ComputerHasDrawn = False;
    MoveHandWindowToPlayingPlace(game);

    if (P > C) {
        if (StatusShown(game))
            game.host.SetStatus(1,
                                s.PlayerName + ", Click on any Bone to be used as the Set Domino");
        // The set domino then comes through the normal play path, once a hand domino is chosen.
        s.PlayerHasClicked = False;
        return;
    }
    if (P < C)
        SetStatus(game, 1, "The Computer will Place the Set Domino");
    s.PlayerHasClicked = False;
    ComputerLaysSetDomino(game);
}

} // namespace bw
