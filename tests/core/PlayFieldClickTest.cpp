// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnFixture.h"

namespace bw {
namespace {

using PlayFieldClickTest = TurnFixture;

struct Entry {
    int number, inner, outer;
};
Entry LeftEntry(const GameState& s, int n) {
    return {s.DominoLeft[1][n], s.DominoLeft[2][n], s.DominoLeft[3][n]};
}
Entry RightEntry(const GameState& s, int n) {
    return {s.DominoRight[1][n], s.DominoRight[2][n], s.DominoRight[3][n]};
}
bool operator==(const Entry& a, const Entry& b) {
    return a.number == b.number && a.inner == b.inner && a.outer == b.outer;
}
void PrintTo(const Entry& e, std::ostream* os) {
    *os << "(" << e.number << ", " << e.inner << ", " << e.outer << ")";
}

TEST_F(PlayFieldClickTest, TheSelectedDominoBecomesTheSetDominoWhereverTheClickFalls) {
    s.GameStatus = StatusSetDomino;
    s.DominoLeftCount = 0;
    s.DominoRightCount = 0;
    Hand({{1, 4}, {3, 6}, {0, 2}});
    Select(2);
    ClickField(5, 400);

    EXPECT_EQ(LeftEntry(s, 1), (Entry{1, 6, 3}));
    EXPECT_EQ(RightEntry(s, 1), (Entry{1, 3, 6}));
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerSelected), "3-6");
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerScore), "16"); // the total before the play
    EXPECT_FALSE(HandHolds(3, 6));
    EXPECT_EQ(s.PlayerHasClicked, False);
    // The computer has moved and handed back.
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

struct EndCase {
    std::pair<int, int> domino;
    bool left; // false: the right end
    Entry entry;
};

TEST_F(PlayFieldClickTest, OnTheSetDominoTheLeftEndIsTriedFirst) {
    // Set domino 2-5: left end 2, right end 5, both boxes the same rectangle.
    const EndCase cases[] = {
        {{2, 6}, true, {2, 2, 6}},  {{6, 2}, true, {2, 2, 6}}, {{5, 1}, false, {2, 5, 1}},
        {{1, 5}, false, {2, 5, 1}}, {{2, 5}, true, {2, 2, 5}}, // both numbers: left
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.domino.first << "-" << c.domino.second);
        SetDomino(2, 5);
        for (int n = 2; n <= Slots; ++n)
            s.DominoLeft[1][n] = s.DominoRight[1][n] = 0;
        s.GameStatus = StatusPlayerTurn;
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}});
        Hand({{3, 3}, c.domino, {0, 0}});
        Select(2);
        ClickBox(SetBox);
        const Entry played = c.left ? LeftEntry(s, 2) : RightEntry(s, 2);
        const Entry other = c.left ? RightEntry(s, 2) : LeftEntry(s, 2);
        EXPECT_EQ(played, c.entry);
        EXPECT_NE(other, c.entry);
        EXPECT_FALSE(HandHolds(c.domino.first, c.domino.second));
        EXPECT_EQ(host.Caption(HandPanel::LBLPlayerSelected),
                  std::to_string(c.domino.first) + "-" + std::to_string(c.domino.second));
    }
}

TEST_F(PlayFieldClickTest, OnceTheBoxesLieApartTheClickedEndIsPlayed) {
    // Left end 3, right end 6; 3-6 fits both.
    test::SetLine(s, 2, 5, {{2, 3}}, {{5, 6}});
    const EndBox leftBox{100, 100, 130, 160};
    const EndBox rightBox{400, 100, 430, 160};
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left box" : "right box");
        s.DominoLeftCount = 2;
        s.DominoRightCount = 2;
        s.DominoLeft[1][3] = s.DominoRight[1][3] = 0;
        s.LeftEndBox = leftBox;
        s.RightEndBox = rightBox;
        s.GameStatus = StatusPlayerTurn;
        ComputerHand({{3, 4}, {6, 1}, {0, 3}, {6, 0}});
        Hand({{3, 6}, {1, 1}});
        Select(1);
        ClickBox(left ? leftBox : rightBox);
        if (left)
            EXPECT_EQ(LeftEntry(s, 3), (Entry{3, 3, 6}));
        else
            EXPECT_EQ(RightEntry(s, 3), (Entry{3, 6, 3}));
        EXPECT_FALSE(HandHolds(3, 6));
    }
}

