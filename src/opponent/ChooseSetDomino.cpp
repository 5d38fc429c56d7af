// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of the set domino, the first of its choices in a
// round.
#include "board/Random.h"
#include "opponent/ComputerTurn.h"
#include "opponent/Levels.h"

namespace bw {

namespace {

// Picks the computer's set domino. Searching levels defer to MasterSetDomino. Otherwise the
// highest double is taken, then, at levels that ask it, the first domino sharing no number with
// the player's hand, and failing both a random slot. Both hands are read from slots 1 through the
// count.
bool SharesNumberWithPlayer(const GameState& s, int a, int b) {
    for (int i = 1; i <= s.PlayerCount; ++i) {
        const int p = s.PlayerDominos[1][i];
        const int q = s.PlayerDominos[2][i];
        if (a == p || a == q || b == p || b == q)
            return true;
    }
    return false;
}

} // namespace

int ChooseSetDomino(Game& game) {
    const GameState& s = game.state;
    if (EntryOf(LevelOf(s)).searches)
        return MasterSetDomino(game);
    int chosen = 0;
    int best = 0;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        const int a = s.ComputerDominos[1][i];
        // With >=, the later of equal doubles wins. Because best starts at 0, the double blank can
        // still be chosen, so chosen stays 0 only when there is no double. For example, 3-3 then
        // 5-5 ends with 5-5 and best 10.
        if (a == s.ComputerDominos[2][i] && a + a >= best) {
            chosen = i;
            best = a + a;
        }
    }
    if (chosen != 0)
        return chosen;
    if (EntryOf(LevelOf(s)).setDominoAvoidsPlayer) {
        for (int i = 1; i <= s.ComputerCount; ++i)
            if (!SharesNumberWithPlayer(s, s.ComputerDominos[1][i], s.ComputerDominos[2][i]))
                return i;
    }
    return RandomSlot(game.random, s.ComputerCount);
}

} // namespace bw
