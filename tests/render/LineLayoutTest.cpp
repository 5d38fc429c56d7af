// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/LineLayout.h"
#include "PixelProbe.h"
#include "board/Board.h"
#include "render/Painters.h"
#include "render/Views.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace bw {
namespace {

using Entries = int16_t[4][Slots + 1];

// Lays the set domino (a, b) as the game records it.
void SetDomino(GameState& s, int a, int b) {
    LaySetDomino(s, a, b);
}

// Entries 2..last of a branch, each matching the open end before it; the
// entries named in doubles are doubles, the others step the value on by one.
void FillBranch(Entries& e, int last, const std::set<int>& doubles = {}) {
    // Entry 2 chains from e[3][1], the open end recorded for entry 1, so every test here calls
    // SetDomino before filling a branch.
    for (int n = 2; n <= last; ++n) {
        const int open = e[3][n - 1];
        // Row 1 holds the entry's own number, row 2 the half that matches the previous open end,
        // and row 3 the new open end.
        e[1][n] = static_cast<int16_t>(n);
        e[2][n] = static_cast<int16_t>(open);
        // The open end steps on modulo 7, so values stay in 0..6. For example, an open 5 gives 6
        // and an open 6 gives 0. A double repeats its open value in both halves.
        e[3][n] = static_cast<int16_t>(doubles.count(n) ? open : (open + 1) % 7);
    }
}

// The count is raised before the branch is laid, so the count names the entry being laid. It
// starts at 1 for the set domino, which is why 23 lays end on 24.
void LayLeft(Game& game) {
    ++game.state.DominoLeftCount;
    LayLeftBranch(game);
}
void LayRight(Game& game) {
    ++game.state.DominoRightCount;
    LayRightBranch(game);
}

// Corner is an expected top-left pixel of entry n, together with whether the domino lies (60 by
// 30) or stands (30 by 60).
struct Corner {
    int n;
    int x, y;
    char form; // 'l' lying, 'u' upright
};

// The box runs from the corner to the far edge, both included. For example, {2, 237, 385, 'l'}
// gives {237, 385, 297, 415}, which ends one pixel short of the set domino at 298.
EndBox BoxOf(const Corner& c) {
    const bool lying = c.form == 'l';
    return {double(c.x), double(c.y), double(c.x + (lying ? 60 : 30)),
            static_cast<int16_t>(c.y + (lying ? 30 : 60))};
}

// Bottom is compared exactly as an integer, and the other three edges as doubles.
void ExpectBox(const EndBox& got, const EndBox& want, const std::string& what) {
    EXPECT_DOUBLE_EQ(got.Left, want.Left) << what;
    EXPECT_DOUBLE_EQ(got.Top, want.Top) << what;
    EXPECT_DOUBLE_EQ(got.Right, want.Right) << what;
    EXPECT_EQ(got.Bottom, want.Bottom) << what;
}

// Pips of a half in the cell at (x, y), counted as patches of the spot colour.
size_t PipsAt(const RasterSurface& f, int x, int y) {
    // The scan starts one pixel inside the corner and covers 29 by 29, so it skips the outline and
    // counts only spots of palette 12. The tests that count pips set SpotColor to 12 for this.
    return FindBlobs(f, x + 1, y + 1, 29, 29, PaletteColor(12)).size();
}

// The worked example: no doubles, the set domino not a double.
const std::vector<Corner> WorkedLeft = {
    {2, 237, 385, 'l'},  {3, 176, 385, 'l'},  {4, 115, 385, 'l'},  {5, 54, 385, 'l'},
    {6, 23, 355, 'u'},   {7, 23, 294, 'u'},   {8, 23, 233, 'u'},   {9, 23, 172, 'u'},
    {10, 23, 111, 'u'},  {11, 23, 50, 'u'},   {12, 54, 50, 'l'},   {13, 115, 50, 'l'},
    {14, 176, 50, 'l'},  {15, 237, 50, 'l'},  {16, 298, 50, 'l'},  {17, 359, 50, 'l'},
    {18, 420, 50, 'l'},  {19, 481, 50, 'l'},  {20, 511, 81, 'u'},  {21, 511, 142, 'u'},
    {22, 511, 203, 'u'}, {23, 511, 264, 'u'}, {24, 511, 325, 'u'},
};
// Lying neighbours start 61 apart. The left branch runs left along row 385, up column 23, right
// along row 50, then down column 511. The right branch runs right along row 385, up column 572,
// left along row 80, then down column 84 to entry 24 at y 416.
const std::vector<Corner> WorkedRight = {
    {2, 359, 385, 'l'}, {3, 420, 385, 'l'}, {4, 481, 385, 'l'}, {5, 542, 385, 'l'},
    {6, 572, 324, 'u'}, {7, 572, 263, 'u'}, {8, 572, 202, 'u'}, {9, 572, 141, 'u'},
    {10, 572, 80, 'u'}, {11, 511, 80, 'l'}, {12, 450, 80, 'l'}, {13, 389, 80, 'l'},
    {14, 328, 80, 'l'}, {15, 267, 80, 'l'}, {16, 206, 80, 'l'}, {17, 145, 80, 'l'},
    {18, 84, 80, 'l'},  {19, 84, 111, 'u'}, {20, 84, 172, 'u'}, {21, 84, 233, 'u'},
    {22, 84, 294, 'u'}, {23, 84, 355, 'u'}, {24, 84, 416, 'u'},
};

// The column drawn in a domino's first half (at its corner) when no doubles
// are laid: the open half comes first where a branch runs left or up, so the
// matching half always touches the domino before it.
int FirstColumn(bool left, int n) {
    // Column 3 is the open end and column 2 the matching half. For example, left entry 4 (running
    // left) gives 3, and right entry 4 (running right) gives 2.
    if (left)
        return n <= 11 ? 3 : 2;
    return n >= 6 && n <= 18 ? 3 : 2;
}

// A 480-pixel field is used because right entry 24 stands at y 416 and reaches row 476, which lies
// below the default 417-pixel field.
TEST(LineLayout, WorkedExampleCornersEndBoxesAndHalvesOfBothBranches) {
    Board b(640, 480);
    b.s.SpotColor = 12;
    SetDomino(b.s, 1, 2);
    FillBranch(b.s.DominoLeft, 24);
    FillBranch(b.s.DominoRight, 24);
    // Before any branch entry is laid, both end boxes are the lying set domino, from 298 to 358
    // across and 385 to 415 down.
    PlaceOnLine(b.game);
    ExpectBox(b.s.LeftEndBox, {298, 385, 358, 415}, "set domino");
    ExpectBox(b.s.RightEndBox, {298, 385, 358, 415}, "set domino");
    EXPECT_EQ(b.s.PipPass, 1);
    EXPECT_EQ(b.s.DrawTarget, SurfaceId::None);

    // The two branches grow in turn, as a game lays them.
    for (size_t i = 0; i < WorkedLeft.size(); ++i) {
        // The two branches alternate at each index, so each entry is drawn onto the picture left
        // by the other branch.
        for (bool left : {true, false}) {
            const Corner& c = left ? WorkedLeft[i] : WorkedRight[i];
            const std::string what = std::string(left ? "left " : "right ") + std::to_string(c.n);
            if (left)
                LayLeft(b.game);
            else
                LayRight(b.game);
            ExpectBox(left ? b.s.LeftEndBox : b.s.RightEndBox, BoxOf(c), what);
            const bool lying = c.form == 'l';
            const int first = FirstColumn(left, c.n);
            // The expected PipPass follows the first column: 4 when the matching half is drawn
            // first and 1 when the open half is.
            EXPECT_EQ(b.s.PipPass, first == 2 ? 4 : 1) << what;
            // The raised face is drawn at the corner...
            const auto& f = b.host.field;
            // The face colour lies just inside the top edge, and palette 0 sits at the far corner,
            // which equals BoxOf's Right and Bottom.
            EXPECT_EQ(f.Pixel(c.x + 1, c.y), PaletteColor(15)) << what;
            EXPECT_EQ(f.Pixel(c.x + (lying ? 60 : 30), c.y + (lying ? 30 : 60)), PaletteColor(0))
                << what;
            // ...with the halves of its form.
            const Entries& e = left ? b.s.DominoLeft : b.s.DominoRight;
            // The second column is the other one, so 3 maps to 2 and 2 maps to 3. The first half
            // sits at the corner and the second half 30 pixels right (lying) or 30 down (upright).
            const int second = 5 - first;
            EXPECT_EQ(PipsAt(f, c.x, c.y), size_t(e[first][c.n])) << what;
            EXPECT_EQ(PipsAt(f, c.x + (lying ? 30 : 0), c.y + (lying ? 0 : 30)),
                      size_t(e[second][c.n]))
                << what;
        }
    }
    EXPECT_EQ(b.s.DominoLeftCount, 24);
    EXPECT_EQ(b.s.DominoRightCount, 24);
}

// A double set domino stands 30 wide, centred on row 400, from 370 to 430. Its right side is at
// 328 instead of 358, so every right entry lands 30 pixels further left than in the worked
// example, while the left branch keeps its places.
TEST(LineLayout, DoubleSetDominoStandsAndShiftsTheRightBranchThirtyLeft) {
    Board b(640, 480);
    SetDomino(b.s, 3, 3);
    FillBranch(b.s.DominoLeft, 24);
    FillBranch(b.s.DominoRight, 24);
    PlaceOnLine(b.game);
    ExpectBox(b.s.LeftEndBox, {298, 370, 328, 430}, "set double");
    ExpectBox(b.s.RightEndBox, {298, 370, 328, 430}, "set double");
    // Both branches attach at row 385: the left branch at the double's left edge and the right
    // branch at its right edge.
    EXPECT_DOUBLE_EQ(b.s.LeftAttachX, 298);
    EXPECT_DOUBLE_EQ(b.s.RightAttachX, 328);
    EXPECT_EQ(b.s.LeftAttachY, 385);
    EXPECT_EQ(b.s.RightAttachY, 385);
    EXPECT_EQ(b.s.PipPass, 4);

    for (size_t i = 0; i < WorkedLeft.size(); ++i) {
        LayLeft(b.game);
        ExpectBox(b.s.LeftEndBox, BoxOf(WorkedLeft[i]), "left " + std::to_string(i + 2));
        LayRight(b.game);
        Corner shifted = WorkedRight[i];
        shifted.x -= 30;
        ExpectBox(b.s.RightEndBox, BoxOf(shifted), "right " + std::to_string(i + 2));
    }
}

// A lying set domino shows a in the left cell at 298 and b in the right cell at 328.
TEST(LineLayout, LyingSetDominoShowsTheLeftEndOnTheLeft) {
    Board b;
    b.s.SpotColor = 12;
    SetDomino(b.s, 2, 5);
    PlaceOnLine(b.game);
    EXPECT_EQ(PipsAt(b.host.field, 298, 385), 2u);
    EXPECT_EQ(PipsAt(b.host.field, 328, 385), 5u);
}

TEST(LineLayout, SixesLieOrStandWithTheirDomino) {
    Board b(640, 480);
    b.s.SpotColor = 12;
    SetDomino(b.s, 6, 1); // lying, its six on the left
    PlaceOnLine(b.game);
    // The scan covers the six's cell one pixel in from (298, 385). Blob centres are mean pixel
    // positions, so three spots per row share a row centre.
    const auto rows = FindBlobs(b.host.field, 299, 386, 29, 29, PaletteColor(12));
    ASSERT_EQ(rows.size(), 6u);
    std::set<double> ys;
    for (const Blob& p : rows)
        ys.insert(p.cy);
    EXPECT_EQ(ys, (std::set<double>{392.5, 407.5})) << "two rows of three";

    // Entry 6 of the left branch stands in the column: 5-6, its six on top.
    Board c(640, 480);
    // Entries 2 to 6 are laid so that entry 6, the first upright in the left column at (23, 355),
    // can be probed.
    c.s.SpotColor = 12;
    SetDomino(c.s, 1, 2);
    FillBranch(c.s.DominoLeft, 6);
    PlaceOnLine(c.game);
    for (int n = 2; n <= 6; ++n)
        LayLeft(c.game);
    // Form U32: the open half, the six, on top.
    const auto columns = FindBlobs(c.host.field, 24, 356, 29, 29, PaletteColor(12));
    // An upright six turns its spots, giving two column centres instead of two row centres.
    ASSERT_EQ(columns.size(), 6u);
    std::set<double> xs;
    for (const Blob& p : columns)
        xs.insert(p.cx);
    EXPECT_EQ(xs, (std::set<double>{30.5, 45.5})) << "two columns of three";
}

// One case covers a double at or just before a turn. Doubles lie across a column and stand on a
// row, and the entries after them move to suit. For example, with left entry 6 a double, the
// column that would run at x 23 runs at x 54.
struct TurnCase {
    const char* name;
    bool left;
    std::set<int> doubles;
    Corner turn;             // the entry at the turn
    double attachX, attachY; // after it
    Corner next;             // the entry after it
    Corner then;             // and the one after that
};

TEST(LineLayout, DoublesAtAndBeforeTheTurns) {
    const TurnCase cases[] = {
        {"left 6 double",
         true,
         {6},
         {6, 39, 354, 'l'},
         54,
         354,
         {7, 54, 293, 'u'},
         {8, 54, 232, 'u'}},
        {"left 11 double in the column",
         true,
         {11},
         {11, 8, 80, 'l'},
         23,
         80,
         {12, 23, 49, 'l'},
         {13, 84, 49, 'l'}},
        {"left 12 double",
         true,
         {12},
         {12, 54, 35, 'u'},
         84,
         50,
         {13, 85, 50, 'l'},
         {14, 146, 50, 'l'}},
        {"left 19 double on the top row",
         true,
         {19},
         {19, 481, 35, 'u'},
         511,
         50,
         {20, 512, 50, 'u'},
         {21, 512, 111, 'u'}},
        {"left 20 double",
         true,
         {20},
         {20, 496, 81, 'l'},
         511,
         111,
         {21, 511, 112, 'u'},
         {22, 511, 173, 'u'}},
        {"left 22 double descending",
         true,
         {22},
         {22, 496, 203, 'l'},
         511,
         232,
         {23, 511, 233, 'u'},
         {24, 511, 294, 'u'}},
        {"right 5 double",
         false,
         {5},
         {5, 542, 370, 'u'},
         572,
         385,
         {6, 573, 355, 'u'},
         {7, 573, 294, 'u'}},
        {"right 6 double",
         false,
         {6},
         {6, 557, 354, 'l'},
         572,
         354,
         {7, 572, 293, 'u'},
         {8, 572, 232, 'u'}},
        {"right 10 double in the column",
         false,
         {10},
         {10, 557, 110, 'l'},
         572,
         110,
         {11, 542, 79, 'l'},
         {12, 481, 79, 'l'}},
        {"right 11 double",
         false,
         {11},
         {11, 541, 65, 'u'},
         541,
         80,
         {12, 480, 80, 'l'},
         {13, 419, 80, 'l'}},
        {"right 18 double on the top row",
         false,
         {18},
         {18, 114, 65, 'u'},
         114,
         80,
         {19, 83, 80, 'u'},
         {20, 83, 141, 'u'}},
        {"right 19 double",
         false,
         {19},
         {19, 69, 111, 'l'},
         84,
         141,
         {20, 84, 142, 'u'},
         {21, 84, 203, 'u'}},
        {"right 21 double descending",
         false,
         {21},
         {21, 69, 233, 'l'},
         84,
         263,
         {22, 84, 264, 'u'},
         {23, 84, 325, 'u'}},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b(640, 480);
        SetDomino(b.s, 1, 2);
        Entries& e = c.left ? b.s.DominoLeft : b.s.DominoRight;
        // Only the turn entry and those before it are doubled, and the branch is filled just up to
        // the last entry checked.
        FillBranch(e, c.then.n, c.doubles);
        PlaceOnLine(b.game);
        for (int n = 2; n <= c.turn.n; ++n)
            c.left ? LayLeft(b.game) : LayRight(b.game);
        ExpectBox(c.left ? b.s.LeftEndBox : b.s.RightEndBox, BoxOf(c.turn), "turn");
        // The attach point after the turn entry is where the next entry is placed from. For
        // example, on the left 12 case it is (84, 50), the right edge of the standing double at 54
        // plus its width of 30.
        EXPECT_DOUBLE_EQ(c.left ? b.s.LeftAttachX : b.s.RightAttachX, c.attachX);
        EXPECT_EQ(c.left ? b.s.LeftAttachY : b.s.RightAttachY, c.attachY);
        c.left ? LayLeft(b.game) : LayRight(b.game);
        ExpectBox(c.left ? b.s.LeftEndBox : b.s.RightEndBox, BoxOf(c.next), "next");
        c.left ? LayLeft(b.game) : LayRight(b.game);
        ExpectBox(c.left ? b.s.LeftEndBox : b.s.RightEndBox, BoxOf(c.then), "then");
    }
}

// Each case pairs a double with a double on the first entry after a turn, taken from the worked
// corners: left 6, 12, 20 and right 6, 11, 19.
TEST(LineLayout, DoubleAfterDoubleAtATurnIsNotDrawn) {
    const struct {
        bool left;
        int turn;
    } cases[] = {{true, 6}, {true, 12}, {true, 20}, {false, 6}, {false, 11}, {false, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left " : "right ") << c.turn);
        Board b(640, 480);
        SetDomino(b.s, 1, 2);
        Entries& e = c.left ? b.s.DominoLeft : b.s.DominoRight;
        FillBranch(e, c.turn, {c.turn - 1, c.turn});
        PlaceOnLine(b.game);
        for (int n = 2; n < c.turn; ++n)
            c.left ? LayLeft(b.game) : LayRight(b.game);
        // The whole state is copied, but only the box, attach points and PipPass are compared,
        // because LayLeft and LayRight still raise the count.
        const GameState before = b.s;
        RasterSurface picture = b.host.field;
        c.left ? LayLeft(b.game) : LayRight(b.game);
        EXPECT_TRUE(SamePixels(picture, b.host.field));
        const EndBox& box = c.left ? b.s.LeftEndBox : b.s.RightEndBox;
        ExpectBox(box, c.left ? before.LeftEndBox : before.RightEndBox, "box kept");
        EXPECT_EQ(b.s.LeftAttachX, before.LeftAttachX);
        EXPECT_EQ(b.s.LeftAttachY, before.LeftAttachY);
        EXPECT_EQ(b.s.RightAttachX, before.RightAttachX);
        EXPECT_EQ(b.s.RightAttachY, before.RightAttachY);
        EXPECT_EQ(b.s.PipPass, before.PipPass);
    }
}

// Entries 25 and 26 are counted, yet they leave the picture, the end boxes and the attach rows
// where entry 24 put them.
TEST(LineLayout, EntriesPastTwentyFourStayInTheLineButAreNotShown) {
    Board b(640, 480);
    SetDomino(b.s, 1, 2);
    FillBranch(b.s.DominoLeft, 26);
    FillBranch(b.s.DominoRight, 26);
    PlaceOnLine(b.game);
    for (int n = 2; n <= 24; ++n) {
        LayLeft(b.game);
        LayRight(b.game);
    }
    const GameState before = b.s;
    RasterSurface picture = b.host.field;
    for (int n = 25; n <= 26; ++n) {
        LayLeft(b.game);
        LayRight(b.game);
    }
    EXPECT_EQ(b.s.DominoLeftCount, 26);
    EXPECT_EQ(b.s.DominoRightCount, 26);
    EXPECT_TRUE(SamePixels(picture, b.host.field));
    ExpectBox(b.s.LeftEndBox, BoxOf(WorkedLeft.back()), "left stays on 24");
    ExpectBox(b.s.RightEndBox, BoxOf(WorkedRight.back()), "right stays on 24");
    EXPECT_EQ(b.s.LeftAttachY, before.LeftAttachY);
    EXPECT_EQ(b.s.RightAttachY, before.RightAttachY);
}

// PlaceOnLine does nothing unless the left count is 1, and the untouched end box stays at its
// default.
TEST(LineLayout, SetDominoIsLaidOnlyWhileTheLeftCountIsOne) {
    Board b;
    SetDomino(b.s, 1, 2);
    b.s.DominoLeftCount = 2;
    RasterSurface picture = b.host.field;
    PlaceOnLine(b.game);
    EXPECT_TRUE(SamePixels(picture, b.host.field));
    ExpectBox(b.s.LeftEndBox, {}, "untouched");
    b.s.DominoLeftCount = 1;
    LayLeftBranch(b.game); // entry 1 is not the branch's to lay
    EXPECT_TRUE(SamePixels(picture, b.host.field));
}

// The line as a game lays it, the two branches in turn, against RedrawGame's
// replay of the same entries: the same picture and the same ends.
TEST(LineLayout, RedrawGameReplaysTheLineAsItWasLaid) {
    // Both turn statuses are replayed, and a double set domino with doubles in each branch
    // exercises the shifted placements.
    for (int16_t status : {StatusPlayerTurn, StatusComputerTurn}) {
        SCOPED_TRACE(status);
        Board played, redrawn;
        for (Board* b : {&played, &redrawn}) {
            b->s.GameStatus = status;
            SetDomino(b->s, 4, 4);
            FillBranch(b->s.DominoLeft, 9, {3, 7});
            FillBranch(b->s.DominoRight, 12, {6, 9});
        }
        PlaceOnLine(played.game);
        for (int n = 2; n <= 12; ++n) {
            if (n <= 9)
                LayLeft(played.game);
            LayRight(played.game);
        }
        // The counts are set directly so that RedrawGame draws the line from the stored entries,
        // not from calls to LayLeft or LayRight.
        redrawn.s.DominoLeftCount = 9;
        redrawn.s.DominoRightCount = 12;
        redrawn.host.field.SetBackColor(PaletteColor(4)); // whatever was there before
        RedrawGame(redrawn.game);
        EXPECT_TRUE(SamePixels(played.host.field, redrawn.host.field));
        EXPECT_EQ(redrawn.s.DominoLeftCount, 9);
        EXPECT_EQ(redrawn.s.DominoRightCount, 12);
        ExpectBox(redrawn.s.LeftEndBox, played.s.LeftEndBox, "left");
        ExpectBox(redrawn.s.RightEndBox, played.s.RightEndBox, "right");
        EXPECT_EQ(redrawn.s.LeftAttachX, played.s.LeftAttachX);
        EXPECT_EQ(redrawn.s.RightAttachY, played.s.RightAttachY);
    }
}

// With the left count left at 1, the redraw must still draw the right branch and leave the left
// end on the set domino.
TEST(LineLayout, RedrawWithTheSetDominoAloneOnTheLeftKeepsTheRightBranch) {
    Board played, redrawn;
    for (Board* b : {&played, &redrawn}) {
        b->s.GameStatus = StatusPlayerTurn;
        SetDomino(b->s, 2, 3);
        FillBranch(b->s.DominoRight, 4);
    }
    PlaceOnLine(played.game);
    for (int n = 2; n <= 4; ++n)
        LayRight(played.game);
    redrawn.s.DominoRightCount = 4;
    RedrawGame(redrawn.game);
    EXPECT_TRUE(SamePixels(played.host.field, redrawn.host.field));
    ExpectBox(redrawn.s.RightEndBox, played.s.RightEndBox, "right");
    ExpectBox(redrawn.s.LeftEndBox, {298, 385, 358, 415}, "left: the set domino");
}

} // namespace
} // namespace bw