TEST_F(PlayFieldClickTest, ADoubleKeepsTheValueOfItsEnd) {
    Hand({{5, 5}, {1, 1}});
    Select(1);
    ClickBox(SetBox);
    EXPECT_EQ(RightEntry(s, 2), (Entry{2, 5, 5}));
    EXPECT_EQ(s.DominoRight[3][2], 5);
}

TEST_F(PlayFieldClickTest, AWrongSelectionShowsItsAnswerAndKeepsTheSelection) {
    Hand({{3, 3}, {2, 6}});
    struct Wrong {
        const char* what;
        int select; // 0: nothing selected
        double x, y;
    };
    const Wrong cases[] = {
        {"nothing selected", 0, 310, 160},
        {"fits neither end", 1, 310, 160},
        {"beside both boxes", 2, 10, 10},
    };
    for (const Wrong& c : cases) {
        SCOPED_TRACE(c.what);
        host.statusHistory[1].clear();
        host.log.clear();
        s.PlayerHasClicked = False;
        if (c.select != 0)
            Select(c.select);
        const int16_t selected = s.PlayerHasClicked;
        host.statusHistory[1].clear();
        ClickField(c.x, c.y);
        EXPECT_EQ(host.statusHistory[1], (std::vector<std::string>{WrongText(), ClickPrompt()}));
        EXPECT_EQ(host.Calls("Pause"), (std::vector<std::string>{"Pause 1.5"}));
        EXPECT_EQ(s.DominoLeftCount, 1);
        EXPECT_EQ(s.DominoRightCount, 1);
        EXPECT_EQ(s.PlayerHasClicked, selected);
        EXPECT_EQ(s.PlayerCount, 2);
        EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
    }
}

TEST_F(PlayFieldClickTest, ASecondClickAfterAPlayNeedsANewSelection) {
    Hand({{2, 6}, {2, 1}, {0, 0}});
    Select(1);
    ClickBox(SetBox);
    ASSERT_EQ(LeftEntry(s, 2), (Entry{2, 2, 6}));
    const int left = s.DominoLeftCount;
    const int right = s.DominoRightCount;
    // The redrawn hand has closed up: 2-1 now stands in the played slot, and
    // the left end shows 2 again. Without a new selection it is not played.
    Hand({{2, 1}, {0, 0}});
    ASSERT_EQ(s.SelectedBone, 1);
    s.LeftEndBox = SetBox;
    s.DominoLeft[3][s.DominoLeftCount] = 2;
    host.statusHistory[1].clear();
    ClickBox(SetBox);
    EXPECT_EQ(host.statusHistory[1].front(), WrongText());
    EXPECT_EQ(s.DominoLeftCount, left);
    EXPECT_EQ(s.DominoRightCount, right);
    EXPECT_TRUE(HandHolds(2, 1));
}

TEST_F(PlayFieldClickTest, IgnoredDuringTheComputersTurn) {
    Hand({{2, 6}});
    Select(1);
    s.GameStatus = StatusComputerTurn;
    host.log.clear();
    ClickBox(SetBox);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(s.DominoLeftCount, 1);
    EXPECT_EQ(s.PlayerHasClicked, True);
}

