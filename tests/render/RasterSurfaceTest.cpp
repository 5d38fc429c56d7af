// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RasterSurface.h"
#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

const Rgb White{255, 255, 255};
const Rgb Black{0, 0, 0};
const Rgb Red{255, 0, 0};
const Rgb Green{0, 255, 0};
const Rgb Blue{0, 0, 255};

TEST(RasterSurface, FilledBoxCoversBothCorners) {
    RasterSurface s(1.0, 40, 40);
    s.SetBackColor(White);
    s.FilledBox(25, 20, 10, 5, Red); // corners in either order
    EXPECT_EQ(CountOther(s, 10, 5, 25, 20, Red), 0);
    EXPECT_EQ(s.Pixel(9, 10), White);
    EXPECT_EQ(s.Pixel(26, 10), White);
    EXPECT_EQ(s.Pixel(15, 4), White);
    EXPECT_EQ(s.Pixel(15, 21), White);
}

TEST(RasterSurface, WidePenWidensABoxAtTheTopAndLeftOnly) {
    RasterSurface s(1.0, 40, 40);
    s.SetBackColor(White);
    s.SetDrawWidth(2);
    s.FilledBox(10, 10, 20, 20, Red);
    EXPECT_EQ(CountOther(s, 9, 9, 20, 20, Red), 0);
    EXPECT_EQ(s.Pixel(8, 15), White);
    EXPECT_EQ(s.Pixel(21, 15), White);
    EXPECT_EQ(s.Pixel(15, 21), White);
}

TEST(RasterSurface, LinesIncludeBothEndsAndStampThePen) {
    struct Case {
        int width;
        int firstRow, lastRow; // rows covered by a horizontal line at y 10
        int firstCol, lastCol; // columns covered by a line from x 5 to x 15
    };
    for (const Case& c : {Case{1, 10, 10, 5, 15}, Case{2, 9, 10, 4, 15}, Case{3, 9, 11, 4, 16}}) {
        SCOPED_TRACE(c.width);
        RasterSurface s(1.0, 30, 30);
        s.SetBackColor(White);
        s.SetDrawWidth(c.width);
        s.Line(15, 10, 5, 10, Red);
        EXPECT_EQ(CountOther(s, c.firstCol, c.firstRow, c.lastCol, c.lastRow, Red), 0);
        EXPECT_EQ(s.Pixel(c.firstCol - 1, 10), White);
        EXPECT_EQ(s.Pixel(c.lastCol + 1, 10), White);
        EXPECT_EQ(s.Pixel(10, c.firstRow - 1), White);
        EXPECT_EQ(s.Pixel(10, c.lastRow + 1), White);
    }
}

TEST(RasterSurface, SlantedLineRunsFromEndToEnd) {
    RasterSurface s(1.0, 30, 30);
    s.SetBackColor(White);
    s.Line(2, 3, 12, 8, Red);
    EXPECT_EQ(s.Pixel(2, 3), Red);
    EXPECT_EQ(s.Pixel(12, 8), Red);
    for (int x = 2; x <= 12; ++x)
        EXPECT_EQ(CountOther(s, x, 0, x, 29, White), 1) << "one pixel in column " << x;
    EXPECT_EQ(CountOther(s, 0, 0, 29, 29, White), 11);
}

TEST(RasterSurface, CircleIsSymmetricAboutItsCentreWithItsFractions) {
    struct Case {
        double cx, cy;
        int size; // pixels of outline and inside together
    };
    for (const Case& c : {Case{10, 10, 21}, Case{10.5, 10.5, 16}, Case{10.5, 10, 16}}) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy);
        RasterSurface s(1.0, 30, 30);
        s.SetBackColor(White);
        s.SetFillColor(Green);
        s.Circle(c.cx, c.cy, 2, Red);
        int count = 0;
        double sx = 0, sy = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (!(s.Pixel(x, y) == White)) {
                    ++count;
                    sx += x;
                    sy += y;
                }
        EXPECT_EQ(count, c.size);
        EXPECT_DOUBLE_EQ(sx / count, c.cx);
        EXPECT_DOUBLE_EQ(sy / count, c.cy);
    }
}

TEST(RasterSurface, CircleTakesTheFillColourInsideItsOutline) {
    RasterSurface s(1.0, 30, 30);
    s.SetBackColor(White);
    s.SetFillColor(Green);
    s.Circle(10, 10, 2, Red);
    EXPECT_EQ(s.Pixel(10, 10), Green);
    EXPECT_EQ(s.Pixel(11, 11), Green);
    EXPECT_EQ(s.Pixel(12, 10), Red);
    EXPECT_EQ(s.Pixel(10, 8), Red);
    EXPECT_EQ(s.Pixel(13, 10), White);
}

