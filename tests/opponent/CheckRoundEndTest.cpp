// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"
#include "Positions.h"
#include "ScriptedRandom.h"
#include "opponent/RoundEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {
namespace {

using namespace test;

// A round at its end, with the last plays of both sides on the hand window.
struct End {
    // Stands in for the windows: the tests read its log of calls, captions, status panels with
    // their history, the lock, the hand window's visibility and the results shown.
    FakeHost host;
    ClockRandom random{2024};
    // Members initialise in declaration order, so host and random must stay above game, and s, a
    // reference into game.state, below it.
    Game game{host, random};
    GameState& s = game.state;

    // Sets up the moment after both sides' last plays. The 3-4 and 5-6 on the hand window feed the
    // texts' last-play sentences, and the score captions and panels hold old values that the end
    // must replace or clear. The boneyard is empty, so a block is final, and the hand window
    // counts as shown so tests can see it hidden and shown again.
    End() {
        s.PlayerName = "Ann";
        s.GameStatus = StatusPlayerTurn;
        SetLine(s, 2, 5);
        SetBoneyard(s, {});
        host.SetCaption(HandPanel::LBLPlayerSelected, "3-4");
        host.SetCaption(HandPanel::LBLComputerSelected, "5-6");
        host.SetCaption(HandPanel::LBLPlayerScore, "9");
        host.SetCaption(HandPanel::LBLComputerScore, "13");
        host.SetStatus(2, "Ann's Score=9");
        host.SetStatus(3, "Computer's Score=13");
        host.handVisible = true;
        // Cleared last, so the log holds only what CheckRoundEnd does; the tests rely on LockInput
        // being its first entry.
        host.log.clear();
    }
    // The player has gone out; the pips left in the computer's hand are what the player scores.
    void PlayerOut(std::initializer_list<Domino> computer) {
        SetPlayerHand(s, {});
        SetComputerHand(s, computer);
    }
    // The computer has gone out; the player's remaining pips are what it scores.
    void ComputerOut(std::initializer_list<Domino> player) {
        SetComputerHand(s, {});
        SetPlayerHand(s, player);
    }
    // Both sides are flagged as unable to play, and the round is decided by the lower pip total.
    void Blocked(std::initializer_list<Domino> player, std::initializer_list<Domino> computer) {
        SetPlayerHand(s, player);
        SetComputerHand(s, computer);
        s.PlayerCantPlay = True;
        s.ComputerCantPlay = True;
    }
    // Fails the test unless exactly one result was shown; with none it returns a static empty
    // Result, so callers still read fields instead of indexing an empty vector.
    const FakeHost::Result& OnlyResult() const {
        EXPECT_EQ(host.results.size(), 1u);
        static const FakeHost::Result none{};
        return host.results.empty() ? none : host.results[0];
    }
};

// With no target each round is a whole game and the texts say Game; with a target set they say
// Round. Pip totals: 6-6 and 0-1 make 13, and 2-3, 4-4 and 0-1 make 14. The width is 180 when the
// player goes out, and 190 for the computer going out with no target, 195 with one. A block is 193
// when the player wins it and 195 when the computer wins it or it ties.
TEST(CheckRoundEnd, EveryResultTextOfAScriptedPosition) {
    struct Case {
        const char* name;
        void (*setup)(End&);
        const char* text;
        int width;
    } cases[] = {
        {"P1",
         [](End& e) {
             e.PlayerOut({{6, 6}, {0, 1}});
         },
         "   ......You WIN The Game...\nSince You Played all your Dominos first. The Computer has "
         "2 "
         "Dominos remaining.with a value of 13.  Your last play was 3-4.",
         180},
        {"P2",
         [](End& e) {
             // 40 + 13 = 53 stays under 200, so only the round is won.
             e.s.GameScore = 200;
             e.s.PlayerPoints = 40;
             e.PlayerOut({{6, 6}, {0, 1}});
         },
         "   ...You Win The Round... \nSince You Played all your Dominos. The Computer has 2 "
         "Dominos "
         "remaining.with a value of 13.  Your Score of 40 will be increased by 13 to 53.",
         180},
        {"C1",
         [](End& e) {
             e.ComputerOut({{2, 3}, {4, 4}, {0, 1}});
         },
         "The Computer Wins The Game\nSince it Played All its Dominos First.  You have 3 Dominos "
         "remaining with a value of 14.  The Computer's last play was 5-6.",
         190},
        {"C2",
         [](End& e) {
             // 60 + 14 = 74, still under 200.
             e.s.GameScore = 200;
             e.s.ComputerPoints = 60;
             e.ComputerOut({{2, 3}, {4, 4}, {0, 1}});
         },
         "The Computer Wins This Round\nSince it Played All its Dominos First.  You have 3 Dominos "
         "remaining, with a value of 14.  The Computer's Score of 60 will be increased by 14 to "
         "74.  The Computer's last play was 5-6.",
         195},
        {"B1",
         [](End& e) {
             // The player's 4-5 and 0-0 make 9, against 6-6, 3-4 and 0-1 making 20, so the player
             // is lower.
             e.Blocked({{4, 5}, {0, 0}}, {{6, 6}, {3, 4}, {0, 1}});
         },
         "      ..You Win This Game...\nThe Boneyard is empty, and Nobody has a Domino which can "
         "be "
         "played.  Whoever has the Lowest Value of Dominos Wins the Game.  Your 2 Dominos have a "
         "Value of 9, and the Computer's 3 Dominos have a Value of 20.  Your Score will not be "
         "increased.",
         193},
        {"B2",
         [](End& e) {
             e.s.GameScore = 100;
             e.Blocked({{4, 5}, {0, 0}}, {{6, 6}, {3, 4}, {0, 1}});
         },
         "     ..You Win This Round..\nThe Boneyard is empty, and Nobody has a Domino which can be "
         "played.  Whoever has the Lowest Value of Dominos Wins the Round.  Your 2 Dominos have a "
         "Value of 9, and the Computer's 3 Dominos have a Value of 20.  Your Score will not be "
         "increased.",
         193},
        {"B3",
         [](End& e) {
             e.Blocked({{6, 6}, {3, 4}, {0, 1}}, {{4, 5}, {0, 0}});
         },
         "The Computer Wins The Game\nThe Boneyard is empty, and Nobody has a Domino which can be "
         "played.  Whoever has the Lowest Value of Dominos Wins the Game.  Your 3 Dominos have a "
         "Value of 20.  The Computer's 2 Dominos have a Value of 9.  The Computer's Score will not "
         "be increased.",
         195},
        {"B4",
         [](End& e) {
             e.s.GameScore = 100;
             e.Blocked({{6, 6}, {3, 4}, {0, 1}}, {{4, 5}, {0, 0}});
         },
         "The Computer Wins This Round\nThe Boneyard is empty, and Nobody has a Domino which can "
         "be "
         "played.  Whoever has the Lowest Value of Dominos Wins the Round.  Your 3 Dominos have a "
         "Value of 20.  The Computer's 2 Dominos have a Value of 9.  The Computer's Score will not "
         "be increased.",
         195},
        {"T",
         [](End& e) {
             // 6-6 and 0-0 make 12, as do 3-4, 1-1 and 0-3: a tie.
             e.Blocked({{6, 6}, {0, 0}}, {{3, 4}, {1, 1}, {0, 3}});
         },
         "The Game Is Tied..No Winner\nThe Boneyard is empty, and Nobody has a Domino which can be "
         "played.  Your 2 Dominos have a Value of 12.  The Computer's 3 Dominos have a Value of "
         "12.  The Round has to be Played over.",
         195},
        {"G1",
         [](End& e) {
             // 90 + 15 = 105 reaches 100, so this round ends the game.
             e.s.GameScore = 100;
             e.s.PlayerPoints = 90;
             e.s.ComputerPoints = 30;
             e.PlayerOut({{6, 6}, {1, 2}});
         },
         "..You Have Won The Game..\nThe Computer has 2 Dominos remaining.with a value of 15.  "
         "Your "
         "Score of 90 will be increased by 15 to 105 points.Your Win the Game since your Score "
         "exceeds 100 points.  The Computer's Score is 30.  Your last play was 3-4.",
         180},
        {"G2",
         [](End& e) {
             // 95 + 9 = 104 reaches the target for the computer.
             e.s.GameScore = 100;
             e.s.PlayerPoints = 50;
             e.s.ComputerPoints = 95;
             e.ComputerOut({{4, 5}, {0, 0}});
         },
         "The Computer Won This Game\nYou have 2 Dominos remaining with a value of 9.  The "
         "Computer's Score of 95 will be increased by 9 to 104 points.  The Computer Wins the Game "
         "since its Score exceeds 100 points.  Your Score is 50.  The Computer's last play was "
         "5-6.",
         195},
    };
    // The text and width must both be shown and kept in the state as the winner message.
    for (const auto& c : cases) {
        End e;
        c.setup(e);
        CheckRoundEnd(e.game);
        const auto& result = e.OnlyResult();
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.width, c.width) << c.name;
        EXPECT_EQ(e.s.WinnerMessage, c.text) << c.name;
        EXPECT_EQ(e.s.WinnerMessageWidth, c.width) << c.name;
    }
}

