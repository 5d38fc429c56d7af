// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Views.h"
#include "round/Round.h"

#include <cstring>

namespace bw {

namespace {

template <size_t Columns> void ClearArray(int16_t (&array)[Columns][Slots + 1]) {
    std::memset(array, 0, sizeof array);
}

// The set in order (0,0), (0,1) .. (0,6), (1,1) .. (6,6), with the
// positions 1..28 that the shuffle starts from: the same every round, so
// worked out once.
struct OrderedSet {
    int16_t first[Slots + 1] = {};
    int16_t second[Slots + 1] = {};
    int16_t position[Slots + 1] = {};
};

constexpr OrderedSet MakeOrderedSet() {
    OrderedSet set;
    int16_t a = 0, b = 0;
    for (int i = 1; i <= Slots; ++i) {
        set.first[i] = a;
        set.second[i] = b;
        set.position[i] = static_cast<int16_t>(i);
        if (++b == 7) {
            ++a;
            b = a;
        }
    }
    return set;
}

constexpr OrderedSet TheSet = MakeOrderedSet();

} // namespace

void NewRound(Game& game) {
    GameState& s = game.state;

    // A move of the round thrown away cannot be taken back in this one.
    ForgetUndoPoints(game);

    ClearArray(s.DominoRight);
    ClearArray(s.DominoLeft);
    ClearArray(s.PlayerDominos);
    ClearArray(s.ComputerDominos);
    ClearArray(s.Boneyard);
    ClearArray(s.ShuffleTable);

    s.PlayerCount = 0;
    s.ComputerCount = 0;
    s.DrawX = 0;
    s.DrawY = 0;
    s.PipPass = 0;
    s.DominoLeftCount = 0;
    s.DominoRightCount = 0;
    s.DrawTarget = SurfaceId::None;
    s.PlayerCantPlay = False;
    s.ComputerCantPlay = False;
    s.BoneyardCount = Slots;
    s.ComputerBoneIndex = 0;

    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");
    ClearScoreCaption(game, HandPanel::LBLPlayerScore);
    ClearScoreCaption(game, HandPanel::LBLComputerScore);

    s.ComputerHasDrawn = False;
    s.PlayerHasDrawn = False;
    s.SelectedBone = 0;

    DrawPlayerHand(game);
    ShowPickGrid(game);

    std::memcpy(s.ShuffleTable[2], TheSet.first, sizeof TheSet.first);
    std::memcpy(s.ShuffleTable[3], TheSet.second, sizeof TheSet.second);

    // Each position swaps with a partner drawn from all 28: this gives the
    // game's own distribution of deals, so it is not a uniform shuffle.
    int16_t permutation[Slots + 1];
    std::memcpy(permutation, TheSet.position, sizeof permutation);
    for (int k = 1; k <= Slots; ++k) {
        const int r = RandomSlot(game.random, s.BoneyardCount);
        std::swap(permutation[k], permutation[r]);
    }
    for (int k = 1; k <= Slots; ++k)
        s.ShuffleTable[1][k] = permutation[k];

    // Position p of the Boneyard gets the domino whose drawn position is p.
    for (int j = 1; j <= Slots; ++j) {
        const int p = permutation[j];
        s.Boneyard[1][p] = s.ShuffleTable[2][j];
        s.Boneyard[2][p] = s.ShuffleTable[3][j];
    }
}

} // namespace bw