TEST(RasterSurface, ArcRunsCounterClockwiseAsSeenOnScreen) {
    RasterSurface s(1.0, 30, 30);
    s.SetBackColor(White);
    // From straight up (1.57) to straight left (3.14): the upper-left quarter.
    s.Arc(10, 10, 3, Red, 1.57, 3.14);
    EXPECT_EQ(s.Pixel(10, 7), Red) << "up";
    EXPECT_EQ(s.Pixel(7, 10), Red) << "left";
    EXPECT_EQ(s.Pixel(8, 8), Red) << "up-left";
    EXPECT_EQ(s.Pixel(12, 8), White) << "up-right";
    EXPECT_EQ(s.Pixel(8, 12), White) << "down-left";
    EXPECT_EQ(s.Pixel(10, 13), White) << "down";
    EXPECT_EQ(s.Pixel(10, 10), White) << "not filled";

    RasterSurface t(1.0, 30, 30);
    t.SetBackColor(White);
    t.Arc(10, 10, 3, Blue, 4.71, 6.28); // the lower-right quarter
    EXPECT_EQ(t.Pixel(10, 13), Blue);
    EXPECT_EQ(t.Pixel(13, 10), Blue);
    EXPECT_EQ(t.Pixel(12, 12), Blue);
    EXPECT_EQ(t.Pixel(8, 8), White);
    EXPECT_EQ(t.Pixel(12, 8), White);
}

TEST(RasterSurface, TwipSurfaceConvertsFifteenToThePixel) {
    RasterSurface s(15.0, 40, 23);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 345);
    s.SetBackColor(White);
    s.FilledBox(150, 30, 330, 210, Red); // pixels 10..22 by 2..14
    EXPECT_EQ(CountOther(s, 10, 2, 22, 14, Red), 0);
    EXPECT_EQ(s.Pixel(9, 5), White);
    EXPECT_EQ(s.Pixel(23, 5), White);
    // The pen stays in pixels: a width of 2 is two pixels, not two twips.
    s.SetDrawWidth(2);
    s.Line(450, 30, 450, 210, Blue);
    EXPECT_EQ(s.Pixel(29, 5), Blue);
    EXPECT_EQ(s.Pixel(30, 5), Blue);
    EXPECT_EQ(s.Pixel(31, 5), White);
}

TEST(RasterSurface, KeepsItsPixelsThroughAResizeAndClipsAtTheEdges) {
    RasterSurface s(1.0, 20, 10);
    s.SetBackColor(White);
    s.FilledBox(-5, -5, 4, 4, Red); // partly outside: no harm
    s.Resize(30, 12);
    EXPECT_EQ(s.Pixel(4, 4), Red);
    EXPECT_EQ(s.Pixel(25, 11), White) << "the grown part shows the background";
    s.SetBackColor(Blue);
    EXPECT_EQ(CountOther(s, 0, 0, 29, 11, Blue), 0) << "a new background clears at once";
    s.Resize(0, 0);
    s.FilledBox(0, 0, 5, 5, Red);
    s.Circle(1, 1, 2, Red);
    EXPECT_EQ(s.WidthPx(), 0);
}

// A clear of a surface that is still all background is skipped; every kind
// of stroke, and a resize that keeps strokes, must make the next clear count.
TEST(RasterSurface, ClearsAgainAfterEveryKindOfStroke) {
    struct Case {
        const char* name;
        void (*draw)(RasterSurface&);
    };
    const Case cases[] = {
        {"box", [](RasterSurface& s) { s.FilledBox(2, 2, 4, 4, Red); }},
        {"line", [](RasterSurface& s) { s.Line(1, 5, 9, 5, Red); }},
        {"slanted line", [](RasterSurface& s) { s.Line(1, 1, 8, 6, Red); }},
        {"circle", [](RasterSurface& s) { s.Circle(5, 5, 2, Red); }},
        {"arc", [](RasterSurface& s) { s.Arc(5, 5, 3, Red, 0, 3.14); }},
    };
    for (const Case& c : cases) {
        RasterSurface s(1.0, 12, 10);
        s.SetBackColor(White);
        s.Clear();
        c.draw(s);
        ASSERT_GT(CountOther(s, 0, 0, 11, 9, White), 0) << c.name;
        s.Clear();
        EXPECT_EQ(CountOther(s, 0, 0, 11, 9, White), 0) << c.name << " left behind by a clear";

        c.draw(s);
        s.Resize(20, 14); // keeps the stroke
        s.Clear();
        EXPECT_EQ(CountOther(s, 0, 0, 19, 13, White), 0) << c.name << " kept through a resize";
    }
}

TEST(RasterSurface, ANewBackgroundFillsAStillBlankSurface) {
    RasterSurface s(1.0, 8, 6);
    s.SetBackColor(White);
    s.SetBackColor(Blue);
    EXPECT_EQ(CountOther(s, 0, 0, 7, 5, Blue), 0);
    s.Resize(12, 9); // the kept part was blue, the new part is blue
    s.SetBackColor(Green);
    EXPECT_EQ(CountOther(s, 0, 0, 11, 8, Green), 0);
    s.SetBackColor(White);
    s.Resize(4, 3); // shrinking keeps only white
    s.Clear();
    EXPECT_EQ(CountOther(s, 0, 0, 3, 2, White), 0);
}

