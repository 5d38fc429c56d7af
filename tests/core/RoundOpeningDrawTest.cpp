// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "round/Round.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A game whose Boneyard holds the set in its generated order.
struct DrawFixture : ::testing::Test {
    FakeHost host;
    ScriptedRandom random;
    Game game{host, random};
    GameState& s = game.state;

    // Scripting the shuffle to keep the generated order lets each slot number stand for a known
    // domino: the tests below read slot 8 as 1-1, slot 9 as 1-2 and slot 28 as 6-6. The log and
    // the prompt history are cleared after NewRound, so the checks see only what the computer's
    // draw writes.
    void SetUp() override {
        ScriptIdentityShuffle(random);
        NewRound(game);
        s.PlayerName = "Ann";
        s.GameStatus = StatusDrawing;
        host.log.clear();
        host.statusHistory[1].clear();
    }
};

TEST_F(DrawFixture, ComputerDrawsSevenSkippingTakenSlots) {
    // The player drew slots 1..7 first; the computer's first probes hit them.
    for (int k = 1; k <= 7; ++k) {
        s.Boneyard[1][k] = EmptyHalf;
        s.Boneyard[2][k] = EmptyHalf;
    }
    s.PlayerSelectedValue = 9;
    s.ComputerSelectedValue = 4;
    // Each scripted value is one probe of the boneyard. A probe of an emptied slot uses up its
    // value and draws nothing, so these nine values give seven dominoes, and Remaining() of 0
    // shows that no probe was made beyond them.
    random.AddSlot(3, 28); // taken
    random.AddSlot(7, 28); // taken
    random.AddSlot(8, 28); // 1-1
    for (int k : {28, 10, 11, 12, 13, 14})
        random.AddSlot(k, 28);

    ComputerDrawsHand(game);

    EXPECT_EQ(random.Remaining(), 0u);
    ASSERT_EQ(s.ComputerCount, 7);
    const int expected[7][2] = {{1, 1}, {6, 6}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}};
    int total = 0;
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(s.ComputerDominos[1][i + 1], expected[i][0]) << "slot " << i + 1;
        EXPECT_EQ(s.ComputerDominos[2][i + 1], expected[i][1]) << "slot " << i + 1;
        total += expected[i][0] + expected[i][1];
    }
    for (int k : {8, 28, 10, 11, 12, 13, 14})
        EXPECT_EQ(s.Boneyard[1][k], EmptyHalf);
    EXPECT_EQ(s.Boneyard[1][9], 1) << "an untouched slot keeps its domino";

    EXPECT_EQ(s.ComputerHandTotal, total);
    // The panel shows the same total as the state: 2 + 12 + 4 + 5 + 6 + 7 + 4 = 40.
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerScore), std::to_string(total));
    EXPECT_EQ(s.ComputerHasDrawn, True);
    EXPECT_EQ(s.GameStatus, StatusDrawing);
    EXPECT_FALSE(host.locked);

    // The countdown, each text half a second; then an empty prompt. The
    // player drew first, so no prompt to draw follows.
    const std::vector<std::string> prompts = {
        "The Computer will Select 7 Dominos",    "The Computer will Draw 6 more Dominos",
        "The Computer will Draw 5 more Dominos", "The Computer will Draw 4 more Dominos",
        "The Computer will Draw 3 more Dominos", "The Computer will Draw 2 more Dominos",
        "The Computer will Draw 1 more Dominos", ""};
    EXPECT_EQ(host.statusHistory[1], prompts);
    // The input is locked for the whole draw, from the first log entry to the last.
    EXPECT_EQ(host.log.front(), "LockInput");
    EXPECT_EQ(host.log.back(), "UnlockInput");
    EXPECT_EQ(host.Calls("Pause").size(), 7u);
    // There are eight prompts but seven pauses, one of a second and six of half a second, 4.0
    // seconds in all.
    EXPECT_DOUBLE_EQ(host.totalPause, 1.0 + 6 * 0.5);
}

TEST_F(DrawFixture, ComputerDrawingFirstAsksThePlayerToDrawNext) {
    // Here the computer's 5 beats the player's 3, so the computer drew first; after its seven it
    // asks the player to draw and clears both pick captions.
    s.PlayerSelectedValue = 3;
    s.ComputerSelectedValue = 5;
    for (int k = 1; k <= 7; ++k)
        random.AddSlot(k, 28);
    ComputerDrawsHand(game);
    EXPECT_EQ(host.Status(1), "Ann, Select 7 Dominos..");
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerSelected), "");
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected), "");
}

