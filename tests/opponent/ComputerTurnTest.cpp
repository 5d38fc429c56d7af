// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ComputerTurn.h"
#include "FakeHost.h"
#include "Positions.h"
#include "ScriptedRandom.h"
#include "board/Text.h"
#include "opponent/RoundEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bw {
namespace {

using namespace test;

// Records the boxes painted on the strip, where the computer's probes show.
class StripRecorder : public NullSurface {
public:
    struct Box {
        double x1, y1, x2, y2;
        Rgb color;
    };
    std::vector<Box> boxes;
    void FilledBox(double x1, double y1, double x2, double y2, Rgb color) override {
        boxes.push_back({x1, y1, x2, y2, color});
    }
};

class StripHost : public FakeHost {
public:
    StripRecorder strip;
    Surface& GetSurface(SurfaceId id) override {
        if (id == SurfaceId::PicBoneyard)
            return strip;
        return FakeHost::GetSurface(id);
    }
};

// The computer's turn with the ends left and right and nothing in the
// Boneyard unless a test puts it there.
struct Turn {
    StripHost host;
    ScriptedRandom random;
    Game game{host, random};
    GameState& s = game.state;

    Turn(int left, int right) {
        s.PlayerName = "Ann";
        s.GameStatus = StatusComputerTurn;
        s.BoneyardRowLeft = 850;
        s.StripTop = 92;
        s.ComputerRowLeft = 5050;
        SetLine(s, left, right);
        SetBoneyard(s, {});
        SetPlayerHand(s, {{6, 6}, {0, 5}});
        host.strip.SetBackColor(Rgb{255, 224, 192});
    }
    void Run() { ComputerTurn(game); }
    Domino LeftEntry(int n) const { return {s.DominoLeft[2][n], s.DominoLeft[3][n]}; }
    Domino RightEntry(int n) const { return {s.DominoRight[2][n], s.DominoRight[3][n]}; }
    void ExpectHandedBack() const {
        EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
        EXPECT_FALSE(host.locked);
        EXPECT_EQ(host.status[1], "Ann, Click the Left Mouse on One of your Dominos.");
    }
};

TEST(ComputerTurn, DoesNothingOutsideTheComputersTurn) {
    for (int16_t status : {StatusPick, StatusDrawing, StatusSetDomino, StatusPlayerTurn}) {
        Turn t(4, 2);
        SetComputerHand(t.s, {{4, 4}, {5, 2}});
        SetBoneyard(t.s, {{3, {1, 1}}});
        t.s.GameStatus = status;
        t.host.SetCaption(HandPanel::LBLComputerSelected, "3-5");
        const GameState before = t.s;

        t.Run();

        EXPECT_TRUE(t.host.log.empty()) << "status " << status;
        EXPECT_EQ(t.host.Caption(HandPanel::LBLComputerSelected), "3-5");
        EXPECT_EQ(t.s.GameStatus, status);
        EXPECT_EQ(t.s.ComputerCantPlay, before.ComputerCantPlay);
        EXPECT_EQ(t.s.ComputerCount, before.ComputerCount);
        EXPECT_EQ(
            std::memcmp(t.s.ComputerDominos, before.ComputerDominos, sizeof before.ComputerDominos),
            0);
        EXPECT_EQ(std::memcmp(t.s.Boneyard, before.Boneyard, sizeof before.Boneyard), 0);
        EXPECT_EQ(std::memcmp(t.s.DominoLeft, before.DominoLeft, sizeof before.DominoLeft), 0);
        EXPECT_EQ(std::memcmp(t.s.DominoRight, before.DominoRight, sizeof before.DominoRight), 0);
        EXPECT_EQ(t.random.drawn, 0);
    }
}

TEST(ComputerTurn, NovicePlaysTheDoubleBeforeAnEarlierFit) {
    Turn t(4, 2);
    SetComputerHand(t.s, {{5, 2}, {4, 4}});
    t.host.SetCaption(HandPanel::LBLComputerSelected, "1-1");
    t.Run();

    EXPECT_EQ(t.s.DominoLeftCount, 2);
    EXPECT_EQ(t.LeftEntry(2), Domino(4, 4));
    EXPECT_EQ(t.s.DominoLeft[1][2], 2);
    EXPECT_EQ(t.s.DominoRightCount, 1);
    EXPECT_EQ(t.host.Caption(HandPanel::LBLComputerSelected), "4-4");
    EXPECT_EQ(t.s.ComputerDominos[1][1], 5) << "5-2 stays in the hand";
    EXPECT_EQ(t.s.ComputerCantPlay, False);
    t.ExpectHandedBack();

    // The turn opens locked, waits the delay, then thinks.
    ASSERT_GE(t.host.log.size(), 3u);
    EXPECT_EQ(t.host.log[0], "LockInput");
    EXPECT_EQ(t.host.log[1], "Pause 0.6");
    EXPECT_EQ(t.host.log[2], "Status1 Ann, The Computer is Thinking..");
}

TEST(ComputerTurn, ExpertBlocksThePlayersLastDomino) {
    // The player holds only 3-5; the ends are 3 and 1.
    struct Case {
        int16_t level;
        Domino entry; // the new left entry: touching half, open half
    } cases[] = {
        {True, {3, 2}},  // 2-3 by its second half: the new end 2 stops the 3-5
        {False, {3, 3}}, // the novice prefers the double
    };
    for (const auto& c : cases) {
        Turn t(3, 1);
        t.s.PlayAtExpertLevel = c.level;
        SetPlayerHand(t.s, {{3, 5}});
        SetComputerHand(t.s, {{3, 3}, {2, 3}});
        t.Run();
        EXPECT_EQ(t.s.DominoLeftCount, 2) << "level " << c.level;
        EXPECT_EQ(t.LeftEntry(2), c.entry) << "level " << c.level;
        EXPECT_EQ(t.s.DominoRightCount, 1);
        t.ExpectHandedBack();
    }
}

TEST(ComputerTurn, ExpertOpensOnlyValuesThePlayerLacks) {
    // Ends 3 and 5. 3-5 laid left would open 5, which the player holds: the
    // slot is passed over whole, so 3-5 on the right (opening 3) is never
    // tried by this pass.
    struct Case {
        std::initializer_list<Domino> player;
        std::initializer_list<Domino> computer;
        bool left;
        Domino entry;
    } cases[] = {
        // Nothing else to play: the first fit lays 3-5 left by its first half.
        {{{5, 6}, {1, 2}}, {{3, 5}, {6, 6}}, true, {3, 5}},
        // 5-1 on the right opens 1, which the player lacks: the expert takes it.
        {{{5, 6}, {2, 2}}, {{3, 5}, {5, 1}}, false, {5, 1}},
        // The player holds a 1 as well: both slots are passed over.
        {{{5, 6}, {1, 2}}, {{3, 5}, {5, 1}}, true, {3, 5}},
    };
    for (const auto& c : cases) {
        Turn t(3, 5);
        t.s.PlayAtExpertLevel = True;
        FillSlots(t.s.PlayerDominos, c.player);
        t.s.PlayerCount = static_cast<int>(c.player.size());
        SetComputerHand(t.s, c.computer);
        t.Run();
        if (c.left) {
            EXPECT_EQ(t.s.DominoLeftCount, 2);
            EXPECT_EQ(t.LeftEntry(2), c.entry);
            EXPECT_EQ(t.s.DominoRightCount, 1);
        } else {
            EXPECT_EQ(t.s.DominoRightCount, 2);
            EXPECT_EQ(t.RightEntry(2), c.entry);
            EXPECT_EQ(t.s.DominoLeftCount, 1);
        }
    }
}

// Each block of the expert's first pass covers the end the player's last
// domino fits, with a non-double that opens neither of its halves. Every hand
// here holds a domino the later passes would play elsewhere.
TEST(ComputerTurn, ExpertCoversTheEndThePlayersLastDominoFits) {
    struct Case {
        const char* block;
        Domino player;
        int left, right;
        std::initializer_list<Domino> computer;
        bool onLeft;
        Domino entry; // touching half, open half
    } cases[] = {
        // 1: the left end shows the player's first half. 1-2 would go right
        // and open 2, which the player lacks: the next pass would take it.
        {"1 by first half", {3, 5}, 3, 1, {{1, 2}, {3, 4}}, true, {3, 4}},
        {"1 by second half", {3, 5}, 3, 1, {{1, 2}, {4, 3}}, true, {3, 4}},
        // 2: the left end shows the second half; 3-5 would open the player's
        // first half, 5, and is passed over.
        {"2 by first half", {5, 3}, 3, 1, {{3, 5}, {3, 4}}, true, {3, 4}},
        {"2 by second half", {5, 3}, 3, 1, {{5, 3}, {4, 3}}, true, {3, 4}},
        // 3 and 4: the same at the right end; 1-2 would go left.
        {"3 by first half", {3, 5}, 1, 3, {{1, 2}, {3, 4}}, false, {3, 4}},
        {"3 by second half", {3, 5}, 1, 3, {{1, 2}, {4, 3}}, false, {3, 4}},
        {"4 by first half", {5, 3}, 1, 3, {{1, 2}, {3, 5}, {3, 4}}, false, {3, 4}},
        {"4 by second half", {5, 3}, 1, 3, {{1, 2}, {5, 3}, {4, 3}}, false, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        Turn t(c.left, c.right);
        t.s.PlayAtExpertLevel = True;
        SetPlayerHand(t.s, {c.player});
        SetComputerHand(t.s, c.computer);
        t.Run();
        if (c.onLeft) {
            ASSERT_EQ(t.s.DominoLeftCount, 2);
            EXPECT_EQ(t.LeftEntry(2), c.entry);
            EXPECT_EQ(t.s.DominoRightCount, 1);
        } else {
            ASSERT_EQ(t.s.DominoRightCount, 2);
            EXPECT_EQ(t.RightEntry(2), c.entry);
            EXPECT_EQ(t.s.DominoLeftCount, 1);
        }
    }
}

// A double goes first, at the left end when it fits there, else at the right.
TEST(ComputerTurn, DoublesGoFirstAtWhicheverEndTheyFit) {
    struct Case {
        int left, right;
        std::initializer_list<Domino> computer;
        bool onLeft;
    } cases[] = {
        {4, 1, {{1, 2}, {4, 4}}, true},
        {1, 4, {{2, 1}, {4, 4}}, false},
        {4, 4, {{4, 2}, {4, 4}}, true},
    };
    for (const auto& c : cases) {
        Turn t(c.left, c.right);
        SetComputerHand(t.s, c.computer);
        t.Run();
        if (c.onLeft) {
            ASSERT_EQ(t.s.DominoLeftCount, 2) << c.left << "/" << c.right;
            EXPECT_EQ(t.LeftEntry(2), Domino(4, 4));
        } else {
            ASSERT_EQ(t.s.DominoRightCount, 2) << c.left << "/" << c.right;
            EXPECT_EQ(t.RightEntry(2), Domino(4, 4));
        }
        EXPECT_EQ(t.s.DominoLeftCount + t.s.DominoRightCount, 3);
    }
}

// ComputerBoneIndex names the last slot the computer looked at, on a turn
// spent drawing as well as on one that plays.
TEST(ComputerTurn, RemembersTheLastSlotItExamined) {
    struct Case {
        const char* what;
        std::initializer_list<Domino> hand;
        std::initializer_list<std::pair<int, Domino>> boneyard;
        int index;
    } cases[] = {
        {"plays slot 2", {{6, 6}, {1, 5}, {6, 0}}, {}, 2},
        {"draws one that fits", {{6, 6}, {0, 3}}, {{4, {1, 5}}}, 3},
        {"draws the boneyard empty", {{6, 6}, {0, 3}}, {{4, {5, 5}}, {7, {6, 3}}}, 4},
        {"nothing to draw", {{6, 6}, {0, 3}, {3, 3}}, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Turn t(1, 2);
        ClockRandom probes(5);
        Game game(t.host, probes);
        game.state = t.s;
        SetComputerHand(game.state, c.hand);
        SetBoneyard(game.state, c.boneyard);
        game.state.ComputerBoneIndex = 9;
        ComputerTurn(game);
        EXPECT_EQ(game.state.ComputerBoneIndex, c.index);
    }
}

TEST(ComputerTurn, DrawnDominoThatFitsBothEndsGoesLeft) {
    struct Case {
        int left, right;
        Domino entry;
    } cases[] = {
        {1, 2, {1, 2}}, // by its first half, which fits the left end
        {2, 1, {2, 1}}, // only its second half fits the left end
    };
    for (const auto& c : cases) {
        Turn t(c.left, c.right);
        SetComputerHand(t.s, {{6, 6}});
        SetBoneyard(t.s, {{5, {1, 2}}});
        t.Run();

        // A single domino left in the Boneyard is found at the first probe,
        // without asking the random source.
        EXPECT_EQ(t.random.drawn, 0);
        EXPECT_EQ(t.host.Calls("Pause 0.04").size(), 1u);
        EXPECT_EQ(t.host.Calls("Pause 0.4").size(), 1u);
        EXPECT_EQ(t.s.DominoLeftCount, 2);
        EXPECT_EQ(t.LeftEntry(2), c.entry);
        EXPECT_EQ(t.s.DominoRightCount, 1);
        EXPECT_TRUE(IsEmptyHalf(t.s.Boneyard[1][5]));
        EXPECT_EQ(t.host.Caption(HandPanel::LBLComputerSelected), "1-2");
        t.ExpectHandedBack();
    }
}

TEST(ComputerTurn, DrawsByVisibleProbesUntilADominoFits) {
    Turn t(1, 2);
    SetComputerHand(t.s, {{6, 6}});
    SetBoneyard(t.s, {{9, {4, 4}}, {12, {1, 5}}});
    t.random.AddSlot(3, 14); // a taken slot: probe again
    t.random.AddSlot(9, 14); // 4-4 fits nowhere: draw again
    // Then 1-5 is the only domino left and is taken without a probe number.
    t.s.PlayAtExpertLevel = True; // after a draw only the first fit plays
    t.Run();

    EXPECT_EQ(t.random.Remaining(), 0u);
    EXPECT_EQ(t.host.Calls("Pause 0.04").size(), 3u);
    EXPECT_EQ(t.host.Calls("Pause 0.4").size(), 2u);
    // The blinks are the cell-sized boxes in the strip's background colour;
    // the redraws of the strip and the computer's row paint boxes of their own.
    std::vector<StripRecorder::Box> blinks;
    for (const auto& box : t.host.strip.boxes)
        if (box.color == Rgb{255, 224, 192} && box.x2 - box.x1 == 180)
            blinks.push_back(box);
    ASSERT_EQ(blinks.size(), 3u);
    const int probed[] = {3, 9, 12};
    for (int i = 0; i < 3; ++i) {
        const auto& box = blinks[i];
        const double x = 850 + 230.0 * (probed[i] - 1);
        EXPECT_EQ(box.x1, x);
        EXPECT_EQ(box.x2, x + 180);
        EXPECT_EQ(box.y1, 92);
        EXPECT_EQ(box.y2, 92 + 180);
        EXPECT_EQ(box.color, (Rgb{255, 224, 192}));
    }
    // Each probe comes before its blink: the pause, then the cell.
    EXPECT_EQ(t.host.log[3], "Pause 0.04");

    EXPECT_EQ(t.LeftEntry(2), Domino(1, 5));
    EXPECT_TRUE(IsEmptyHalf(t.s.Boneyard[1][9]));
    EXPECT_TRUE(IsEmptyHalf(t.s.Boneyard[1][12]));
    EXPECT_EQ(t.s.ComputerDominos[1][2], 4) << "4-4 joined the hand";
    t.ExpectHandedBack();
}

// Ten dominoes, none with a 1 or a 2.
void TenWithoutOnesAndTwos(GameState& s) {
    SetComputerHand(
        s, {{0, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {4, 4}});
}

TEST(ComputerTurn, FullHandShowsTheMessageAndKeepsTheBoneyard) {
    Turn t(1, 2);
    TenWithoutOnesAndTwos(t.s);
    SetBoneyard(t.s, {{2, {1, 1}}, {7, {5, 5}}});
    t.random.AddSlot(7, 14);
    t.Run();

    ASSERT_EQ(t.host.messages.size(), 1u);
    EXPECT_EQ(t.host.messages[0].title, "The Computer Exceeded 10Dominos..");
    EXPECT_EQ(t.host.messages[0].text, "Ann\r\rThe Computer has exceeded the mazimum of 10\r"
                                       "Dominos and does not have one equal to either\r"
                                       "of the two target Dominos on the Screen.  It is now\r"
                                       "your turn to Play...\r");
    EXPECT_EQ(t.host.messages[0].icon, MessageIcon::Critical);

    EXPECT_EQ(t.s.ComputerCount, 10);
    EXPECT_EQ(t.s.ComputerDominos[1][11], 0) << "nothing was put past the limit";
    EXPECT_EQ(t.s.Boneyard[1][2], 1);
    EXPECT_EQ(t.s.Boneyard[1][7], 5);
    EXPECT_EQ(t.s.Boneyard[2][7], 5);
    EXPECT_EQ(t.host.Calls("Pause 0.04").size(), 1u);
    EXPECT_EQ(t.s.GameStatus, StatusPlayerTurn);
    EXPECT_FALSE(t.host.locked);
    EXPECT_TRUE(t.host.handVisible);
    EXPECT_EQ(t.host.status[1], "Ann, The Computer is Thinking..");
    // Neither able to play nor to draw: as good as facing an empty Boneyard.
    EXPECT_EQ(t.s.ComputerCantPlay, True);
    EXPECT_TRUE(t.host.results.empty()) << "the player may still draw";

    const auto& log = t.host.log;
    const auto at = [&](const std::string& line) {
        return std::find(log.begin(), log.end(), line) - log.begin();
    };
    EXPECT_LT(at("UnlockInput"), at("HideHandWindow"));
    EXPECT_LT(at("HideHandWindow"), at("MessageBox The Computer Exceeded 10Dominos.."));
    EXPECT_LT(at("MessageBox The Computer Exceeded 10Dominos.."), at("ShowHandWindow"));
}

TEST(ComputerTurn, BothHandsFullAndStuckEndsTheRoundBlocked) {
    // Both hands hold ten, nothing fits, the Boneyard still holds dominoes and
    // the player could neither play nor draw: the round ends on the totals.
    Turn t(1, 2);
    TenWithoutOnesAndTwos(t.s); // 56 pips
    SetPlayerHand(t.s,
                  {{0, 0}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {6, 0}});
    t.s.PlayerCantPlay = True;
    SetBoneyard(t.s, {{2, {1, 1}}, {7, {2, 2}}});
    t.random.AddSlot(2, 14);
    ScriptIdentityShuffle(t.random); // the next round's deal
    t.Run();

    ASSERT_EQ(t.host.messages.size(), 1u);
    ASSERT_EQ(t.host.results.size(), 1u);
    EXPECT_EQ(t.host.results[0].width, 193);
    EXPECT_EQ(t.host.results[0].text.substr(0, 28), "      ..You Win This Game...");
    EXPECT_NE(
        t.host.results[0].text.find("Your 10 Dominos have a Value of 54, and the Computer's 10 "
                                    "Dominos have a Value of 56."),
        std::string::npos)
        << t.host.results[0].text;
    EXPECT_EQ(t.s.GamesWon, 1);
    EXPECT_EQ(t.s.GameStatus, StatusPick);
    EXPECT_EQ(t.host.status[1], "Ann, Select a Bone..");
    EXPECT_EQ(t.s.BoneyardCount, 28);
    EXPECT_FALSE(t.host.locked);
}

TEST(ComputerTurn, EmptyBoneyardAndNoFitPassesTheTurn) {
    for (int16_t playerStuck : {False, True}) {
        Turn t(1, 2);
        SetComputerHand(t.s, {{3, 3}, {4, 5}});
        SetPlayerHand(t.s, {{6, 6}, {0, 5}});
        t.s.PlayerCantPlay = playerStuck;
        ClockRandom deal(3);
        Game game(t.host, playerStuck ? static_cast<Random&>(deal) : t.random);
        game.state = t.s;
        ComputerTurn(game);

        EXPECT_EQ(t.random.drawn, 0);
        EXPECT_TRUE(t.host.messages.empty());
        EXPECT_FALSE(t.host.locked);
        EXPECT_EQ(t.host.statusHistory[1].at(1), "Ann, It's Your Turn, The Computer Can't Play..");
        if (playerStuck == False) {
            EXPECT_EQ(game.state.ComputerCantPlay, True);
            EXPECT_EQ(game.state.GameStatus, StatusPlayerTurn);
            EXPECT_EQ(t.host.status[1], "Ann, It's Your Turn, The Computer Can't Play..");
            EXPECT_TRUE(t.host.results.empty());
        } else {
            // 17 pips against 23: the player wins the blocked round.
            ASSERT_EQ(t.host.results.size(), 1u);
            EXPECT_EQ(t.host.results[0].width, 195);
            EXPECT_EQ(t.host.results[0].text.substr(0, 27), "The Computer Wins The Game\n");
            EXPECT_EQ(game.state.GamesLost, 1);
            EXPECT_EQ(game.state.GameStatus, StatusPick);
        }
    }
}

TEST(ComputerTurn, AFailureStillGivesBackTheWindowsAndTheTurn) {
    Turn t(4, 2);
    SetComputerHand(t.s, {{4, 4}});
    t.host.duringPause = [] { throw std::runtime_error("window gone"); };
    t.Run();

    EXPECT_EQ(t.s.DominoLeftCount, 1) << "the turn ended at its first pause";
    t.ExpectHandedBack();
}

TEST(ComputerTurn, GoingOutKeepsTheNewRoundsPrompt) {
    for (int16_t winnerStarts : {False, True}) {
        FakeHost host;
        ClockRandom random(11);
        Game game(host, random);
        GameState& s = game.state;
        s.PlayerName = "Ann";
        s.GameStatus = StatusComputerTurn;
        s.WinnerRestartsGame = winnerStarts;
        SetLine(s, 4, 2);
        SetBoneyard(s, {});
        SetPlayerHand(s, {{6, 6}});
        SetComputerHand(s, {{4, 4}});
        host.SetCaption(HandPanel::LBLPlayerSelected, "6-2");
        ComputerTurn(game);

        ASSERT_EQ(host.results.size(), 1u);
        EXPECT_EQ(host.results[0].text,
                  "The Computer Wins The Game\nSince it Played All its Dominos First.  You have 1 "
                  "Dominos remaining with a value of 12.  The Computer's last play was 4-4.");
        EXPECT_FALSE(host.locked);
        if (winnerStarts == False) {
            EXPECT_EQ(s.GameStatus, StatusPick);
            EXPECT_EQ(host.status[1], "Ann, Select a Bone..");
        } else {
            // The computer has drawn its seven; the player draws next.
            EXPECT_EQ(s.GameStatus, StatusDrawing);
            EXPECT_EQ(s.ComputerCount, 7);
            EXPECT_EQ(host.status[1], "Ann, Select 7 Dominos..");
        }
        EXPECT_EQ(host.Calls("Status1 Ann, Click the Left Mouse on One").size(), 0u);
    }
}

} // namespace
} // namespace bw