// Every way a round that was won ends, with and without the winner starting:
// the pause before the result, the score panels the result leaves, and who
// draws first in the next round.
TEST(CheckRoundEnd, EveryWinOpensTheNextRoundAsItShould) {
    // pauses lists the Pause calls logged before the result, panel2 and panel3 the score panels
    // afterwards, and pick and computerPick the values expected in PlayerSelectedValue and
    // ComputerSelectedValue. won and lost are the game counts afterwards.
    enum Outcome { PlayerOut, ComputerOut };
    struct Case {
        const char* name;
        Outcome outcome;
        int16_t target;
        int playerPoints, computerPoints;
        bool winnerStarts;
        std::vector<std::string> pauses; // before the result, in order
        const char* panel2;
        const char* panel3;
        int pick, computerPick; // 0, 0: the pick values are left as they were
        int16_t status;
        const char* prompt; // the last prompt of panel 1
        bool computerDrew;
        int won, lost;
    } cases[] = {
        {"P1",
         PlayerOut,
         0,
         0,
         0,
         false,
         {"Pause 0.6"},
         "",
         "",
         0,
         0,
         StatusPick,
         "Ann, Select a Bone..",
         false,
         1,
         0},
        {"P2",
         PlayerOut,
         200,
         40,
         60,
         true,
         {"Pause 0.6"},
         "Ann's Score=53",
         "Computer's Score=13",
         5,
         3,
         StatusDrawing,
         "Ann,  Select 7 Bones..",
         false,
         0,
         0},
        {"C1",
         ComputerOut,
         0,
         0,
         0,
         false,
         {"Pause 0.6"},
         "",
         "",
         0,
         0,
         StatusPick,
         "Ann, Select a Bone..",
         false,
         0,
         1},
        {"C2",
         ComputerOut,
         200,
         40,
         60,
         false,
         {"Pause 0.6"},
         "Ann's Score=40",
         "Computer's Score=74",
         0,
         0,
         StatusPick,
         "Ann, Select a Bone..",
         false,
         0,
         0},
        {"C2 winner starts",
         ComputerOut,
         200,
         40,
         60,
         true,
         {"Pause 0.6"},
         "Ann's Score=40",
         "Computer's Score=74",
         3,
         5,
         StatusDrawing,
         "Ann, Select 7 Dominos..",
         true,
         0,
         0},
        {"G1",
         PlayerOut,
         100,
         90,
         30,
         false,
         {"Pause 0.6", "Pause 1"},
         "",
         "",
         0,
         0,
         StatusPick,
         "Ann, Select a Bone..",
         false,
         1,
         0},
        {"G1 winner starts",
         PlayerOut,
         100,
         90,
         30,
         true,
         {"Pause 0.6", "Pause 1"},
         "",
         "",
         5,
         3,
         StatusDrawing,
         "Ann,  Select 7 Bones..",
         false,
         1,
         0},
        {"G2",
         ComputerOut,
         100,
         50,
         95,
         false,
         {"Pause 0.6", "Pause 1"},
         "",
         "",
         0,
         0,
         StatusPick,
         "Ann, Select a Bone..",
         false,
         0,
         1},
        {"G2 winner starts",
         ComputerOut,
         100,
         50,
         95,
         true,
         {"Pause 0.6", "Pause 1"},
         "",
         "",
         3,
         5,
         StatusDrawing,
         "Ann, Select 7 Dominos..",
         true,
         0,
         1},
    };
    // The picks are preset to 7 and 8, so the expectations can tell whether CheckRoundEnd wrote
    // new ones (3 and 5 in these cases).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        End e;
        e.s.GameScore = c.target;
        e.s.PlayerPoints = c.playerPoints;
        e.s.ComputerPoints = static_cast<int16_t>(c.computerPoints);
        e.s.WinnerRestartsGame = c.winnerStarts ? True : False;
        e.s.PlayerSelectedValue = 7;
        e.s.ComputerSelectedValue = 8;
        if (c.outcome == PlayerOut)
            e.PlayerOut({{6, 6}, {0, 1}}); // 13 pips
        else
            e.ComputerOut({{2, 3}, {4, 4}, {0, 1}}); // 14 pips
        CheckRoundEnd(e.game);

        // The pauses come first, before the hand window goes and the result shows.
        const auto& log = e.host.log;
        // rfind with position 0 matches only at the start, so this is a prefix test; the first
        // ShowWinnerWindow line marks where the result appears.
        const auto result = std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("ShowWinnerWindow", 0) == 0;
        });
        ASSERT_NE(result, log.end());
        // Only Pause lines logged before the result are compared; the game-ending cases add a
        // Pause 1 after the Pause 0.6.
        std::vector<std::string> pauses;
        for (auto line = log.begin(); line != result; ++line)
            if (line->rfind("Pause", 0) == 0)
                pauses.push_back(*line);
        EXPECT_EQ(pauses, c.pauses);
        ASSERT_FALSE(log.empty());
        // LockInput comes first, and the first pause follows it directly.
        EXPECT_EQ(log.front(), "LockInput");
        EXPECT_EQ(log[1], c.pauses.front());

        EXPECT_EQ(e.host.status[2], c.panel2);
        EXPECT_EQ(e.host.status[3], c.panel3);
        // pick doubles as a flag: 0 means the preset 7 and 8 must still stand.
        EXPECT_EQ(e.s.PlayerSelectedValue, c.pick ? c.pick : 7);
        EXPECT_EQ(e.s.ComputerSelectedValue, c.pick ? c.computerPick : 8);
        EXPECT_EQ(e.s.GameStatus, c.status);
        EXPECT_EQ(e.host.status[1], c.prompt);
        // When the computer opens the next round, it draws its seven dominoes inside
        // CheckRoundEnd.
        EXPECT_EQ(e.s.ComputerCount, c.computerDrew ? 7 : 0);
        EXPECT_EQ(e.s.GamesWon, c.won);
        EXPECT_EQ(e.s.GamesLost, c.lost);
        // Input is unlocked again once the next round is set up.
        EXPECT_FALSE(e.host.locked);
    }
}

