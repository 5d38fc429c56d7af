// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpeningFixture.h"
#include "board/Geometry.h"

#include <cmath>
#include <limits>
#include <vector>

namespace bw {
namespace {

using PickFirstPlayerTest = OpeningFixture;

// With GridLeft 190 the table shows cells 30 wide and 60 tall at a pitch of 37 across and 67 down,
// edges included, so slot 28 is column 7 of row 4 at x 412..442 and y 211..271, and 221 or y 71
// fall in a gap.
TEST(FindGridCell, CellsIncludeTheirEdgesAndNothingBetweenThem) {
    GameState s;
    s.GridLeft = 190;
    struct Hit {
        double x, y;
        int slot;
    };
    const Hit cases[] = {
        {190, 10, 1},         {220, 70, 1},        {221, 10, 0},  {189, 40, 0},
        {227, 10, 2},         {190, 71, 0},        {190, 77, 8},  {190 + 222, 211, 28},
        {190 + 252, 271, 28}, {190 + 253, 271, 0}, {190, 272, 0}, {190, 9, 0},
    };
    for (const Hit& c : cases)
        EXPECT_EQ(FindGridCell(s, c.x, c.y), c.slot) << "x " << c.x << " y " << c.y;
}

// Every point agrees with a plain search of the cells, edges and the points
// just either side of them included, wherever the grid stands.
TEST(FindGridCell, AgreesWithASearchOfEveryCell) {
    // Brute-force reference: it tests every cell in turn against closed intervals and returns the
    // first that holds the point, or 0; a NaN coordinate fails every comparison and so gives 0.
    const auto search = [](const GameState& s, double x, double y) {
        for (int k = 1; k <= GridRows * GridColumns; ++k) {
            const double left = GridCellX(s, k), top = GridCellY(k);
            if (x >= left && x <= left + GridCellWidthPx && y >= top && y <= top + GridCellHeightPx)
                return k;
        }
        return 0;
    };
    // Half-unit steps from -80 to 700 cross the whole grid and well past it on both sides.
    std::vector<double> xs, ys;
    for (double v = -80; v <= 700; v += 0.5) {
        xs.push_back(v);
        ys.push_back(v);
    }
    // The nearest doubles on each side of every cell edge catch a boundary that is rounded or
    // compared one way too strictly.
    for (double edge : {190.0, 220.0, 227.0, 413.0, 442.0, 10.0, 70.0, 77.0, 211.0, 271.0}) {
        xs.push_back(std::nextafter(edge, -1e9));
        xs.push_back(std::nextafter(edge, 1e9));
        ys.push_back(std::nextafter(edge, -1e9));
        ys.push_back(std::nextafter(edge, 1e9));
    }
    // NaN, the infinities and huge magnitudes must also give 0, just as the search does.
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e300, -1e300}) {
        xs.push_back(odd);
        ys.push_back(odd);
    }
    // A grid at 0, at a negative left and far right; int16_t matches the type the state field is
    // given here.
    for (int16_t gridLeft : {190, 0, -37, 379}) {
        GameState s;
        s.GridLeft = gridLeft;
        for (double x : xs)
            for (double y : {5.0, 10.0, 40.0, 77.0, 211.0, 271.0, 300.0})
                ASSERT_EQ(FindGridCell(s, x, y), search(s, x, y))
                    << gridLeft << " " << x << " " << y;
        // Sweeps y at x on the left edge, inside column 1, inside column 7 (222.5 lies in
        // 222..252) and one unit past the last right edge.
        for (double y : ys)
            for (double x : {double(gridLeft), gridLeft + 30.0, gridLeft + 222.5, gridLeft + 253.0})
                ASSERT_EQ(FindGridCell(s, x, y), search(s, x, y))
                    << gridLeft << " " << x << " " << y;
    }
}

// The rows of the hand and of the Boneyard strip, found the same way: every
// point agrees with a search of the row, also for a row left at a fraction.
TEST(CellAt, AgreesWithASearchOfTheRow) {
    // A row of count cells of width size, the first starting at first and each next one pitch
    // further on.
    struct Row {
        double first, pitch, size;
        int count;
    };
    // The second row has no cells, so every point must give 0; the last two start at fractions,
    // one of them negative.
    const Row rows[] = {{HandLeft, HandPitchPx, HandBoneWidthPx, 10},
                        {HandLeft, HandPitchPx, HandBoneWidthPx, 0},
                        {850.5, StripPitchTwips, StripSquareTwips, 14},
                        {-3.25, StripPitchTwips, StripSquareTwips, 28}};
    for (const Row& r : rows) {
        // The sweep starts two pitches before the first cell and ends one pitch past the last, so
        // the gaps and the outside are covered too.
        const double end = r.first + r.pitch * (r.count + 1);
        for (double v = r.first - 2 * r.pitch; v <= end; v += r.pitch / 64) {
            for (double x : {v, std::nextafter(v, -1e9), std::nextafter(v, 1e9)}) {
                int expected = 0;
                // The expected index is the lowest cell whose closed span holds x, or 0 when none
                // does.
                for (int i = 1; i <= r.count && expected == 0; ++i) {
                    const double low = r.first + r.pitch * (i - 1);
                    if (x >= low && x <= low + r.size)
                        expected = i;
                }
                ASSERT_EQ(CellAt(x, r.first, r.pitch, r.size, r.count), expected)
                    << r.first << " " << x;
            }
        }
    }
}

