/*
 * Lets the computer take its seven dominoes from the pick grid. Each one comes from a random
 * untaken cell, has its face shown on the play field and moves into the computer's hand, with
 * pauses and a countdown in status panel 1. Input stays locked throughout. Afterwards the hand's
 * pip total is posted, the selection captions are cleared and GameStatus becomes StatusDrawing.
 */
#include "core/Round.h"
#include "core/Text.h"
#include "opponent/RoundEnd.h"
#include "render/Painters.h"

namespace bw {

namespace {

bool AnyUntakenSlot(const GameState& s) {
    for (int k = 1; k <= s.BoneyardCount; ++k)
        if (!IsEmptyHalf(s.Boneyard[1][k]))
            return true;
    return false;
}

} // namespace

void ComputerDrawsHand(Game& game) {
    GameState& s = game.state;

    LockInput(game);
    SetStatus(game, 1, "The Computer will Select 7 Dominos");
    Pause(game, 1.0f);
    s.DrawTarget = SurfaceId::PicPlayField;

    for (s.ComputerBoneIndex = 1; s.ComputerBoneIndex <= 7; ++s.ComputerBoneIndex) {
        // Never search a grid that has nothing left to take.
        if (!AnyUntakenSlot(s))
            break;
        // The AnyUntakenSlot check above keeps this retry loop from spinning when nothing is left
        // to find.
        int k;
        do {
            k = RandomSlot(game.random, s.BoneyardCount);
        } while (IsEmptyHalf(s.Boneyard[1][k]));

        s.DrawY = static_cast<float>(GridCellY(k));
        s.DrawX = GridCellX(s, k);
        DrawUprightFace(game);

        s.ComputerDominos[1][s.ComputerBoneIndex] = s.Boneyard[1][k];
        s.ComputerDominos[2][s.ComputerBoneIndex] = s.Boneyard[2][k];
        s.Boneyard[1][k] = EmptyHalf;
        s.Boneyard[2][k] = EmptyHalf;
        ++s.ComputerCount;
        ShowComputerHand(game);

        // After domino 3, the status says 4 more are to come.
        if (s.ComputerBoneIndex <= 6) {
            if (StatusShown(game))
                SetStatus(game, 1,
                          "The Computer will Draw " + Str(7 - s.ComputerBoneIndex) +
                              " more Dominos");
            Pause(game, 0.5f);
        } else {
            SetStatus(game, 1, "");
        }
    }
    int total = 0;
    // Both halves of every held domino count: 3-5 and 6-6 give 20.
    for (int i = 1; i <= s.ComputerCount; ++i)
        total += s.ComputerDominos[1][i] + s.ComputerDominos[2][i];
    s.ComputerHandTotal = static_cast<int16_t>(total);
    game.host.SetCaption(HandPanel::LBLComputerScore, Str(s.ComputerHandTotal));
    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");

    s.ComputerHasDrawn = True;

    // A lower player value, as GiveComputerTheStart sets, asks the player to draw next.
    if (s.PlayerSelectedValue < s.ComputerSelectedValue)
        SetStatus(game, 1, s.PlayerName + ", Select 7 Dominos..");

    s.GameStatus = StatusDrawing;
    UnlockInput(game);
}

} // namespace bw