// A blocked round that only the hand limit ends still has dominoes to draw:
// its text says why nobody can play without claiming the boneyard is empty.
TEST(CheckRoundEnd, ABlockedRoundWithDominoesLeftDoesNotCallTheBoneyardEmpty) {
    // One entry in the boneyard leaves dominoes to draw while both sides are flagged as unable to
    // play; only the boneyard clause of the text changes.
    for (bool boneyardEmpty : {true, false}) {
        End e;
        if (!boneyardEmpty)
            SetBoneyard(e.s, {{3, {6, 6}}});
        e.Blocked({{4, 5}, {0, 0}}, {{6, 6}, {3, 4}, {0, 1}});
        CheckRoundEnd(e.game);
        const std::string body = "Nobody has a Domino which can be played.  Whoever has the "
                                 "Lowest Value of Dominos Wins the Game.  Your 2 Dominos";
        const std::string text = e.OnlyResult().text;
        EXPECT_EQ(text, "      ..You Win This Game...\n" +
                            std::string(boneyardEmpty ? "The Boneyard is empty, and " : "") + body +
                            " have a Value of 9, and the Computer's 3 Dominos have a "
                            "Value of 20.  Your Score will not be increased.");
    }
}

// The player scores the computer's 15 pips. 90 + 15 = 105 and 85 + 15 = 100 end the game, since
// reaching the target is enough, while 84 + 15 = 99 does not.
TEST(CheckRoundEnd, ReachingTheTargetEndsTheGame) {
    struct Case {
        int points, target;
        std::initializer_list<Domino> computer; // what the player's going out earns
        bool gameOver;
    } cases[] = {
        {90, 100, {{6, 6}, {1, 2}}, true}, // 105: past the target
        {85, 100, {{6, 6}, {1, 2}}, true}, // 100: exactly the target is enough
        {84, 100, {{6, 6}, {1, 2}}, false},
    };
    for (const auto& c : cases) {
        End e;
        e.s.GameScore = static_cast<int16_t>(c.target);
        e.s.PlayerPoints = c.points;
        e.s.ComputerPoints = 30;
        e.PlayerOut(c.computer);
        CheckRoundEnd(e.game);

        const auto& result = e.OnlyResult();
        if (c.gameOver) {
            EXPECT_EQ(result.text.substr(0, 26), "..You Have Won The Game..\n");
            EXPECT_EQ(e.s.GamesWon, 1);
            // A finished game zeroes both scores and both scores recorded at the round's start.
            EXPECT_EQ(e.s.PlayerPoints, 0);
            EXPECT_EQ(e.s.ComputerPoints, 0);
            EXPECT_EQ(e.s.PlayerPointsAtRoundStart, 0);
            EXPECT_EQ(e.s.ComputerPointsAtRoundStart, 0);
            EXPECT_EQ(e.host.status[2], "");
            EXPECT_EQ(e.host.status[3], "");
            // The winning score is shown while the result is read.
            EXPECT_EQ(e.host.statusHistory[2].back(), "");
            // The panel is empty at the end, so the history shows that the winning score, 105 or
            // 100, was displayed before it was cleared.
            EXPECT_NE(std::find(e.host.statusHistory[2].begin(), e.host.statusHistory[2].end(),
                                "Ann's Score=" + std::to_string(c.points + 15)),
                      e.host.statusHistory[2].end());
            // The extra Pause 1 comes only in the cases where the game ended.
            EXPECT_EQ(e.host.Calls("Pause 1").size(), 1u);
        } else {
            EXPECT_EQ(result.text.substr(0, 28), "   ...You Win The Round... \n");
            EXPECT_EQ(e.s.GamesWon, 0);
            // 99 carries into the next round as its starting score.
            EXPECT_EQ(e.s.PlayerPoints, 99);
            EXPECT_EQ(e.s.PlayerPointsAtRoundStart, 99);
            EXPECT_EQ(e.s.ComputerPointsAtRoundStart, 30);
            EXPECT_EQ(e.host.status[2], "Ann's Score=99");
        }
        // Whether or not the game ended, the next round waits for the pick.
        EXPECT_EQ(e.s.GameStatus, StatusPick);
        EXPECT_EQ(e.host.status[1], "Ann, Select a Bone..");
        // The hand window is back for the next round.
        EXPECT_TRUE(e.host.handVisible);
    }
}

