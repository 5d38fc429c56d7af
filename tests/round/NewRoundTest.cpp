// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "round/Round.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace bw {
namespace {

// A set collapses repeated pairs, so a size of 28 means that all 28 slots hold different dominoes.
std::set<std::pair<int, int>> BoneyardSet(const GameState& s) {
    std::set<std::pair<int, int>> found;
    for (int k = 1; k <= 28; ++k)
        found.insert({s.Boneyard[1][k], s.Boneyard[2][k]});
    return found;
}

TEST(NewRound, PutsEveryDominoOfTheSetIntoTheBoneyardOnce) {
    FakeHost host;
    ClockRandom random(12345);
    Game game(host, random);
    // One generator serves all 50 rounds, so every deal is a different shuffle. Each must still
    // hold each of the 28 ordered pairs from 0-0 to 6-6 once.
    for (int round = 0; round < 50; ++round) {
        NewRound(game);
        const auto found = BoneyardSet(game.state);
        ASSERT_EQ(found.size(), 28u) << "round " << round;
        for (const auto& [a, b] : found) {
            EXPECT_LE(a, b);
            EXPECT_GE(a, 0);
            EXPECT_LE(b, 6);
        }
        EXPECT_EQ(game.state.BoneyardCount, 28);
    }
}

TEST(NewRound, ShufflesByTheScriptedSwaps) {
    FakeHost host;
    ScriptedRandom random;
    // With the identity script no domino moves, so the set lies in order: 0-0 to 0-6, then 1-1,
    // and so on up to 6-6 in slot 28.
    ScriptIdentityShuffle(random);
    Game game(host, random);
    NewRound(game);
    EXPECT_EQ(game.state.Boneyard[1][1], 0);
    EXPECT_EQ(game.state.Boneyard[2][1], 0);
    EXPECT_EQ(game.state.Boneyard[1][7], 0);
    EXPECT_EQ(game.state.Boneyard[2][7], 6);
    EXPECT_EQ(game.state.Boneyard[1][8], 1);
    EXPECT_EQ(game.state.Boneyard[2][8], 1);
    EXPECT_EQ(game.state.Boneyard[1][28], 6);
    EXPECT_EQ(game.state.Boneyard[2][28], 6);

    // A swap partner is drawn from all 28 positions: position 1 swapped with
    // 28 and every other position with itself moves 6-6 to the front.
    ScriptedRandom swapped;
    // Twenty-eight draws are scripted, one for each position. Remaining() reaching zero shows that
    // NewRound took exactly that many.
    swapped.AddSlot(28, 28);
    for (int k = 2; k <= 28; ++k)
        swapped.AddSlot(k, 28);
    Game other(host, swapped);
    NewRound(other);
    EXPECT_EQ(other.state.Boneyard[1][1], 6);
    EXPECT_EQ(other.state.Boneyard[2][1], 6);
    EXPECT_EQ(other.state.Boneyard[1][28], 0);
    EXPECT_EQ(other.state.Boneyard[2][28], 0);
    EXPECT_EQ(swapped.Remaining(), 0u);
}

TEST(NewRound, ConsecutiveRoundsContinueOneRandomSequence) {
    FakeHost host;
    ClockRandom a(99), b(99);
    Game one(host, a), two(host, b);
    NewRound(one);
    NewRound(one);
    // The second round of one game equals the deal after skipping one
    // shuffle's worth of numbers: the generator is never reseeded.
    for (int i = 0; i < 28; ++i)
        b.Next();
    NewRound(two);
    for (int k = 1; k <= 28; ++k) {
        EXPECT_EQ(one.state.Boneyard[1][k], two.state.Boneyard[1][k]);
        EXPECT_EQ(one.state.Boneyard[2][k], two.state.Boneyard[2][k]);
    }
}

TEST(NewRound, ResetsTheRoundAndKeepsWhatOutlivesIt) {
    FakeHost host;
    ClockRandom random(1);
    Game game(host, random);
    GameState& s = game.state;
    // Every round field is set away from its start value, so a reset shows as a change and a kept
    // value shows as unchanged.
    s.GameStatus = StatusPlayerTurn;
    s.PlayerCount = 5;
    s.ComputerCount = 4;
    s.DominoLeftCount = 3;
    s.DominoRightCount = 2;
    s.PlayerDominos[1][5] = 6;
    s.DominoLeft[3][3] = 4;
    s.PlayerCantPlay = True;
    s.ComputerCantPlay = True;
    s.PlayerHasDrawn = True;
    s.ComputerHasDrawn = True;
    s.SelectedBone = 4;
    s.ComputerBoneIndex = 3;
    s.PlayerHasClicked = True;
    s.PlayerSelectedValue = 9;
    s.ComputerSelectedValue = 4;
    s.PlayerPoints = 40;
    s.GamesWon = 2;
    s.DrawTarget = SurfaceId::PicPlayer;
    s.PipPass = 3;
    // The caption starts non-empty so that NewRound's blanking of it can be seen.
    host.captions[HandPanel::LBLPlayerScore] = "12";

    NewRound(game);

    EXPECT_EQ(s.PlayerCount, 0);
    EXPECT_EQ(s.ComputerCount, 0);
    EXPECT_EQ(s.DominoLeftCount, 0);
    EXPECT_EQ(s.DominoRightCount, 0);
    EXPECT_EQ(s.PlayerDominos[1][5], 0);
    EXPECT_EQ(s.DominoLeft[3][3], 0);
    EXPECT_EQ(s.PlayerCantPlay, False);
    EXPECT_EQ(s.ComputerCantPlay, False);
    EXPECT_EQ(s.PlayerHasDrawn, False);
    EXPECT_EQ(s.ComputerHasDrawn, False);
    EXPECT_EQ(s.SelectedBone, 0);
    EXPECT_EQ(s.ComputerBoneIndex, 0);
    EXPECT_EQ(s.DrawTarget, SurfaceId::PicPlayField) << "the pick grid names its surface last";
    EXPECT_EQ(s.PipPass, 0);
    EXPECT_EQ(s.PlayerHandTotal, 0);
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerScore), "");
    // Left alone: the phase, the selection flag, the pick values, the points.
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
    EXPECT_EQ(s.PlayerHasClicked, True);
    EXPECT_EQ(s.PlayerSelectedValue, 9);
    EXPECT_EQ(s.ComputerSelectedValue, 4);
    EXPECT_EQ(s.PlayerPoints, 40);
    EXPECT_EQ(s.GamesWon, 2);
}

} // namespace
} // namespace bw