// The computer's pick is scripted to slot 1 (0-0), then the shuffle that follows a decided pick;
// the player's click on slot 28 (6-6) gives 12 against 0.
TEST_F(PickFirstPlayerTest, ThePlayerPicksHigherAndDrawsFirst) {
    random.AddSlot(1, 28); // the computer turns up 0-0
    ScriptIdentityShuffle(random);
    std::string shownAtReveal;
    int faceAtReveal = -1;
    // The first pause is the reveal of both picks, so the caption and face colour are captured
    // there, before they are cleared.
    host.duringPause = [&] {
        if (host.pauses == 1) {
            shownAtReveal = host.Caption(HandPanel::LBLPlayerSelected);
            faceAtReveal = s.FaceColor;
        }
    };
    ClickCell(28); // 6-6

    EXPECT_EQ(s.PlayerSelectedValue, 12);
    EXPECT_EQ(s.ComputerSelectedValue, 0);
    EXPECT_EQ(shownAtReveal, "6-6");
    EXPECT_EQ(faceAtReveal, 7);
    EXPECT_EQ(s.FaceColor, 7);
    EXPECT_EQ(s.GameStatus, StatusDrawing);
    EXPECT_TRUE(Said("The Computer will now Select a Bone"));
    EXPECT_TRUE(Said("Ann,  Select 7 Bones.."));
    // The whole set is shuffled and laid face down again.
    EXPECT_EQ(host.status[1], "Ann, Click the Left Mouse on a Domino in the Playfield.");
    // After the decision the full set lies face down again and neither side holds or has drawn
    // anything.
    EXPECT_EQ(UntakenInBoneyard(), 28);
    EXPECT_EQ(s.PlayerDominos[1][1], 0);
    EXPECT_EQ(s.PlayerDominos[2][1], 0);
    EXPECT_EQ(s.PlayerHasDrawn, False);
    EXPECT_EQ(s.ComputerHasDrawn, False);
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerSelected), "");
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected), "");
    // Two pauses: 1.5 for the reveal, then 0.6.
    EXPECT_EQ(host.Calls("Pause"), (std::vector<std::string>{"Pause 1.5", "Pause 0.6"}));
    EXPECT_EQ(host.log.front(), "LockInput");
    EXPECT_FALSE(host.locked);
    // No scripted value is left over, so both the computer's pick and the shuffle used theirs.
    EXPECT_EQ(random.Remaining(), 0u);
}

// With light grey spots on face colour 3, the picks are shown on face 15 during the reveal and
// colour 3 is restored afterwards.
TEST_F(PickFirstPlayerTest, PicksAreShownWhiteWhenTheSpotsAreLightGrey) {
    s.SpotColor = 7;
    s.FaceColor = 3;
    random.AddSlot(1, 28);
    ScriptIdentityShuffle(random);
    int faceAtReveal = -1;
    host.duringPause = [&] {
        if (host.pauses == 1)
            faceAtReveal = s.FaceColor;
    };
    ClickCell(28);
    EXPECT_EQ(faceAtReveal, 15);
    EXPECT_EQ(s.FaceColor, 3);
}

// Here the computer wins 12 to 0, so after the shuffle it draws slots 1..7 at once and leaves 21
// dominoes in the grid.
TEST_F(PickFirstPlayerTest, TheComputerPicksHigherAndDrawsAtOnce) {
    random.AddSlot(28, 28); // the computer turns up 6-6
    ScriptIdentityShuffle(random);
    for (int k = 1; k <= 7; ++k)
        random.AddSlot(k, 28); // its draw: 0-0 .. 0-6
    ClickCell(1);              // 0-0

    EXPECT_EQ(s.PlayerSelectedValue, 0);
    EXPECT_EQ(s.ComputerSelectedValue, 12);
    EXPECT_TRUE(Said("The Computer has the Highest Bone, and will Select 7 Bones"));
    EXPECT_EQ(s.ComputerCount, 7);
    EXPECT_EQ(s.ComputerHasDrawn, True);
    EXPECT_EQ(s.GameStatus, StatusDrawing);
    EXPECT_EQ(host.status[1], "Ann, Select 7 Dominos..");
    EXPECT_EQ(UntakenInBoneyard(), 21);
    EXPECT_FALSE(host.locked);
    EXPECT_EQ(random.Remaining(), 0u);
}