// 95 + 9 = 104. With WinnerRestartsGame the computer gets the higher pick, 5 against 3, and draws
// its seven at once.
TEST(CheckRoundEnd, ComputerReachingTheTargetWinsTheGame) {
    End e;
    e.s.GameScore = 100;
    e.s.PlayerPoints = 50;
    e.s.ComputerPoints = 95;
    e.s.WinnerRestartsGame = True;
    e.ComputerOut({{4, 5}, {0, 0}});
    CheckRoundEnd(e.game);

    EXPECT_EQ(e.OnlyResult().width, 195);
    EXPECT_EQ(e.s.GamesLost, 1);
    EXPECT_EQ(e.s.GamesWon, 0);
    EXPECT_EQ(e.s.PlayerPoints, 0);
    EXPECT_EQ(e.s.ComputerPoints, 0);
    EXPECT_NE(std::find(e.host.statusHistory[3].begin(), e.host.statusHistory[3].end(),
                        "Computer's Score=104"),
              e.host.statusHistory[3].end());
    // The computer won, so it draws first in the next game.
    EXPECT_EQ(e.s.PlayerSelectedValue, 3);
    EXPECT_EQ(e.s.ComputerSelectedValue, 5);
    EXPECT_EQ(e.s.ComputerCount, 7);
    EXPECT_EQ(e.s.GameStatus, StatusDrawing);
}

