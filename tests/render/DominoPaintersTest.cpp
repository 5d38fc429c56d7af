// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixelProbe.h"
#include "render/Painters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace bw {
namespace {

constexpr int X = 100;
constexpr int Y = 50;

// Short for a palette entry by index; P(0) and P(15) are the rim colours these tests expect, and
// P(9) is what untouched field pixels read.
Rgb P(int index) {
    return PaletteColor(index);
}

// DrawY is kept as a float, so only whole and half-pixel positions like these survive exactly,
// which the 1e-9 tolerances below rely on.
void At(GameState& s, double x, double y) {
    s.DrawX = x;
    s.DrawY = static_cast<float>(y);
}

using Centres = std::vector<std::pair<double, double>>;

// Sorting by x, then y, makes the comparison ignore the order in which the painter laid its pips;
// the expected centres are sorted the same way.
Centres SortedCentres(const std::vector<Blob>& blobs) {
    Centres c;
    for (const Blob& b : blobs)
        c.push_back({b.cx, b.cy});
    std::sort(c.begin(), c.end());
    return c;
}

// lying picks which blank bone the pips go on; offsets are pip centres measured from the bone's
// top-left corner.
struct PipCase {
    const char* name;
    void (*painter)(Game&);
    bool lying;
    Centres offsets;
};

// Each case paints a blank bone and then one half painter, finds the blobs of spot colour in the
// 31 by 31 square from (X, Y), and compares their centres with X, Y plus the case's offsets. For
// example, the single pip of 1 must centre at (115, 65).
TEST(DominoPainters, PipsSitAtTheirCentresForEveryValue) {
    const PipCase cases[] = {
        {"0", DrawHalf0, false, {}},
        {"1", DrawHalf1, false, {{15, 15}}},
        {"2", DrawHalf2, false, {{7.5, 7.5}, {22.5, 22.5}}},
        {"3", DrawHalf3, false, {{7.5, 7.5}, {15, 15}, {22.5, 22.5}}},
        {"4", DrawHalf4, false, {{7.5, 7.5}, {22.5, 7.5}, {7.5, 22.5}, {22.5, 22.5}}},
        {"5", DrawHalf5, false, {{7.5, 7.5}, {22.5, 7.5}, {15, 15}, {7.5, 22.5}, {22.5, 22.5}}},
        {"6 upright: two columns of three",
         DrawHalf6,
         false,
         {{7.5, 7.5}, {22.5, 7.5}, {7.5, 15}, {7.5, 22.5}, {22.5, 22.5}, {22.5, 15}}},
        {"6 lying: two rows of three",
         DrawHalf6Lying,
         true,
         {{7.5, 7.5}, {22.5, 7.5}, {15, 7.5}, {7.5, 22.5}, {22.5, 22.5}, {15, 22.5}}},
    };
    for (const PipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.s.DrawTarget = SurfaceId::PicPlayField;
        b.s.SpotColor = 12; // apart from the black and white rims
        At(b.s, X, Y);
        // The bone goes down first because the pips are painted over it, and their rims need its
        // face beneath them.
        if (c.lying)
            DrawLyingBone(b.game);
        else
            DrawUprightBone(b.game);
        c.painter(b.game);

        Centres want;
        for (const auto& [dx, dy] : c.offsets)
            want.push_back({X + dx, Y + dy});
        std::sort(want.begin(), want.end());
        const auto blobs = FindBlobs(b.host.field, X, Y, 31, 31, P(12));
        const Centres got = SortedCentres(blobs);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].first, want[i].first, 1e-9);
            EXPECT_NEAR(got[i].second, want[i].second, 1e-9);
        }
        // The blank half leaves no pip, so the fill colour is only checked where at least one pip
        // was painted.
        if (!want.empty()) {
            EXPECT_EQ(b.host.field.FillColor(), P(12)) << "the fill colour is the spots'";
        }
    }
}

// The painter table holds only the upright 6, so DrawHalf(6) must match the two columns of three,
// not the lying rows.
TEST(DominoPainters, HalfByValuePaintsTheSameAsItsPainterAndNothingOutsideZeroToSix) {
    void (*painters[])(Game&) = {DrawHalf0, DrawHalf1, DrawHalf2, DrawHalf3,
                                 DrawHalf4, DrawHalf5, DrawHalf6};
    for (int v = 0; v <= 6; ++v) {
        Board byValue, byPainter;
        for (Board* b : {&byValue, &byPainter}) {
            b->s.DrawTarget = SurfaceId::PicPlayField;
            At(b->s, X, Y);
            DrawUprightBone(b->game);
        }
        DrawHalf(byValue.game, v);
        painters[v](byPainter.game);
        EXPECT_TRUE(SamePixels(byValue.host.field, byPainter.host.field)) << v;
    }
    // Values outside 0..6 must leave the field pixel for pixel as the bare bone left it.
    for (int v : {7, -1, 8}) {
        Board b, untouched;
        for (Board* board : {&b, &untouched}) {
            board->s.DrawTarget = SurfaceId::PicPlayField;
            At(board->s, X, Y);
            DrawUprightBone(board->game);
        }
        DrawHalf(b.game, v);
        EXPECT_TRUE(SamePixels(b.host.field, untouched.host.field)) << v;
    }
}