// 0-2 is slot 3 and 1-1 is slot 8 in the generated order; both are worth 2.
TEST_F(PickFirstPlayerTest, TiesKeepBothPicksOutOfPlayUntilAPickIsDecided) {
    // 0-2 against 1-1: equal pip values tie.
    random.AddSlot(8, 28);
    std::string tieCaption = "unset";
    host.duringPause = [&] {
        if (host.pauses == 2)
            tieCaption = host.Caption(HandPanel::LBLPlayerSelected);
    };
    ClickCell(3);
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(host.status[1], "You Tied with the Computer, Select another Bone");
    EXPECT_EQ(tieCaption, "");
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected), "");
    EXPECT_EQ(s.Boneyard[1][3], EmptyHalf);
    EXPECT_EQ(s.Boneyard[1][8], EmptyHalf);
    EXPECT_EQ(host.Calls("Pause"), (std::vector<std::string>{"Pause 1.5", "Pause 1.5"}));
    EXPECT_FALSE(host.locked);
    host.duringPause = nullptr;

    // A tied domino cannot be picked again.
    host.log.clear();
    // The emptied cell is refused: input is only locked and unlocked.
    ClickCell(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"LockInput", "UnlockInput"}));

    // A second tie: 0-3 against 1-2, the computer's search passing over the
    // two cells taken in the first tie.
    random.AddSlot(8, 28);
    // The computer's random search lands on slots 8 and 3, both emptied by the first tie, before
    // it settles on 9 (1-2).
    random.AddSlot(3, 28);
    random.AddSlot(9, 28);
    ClickCell(4);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(s.Boneyard[1][4], EmptyHalf);
    EXPECT_EQ(s.Boneyard[1][9], EmptyHalf);
    // Four cells are out of play after two ties: 28 - 4 = 24.
    EXPECT_EQ(UntakenInBoneyard(), 24);

    // Then 6-6 against 0-0 decides, and the whole set comes back.
    random.AddSlot(1, 28);
    ScriptIdentityShuffle(random);
    ClickCell(28);
    EXPECT_EQ(s.GameStatus, StatusDrawing);
    // The four tied dominoes are back among the 28.
    EXPECT_EQ(UntakenInBoneyard(), 28);
}

// One unit left of cell 1's edge, the click is turned away before input is even locked.
TEST_F(PickFirstPlayerTest, AClickBesideTheGridChangesNothing) {
    s.MouseX = s.GridLeft - 1;
    s.MouseY = 40;
    PlayFieldClick(game);
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(UntakenInBoneyard(), 28);
}

// A double-six set cannot tie fourteen times (0-0 and 6-6 have no partner of
// their value), so the grid is made of pairs that do.
TEST_F(PickFirstPlayerTest, FourteenTiesLeaveAnEmptyGridWhereNoPickIsPossible) {
    // Odd slots hold 2-4 and even slots 1-5, all worth 6, so every pick ties.
    for (int k = 1; k <= 28; ++k) {
        s.Boneyard[1][k] = static_cast<int16_t>(k % 2 == 1 ? 2 : 1);
        s.Boneyard[2][k] = static_cast<int16_t>(k % 2 == 1 ? 4 : 5);
    }
    for (int tie = 1; tie <= 14; ++tie) {
        // The player takes odd slot 2t-1 and the computer's scripted search lands on the even slot
        // 2t, so each tie empties one pair.
        random.AddSlot(2 * tie, 28);
        ClickCell(2 * tie - 1);
        ASSERT_EQ(s.GameStatus, StatusPick) << "tie " << tie;
    }
    EXPECT_EQ(UntakenInBoneyard(), 0);
    EXPECT_EQ(random.Remaining(), 0u);
    for (int k : {1, 14, 28}) {
        host.log.clear();
        ClickCell(k);
        EXPECT_EQ(host.log, (std::vector<std::string>{"LockInput", "UnlockInput"}));
    }
    EXPECT_EQ(random.drawn, 28 + 14); // the shuffle and one search per tie
}

// Slot 28 is the only domino left, so picking it would leave the computer no cell; the click is
// refused before any random draw.
TEST_F(PickFirstPlayerTest, APickThatWouldLeaveTheComputerNothingIsNotStarted) {
    for (int k = 1; k <= 27; ++k)
        s.Boneyard[1][k] = s.Boneyard[2][k] = EmptyHalf;
    host.log.clear();
    ClickCell(28);
    EXPECT_EQ(host.log, (std::vector<std::string>{"LockInput", "UnlockInput"}));
    EXPECT_EQ(s.Boneyard[1][28], 6);
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(random.drawn, 28); // only the shuffle
}

} // namespace
} // namespace bw