// In target mode a block moves no points either way. The lower side, 9 against 12, decides only
// the text, seen here through its width: 193 when the player wins and 195 when the computer does.
TEST(CheckRoundEnd, BlockedRoundInTargetModeMovesNoPoints) {
    for (bool playerLower : {true, false}) {
        End e;
        e.s.GameScore = 100;
        e.s.PlayerPoints = 40;
        e.s.ComputerPoints = 60;
        e.s.PlayerPointsAtRoundStart = 40;
        e.s.ComputerPointsAtRoundStart = 60;
        if (playerLower)
            e.Blocked({{4, 5}}, {{6, 6}});
        else
            e.Blocked({{6, 6}}, {{4, 5}});
        CheckRoundEnd(e.game);

        EXPECT_EQ(e.OnlyResult().width, playerLower ? 193 : 195);
        EXPECT_EQ(e.s.PlayerPoints, 40);
        EXPECT_EQ(e.s.ComputerPoints, 60);
        EXPECT_EQ(e.s.PlayerPointsAtRoundStart, 40);
        EXPECT_EQ(e.s.ComputerPointsAtRoundStart, 60);
        EXPECT_EQ(e.s.GamesWon, 0);
        EXPECT_EQ(e.s.GamesLost, 0);
        // The last plays are cleared before the result is shown.
        EXPECT_EQ(e.host.Caption(HandPanel::LBLPlayerSelected), "");
        EXPECT_EQ(e.host.Caption(HandPanel::LBLComputerSelected), "");
    }
}

