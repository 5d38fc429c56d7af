// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/Text.h"
#include "render/Painters.h"
#include "render/Views.h"
#include "round/Round.h"

namespace bw {

void ComputerDrawsHand(Game& game) {
    GameState& s = game.state;

    // Input stays locked for the whole draw, pauses included, and is unlocked only at the end once
    // the phase is set.
    LockInput(game);
    SetStatus(game, 1, "The Computer will Select 7 Dominos");
    Pause(game, 1.0f);
    s.DrawTarget = SurfaceId::PicPlayField;

    // The loop counter is the state's own ComputerBoneIndex, so it also names the hand slot each
    // domino goes into. After a full draw it ends at 8, or lower if the grid empties first.
    for (s.ComputerBoneIndex = 1; s.ComputerBoneIndex <= 7; ++s.ComputerBoneIndex) {
        // Never search a grid that has nothing left to take.
        if (!BoneyardHasDomino(s))
            break;
        int k;
        // Random grid slots are tried until one still holds a domino. Only the check above keeps
        // this from retrying forever.
        do {
            k = RandomSlot(game.random, s.BoneyardCount);
        } while (IsEmptyHalf(s.Boneyard[1][k]));

        s.DrawY = static_cast<float>(GridCellY(k));
        s.DrawX = GridCellX(s, k);
        DrawUprightFace(game);

        TakeBoneyardSlot(s, s.ComputerDominos, s.ComputerBoneIndex, k);
        ++s.ComputerCount;
        ShowComputerHand(game);

        // Slots 1 to 6 prompt with the count still to come: after the third, 7 - 3 = 4 more. The
        // seventh clears the prompt instead.
        if (s.ComputerBoneIndex <= 6) {
            if (StatusShown(game))
                game.host.SetStatus(1, "The Computer will Draw " + Str(7 - s.ComputerBoneIndex) +
                                           " more Dominos");
            Pause(game, 0.5f);
        } else {
            SetStatus(game, 1, "");
        }
    }
    s.ComputerHandTotal = static_cast<int16_t>(HandTotal(s.ComputerDominos, s.ComputerCount));
    ShowScoreCaption(game, HandPanel::LBLComputerScore, s.ComputerHandTotal);
    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");

    s.ComputerHasDrawn = True;

    // When the player's pick value is the lower one, the computer drew first, so the player is
    // prompted to draw next.
    if (s.PlayerSelectedValue < s.ComputerSelectedValue && StatusShown(game))
        game.host.SetStatus(1, s.PlayerName + ", Select 7 Dominos..");

    s.GameStatus = StatusDrawing;
    UnlockInput(game);
}

} // namespace bw