// A large surface keeps only the part drawn since its last clear, and the
// strokes already there stay where they are while that part grows.
TEST(RasterSurface, KeepsOnlyTheDrawnPartAndItsStrokesAsItGrows) {
    RasterSurface s(1.0, 1280, 980);
    s.SetBackColor(Blue);
    EXPECT_EQ(s.DrawnWidthPx() * s.DrawnHeightPx(), 0) << "a cleared surface keeps no pixels";

    s.FilledBox(3, 4, 5, 6, Red);
    s.SetFillColor(Green);
    s.Circle(20.5, 10.5, 3, Green);
    ASSERT_LT(s.DrawnWidthPx(), 200);
    ASSERT_LT(s.DrawnHeightPx(), 200);
    const std::vector<uint32_t> before = s.Pixels();

    // Far to the right and below: the kept rows move.
    s.Line(700, 470, 700, 479, Black);
    EXPECT_GE(s.DrawnWidthPx(), 701);
    EXPECT_GE(s.DrawnHeightPx(), 480);
    EXPECT_LE(s.DrawnWidthPx(), 800) << "the drawn part, not the whole width";
    const std::vector<uint32_t> after = s.Pixels();
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            ++changed;
    EXPECT_EQ(changed, 10) << "only the new line's pixels";
    EXPECT_EQ(s.Pixel(3, 4), Red);
    EXPECT_EQ(s.Pixel(20, 10), Green);
    EXPECT_EQ(s.Pixel(700, 479), Black);
    EXPECT_EQ(s.Pixel(1279, 979), Blue) << "beyond the drawn part: the background";

    // Shrinking through the drawn part keeps what still lies inside.
    s.Resize(600, 475);
    EXPECT_LE(s.DrawnWidthPx(), 600);
    s.Resize(1280, 980);
    EXPECT_EQ(s.Pixel(3, 4), Red);
    EXPECT_EQ(s.Pixel(700, 479), Blue) << "cut off by the smaller size";
    EXPECT_EQ(CountOther(s, 590, 0, 1279, 979, Blue), 0);

    s.Clear();
    EXPECT_EQ(s.DrawnWidthPx() * s.DrawnHeightPx(), 0);
    EXPECT_EQ(CountOther(s, 0, 0, 60, 60, Blue), 0);
}

// The drawn part lies around the strokes, wherever they fall, and grows to
// every side without moving them: the picture is the same as on a surface
// whose drawn part was the whole surface from the start.
TEST(RasterSurface, DrawnPartFollowsTheStrokesOnEverySide) {
    RasterSurface s(1.0, 1280, 980);
    RasterSurface whole(1.0, 1280, 980);
    s.SetBackColor(Blue);
    whole.SetBackColor(Blue);
    whole.FilledBox(0, 0, 1279, 979, Blue);
    ASSERT_EQ(whole.DrawnWidthPx() * whole.DrawnHeightPx(), 1280 * 980);

    const auto both = [&](auto&& draw) {
        draw(s);
        draw(whole);
        ASSERT_EQ(s.Pixels(), whole.Pixels());
    };
    both([](RasterSurface& t) { t.FilledBox(700, 500, 710, 512, Red); });
    EXPECT_GT(s.DrawnLeftPx(), 500) << "not from the top left corner";
    EXPECT_GT(s.DrawnTopPx(), 300);
    EXPECT_LT(s.DrawnWidthPx() * s.DrawnHeightPx(), 200 * 200);
    // Up and to the left, then out to the right and down, then a circle and
    // a wide line across the corner of the part drawn so far.
    both([](RasterSurface& t) { t.Line(90, 40, 130, 60, Black); });
    EXPECT_LE(s.DrawnLeftPx(), 90);
    EXPECT_LE(s.DrawnTopPx(), 40);
    both([](RasterSurface& t) { t.FilledBox(1270, 970, 1279, 979, Green); });
    both([](RasterSurface& t) {
        t.SetFillColor(Green);
        t.Circle(3.5, 900.5, 6, Red);
        t.SetDrawWidth(2);
        t.Line(0, 0, 20, 0, Red);
    });
    EXPECT_EQ(s.Pixel(705, 505), Red);
    EXPECT_EQ(s.Pixel(1279, 979), Green);

    // Shrunk through the drawn part and grown again: what lay outside is gone.
    both([](RasterSurface& t) { t.Resize(705, 600); });
    both([](RasterSurface& t) { t.Resize(1280, 980); });
    EXPECT_EQ(s.Pixel(704, 505), Red);
    EXPECT_EQ(s.Pixel(705, 505), Blue);
    both([](RasterSurface& t) { t.Resize(50, 30); });
    both([](RasterSurface& t) { t.Resize(1280, 980); });
    EXPECT_EQ(s.Pixel(0, 0), Red);
    EXPECT_EQ(s.Pixel(704, 505), Blue);

    // Cleared, the next stroke starts a new part of its own.
    s.Clear();
    s.FilledBox(600, 600, 601, 601, Red);
    EXPECT_GT(s.DrawnLeftPx(), 500);
    EXPECT_EQ(CountOther(s, 0, 0, 598, 979, Blue), 0) << "the pen of 2 reaches 599";
}

} // namespace
} // namespace bw