// With no target each round is a game: a win or loss is counted, the score panels and captions
// empty, and a fresh deal waits. Totals: 1-2 is 3 and 3-4 is 7; 3-4 against 1-6 is 7 against 7, a
// tie.
TEST(CheckRoundEnd, ResetEachGameCountsGamesAndEmptiesTheScorePanels) {
    struct Case {
        void (*setup)(End&);
        int won, lost;
    } cases[] = {
        {[](End& e) {
             e.PlayerOut({{1, 2}});
         },
         1, 0},
        {[](End& e) {
             e.ComputerOut({{1, 2}});
         },
         0, 1},
        {[](End& e) {
             e.Blocked({{1, 2}}, {{3, 4}});
         },
         1, 0},
        {[](End& e) {
             e.Blocked({{3, 4}}, {{1, 2}});
         },
         0, 1},
        {[](End& e) {
             e.Blocked({{3, 4}}, {{1, 6}});
         },
         0, 0}, // a tie counts for nobody
    };
    for (const auto& c : cases) {
        End e;
        c.setup(e);
        CheckRoundEnd(e.game);
        EXPECT_EQ(e.host.results.size(), 1u);
        EXPECT_EQ(e.s.GamesWon, c.won);
        EXPECT_EQ(e.s.GamesLost, c.lost);
        EXPECT_EQ(e.host.status[2], "");
        EXPECT_EQ(e.host.status[3], "");
        // The next round is dealt and its hands are empty.
        EXPECT_EQ(e.s.BoneyardCount, 28);
        EXPECT_EQ(e.s.DominoLeftCount, 0);
        EXPECT_EQ(e.s.PlayerHandTotal, 0);
        EXPECT_EQ(e.s.ComputerHandTotal, 0);
        EXPECT_EQ(e.host.Caption(HandPanel::LBLPlayerScore), "");
        EXPECT_EQ(e.host.Caption(HandPanel::LBLComputerScore), "");
        EXPECT_TRUE(e.host.handVisible);
    }
}

// With WinnerRestartsGame the winner leaves with the pick of 5 and the loser with 3, so the winner
// draws first. A tie keeps the picks as they were, and whoever holds the higher one draws. With no
// pick at all, 0 and 0, the player is given 5 and the computer 3.
TEST(CheckRoundEnd, TheWinnerOrTheStarterOfATieOpensTheNextRound) {
    enum Outcome { PlayerOut, PlayerBlocked, ComputerOut, ComputerBlocked, Tie };
    struct Case {
        Outcome outcome;
        int pickBefore, computerPickBefore;
        int pick, computerPick;
        const char* prompt; // the prompt of the next round as set by the end of the round
        bool computerDraws;
    } cases[] = {
        {PlayerOut, 3, 5, 5, 3, "Ann,  Select 7 Bones..", false},
        {PlayerBlocked, 3, 5, 5, 3, "Ann, Select 7 Bones..", false},
        {ComputerOut, 5, 3, 3, 5, "The Computer will Select 7 Bones..", true},
        {ComputerBlocked, 5, 3, 3, 5, "The Computer will Select 7 Bones..", true},
        {Tie, 3, 5, 3, 5, "The Computer will Select 7 Bones..", true},
        {Tie, 5, 3, 5, 3, "Ann Select 7 Bones..", false},
        // No pick was ever made: the player starts.
        {Tie, 0, 0, 5, 3, "Ann Select 7 Bones..", false},
    };
    for (const auto& c : cases) {
        End e;
        e.s.WinnerRestartsGame = True;
        e.s.PlayerSelectedValue = c.pickBefore;
        e.s.ComputerSelectedValue = static_cast<int16_t>(c.computerPickBefore);
        switch (c.outcome) {
        case PlayerOut:
            e.PlayerOut({{1, 2}});
            break;
        case PlayerBlocked:
            e.Blocked({{1, 2}}, {{3, 4}});
            break;
        case ComputerOut:
            e.ComputerOut({{1, 2}});
            break;
        case ComputerBlocked:
            e.Blocked({{3, 4}}, {{1, 2}});
            break;
        case Tie:
            e.Blocked({{3, 4}}, {{1, 6}});
            break;
        }
        CheckRoundEnd(e.game);

        // Tie appears three times, so the label adds the earlier pick to the outcome's number.
        const std::string label = std::to_string(c.outcome) + "/" + std::to_string(c.pickBefore);
        EXPECT_EQ(e.s.PlayerSelectedValue, c.pick) << label;
        EXPECT_EQ(e.s.ComputerSelectedValue, c.computerPick) << label;
        // Every case here opens the next round with the draw, not the pick.
        EXPECT_EQ(e.s.GameStatus, StatusDrawing) << label;
        // The prompt need only have been shown at some point, because after the computer's draw
        // panel 1 may read otherwise; its final text is checked only when the player draws.
        const auto& prompts = e.host.statusHistory[1];
        EXPECT_NE(std::find(prompts.begin(), prompts.end(), c.prompt), prompts.end()) << label;
        EXPECT_EQ(e.s.ComputerCount, c.computerDraws ? 7 : 0) << label;
        if (!c.computerDraws) {
            EXPECT_EQ(e.host.status[1], c.prompt) << label;
        }
        // The totals are cleared even after the computer's draw.
        EXPECT_EQ(e.s.ComputerHandTotal, 0) << label;
    }
}

