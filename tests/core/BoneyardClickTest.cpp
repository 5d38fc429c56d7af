// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnFixture.h"
#include "board/Text.h"

namespace bw {
namespace {

using BoneyardClickTest = TurnFixture;

// x of the left edge of strip square i, twips.
double SquareLeft(const GameState& s, int i) {
    return s.BoneyardRowLeft + 230 * (i - 1);
}

TEST_F(BoneyardClickTest, DrawsTheSquareUnderThePointerWhenNothingFits) {
    // Ends 2 and 5; nothing in the hand shows either.
    struct Hit {
        double x;
        int slot; // 0: nothing drawn
    };
    // Each square answers to 181 twips from its left edge (offsets 0 to 180), so +181 lands in the
    // gap before the next square; a point left of square 1 hits nothing, and square 9 lies past
    // the end of the four-domino strip.
    const Hit cases[] = {
        {SquareLeft(s, 3), 3},     {SquareLeft(s, 3) + 180, 3}, {SquareLeft(s, 3) + 181, 0},
        {SquareLeft(s, 1) - 1, 0}, {SquareLeft(s, 4) + 90, 4},  {SquareLeft(s, 9) + 90, 0},
    };
    for (const Hit& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        // Hand and boneyard are rebuilt on every pass, so each case starts from two held dominoes
        // and four untaken squares whatever the previous case drew.
        Hand({{3, 3}, {0, 6}});
        Boneyard({{1, 1}, {4, 4}, {1, 3}, {0, 1}});
        s.BoneyardMouseX = c.x;
        BoneyardClick(game);
        if (c.slot == 0) {
            EXPECT_EQ(s.PlayerCount, 2);
            EXPECT_EQ(UntakenInBoneyard(), 4);
        } else {
            ASSERT_EQ(s.PlayerCount, 3);
            // The drawn domino becomes hand place 3; square 3 holds 1-3 and square 4 holds 0-1,
            // hence the expected halves 1,3 or 0,1.
            const int a = c.slot == 3 ? 1 : 0;
            const int b = c.slot == 3 ? 3 : 1;
            EXPECT_EQ(s.PlayerDominos[1][3], a);
            EXPECT_EQ(s.PlayerDominos[2][3], b);
            // Drawing sets the square's first half to EmptyHalf, which is what UntakenInBoneyard
            // counts as gone.
            EXPECT_EQ(s.Boneyard[1][c.slot], EmptyHalf);
            EXPECT_EQ(UntakenInBoneyard(), 3);
        }
    }
}

TEST_F(BoneyardClickTest, ATakenSquareDrawsNothing) {
    Hand({{3, 3}});
    Boneyard({{1, 1}, {4, 4}});
    // Emptying both halves marks square 1 as drawn already; the click on it must not fall through
    // to the 4-4 in square 2.
    s.Boneyard[1][1] = s.Boneyard[2][1] = EmptyHalf;
    s.BoneyardMouseX = SquareLeft(s, 1) + 90;
    BoneyardClick(game);
    EXPECT_EQ(s.PlayerCount, 1);
    EXPECT_EQ(s.Boneyard[1][2], 4);
}

TEST_F(BoneyardClickTest, RefusedWhileADominoFitsOrOutsideThePlayersMove) {
    struct Refused {
        const char* what;
        int16_t status;
        std::pair<int, int> held;
    };
    // The first two cases hold a domino showing the 5 or the 2 at the player's turn; the rest hold
    // nothing that fits but are in a phase other than the player's move.
    const Refused cases[] = {
        {"a domino fits the right end", StatusPlayerTurn, {5, 1}},
        {"a domino fits the left end", StatusPlayerTurn, {6, 2}},
        {"the pick", StatusPick, {3, 3}},
        {"drawing the hands", StatusDrawing, {3, 3}},
        {"the computer's turn", StatusComputerTurn, {3, 3}},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        s.GameStatus = c.status;
        Hand({{0, 6}, c.held});
        Boneyard({{1, 1}});
        s.BoneyardMouseX = SquareLeft(s, 1) + 90;
        BoneyardClick(game);
        EXPECT_EQ(s.PlayerCount, 2);
        EXPECT_EQ(s.Boneyard[1][1], 1);
    }
}

TEST_F(BoneyardClickTest, BeforeTheSetDominoDrawingNeedsNoMatchTest) {
    // No line yet: the empty line reads as ends 0, which the 0-6 would "fit".
    s.GameStatus = StatusSetDomino;
    // Zeroing the third row of both lines and both counts makes the ends read 0, which the held
    // 0-6 shows; the draw must go ahead anyway.
    for (int n = 1; n <= Slots; ++n)
        s.DominoLeft[3][n] = s.DominoRight[3][n] = 0;
    s.DominoLeftCount = 0;
    s.DominoRightCount = 0;
    Hand({{0, 6}});
    Boneyard({{1, 1}});
    s.BoneyardMouseX = SquareLeft(s, 1) + 90;
    BoneyardClick(game);
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(s.GameStatus, StatusSetDomino);
}

std::string LimitText() {
    // CR separates the lines; the player's name opens the text, followed by a blank line.
    return std::string("Ann") + CR + CR + "You have exceeded the maximum of 10" + CR +
           "Dominos and You do not have one equal to any" + CR +
           "Domino on the Play Field.  It is now the" + CR + "Computer's turn to Play..." + CR;
}

// None of these ten shows a 2 or a 5, so a full hand holds nothing for the ends 2 and 5.
const Dominos TenNotFitting = {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3},
                               {3, 3}, {0, 4}, {1, 4}, {3, 4}, {4, 4}};

TEST_F(BoneyardClickTest, TheTenthDominoIsTheLimitAndTheTurnPasses) {
    Hand(TenNotFitting);
    Boneyard({{6, 6}, {1, 6}});
    ComputerHand({{2, 6}, {0, 5}, {3, 6}});
    // Ten twips in lands inside square 2 (the 1-6), yet the full hand draws nothing and both
    // squares stay untaken.
    s.BoneyardMouseX = SquareLeft(s, 2) + 10;
    BoneyardClick(game);

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, LimitText());
    EXPECT_EQ(host.messages[0].title, "You Have Exceed 10 Dominos..");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
    const std::vector<std::string> around = {
        "HideHandWindow", "MessageBox You Have Exceed 10 Dominos..", "ShowHandWindow"};
    ASSERT_GE(host.log.size(), 3u);
    // The hand window is hidden while the message box shows and shown again afterwards, and these
    // are the first three host calls in that order.
    EXPECT_EQ(std::vector<std::string>(host.log.begin(), host.log.begin() + 3), around);
    EXPECT_EQ(s.PlayerCount, 10);
    EXPECT_EQ(s.Boneyard[1][1], 6);
    EXPECT_EQ(s.Boneyard[1][2], 1);
    // The player can neither play nor draw: a computer that cannot play
    // either ends the round blocked.
    EXPECT_EQ(s.PlayerCantPlay, True);
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

TEST_F(BoneyardClickTest, TheLimitBeforeTheSetDominoKeepsThePlayerToLayIt) {
    s.GameStatus = StatusSetDomino;
    s.DominoLeftCount = 0;
    s.DominoRightCount = 0;
    Hand(TenNotFitting);
    Boneyard({{6, 6}});
    // The pointer exactly on a square's left edge still hits it, as the offset-0 case above shows.
    s.BoneyardMouseX = SquareLeft(s, 1);
    BoneyardClick(game);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, LimitText());
    // With no line laid, the limit leaves the player to lay the set domino: no pass is recorded
    // and the hand window ends visible.
    EXPECT_EQ(s.GameStatus, StatusSetDomino);
    EXPECT_EQ(s.PlayerCantPlay, False);
    EXPECT_EQ(s.PlayerCount, 10);
    EXPECT_TRUE(host.handVisible);
}

} // namespace
} // namespace bw