// With spot and face both colour 7, only the rims differ from the face. Around the 1's pip at
// (115, 65), the pixels three away above and left read P(0), those below and right read P(15), and
// the other diagonals show no rim.
TEST(DominoPainters, EachPipHasItsShadowAboveLeftAndItsLightBelowRight) {
    Board b;
    b.s.DrawTarget = SurfaceId::PicPlayField;
    b.s.SpotColor = 7;
    b.s.FaceColor = 7; // spots in the face colour: only the rims show
    At(b.s, X, Y);
    DrawUprightBone(b.game);
    DrawHalf1(b.game); // a whole-pixel centre (115, 65)
    const auto& f = b.host.field;
    EXPECT_EQ(f.Pixel(115, 62), P(0)) << "above";
    EXPECT_EQ(f.Pixel(112, 65), P(0)) << "left";
    EXPECT_EQ(f.Pixel(113, 63), P(0)) << "above left";
    EXPECT_EQ(f.Pixel(115, 68), P(15)) << "below";
    EXPECT_EQ(f.Pixel(118, 65), P(15)) << "right";
    EXPECT_EQ(f.Pixel(117, 67), P(15)) << "below right";
    EXPECT_EQ(f.Pixel(117, 63), P(7)) << "above right: no rim";
    EXPECT_EQ(f.Pixel(113, 67), P(7)) << "below left: no rim";
    EXPECT_EQ(f.Pixel(115, 65), P(7)) << "the pip itself in the face colour";

    // For the half-pixel centre (107.5, 57.5), the shadow falls at x 105 and y 55 and the light at
    // x 110 and y 60, which checks the rounding on each side.
    DrawHalf2(b.game); // its first pip at a half-pixel centre (107.5, 57.5)
    EXPECT_EQ(f.Pixel(105, 57), P(0));
    EXPECT_EQ(f.Pixel(107, 55), P(0));
    EXPECT_EQ(f.Pixel(110, 58), P(15));
    EXPECT_EQ(f.Pixel(108, 60), P(15));
    EXPECT_EQ(f.Pixel(110, 57), P(7));
    EXPECT_EQ(f.Pixel(105, 58), P(7));
}

// UprightFace is the sunken body, so its edge colours swap with those of the two raised bones.
enum class Face { UprightBone, LyingBone, UprightFace };

struct BevelCase {
    Face face;
    int depth;
};