// Without WinnerRestartsGame the round opens with a fresh pick, and the computer draws nothing.
TEST(CheckRoundEnd, WithoutTheWinnerStartingEveryRoundOpensWithThePick) {
    End e;
    e.s.PlayerSelectedValue = 5;
    e.s.ComputerSelectedValue = 3;
    e.ComputerOut({{1, 2}});
    CheckRoundEnd(e.game);
    EXPECT_EQ(e.s.GameStatus, StatusPick);
    EXPECT_EQ(e.host.status[1], "Ann, Select a Bone..");
    EXPECT_EQ(e.s.ComputerCount, 0);
    EXPECT_EQ(e.s.PlayerSelectedValue, 5) << "the old pick stays until the next pick";
}

// A tie in target mode: 3-4 and 1-6 are 7 each.
TEST(CheckRoundEnd, ATieIsPlayedAgainWithNothingCounted) {
    End e;
    e.s.GameScore = 200;
    e.s.PlayerPoints = 40;
    e.s.ComputerPoints = 60;
    e.host.SetStatus(2, "Ann's Score=40");
    e.host.SetStatus(3, "Computer's Score=60");
    e.Blocked({{3, 4}}, {{1, 6}});
    CheckRoundEnd(e.game);

    EXPECT_EQ(e.OnlyResult().text.substr(0, 28), "The Game Is Tied..No Winner\n");
    EXPECT_EQ(e.s.GamesWon, 0);
    EXPECT_EQ(e.s.GamesLost, 0);
    // Both scores stay at 40 and 60: nothing is counted.
    EXPECT_EQ(e.s.PlayerPoints, 40);
    EXPECT_EQ(e.s.ComputerPoints, 60);
    // A fresh deal and a new pick.
    EXPECT_EQ(e.s.BoneyardCount, 28);
    // Both flags set together are what CheckRoundEnd reads as a block, so they are cleared with
    // the new deal.
    EXPECT_EQ(e.s.PlayerCantPlay, False);
    EXPECT_EQ(e.s.ComputerCantPlay, False);
    EXPECT_EQ(e.s.GameStatus, StatusPick);
    // Target mode keeps the score panels; the delay is paused twice.
    EXPECT_EQ(e.host.status[2], "Ann's Score=40");
    EXPECT_EQ(e.host.status[3], "Computer's Score=60");
    EXPECT_EQ(e.host.Calls("Pause 0.6").size(), 2u);
}

// flags 0, 1 and 2 mean neither side, only the player, or only the computer unable to play. Both
// still hold a domino, so none of these ends the round.
TEST(CheckRoundEnd, NothingHappensWhileTheRoundGoesOn) {
    for (int flags = 0; flags < 3; ++flags) {
        End e;
        SetPlayerHand(e.s, {{1, 2}});
        SetComputerHand(e.s, {{3, 4}});
        e.s.PlayerCantPlay = flags == 1 ? True : False;
        e.s.ComputerCantPlay = flags == 2 ? True : False;
        e.s.GameStatus = StatusPlayerTurn;
        CheckRoundEnd(e.game);
        EXPECT_TRUE(e.host.log.empty()) << flags;
        EXPECT_EQ(e.s.GameStatus, StatusPlayerTurn);
        // The player's one domino is still counted, so nothing was redealt.
        EXPECT_EQ(e.s.PlayerCount, 1);
    }
}

// The fake calls duringResult while the result is up, and the lambda samples the lock and the hand
// window then.
TEST(CheckRoundEnd, InputIsLockedWhileTheResultIsShown) {
    End e;
    bool lockedDuringResult = false;
    bool handShownDuringResult = true;
    e.host.duringResult = [&] {
        lockedDuringResult = e.host.locked;
        handShownDuringResult = e.host.handVisible;
    };
    e.PlayerOut({{1, 2}});
    CheckRoundEnd(e.game);

    // Locked and with the hand window hidden while the result was up; both are undone afterwards.
    EXPECT_TRUE(lockedDuringResult);
    EXPECT_FALSE(handShownDuringResult);
    EXPECT_FALSE(e.host.locked);
    EXPECT_TRUE(e.host.handVisible);
}