// The wrong-selection pause leaves input live: what a click does meanwhile
// decides whether the prompt comes back afterwards.
TEST_F(PlayFieldClickTest, APlayDuringTheWrongSelectionPauseStandsAndThePromptFollows) {
    Hand({{3, 3}, {2, 6}, {0, 0}});
    bool clicked = false;
    size_t statusesAfterPlay = 0;
    host.duringPause = [&] {
        if (clicked)
            return;
        clicked = true;
        Select(2);
        ClickBox(SetBox);
        statusesAfterPlay = host.statusHistory[1].size();
    };
    ClickBox(SetBox); // nothing selected
    EXPECT_EQ(LeftEntry(s, 2), (Entry{2, 2, 6}));
    // The computer has answered and handed back; the player is to move, so
    // the prompt is given once more and nothing else.
    EXPECT_EQ(host.statusHistory[1].size(), statusesAfterPlay + 1);
    EXPECT_EQ(host.status[1], ClickPrompt());
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

TEST_F(PlayFieldClickTest, ThePromptComesBackOnlyWhileThePlayerIsToMove) {
    struct Meanwhile {
        const char* what;
        int16_t status;     // GameStatus the click leaves
        const char* panel1; // what it leaves in panel 1; null keeps the answer
        bool promptBack;
    };
    const Meanwhile cases[] = {
        {"nothing happens", StatusPlayerTurn, nullptr, true},
        {"the round ends, next opens with a pick", StatusPick, "Ann, Select a Bone..", false},
        {"the round ends, panel 1 untouched", StatusPick, nullptr, false},
        {"the next round is drawn first", StatusDrawing, nullptr, false},
        // The phase alone decides: a domino selected meanwhile gets the
        // prompt too.
        {"a selection at the player's move", StatusPlayerTurn,
         "Ann, Click on a 3 Domino or a 3 Domino in the Playfield.", true},
    };
    for (const Meanwhile& c : cases) {
        SCOPED_TRACE(c.what);
        s.GameStatus = StatusPlayerTurn;
        s.PlayerHasClicked = False;
        bool done = false;
        host.duringPause = [&] {
            if (done)
                return;
            done = true;
            s.GameStatus = c.status;
            if (c.panel1)
                host.SetStatus(1, c.panel1);
        };
        ClickBox(SetBox);
        if (c.promptBack)
            EXPECT_EQ(host.status[1], ClickPrompt());
        else
            EXPECT_EQ(host.status[1], c.panel1 ? c.panel1 : WrongText());
        EXPECT_EQ(s.GameStatus, c.status);
    }
}

TEST_F(PlayFieldClickTest, AWrongSelectionDuringThePauseGetsItsOwnPromptBack) {
    bool clicked = false;
    host.duringPause = [&] {
        if (clicked)
            return;
        clicked = true;
        ClickBox(SetBox);
    };
    ClickBox(SetBox);
    EXPECT_EQ(host.statusHistory[1],
              (std::vector<std::string>{WrongText(), WrongText(), ClickPrompt(), ClickPrompt()}));
}

// A pass claimed at the hand limit must not outlive the player's next play:
// the computer running out of moves later would otherwise end the round as
// blocked while the player still holds dominoes that fit.
TEST_F(PlayFieldClickTest, APlayClearsAPassClaimedAtTheHandLimit) {
    // Ten dominoes, none with a 2 or a 5; the line is 2-5.
    Hand({{3, 3}, {0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3}, {0, 4}, {1, 4}, {4, 4}, {3, 4}});
    // The computer opens a 3 with 2-3; then it has only 6-6, and the two
    // dominoes left to draw fit neither 3 nor 5.
    ComputerHand({{2, 3}, {6, 6}});
    Boneyard({{2, 2}, {2, 6}});

    Select(1); // 3-3
    ClickBox(SetBox);
    ASSERT_EQ(host.status[1], ClickPrompt()) << "3-3 fits neither 2 nor 5";
    s.BoneyardMouseX = s.BoneyardRowLeft + 90;
    BoneyardClick(game); // the limit: the turn passes, the computer lays 2-3
    ASSERT_EQ(host.messages.size(), 1u);
    ASSERT_EQ(s.LeftEnd(), 3);
    ASSERT_EQ(s.PlayerHasClicked, True) << "the selection of 3-3 survives";

    ClickBox(s.LeftEndBox); // 3-3 is played; the computer draws the boneyard empty

    EXPECT_EQ(LeftEntry(s, 3), (Entry{3, 3, 3}));
    EXPECT_EQ(UntakenInBoneyard(), 0);
    EXPECT_EQ(s.ComputerCantPlay, True);
    EXPECT_EQ(s.PlayerCantPlay, False);
    EXPECT_TRUE(host.results.empty()) << "the round goes on: the player holds 0-3, 1-3 and 3-4";
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
    EXPECT_EQ(s.PlayerCount, 9);
    EXPECT_EQ(s.GamesLost, 0);
}

} // namespace
} // namespace bw
