// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks and commands that arrive while a round is being ended: the end pauses
// before its result, and every pause lets window events through.
#include "TurnFixture.h"
#include "board/Geometry.h"
#include "round/Round.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

namespace bw {
namespace {

enum class Start { PlayLastDomino, Pass };

using DominoList = std::vector<std::pair<int, int>>;

struct EndCase {
    const char* name;
    DominoList player, computer;
    int16_t target;
    int playerPoints;
    Start start;
    const char* headline;
    const char* hands; // the hands of the round as the result describes them
    int pausesBeforeResult;
    int won, lost;
};

class RoundEndInput : public TurnFixture {
protected:
    static void Put(int16_t (&hand)[3][Slots + 1], int& count, const DominoList& dominos) {
        count = 0;
        for (const auto& [a, b] : dominos) {
            ++count;
            hand[1][count] = static_cast<int16_t>(a);
            hand[2][count] = static_cast<int16_t>(b);
        }
    }
    static int Total(const DominoList& dominos) {
        int total = 0;
        for (const auto& [a, b] : dominos)
            total += a + b;
        return total;
    }

    int interruptions = 0;
    int unlockedInterruptions = 0;
    bool interrupting = false;

    // From the moment the round is decided until its result is shown, every
    // pause gets every input the player has: "Restart The Round", "Can't
    // Play", a click on the line, the strip and the hand.
    void InterruptTheEnd() {
        host.duringPause = [this] {
            const bool decided = s.PlayerCount == 0 || s.ComputerCount == 0 ||
                                 (s.PlayerCantPlay == True && s.ComputerCantPlay == True);
            // Commands are given once per pause, not again in the pauses
            // they run into themselves.
            if (!decided || !host.results.empty() || interrupting)
                return;
            interrupting = true;
            ++interruptions;
            if (!host.locked)
                ++unlockedInterruptions;
            CantPlay(game);
            ClickBox(s.LeftEndBox);
            s.BoneyardMouseX = s.BoneyardRowLeft + 90;
            BoneyardClick(game);
            Select(1);
            CantPlay(game);
            RestartRound(game);
            interrupting = false;
        };
    }
};

class RoundEndInputTest : public RoundEndInput, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RoundEndInputTest, InputDuringTheEndOfARoundChangesNothing) {
    const EndCase& c = GetParam();
    s.GameScore = c.target;
    s.PlayerPoints = c.playerPoints;
    Put(s.PlayerDominos, s.PlayerCount, c.player);
    Put(s.ComputerDominos, s.ComputerCount, c.computer);
    s.PlayerHandTotal = Total(c.player);
    s.ComputerHandTotal = static_cast<int16_t>(Total(c.computer));
    host.SetCaption(HandPanel::LBLPlayerSelected, "4-4");
    InterruptTheEnd();

    if (c.start == Start::PlayLastDomino) {
        Select(1);
        ClickBox(SetBox);
    } else {
        CantPlay(game);
    }