// A game opened from a file, or a target lowered in the settings, can leave
// the other side's points past the target; the game still goes to the side
// whose points reached it in this round.
TEST(CheckRoundEnd, TheSideThatReachedTheTargetThisRoundWinsTheGame) {
    // First case: the computer's 90 + 11 = 101 reaches 100 while the player already holds 350.
    // Second case: the player's 90 + 14 = 104 while the computer holds 120.
    struct Case {
        const char* name;
        bool playerOut;
        int playerPoints, computerPoints;
        const char* headline;
        int won, lost;
    } cases[] = {
        {"the computer reaches 101, the player holds 350", false, 350, 90,
         "The Computer Won This Game\n", 0, 1},
        {"the player reaches 104, the computer holds 120", true, 90, 120,
         "..You Have Won The Game..\n", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        End e;
        e.s.GameScore = 100;
        e.s.PlayerPoints = c.playerPoints;
        e.s.ComputerPoints = static_cast<int16_t>(c.computerPoints);
        if (c.playerOut)
            e.PlayerOut({{6, 6}, {1, 1}}); // 14 for the player
        else
            e.ComputerOut({{5, 6}}); // 11 for the computer
        CheckRoundEnd(e.game);

        const std::string text = e.OnlyResult().text;
        // Only the headline is compared; it alone shows who was given the game.
        EXPECT_EQ(text.substr(0, std::string(c.headline).size()), c.headline) << text;
        EXPECT_EQ(e.s.GamesWon, c.won);
        EXPECT_EQ(e.s.GamesLost, c.lost);
        // Either way the next game starts from nothing.
        EXPECT_EQ(e.s.PlayerPoints, 0);
        EXPECT_EQ(e.s.ComputerPoints, 0);
        EXPECT_EQ(e.host.results.size(), 1u);
    }
}

// The exit command records the day's counts as they stand, and it can come
// in any pause of the end of a round: a round is counted the moment its
// outcome is found, before the first pause.
TEST(CheckRoundEnd, AFinishedGameIsCountedBeforeTheFirstPause) {
    struct Case {
        const char* name;
        void (*setup)(End&);
        int won, lost;
    } cases[] = {
        {"the player goes out",
         [](End& e) {
             e.PlayerOut({{1, 2}});
         },
         1, 0},
        {"the computer goes out",
         [](End& e) {
             e.ComputerOut({{1, 2}});
         },
         0, 1},
        {"blocked, the player lower",
         [](End& e) {
             e.Blocked({{1, 2}}, {{3, 4}});
         },
         1, 0},
        {"blocked, the computer lower",
         [](End& e) {
             e.Blocked({{3, 4}}, {{1, 2}});
         },
         0, 1},
        {"the player reaches the target",
         [](End& e) {
             e.s.GameScore = 100;
             e.s.PlayerPoints = 95;
             e.PlayerOut({{3, 4}});
         },
         1, 0},
        {"the computer reaches the target",
         [](End& e) {
             e.s.GameScore = 100;
             e.s.ComputerPoints = 95;
             e.ComputerOut({{3, 4}});
         },
         0, 1},
        {"a round of a longer game",
         [](End& e) {
             // 3-4 gives the player 7, far short of 100, so no game is counted.
             e.s.GameScore = 100;
             e.PlayerOut({{3, 4}});
         },
         0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        End e;
        c.setup(e);
        // -1 means no pause seen yet; only the first call records. A run with no pause at all
        // leaves -1, which no case expects.
        int wonAtFirstPause = -1, lostAtFirstPause = -1;
        e.host.duringPause = [&] {
            if (wonAtFirstPause < 0) {
                wonAtFirstPause = e.s.GamesWon;
                lostAtFirstPause = e.s.GamesLost;
            }
        };
        CheckRoundEnd(e.game);
        // The counts must already stand at the first pause.
        EXPECT_EQ(wonAtFirstPause, c.won);
        EXPECT_EQ(lostAtFirstPause, c.lost);
        // Counted once.
        EXPECT_EQ(e.s.GamesWon, c.won);
        EXPECT_EQ(e.s.GamesLost, c.lost);
    }
}

} // namespace
} // namespace bw
