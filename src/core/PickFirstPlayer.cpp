// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/Text.h"
#include "core/Opening.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "round/Round.h"

#include <cstring>

namespace bw {

namespace {

constexpr float RevealPause = 1.5f;

// Shows the domino held in PlayerDominos slot 1 face up in the cell of
// Boneyard slot k, in the reveal colour already set.
void RevealInCell(Game& game, int k) {
    GameState& s = game.state;
    s.DrawTarget = SurfaceId::PicPlayField;
    s.DrawX = GridCellX(s, k);
    s.DrawY = static_cast<float>(GridCellY(k));
    DrawUprightFace(game);
    DrawUprightPips(game);
}

// Moves Boneyard slot k into the holder of the shown domino and marks it taken;
// gives the domino's pip value.
int TakeForShowing(GameState& s, int k) {
    TakeBoneyardSlot(s, s.PlayerDominos, 1, k);
    return s.PlayerDominos[1][1] + s.PlayerDominos[2][1];
}

std::string ShownDomino(const GameState& s) {
    return DominoText(s.PlayerDominos[1][1], s.PlayerDominos[2][1]);
}

} // namespace

void PickFirstPlayer(Game& game, int cell) {
    GameState& s = game.state;

    if (cell == 0)
        return;

    LockInput(game);
    s.SelectedBone = static_cast<int16_t>(cell);
    // A domino picked in an earlier tie stays out of play. The computer picks
    // among the cells left after the player's, so a pick that would leave it
    // none is not started either; the search below then always ends.
    if (IsEmptyHalf(s.Boneyard[1][cell]) || !BoneyardHasDominoes(s, 2)) {
        UnlockInput(game);
        return;
    }

    // The player's pick.
    s.PlayerSelectedValue = TakeForShowing(s, cell);
    s.DrawTarget = SurfaceId::PicPlayField;
    const std::string playerPick = ShownDomino(s);
    game.host.SetCaption(HandPanel::LBLPlayerSelected, playerPick);

    // Picks are shown on a light face, white when the spots are light grey.
    const int16_t faceColor = s.FaceColor;
    s.FaceColor = s.SpotColor == 7 ? 15 : 7;
    RevealInCell(game, cell);

    SetStatus(game, 1, "The Computer will now Select a Bone");
    Pause(game, RevealPause);

    // The computer's pick.
    int k;
    do {
        k = RandomSlot(game.random, s.BoneyardCount);
    } while (IsEmptyHalf(s.Boneyard[1][k]));
    s.ComputerSelectedValue = static_cast<int16_t>(TakeForShowing(s, k));
    game.host.SetCaption(HandPanel::LBLComputerSelected, ShownDomino(s));
    RevealInCell(game, k);
    s.FaceColor = faceColor;
    Announce(game, [&] {
        return "You picked " + playerPick + ", the computer picked " + ShownDomino(s);
    });

    if (s.PlayerSelectedValue > s.ComputerSelectedValue) {
        if (StatusShown(game))
            game.host.SetStatus(1, s.PlayerName + ",  Select 7 Bones..");
        s.GameStatus = StatusDrawing;
        std::memset(s.PlayerDominos, 0, sizeof s.PlayerDominos);
    } else if (s.PlayerSelectedValue < s.ComputerSelectedValue) {
        SetStatus(game, 1, "The Computer has the Highest Bone, and will Select 7 Bones");
        s.GameStatus = StatusDrawing;
        std::memset(s.PlayerDominos, 0, sizeof s.PlayerDominos);
    } else {
        // A tie: both picks stay face up and out of play; the player picks
        // again among the others.
        SetStatus(game, 1, "You Tied with the Computer, Select another Bone");
        game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
        game.host.SetCaption(HandPanel::LBLComputerSelected, "");
        Pause(game, RevealPause);
        s.GameStatus = StatusPick;
        UnlockInput(game);
        return;
    }

    // Both picks stay in view for a moment, then the whole set, the two picks
    // included, is shuffled and laid face down again.
    s.PlayerHasDrawn = False;
    s.ComputerHasDrawn = False;
    Pause(game, s.GameDelay);
    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");
    if (SurfacesShown(game))
        game.host.GetSurface(SurfaceId::PicPlayField).Clear();
    NewRound(game);

    if (s.PlayerSelectedValue > s.ComputerSelectedValue)
        UnlockInput(game); // the player draws first, one click per domino
    else
        PlaceSetDomino(game); // starts the computer's draw, which unlocks at its end
}

} // namespace bw
