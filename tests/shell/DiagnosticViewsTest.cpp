// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DiagnosticViews.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bw {
namespace {

// Checks the text the diagnostic views build from a GameState, where each line ends in a carriage
// return ('\r'). The game status view writes name=value lines. The branch view numbers the left
// branch's entries, then the right branch's, and ends with the status. The hand and boneyard views
// put a title and a blank line before one numbered line per slot. SetSlot and SetEntry fill the
// 1-based hand and branch arrays. Lines counts '\r' characters, so the tests can check how many
// lines a view has without its exact text.
void SetSlot(int16_t (&dominos)[3][Slots + 1], int slot, int first, int second) {
    dominos[1][slot] = static_cast<int16_t>(first);
    dominos[2][slot] = static_cast<int16_t>(second);
}

// Row 1 holds the entry's own number, row 2 the half touching the line and row 3 the open half.
// The view prints the last two; a later test shows it ignores row 1.
void SetEntry(int16_t (&branch)[4][Slots + 1], int n, int inner, int outer) {
    branch[1][n] = static_cast<int16_t>(n);
    branch[2][n] = static_cast<int16_t>(inner);
    branch[3][n] = static_cast<int16_t>(outer);
}

// A view whose last line has no trailing '\r' counts one short. For example, the branch view with
// one entry on each side has 5 carriage returns.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\r'));
}

// PlayAGentleGame is never set and prints nothing after its '='. Flags print as the words True or
// False, and the final line has no trailing '\r'.
TEST(DiagnosticViews, GameStatusShowsFlagsAsWordsAndAnEmptyGentleGameLine) {
    GameState s;
    s.PlayAtExpertLevel = True;
    s.RecordTodaysGames = False;
    s.WinnerRestartsGame = True;
    s.PlayerHasClicked = False;
    s.GamesWon = 12;
    s.GamesLost = 3;
    s.GameScore = 200;
    s.GameStatus = 3;
    s.DominoLeftCount = 4;
    s.DominoRightCount = 11;
    s.PlayerCantPlay = True;
    s.ComputerCantPlay = False;
    EXPECT_EQ(GameStatusView(s), "PlayAtExpertLevel=True\r"
                                 "PlayAGentleGame=\r"
                                 "RecordTodaysGames=False\r"
                                 "WinnerRestartsGame=True\r"
                                 "PlayerHasClicked=False\r"
                                 "GamesWon=12\r"
                                 "GamesLost=3\r"
                                 "GameScore=200\r"
                                 "GameStatus=3\r"
                                 "DominoLeft=4\r"
                                 "DominoRight=11\r"
                                 "PlayerCantPlay=True\r"
                                 "ComputerCantPlay=False");
}

// GameStatus 4 still gets the two empty lines between the right branch and the status line, the
// same as in the next test with status 3.
TEST(DiagnosticViews, BranchesRightAfterTheSetDominoEndWithTwoEmptyLinesAndTheStatus) {
    GameState s;
    s.GameStatus = 4;
    s.DominoLeftCount = 1;
    SetEntry(s.DominoLeft, 1, 5, 3);
    s.DominoRightCount = 1;
    SetEntry(s.DominoRight, 1, 3, 5);
    EXPECT_EQ(BranchesView(s), "1.   5-3\r"
                               "\r"
                               "1.   3-5\r"
                               "\r\rGameStatus=4");
}

TEST(DiagnosticViews, BranchesNumberTheLinesAndShowTheTouchingThenTheOpenHalf) {
    GameState s;
    s.GameStatus = 3;
    s.DominoLeftCount = 2;
    SetEntry(s.DominoLeft, 1, 6, 2);
    // Row 1 says 9, but the line is labelled "2.", so the label comes from the entry's position.
    s.DominoLeft[1][2] = 9; // the entry's own number is not what the line shows
    s.DominoLeft[2][2] = 2;
    s.DominoLeft[3][2] = 0;
    s.DominoRightCount = 3;
    SetEntry(s.DominoRight, 1, 2, 6);
    SetEntry(s.DominoRight, 2, 6, 6);
    SetEntry(s.DominoRight, 3, 6, 1);
    EXPECT_EQ(BranchesView(s),
              "1.   6-2\r2.   2-0\r\r1.   2-6\r2.   6-6\r3.   6-1\r\r\rGameStatus=3");
}