// Raised bodies get a P(15) top-left and a P(0) bottom-right; the sunken face reverses them. At
// depth 2, out is 1 and in is 0, so the top edge covers rows Y-1..Y, the bottom edge covers
// Y+h-1..Y+h, and the face shows from Y+1 to Y+h-2. At depth 1 each edge is a single row.
TEST(DominoPainters, BevelColoursAndWidthsFollowTheDepth) {
    const BevelCase cases[] = {{Face::UprightBone, 1}, {Face::UprightBone, 2},
                               {Face::LyingBone, 1},   {Face::LyingBone, 2},
                               {Face::UprightFace, 1}, {Face::UprightFace, 2}};
    for (const BevelCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "face " << static_cast<int>(c.face) << " depth " << c.depth);
        Board b;
        b.s.GameStatus = StatusPlayerTurn;
        b.s.DrawTarget = SurfaceId::PicPlayField;
        b.s.DominoDepth = static_cast<int16_t>(c.depth);
        b.s.FaceColor = 14;
        At(b.s, X, Y);
        const bool lying = c.face == Face::LyingBone;
        if (c.face == Face::UprightBone)
            DrawUprightBone(b.game);
        else if (lying)
            DrawLyingBone(b.game);
        else
            DrawUprightFace(b.game);
        // Upright bones measure 30 by 60 pixels; lying ones, 60 by 30.
        const int w = lying ? 60 : 30;
        const int h = lying ? 30 : 60;
        const bool raised = c.face != Face::UprightFace;
        const Rgb topLeft = P(raised ? 15 : 0);
        const Rgb bottomRight = P(raised ? 0 : 15);
        const Rgb field = P(9);
        const Rgb face = P(14);
        const auto& f = b.host.field;
        // A wide pen grows out at the top and left, into the face at the
        // bottom and right.
        const int out = c.depth / 2;
        const int in = c.depth - 1 - out;
        const int midX = X + 10, midY = Y + 10;
        for (int i = -out; i <= in; ++i) {
            EXPECT_EQ(f.Pixel(midX, Y + i), topLeft) << "top " << i;
            EXPECT_EQ(f.Pixel(X + i, midY), topLeft) << "left " << i;
        }
        for (int i = 0; i < c.depth; ++i) {
            EXPECT_EQ(f.Pixel(midX, Y + h - i), bottomRight) << "bottom " << i;
            EXPECT_EQ(f.Pixel(X + w - i, midY), bottomRight) << "right " << i;
        }
        // The pixel just beyond each edge must still be field, so the bevel grows no further than
        // the pen width allows.
        EXPECT_EQ(f.Pixel(midX, Y - out - 1), field);
        EXPECT_EQ(f.Pixel(X - out - 1, midY), field);
        EXPECT_EQ(f.Pixel(midX, Y + h + 1), field);
        EXPECT_EQ(f.Pixel(X + w + 1, midY), field);
        EXPECT_EQ(f.Pixel(midX, Y + in + 1), face);
        EXPECT_EQ(f.Pixel(X + in + 1, midY), face);
        EXPECT_EQ(f.Pixel(midX, Y + h - c.depth), face);
        EXPECT_EQ(f.Pixel(X + w - c.depth, midY), face);
        // The corners where the edges meet go to the edge drawn last.
        EXPECT_EQ(f.Pixel(X + w, Y), bottomRight);
        EXPECT_EQ(f.Pixel(X, Y + h), bottomRight);
        EXPECT_EQ(f.Pixel(X, Y), topLeft);
        EXPECT_EQ(b.host.field.DrawWidth(), 1) << "the pen is left at 1";
    }
}

