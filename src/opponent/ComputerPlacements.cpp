// SPDX-License-Identifier: GPL-3.0-or-later
// The four ways the computer lays hand slot ComputerBoneIndex on the line.
#include "board/Board.h"
#include "board/Text.h"
#include "opponent/ComputerTurn.h"
#include "opponent/RoundEnd.h"
#include "render/LineLayout.h"
#include "render/Views.h"

namespace bw {

namespace {

enum class Branch { Left, Right };

// touchingHalf is 1 when the domino's first half meets the open end, 2 when
// its second half does; the other half becomes the branch's new open value.
void Place(Game& game, Branch branch, int touchingHalf) {
    GameState& s = game.state;
    const int slot = s.ComputerBoneIndex;
    const int16_t first = s.ComputerDominos[1][slot];
    const int16_t second = s.ComputerDominos[2][slot];
    const int16_t touching = touchingHalf == 1 ? first : second;
    const int16_t open = touchingHalf == 1 ? second : first;

    if (branch == Branch::Left)
        AppendToBranch(s.DominoLeft, s.DominoLeftCount, touching, open);
    else
        AppendToBranch(s.DominoRight, s.DominoRightCount, touching, open);
    game.host.SetCaption(HandPanel::LBLComputerSelected, DominoText(first, second));
    Announce(game, [&] {
        return "Computer plays " + DominoText(first, second) +
               (branch == Branch::Left ? " on the left end" : " on the right end");
    });
    ClearHandSlot(s.ComputerDominos, slot);
    if (branch == Branch::Left)
        LayLeftBranch(game);
    else
        LayRightBranch(game);
    ShowComputerHand(game);
    DrawBoneyardStrip(game);
    CheckRoundEnd(game);
}

} // namespace

void PlayLeftByFirstHalf(Game& game) {
    Place(game, Branch::Left, 1);
}
void PlayLeftBySecondHalf(Game& game) {
    Place(game, Branch::Left, 2);
}
void PlayRightByFirstHalf(Game& game) {
    Place(game, Branch::Right, 1);
}
void PlayRightBySecondHalf(Game& game) {
    Place(game, Branch::Right, 2);
}

} // namespace bw