    // Every pause of the end met the inputs, with the game's input locked.
    EXPECT_EQ(interruptions, c.pausesBeforeResult);
    EXPECT_EQ(unlockedInterruptions, 0);
    // One result, that of the round, counted once for the right side.
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].text.substr(0, std::string(c.headline).size()), c.headline);
    EXPECT_NE(host.results[0].text.find(c.hands), std::string::npos) << host.results[0].text;
    EXPECT_EQ(s.GamesWon, c.won);
    EXPECT_EQ(s.GamesLost, c.lost);
    // The next round opens with the pick, nothing drawn or played, and the
    // game's input is given back.
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(host.status[1], "Ann, Select a Bone..");
    EXPECT_EQ(s.BoneyardCount, 28);
    EXPECT_EQ(s.PlayerCount, 0);
    EXPECT_EQ(s.ComputerCount, 0);
    EXPECT_EQ(s.DominoLeftCount, 0);
    EXPECT_FALSE(host.locked);
    EXPECT_FALSE(s.RoundEnding);
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RoundEndInputTest,
    ::testing::Values(
        // The player goes out with 2-3 on the left.
        EndCase{"P",
                {{2, 3}},
                {{6, 6}, {1, 1}},
                0,
                0,
                Start::PlayLastDomino,
                "   ......You WIN The Game...\n",
                "The Computer has 2 Dominos remaining.with a value of 14.  Your last play was 2-3.",
                1,
                1,
                0},
        // The same, reaching the target: the delay, then a second's pause.
        EndCase{"P to the target",
                {{2, 3}},
                {{6, 6}, {1, 1}},
                100,
                90,
                Start::PlayLastDomino,
                "..You Have Won The Game..\n",
                "with a value of 14.  Your Score of 90 will be increased by 14 to 104 points.",
                2,
                1,
                0},
        // The player plays 2-3; the computer goes out with 5-0 on the right.
        EndCase{
            "C",
            {{2, 3}, {6, 6}, {1, 1}},
            {{5, 0}},
            0,
            0,
            Start::PlayLastDomino,
            "The Computer Wins The Game\n",
            "You have 2 Dominos remaining with a value of 14.  The Computer's last play was 5-0.",
            1,
            0,
            1},
        // Nobody fits 2 or 5 and the boneyard is empty: the lower hand wins.
        EndCase{"blocked",
                {{6, 6}, {1, 1}},
                {{0, 0}, {3, 4}},
                0,
                0,
                Start::Pass,
                "The Computer Wins The Game\n",
                "Your 2 Dominos have a Value of 14.  The Computer's 2 Dominos have a Value of 7.",
                1,
                0,
                1},
        // Equal totals: two pauses before the result, nothing counted.
        EndCase{"tie",
                {{6, 6}, {0, 0}},
                {{3, 4}, {1, 4}},
                0,
                0,
                Start::Pass,
                "The Game Is Tied..No Winner\n",
                "Your 2 Dominos have a Value of 12.  The Computer's 2 Dominos have a Value of 12.",
                2,
                0,
                0}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The input stays locked from the first pause of the end until the next round
// has given its first prompt, also through the computer's draw when it starts.
TEST_F(RoundEndInput, TheLockCoversTheEndUpToTheNextRoundsFirstPrompt) {
    s.WinnerRestartsGame = True;
    Hand({{6, 6}, {1, 1}});
    ComputerHand({{0, 0}, {3, 4}});
    host.log.clear();
    CantPlay(game); // blocked, the computer lower: it draws first next

    ASSERT_EQ(host.results.size(), 1u);
    const auto& log = host.log;
    const auto firstPause = std::find(log.begin(), log.end(), "Pause 0.6");
    ASSERT_NE(firstPause, log.end());
    ASSERT_NE(firstPause, log.begin());
    EXPECT_EQ(*(firstPause - 1), "LockInput");
    // Nothing unlocks before the next round's prompt to the player.
    const auto prompt = std::find(log.begin(), log.end(), "Status1 Ann, Select 7 Dominos..");
    ASSERT_NE(prompt, log.end());
    EXPECT_EQ(std::find(firstPause, prompt, "UnlockInput"), prompt);
    EXPECT_EQ(s.ComputerCount, 7);
    EXPECT_FALSE(host.locked);
}

// Every pause of the end, before the result and after it (the computer's draw
// of the next round included), gets every input, and none of them may change
// the round. Each case gives one input something it could wrongly do: a
// domino left to draw, a computer that could still play, the next round's
// draw under way.
struct GuardCase {
    const char* name;
    DominoList player, computer, boneyard;
    bool winnerRestarts;
    Start start;
};

class RoundEndGuardTest : public RoundEndInput, public ::testing::WithParamInterface<GuardCase> {
protected:
    // What an input could disturb.
    auto Round() const {
        return std::make_tuple(s.PlayerCount, s.ComputerCount, UntakenInBoneyard(),
                               s.DominoLeftCount, s.DominoRightCount, s.GameStatus,
                               s.PlayerCantPlay, s.ComputerCantPlay, s.PlayerHasDrawn,
                               s.ComputerHasDrawn, host.results.size());
    }
    void Unchanged(const char* input, const std::function<void()>& give) {
        const auto before = Round();
        give();
        EXPECT_TRUE(Round() == before) << input << " changed the round in pause " << pauses;
    }

    int pauses = 0;
};

TEST_P(RoundEndGuardTest, NoInputReachesTheRoundInAnyPauseOfItsEnd) {
    const GuardCase& c = GetParam();
    s.WinnerRestartsGame = Flag(c.winnerRestarts);
    Put(s.PlayerDominos, s.PlayerCount, c.player);
    Put(s.ComputerDominos, s.ComputerCount, c.computer);
    s.PlayerHandTotal = Total(c.player);
    s.ComputerHandTotal = static_cast<int16_t>(Total(c.computer));
    TurnFixture::Boneyard({});
    for (size_t i = 0; i < c.boneyard.size(); ++i) {
        s.Boneyard[1][i + 1] = static_cast<int16_t>(c.boneyard[i].first);
        s.Boneyard[2][i + 1] = static_cast<int16_t>(c.boneyard[i].second);
    }
    host.duringPause = [this] {
        if (!s.RoundEnding || interrupting)
            return;
        interrupting = true;
        ++pauses;
        Unchanged("Can't Play", [this] { CantPlay(game); });
        Unchanged("a click on the strip", [this] {
            s.BoneyardMouseX = s.BoneyardRowLeft + 90;
            BoneyardClick(game);
        });
        Unchanged("a click on the line", [this] { ClickBox(s.LeftEndBox); });
        Unchanged("a click on the pick grid",
                  [this] { ClickField(GridCellX(s, 1) + 5, GridCellY(1) + 5); });
        Unchanged("a click on the hand", [this] { Select(1); });
        Unchanged("Restart The Round", [this] { RestartRound(game); });
        interrupting = false;
    };

    if (c.start == Start::PlayLastDomino) {
        Select(1);
        ClickBox(SetBox);
    } else {
        CantPlay(game);
    }

    EXPECT_GT(pauses, 0);
    EXPECT_EQ(host.results.size(), 1u);
    EXPECT_FALSE(s.RoundEnding);
    // The next round's hands: the computer's seven when it drew first.
    EXPECT_EQ(s.PlayerCount, 0);
    EXPECT_EQ(s.ComputerCount, s.GameStatus == StatusDrawing && s.ComputerHasDrawn ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RoundEndGuardTest,
    ::testing::Values(
        // The player goes out on 2-3 while 3-3 is still in the boneyard.
        GuardCase{"a domino left to draw",
                  {{2, 3}},
                  {{6, 6}, {1, 1}},
                  {{3, 3}},
                  false,
                  Start::PlayLastDomino},
        // The player goes out on 2-3; the computer's 3-6 fits the open 3.
        GuardCase{"a computer that could play",
                  {{2, 3}},
                  {{3, 6}, {1, 1}},
                  {},
                  false,
                  Start::PlayLastDomino},
        // Blocked with the computer lower: it draws first in the next round.
        GuardCase{
            "the next round's draw", {{6, 6}, {1, 1}}, {{0, 0}, {3, 4}}, {}, true, Start::Pass}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '\'', '_');
        return name;
    });

} // namespace
} // namespace bw