// Each probe is an offset from (X, Y) and the palette index expected there. Depth moves both ends
// of the divider inward by one pixel per step, while its position across the bone stays fixed.
TEST(DominoPainters, DividerIsShortenedByTheDepthAtEachEnd) {
    struct Probe {
        int dx, dy, colour; // 7 is the face
    };
    struct Case {
        Face face;
        int depth;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Upright, depth 1: the divider and its highlight run x+1 .. x+29.
        {Face::UprightBone, 1, {{1, 30, 0}, {29, 30, 0}, {29, 31, 15}, {30, 31, 0}, {15, 29, 7}}},
        // Depth 2: x+2 .. x+28, the pixel at x+1 left in the face colour.
        {Face::UprightBone,
         2,
         {{1, 30, 7}, {2, 30, 0}, {28, 30, 0}, {1, 31, 7}, {2, 31, 15}, {28, 31, 15}, {29, 31, 0}}},
        // Lying: a column at x+30 with its highlight at x+31.
        {Face::LyingBone, 1, {{30, 1, 0}, {30, 29, 0}, {31, 29, 15}, {31, 30, 0}, {29, 15, 7}}},
        {Face::LyingBone,
         2,
         {{30, 1, 7}, {30, 2, 0}, {30, 28, 0}, {31, 1, 7}, {31, 2, 15}, {31, 28, 15}, {31, 29, 0}}},
        // The sunken face keeps the divider; its edges change colour.
        {Face::UprightFace, 1, {{1, 30, 0}, {29, 31, 15}, {30, 31, 15}, {0, 30, 0}}},
        {Face::UprightFace, 2, {{1, 30, 7}, {2, 30, 0}, {28, 31, 15}, {1, 31, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "face " << static_cast<int>(c.face) << " depth " << c.depth);
        Board b;
        b.s.GameStatus = StatusPlayerTurn;
        b.s.DrawTarget = SurfaceId::PicPlayField;
        b.s.DominoDepth = static_cast<int16_t>(c.depth);
        At(b.s, X, Y);
        if (c.face == Face::UprightBone)
            DrawUprightBone(b.game);
        else if (c.face == Face::LyingBone)
            DrawLyingBone(b.game);
        else
            DrawUprightFace(b.game);
        for (const Probe& p : c.probes)
            EXPECT_EQ(b.host.field.Pixel(X + p.dx, Y + p.dy), P(p.colour))
                << "at +" << p.dx << ",+" << p.dy;
    }
}

// The cell is first painted as a depth-2 bone, whose top-left bevel reaches one pixel outside it.
// StatusDrawing then turns DrawUprightFace into an eraser in PlayfieldColor. The ring one pixel
// further out, at X-3 to X+31 and Y-3 to Y+61, must keep its earlier P(9).
TEST(DominoPainters, DrawingGameStatusOneErasesTheGridCellInThePlayFieldColour) {
    Board b;
    b.s.DrawTarget = SurfaceId::PicPlayField;
    b.s.DominoDepth = 2;
    b.s.GameStatus = StatusPick;
    At(b.s, X, Y);
    DrawUprightBone(b.game);

    b.s.PlayfieldColor = 2; // a colour the field does not show yet
    b.s.GameStatus = StatusDrawing;
    DrawUprightFace(b.game);
    const auto& f = b.host.field;
    EXPECT_EQ(CountOther(f, X - 2, Y - 2, X + 30, Y + 60, P(2)), 0)
        << "the cell, its wide bevel included, in the play-field colour";
    EXPECT_EQ(CountOther(f, X - 3, Y - 3, X + 31, Y - 3, P(9)), 0);
    EXPECT_EQ(CountOther(f, X - 3, Y + 61, X + 31, Y + 61, P(9)), 0);
    EXPECT_EQ(CountOther(f, X + 31, Y - 3, X + 31, Y + 61, P(9)), 0);
    EXPECT_EQ(CountOther(f, X - 3, Y - 3, X - 3, Y + 61, P(9)), 0);
}

// DrawUprightPips reads the player's hand slot 1, here 2 over 5. The upper search stops at row
// Y+29, so the 2 and the 5 are counted apart. DrawY then moves down by the 60-pixel height of an
// upright bone.
TEST(DominoPainters, UprightPipsShowHandSlotOneAndMoveDrawYDownSixty) {
    Board b;
    b.s.GameStatus = StatusPick;
    b.s.DrawTarget = SurfaceId::PicPlayField;
    b.s.SpotColor = 12;
    b.s.PlayerDominos[1][1] = 2;
    b.s.PlayerDominos[2][1] = 5;
    At(b.s, X, Y);
    DrawUprightFace(b.game);
    DrawUprightPips(b.game);
    EXPECT_FLOAT_EQ(b.s.DrawY, Y + 60);
    EXPECT_EQ(FindBlobs(b.host.field, X, Y, 31, 30, P(12)).size(), 2u);
    EXPECT_EQ(FindBlobs(b.host.field, X, Y + 30, 31, 31, P(12)).size(), 5u);
}

// With DrawTarget naming PicPlayer, every stroke lands on host.hand. The pen width of 2 set
// beforehand must end at 1, and the corner pixel shows the raised P(15) highlight. The pips and
// divider both read P(0) here, giving seven blobs.
TEST(DominoPainters, PaintOnTheSurfaceThatDrawTargetNames) {
    Board b;
    b.s.DrawTarget = SurfaceId::PicPlayer;
    b.host.hand.SetDrawWidth(2);
    At(b.s, 2, 3);
    DrawUprightBone(b.game);
    DrawHalf6(b.game);
    EXPECT_EQ(b.host.hand.Pixel(2, 3), P(15));
    EXPECT_EQ(FindBlobs(b.host.hand, 2, 3, 31, 31, P(0)).size(), 6u + 1u)
        << "six pips and the divider";
    EXPECT_EQ(b.host.hand.DrawWidth(), 1);
    EXPECT_EQ(CountOther(b.host.field, 0, 0, 639, 416, P(9)), 0) << "the field is untouched";
}

// SetDefaultAppearance overwrites all five settings, whatever they held before. The palette checks
// pin the indices the other tests depend on, such as 7 for the face and 9 for the field.
TEST(DominoPainters, DefaultAppearance) {
    GameState s;
    s.SpotColor = 3;
    s.OutlineColor = 4;
    s.FaceColor = 5;
    s.PlayfieldColor = 6;
    s.DominoDepth = 2;
    SetDefaultAppearance(s);
    EXPECT_EQ(s.SpotColor, 0);
    EXPECT_EQ(s.OutlineColor, 0);
    EXPECT_EQ(s.FaceColor, 7);
    EXPECT_EQ(s.PlayfieldColor, 9);
    EXPECT_EQ(s.DominoDepth, 1);
    EXPECT_EQ(PaletteColor(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(PaletteColor(9), (Rgb{0, 0, 255}));
    EXPECT_EQ(PaletteColor(6), (Rgb{128, 128, 0}));
    EXPECT_EQ(PaletteColor(15), (Rgb{255, 255, 255}));
}

} // namespace
} // namespace bw