TEST_F(DrawFixture, ComputerDrawStopsWhenTheGridIsEmpty) {
    // Never loops looking for a domino that is not there.
    for (int k = 1; k <= 26; ++k)
        s.Boneyard[1][k] = EmptyHalf;
    // Only slots 27 and 28 keep their dominoes, and only two values are scripted. The draw ends at
    // two, short of seven, and still gives the input back.
    random.AddSlot(27, 28);
    random.AddSlot(28, 28);
    ComputerDrawsHand(game);
    EXPECT_EQ(s.ComputerCount, 2);
    EXPECT_FALSE(host.locked);
}

// One restart: the WinnerRestartsGame flag and the pick values before it, then the status, pick
// values and prompt expected after it, and whether the computer draws its seven at once.
struct RestartCase {
    const char* name;
    int16_t winnerRestarts;
    int playerValue, computerValue;
    int16_t status;
    int playerValueAfter, computerValueAfter;
    const char* prompt; // nullptr: the prompt of the pick grid stays
    bool computerDraws;
};

class RestartRoundTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(RestartRoundTest, OpensTheRoundAgain) {
    const RestartCase& c = GetParam();
    FakeHost host;
    ClockRandom random(7);
    Game game(host, random);
    GameState& s = game.state;
    NewRound(game);
    s.PlayerName = "Ann";
    s.WinnerRestartsGame = c.winnerRestarts;
    s.PlayerSelectedValue = c.playerValue;
    s.ComputerSelectedValue = c.computerValue;
    s.GameStatus = StatusPlayerTurn;
    s.GameScore = 100;
    s.PlayerPoints = 55;
    s.ComputerPoints = 30;
    s.PlayerPointsAtRoundStart = 40;
    s.ComputerPointsAtRoundStart = 0;
    // The stale prompt and the mid-round points check that RestartRound rewrites the prompt and
    // puts back the points held at the round's start.
    host.status[1] = "stale";

    RestartRound(game);

    EXPECT_EQ(s.GameStatus, c.status);
    EXPECT_EQ(s.PlayerSelectedValue, c.playerValueAfter);
    EXPECT_EQ(s.ComputerSelectedValue, c.computerValueAfter);
    if (c.prompt)
        EXPECT_EQ(host.Status(1), c.prompt);
    else
        EXPECT_EQ(host.Status(1), "Ann, Click the Left Mouse on a Domino in the Playfield.");
    EXPECT_EQ(s.ComputerCount, c.computerDraws ? 7 : 0);
    EXPECT_EQ(s.ComputerHasDrawn, c.computerDraws ? True : False);
    // The points of the round's start come back; a side at 0 shows nothing.
    EXPECT_EQ(s.PlayerPoints, 40);
    EXPECT_EQ(s.ComputerPoints, 0);
    EXPECT_EQ(host.Status(2), "Ann's Score=40");
    EXPECT_EQ(host.Status(3), "");
    EXPECT_EQ(s.BoneyardCount, 28);
}

// With WinnerRestartsGame off, the round goes back to the pick with the values kept. With it on,
// the higher pick keeps its side: 9 over 4 becomes 5 over 3 and the player draws first, while 2
// under 8 becomes 3 under 5 and the computer draws its seven before the prompt.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestartRoundTest,
    ::testing::Values(RestartCase{"PickAgain", False, 9, 4, StatusPick, 9, 4,
                                  "Ann, Select a Bone..", false},
                      RestartCase{"PlayerDrawsFirstAgain", True, 9, 4, StatusDrawing, 5, 3,
                                  "Ann,  Select 7 Bones..", false},
                      RestartCase{"ComputerDrawsFirstAgain", True, 2, 8, StatusDrawing, 3, 5,
                                  "Ann, Select 7 Dominos..", true},
                      // Equal values name no side to start (both 0 before any pick, or a
                      // game opened from a file written by hand): the round opens with the
                      // pick, under the pick grid's prompt.
                      RestartCase{"BeforeAnyPick", True, 0, 0, StatusPick, 0, 0, nullptr, false},
                      RestartCase{"EqualPickValues", True, 5, 5, StatusPick, 5, 5, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without NewRound the state holds no pick, so even with WinnerRestartsGame set the restart opens
// under the pick grid's prompt.
TEST(RestartRound, BeforeAnyPickSinceStartKeepsThePick) {
    FakeHost host;
    ClockRandom random(3);
    Game game(host, random);
    game.state.PlayerName = "Bo";
    game.state.WinnerRestartsGame = True;
    RestartRound(game);
    EXPECT_EQ(game.state.GameStatus, StatusPick);
    EXPECT_EQ(host.Status(1), "Bo, Click the Left Mouse on a Domino in the Playfield.");
}

} // namespace
} // namespace bw
