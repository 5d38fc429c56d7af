// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/MasterSearch.h"
#include "FakeHost.h"
#include "Positions.h"
#include "ScriptedRandom.h"
#include "opponent/ComputerTurn.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

using namespace test;

using Hand = std::vector<Domino>;

// The computer at Master to move on the set domino 4-2, which the player
// laid; the player and the Boneyard hold the 20 dominoes it cannot see.
struct MasterTurn {
    FakeHost host;
    ScriptedRandom random;
    Game game{host, random};
    GameState& s = game.state;

    MasterTurn(const Hand& player, const Hand& boneyard) {
        s.PlayerName = "Ann";
        SetLevel(s, Level::Master);
        s.GameStatus = StatusComputerTurn;
        SetLine(s, 4, 2);
        SetComputerHand(s, {{4, 1}, {2, 6}, {4, 5}, {2, 2}, {3, 3}, {6, 6}, {1, 5}});
        FillSlots(s.PlayerDominos, {});
        for (const Domino& d : player)
            s.PlayerDominos[1][++s.PlayerCount] = static_cast<int16_t>(d.first),
            s.PlayerDominos[2][s.PlayerCount] = static_cast<int16_t>(d.second);
        s.PlayerHandTotal = HandTotal(s.PlayerDominos, s.PlayerCount);
        SetBoneyard(s, {});
        int slot = 0;
        for (const Domino& d : boneyard) {
            ++slot;
            s.Boneyard[1][slot] = static_cast<int16_t>(d.first);
            s.Boneyard[2][slot] = static_cast<int16_t>(d.second);
        }
        game.search.budget = {64, 0};
        game.search.random.seed(5);
        // After laying 4-2 the player passed: it holds neither a 4 nor a 2.
        NoteOwnMove(game.search.trace, s, Seat::Computer);
    }

    // The domino the computer laid, as it lies on the line, and where.
    std::pair<Domino, bool> Play() {
        ComputerTurn(game);
        if (s.DominoLeftCount == 2)
            return {{s.DominoLeft[2][2], s.DominoLeft[3][2]}, true};
        return {{s.DominoRight[2][2], s.DominoRight[3][2]}, false};
    }
};

// Master never reads the hidden dominoes: exchanged among the player's hand
// and the Boneyard in any way that keeps what it knows (the player's count
// and pip total, the values the player lacks), its move stays the same.
TEST(MasterSearch, HiddenDominoesExchangedConsistentlyLeaveTheMoveAlone) {
    const Hand player = {{0, 1}, {3, 5}, {1, 6}, {0, 0}, {5, 5}, {1, 3}};
    const Hand boneyard = {{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 1}, {1, 2},
                           {2, 3}, {2, 5}, {3, 4}, {3, 6}, {4, 4}, {4, 6}, {5, 6}};
    Hand reversed(boneyard.rbegin(), boneyard.rend());
    struct Case {
        const char* what;
        Hand player;
        Hand boneyard;
    } cases[] = {
        {"the Boneyard in another order", player, reversed},
        {"the player's hand in another order",
         {{1, 3}, {5, 5}, {0, 0}, {1, 6}, {3, 5}, {0, 1}},
         boneyard},
        {"another hand of the same total without a 4 or a 2",
         {{5, 6}, {3, 6}, {0, 5}, {1, 1}, {0, 3}, {0, 0}},
         {{0, 1},
          {0, 2},
          {3, 5},
          {0, 4},
          {1, 6},
          {5, 5},
          {1, 2},
          {2, 3},
          {2, 5},
          {3, 4},
          {1, 3},
          {4, 4},
          {4, 6},
          {0, 6}}},
    };
    MasterTurn first(player, boneyard);
    const auto move = first.Play();
    ASSERT_EQ(first.s.ComputerCount, 6) << "the computer played one domino";
    for (const Case& c : cases) {
        MasterTurn other(c.player, c.boneyard);
        EXPECT_EQ(other.Play(), move) << c.what;
    }
}

// What the other side's draws and passes tell: the dominoes it kept lacked
// the ends it faced; dominoes it drew later may hold them.
TEST(MasterSearch, DrawsAndPassesTellWhatTheOtherHandLacks) {
    MasterTurn t({{0, 1}, {3, 5}, {1, 6}, {0, 0}, {5, 5}, {1, 3}}, {});
    OpponentTrace& trace = t.game.search.trace;
    const auto lacks = [&](int slot) {
        return static_cast<int>(ViewOf(t.s, Seat::Computer, trace).lacks[slot]);
    };
    constexpr int Two = 1 << 2, Four = 1 << 4, Five = 1 << 5;

    // Facing 4 and 2, the player drew two dominoes and passed: all eight
    // it holds lack 4 and 2.
    t.s.PlayerCount = 8;
    ObserveOtherSide(trace, t.s, Seat::Computer);
    EXPECT_EQ(lacks(0), Two | Four);
    EXPECT_EQ(lacks(7), Two | Four);

    // The computer lays 2-6 on the right; the player plays 6-1 from its hand.
    AppendToBranch(t.s.DominoRight, t.s.DominoRightCount, 2, 6);
    NoteOwnMove(trace, t.s, Seat::Computer);
    AppendToBranch(t.s.DominoRight, t.s.DominoRightCount, 6, 1);
    t.s.PlayerCount = 7;
    ObserveOtherSide(trace, t.s, Seat::Computer);
    EXPECT_EQ(lacks(6), Two | Four) << "all seven were among the eight";

    // The computer lays 1-5; facing 4 and 5 the player draws two and passes.
    AppendToBranch(t.s.DominoRight, t.s.DominoRightCount, 1, 5);
    NoteOwnMove(trace, t.s, Seat::Computer);
    t.s.PlayerCount = 9;
    ObserveOtherSide(trace, t.s, Seat::Computer);
    EXPECT_EQ(lacks(0), Two | Four | Five);
    EXPECT_EQ(lacks(6), Two | Four | Five);
    EXPECT_EQ(lacks(7), Four | Five) << "drawn after the first pass, it may hold a 2";
    EXPECT_EQ(lacks(8), Four | Five);

    // A play the trace cannot account for (two dominoes at once, as after
    // an undo) leaves nothing certain.
    NoteOwnMove(trace, t.s, Seat::Computer);
    AppendToBranch(t.s.DominoLeft, t.s.DominoLeftCount, 4, 0);
    AppendToBranch(t.s.DominoLeft, t.s.DominoLeftCount, 0, 3);
    t.s.PlayerCount = 7;
    ObserveOtherSide(trace, t.s, Seat::Computer);
    EXPECT_EQ(lacks(0), 0);
}

// Before the line, Master's move is the set domino: a slot of its hand.
TEST(MasterSearch, TheSetDominoIsASlotOfTheHand) {
    MasterTurn t({{0, 1}, {3, 5}, {1, 6}, {0, 0}, {5, 5}, {1, 3}, {0, 2}}, {});
    t.s.DominoLeftCount = 0;
    t.s.DominoRightCount = 0;
    t.s.GameStatus = StatusSetDomino;
    const int slot = MasterSetDomino(t.game);
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, t.s.ComputerCount);
}

} // namespace
} // namespace bw
