// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ColorPalette.h"
#include "render/Surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

// Keeps every filled box it is asked to draw, in drawing order, and leaves all other drawing to
// NullSurface. This lets the test check each cell's corners and colour directly.
struct BoxRecorder : NullSurface {
    struct Box {
        double x1, y1, x2, y2;
        Rgb color;
    };
    std::vector<Box> boxes;
    void FilledBox(double x1, double y1, double x2, double y2, Rgb color) override {
        boxes.push_back({x1, y1, x2, y2, color});
    }
};

TEST(ColorPalette, SixteenCellsOfThreeHundredTwipsWithCellSevenShowingColourEight) {
    BoxRecorder surface;
    DrawPalette(surface);
    // There are seventeen boxes: one for each of the sixteen cells, plus a second box drawn over
    // cell 7.
    ASSERT_EQ(surface.boxes.size(), 17u);
    EXPECT_EQ(surface.DrawWidth(), 2);
    // Cell i at column i mod 4, row i div 4; the last box drawn in cell 7 is colour 8.
    for (int i = 0; i < 16; ++i) {
        // The extra box comes right after cell 7's first box, so cells 8 to 15 sit one index
        // later; for example, cell 8 is boxes[9].
        const auto& box = surface.boxes[static_cast<size_t>(i > 7 ? i + 1 : i)];
        EXPECT_EQ(box.x1, 300 * (i % 4)) << i;
        EXPECT_EQ(box.y1, 300 * (i / 4)) << i;
        EXPECT_EQ(box.x2, box.x1 + 300) << i;
        EXPECT_EQ(box.y2, box.y1 + 300) << i;
        EXPECT_EQ(box.color, PaletteColor(i)) << i;
    }
    // Index 8 is the second box at cell 7's corner: column 3 and row 1 give 900 and 300.
    EXPECT_EQ(surface.boxes[8].x1, 900);
    EXPECT_EQ(surface.boxes[8].y1, 300);
    EXPECT_EQ(surface.boxes[8].color, PaletteColor(8));
}

TEST(ColorPalette, AClickChoosesTheIndexOfItsRowAndColumn) {
    struct Case {
        double x, y;
        std::optional<int> index;
    };
    // Columns start at multiples of 300, while a row boundary belongs to the row above. So x = 300
    // is column 1, but y = 300 is still row 0; y = 600 is row 1 and y = 601 is row 2. The cell is
    // column + 4 × row, and x = 1200 or y past 1200 fall outside.
    const Case cases[] = {
        {0, 0, 0},      {299, 300, 0}, {300, 300, 1},  {1199, 1, 3},     {0, 300.5, 4},
        {10, 600, 4},   {10, 601, 8},  {950, 450, 7},  {1199, 1200, 15}, {0, 1200.5, {}},
        {1200, 10, {}}, {-1, 10, {}},  {10, -0.5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaletteIndexAt(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST(ColorPalette, AClickSetsTheChosenTargetOnly) {
    GameState s;
    EXPECT_TRUE(PaletteClick(s, ColorTarget::DomFace, 950, 450));
    EXPECT_EQ(s.FaceColor, 7) << "cell 7 chooses 7 though it shows 8";
    // The point (10, 1000) lies in column 0, row 3, giving 0 + 4 × 3 = 12.
    EXPECT_TRUE(PaletteClick(s, ColorTarget::Playfield, 10, 1000));
    EXPECT_EQ(s.PlayfieldColor, 12);
    EXPECT_TRUE(PaletteClick(s, ColorTarget::DomSpots, 310, 10));
    EXPECT_EQ(s.SpotColor, 1);
    // The point (1000, 1000) lies in column 3, row 3, giving 15.
    EXPECT_TRUE(PaletteClick(s, ColorTarget::DomOutline, 1000, 1000));
    EXPECT_EQ(s.OutlineColor, 15);

    // Refused clicks, with no target or outside the grid, return false and must leave all four
    // colours as they were.
    const GameState before = s;
    EXPECT_FALSE(PaletteClick(s, ColorTarget::None, 10, 10));
    EXPECT_FALSE(PaletteClick(s, ColorTarget::DomFace, 1250, 10));
    EXPECT_FALSE(PaletteClick(s, ColorTarget::DomFace, 10, 1250));
    EXPECT_EQ(s.PlayfieldColor, before.PlayfieldColor);
    EXPECT_EQ(s.FaceColor, before.FaceColor);
    EXPECT_EQ(s.SpotColor, before.SpotColor);
    EXPECT_EQ(s.OutlineColor, before.OutlineColor);
}

} // namespace
} // namespace bw
