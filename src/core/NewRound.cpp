#include "core/Round.h"
#include "render/Views.h"

#include <cstring>

namespace bw {

namespace {

template <size_t Columns> void ClearArray(int16_t (&array)[Columns][Slots + 1]) {
    std::memset(array, 0, sizeof array);
}

} // namespace

void NewRound(Game& game) {
    GameState& s = game.state;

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

    // The set in order (0,0), (0,1) .. (0,6), (1,1) .. (6,6).
    int16_t a = 0, b = 0;
    for (int i = 1; i <= Slots; ++i) {
        s.ShuffleTable[2][i] = a;
        s.ShuffleTable[3][i] = b;
        if (++b == 7) {
            ++a;
            b = a;
        }
    }

    // Each position swaps with a partner drawn from all 28: this gives the
    // game's own distribution of deals, so it is not a uniform shuffle.
    int16_t permutation[Slots + 1];
    for (int k = 1; k <= Slots; ++k)
        permutation[k] = static_cast<int16_t>(k);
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