// A slot holding 7-7 counts as taken and shows only its number, with no period. The 0-0 slot shows
// normally, so 0 is an ordinary half.
TEST(DiagnosticViews, ComputersHandShowsATakenSlotByItsNumberAlone) {
    GameState s;
    s.ComputerCount = 3;
    SetSlot(s.ComputerDominos, 1, 3, 5);
    SetSlot(s.ComputerDominos, 2, 7, 7);
    SetSlot(s.ComputerDominos, 3, 0, 0);
    EXPECT_EQ(ComputerDominosView(s), "Computer's Dominos\r\r"
                                      "1.          3   5\r"
                                      "2\r"
                                      "3.          0   0\r");
}

// Slot 3 holds a domino but lies past PlayerCount 2, so it is not listed. A 7-7 slot here still
// shows its halves.
TEST(DiagnosticViews, PlayersHandHasNoApostropheAndShowsEverySlotAsItStands) {
    GameState s;
    s.PlayerCount = 2;
    SetSlot(s.PlayerDominos, 1, 6, 6);
    SetSlot(s.PlayerDominos, 2, 7, 7);
    SetSlot(s.PlayerDominos, 3, 1, 2); // past the count: not shown
    EXPECT_EQ(PlayerDominosView(s), "Players Dominos\r\r"
                                    "1.          6   6\r"
                                    "2.          7   7\r");
}

// i % 7 gives 0 for slot 7, so that slot shows 0-6. One-digit labels are followed by 10 spaces and
// two-digit labels by 8, which keeps the halves in the same column. In the boneyard a taken slot
// shows its number with a period.
TEST(DiagnosticViews, BoneyardKeepsOneAndTwoDigitSlotsInOneColumn) {
    GameState s;
    s.BoneyardCount = 12;
    for (int i = 1; i <= 12; ++i)
        SetSlot(s.Boneyard, i, i % 7, 6);
    SetSlot(s.Boneyard, 2, 7, 7);
    SetSlot(s.Boneyard, 11, 7, 7);
    EXPECT_EQ(BoneyardView(s), "BoneYard Dominos\r\r"
                               "1.          1   6\r"
                               "2.\r"
                               "3.          3   6\r"
                               "4.          4   6\r"
                               "5.          5   6\r"
                               "6.          6   6\r"
                               "7.          0   6\r"
                               "8.          1   6\r"
                               "9.          2   6\r"
                               "10.        3   6\r"
                               "11.\r"
                               "12.        5   6\r");
}

// Each listed slot adds one '\r' to the 2 from the title and blank line. A 28-slot count gives 30
// and a 14-slot count gives 16.
TEST(DiagnosticViews, BoneyardListsTwentyEightSlotsAtTheStartAndFourteenAfterTheDraw) {
    GameState s;
    s.BoneyardCount = 28;
    EXPECT_EQ(Lines(BoneyardView(s)), 2 + 28);
    s.BoneyardCount = 14;
    EXPECT_EQ(Lines(BoneyardView(s)), 2 + 14);
}

// Counts above Slots are cut to Slots, and a negative count lists no slots at all. For the
// branches, each side is cut to Slots lines, plus 3 separating carriage returns.
TEST(DiagnosticViews, CountsBeyondTheArraysStopAtTheLastSlot) {
    GameState s;
    s.BoneyardCount = 40;
    s.PlayerCount = 31;
    s.ComputerCount = -2;
    s.DominoLeftCount = 29;
    s.DominoRightCount = 30;
    EXPECT_EQ(Lines(BoneyardView(s)), 2 + Slots);
    EXPECT_EQ(Lines(PlayerDominosView(s)), 2 + Slots);
    EXPECT_EQ(Lines(ComputerDominosView(s)), 2);
    EXPECT_EQ(Lines(BranchesView(s)), 2 * Slots + 3);
}

} // namespace
} // namespace bw
