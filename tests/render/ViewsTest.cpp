// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/Views.h"
#include "NullHost.h"
#include "PixelProbe.h"
#include "Positions.h"
#include "board/Board.h"
#include "board/Geometry.h"
#include "core/PlayerTurn.h"
#include "core/Startup.h"
#include "render/LineLayout.h"
#include "render/Painters.h"
#include "round/Round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace bw {
namespace {

// Shorthand for PaletteColor, so each expectation can name a palette entry by its index.
Rgb P(int index) {
    return PaletteColor(index);
}
// The colour that the strip and hand surfaces show where nothing is painted. Gaps, erased rows and
// cleared surfaces are checked against it.
const Rgb StripBackground{255, 224, 192};

// The strip as the play-field window lays it out: StripTop 92 twips
// (pixel 6), the Boneyard row from 850 twips, the computer's from 5050.
void LayOutStrip(GameState& s) {
    SetStripGeometry(s, StripLabels{});
}

// The left edges of the squares along a row of the strip: a light pixel with
// the face beside it.
std::vector<int> SquareStarts(const RasterSurface& strip, int row, int fromPx, int toPx, Rgb face) {
    // A match also needs the face colour at x + 1. On row 12, which crosses the squares' middles,
    // that finds only the light left edge of each square, so each square counts once.
    std::vector<int> starts;
    for (int x = fromPx; x < toPx; ++x)
        if (strip.Pixel(x, row) == PaletteColor(15) && strip.Pixel(x + 1, row) == face)
            starts.push_back(x);
    return starts;
}

// --- The pick grid. ---

TEST(PickGrid, GridLeftRoundsHalfToEven) {
    const struct {
        int width;
        int gridLeft;
    } cases[] = {{640, 190}, {642, 190}, {644, 192}, {641, 190}, {800, 270}, {802, 270}};
    for (const auto& c : cases) {
        Board b(c.width, 417);
        ShowPickGrid(b.game);
        // The width is streamed so that a failure names its case.
        EXPECT_EQ(b.s.GridLeft, c.gridLeft) << c.width;
    }
}

TEST(PickGrid, LaysTheUntakenSlotsFaceDownInFourRowsOfSeven) {
    Board b(641, 417); // the grid starts at x 190 exactly
    b.s.PlayerName = "Ann";
    // Painting the whole field in palette 4 first makes leftovers show. After ShowPickGrid, every
    // pixel outside the untaken cells must be the palette 9 background.
    b.host.field.FilledBox(0, 0, 640, 416, P(4)); // whatever the field showed before
    // Every slot gets a value from 0 to 6 first, so only the four listed slots below are marked
    // taken.
    for (int k = 1; k <= 28; ++k)
        b.s.Boneyard[1][k] = static_cast<int16_t>(k % 7);
    const int taken[] = {1, 9, 17, 28};
    for (int k : taken)
        b.s.Boneyard[1][k] = EmptyHalf;
    ShowPickGrid(b.game);

    const auto& f = b.host.field;
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE(k);
        // Cells sit 37 pixels apart across and 67 down from (190, 10), seven to a row. For
        // example, k = 9 is column 1, row 1, at x 227, y 77.
        const int x = 190 + 37 * ((k - 1) % 7);
        const int y = 10 + 67 * ((k - 1) / 7);
        const bool isTaken = std::find(std::begin(taken), std::end(taken), k) != std::end(taken);
        if (isTaken) {
            // A taken cell must leave its whole 31 x 61 box in the background colour.
            EXPECT_EQ(CountOther(f, x, y, x + 30, y + 60, P(9)), 0);
            continue;
        }
        // The untaken face is light at its top-left corner and dark at its bottom-right, with the
        // dark divider at mid height.
        EXPECT_EQ(f.Pixel(x, y), P(15));
        EXPECT_EQ(f.Pixel(x + 30, y + 60), P(0));
        EXPECT_EQ(f.Pixel(x + 10, y + 30), P(0)) << "the divider";
        EXPECT_EQ(f.Pixel(x + 10, y + 10), P(7)) << "face down: no pips";
        EXPECT_EQ(f.Pixel(x + 10, y + 45), P(7));
    }
    // Nothing else on the field: 24 faces of 31 x 61 pixels.
    EXPECT_EQ(CountOther(f, 0, 0, 640, 416, P(9)), 24 * 31 * 61);
    EXPECT_EQ(b.host.Status(1), "Ann, Click the Left Mouse on a Domino in the Playfield.");
}

TEST(PickGrid, TakenCellIsErasedWithoutATraceWhateverTheFieldWidth) {
    for (int width : {640, 642, 1366, 1920}) {
        SCOPED_TRACE(width);
        for (int depth : {1, 2}) {
            Board b(width, 417);
            b.s.DominoDepth = static_cast<int16_t>(depth);
            ShowPickGrid(b.game);
            // DrawUprightFace reads the status, target and position from the state. In the drawing
            // status it must clear the cell, and the expectation below requires exactly that.
            b.s.GameStatus = StatusDrawing;
            b.s.DrawTarget = SurfaceId::PicPlayField;
            for (int k = 1; k <= 28; ++k) {
                // GridCellX takes the state, so it follows the GridLeft that ShowPickGrid worked
                // out for this width. GridCellY depends only on the slot.
                b.s.DrawX = GridCellX(b.s, k);
                b.s.DrawY = static_cast<float>(GridCellY(k));
                DrawUprightFace(b.game);
            }
            // Depth 2 widens the raised edges, so this checks that the erase covers them at every
            // grid offset the widths produce.
            EXPECT_EQ(CountOther(b.host.field, 0, 0, width - 1, 416, P(9)), 0) << depth;
        }
    }
}

TEST(PickGrid, AllSlotsTakenLeavesAnEmptyField) {
    Board b;
    // Every slot is taken, so the field must hold only this playfield colour across the default
    // board's 640 x 417 pixels.
    b.s.PlayfieldColor = 2;
    for (int k = 1; k <= 28; ++k)
        b.s.Boneyard[1][k] = EmptyHalf;
    ShowPickGrid(b.game);
    EXPECT_EQ(CountOther(b.host.field, 0, 0, 639, 416, P(2)), 0);
}

TEST(PickGrid, PlacesTheHandWindowCentredAt280Pixels) {
    Board b(1024, 700);
    b.host.screenWidthTwips = 1024 * 15;
    ShowPickGrid(b.game);
    const RectTwips window = b.host.rects[HandControl::FrmPlayer];
    // 4200 twips is 280 pixels at 15 twips a pixel. The left edge centres the window on the screen
    // width in twips.
    EXPECT_DOUBLE_EQ(window.Top, 4200);
    EXPECT_DOUBLE_EQ(window.Left, (1024 * 15 - window.Width) / 2);
}

// --- The player's hand. ---

void GiveHand(GameState& s, int count) {
    // Slots 1..count get the pair (i % 7, (i + 3) % 7). For example, slot 4 is 4-0, and slots 1
    // and 2 are 1-4 and 2-5, which total 12 pips.
    s.PlayerCount = count;
    for (int i = 1; i <= count; ++i) {
        s.PlayerDominos[1][i] = static_cast<int16_t>(i % 7);
        s.PlayerDominos[2][i] = static_cast<int16_t>((i + 3) % 7);
    }
}

double PictureWidthPx(const RasterHost& host) {
    // Control rectangles are kept in twips, so dividing by 15 gives pixels.
    return host.rects.at(HandControl::PicPlayer).Width / 15;
}

TEST(PlayerHand, SurfaceGrowsPastSevenAndReturnsTo242AtSeven) {
    Board b;
    const struct {
        int count;
        int widthPx;
    } steps[] = {{7, 242}, {8, 276}, {10, 344}, {9, 344}, {8, 344}, {7, 242}, {0, 242}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.count);
        GiveHand(b.s, step.count);
        DrawPlayerHand(b.game);
        EXPECT_DOUBLE_EQ(PictureWidthPx(b.host), step.widthPx);
        EXPECT_EQ(b.host.hand.WidthPx(), step.widthPx);
        const auto& r = b.host.rects;
        const double window = r.at(HandControl::FrmPlayer).Width;
        // The window is the picture plus 1080 twips of frame. For 8 dominoes that is 276 * 15 +
        // 1080 = 5220 twips.
        EXPECT_DOUBLE_EQ(window, step.widthPx * 15 + 405 + 375 + 300);
        if (step.count > 7) {
            // Past seven, the computer's labels move with the window's right side. For 8 dominoes,
            // the selected label sits at 5220 - 4740 + 4185 = 4665 twips.
            EXPECT_DOUBLE_EQ(r.at(HandControl::LBLComputerSelected).Left, window - 4740 + 4185);
            EXPECT_DOUBLE_EQ(r.at(HandControl::LBLComputerScore).Left, window - 4740 + 4200);
        } else {
            EXPECT_DOUBLE_EQ(r.at(HandControl::LBLComputerSelected).Left, 4185);
            EXPECT_DOUBLE_EQ(r.at(HandControl::LBLComputerScore).Left, 4200);
        }
        // The name label is centred on a 1455-twip width.
        EXPECT_DOUBLE_EQ(r.at(HandControl::LblPlayerName).Left, (window - 1455) / 2);
    }
}

TEST(PlayerHand, WidthIsDecidedBeforeTheCompaction) {
    Board b;
    GiveHand(b.s, 8);
    // Marking slot 3 played, with eight in the hand, makes DrawPlayerHand compact the hand to
    // seven.
    b.s.PlayerDominos[1][3] = b.s.PlayerDominos[2][3] = EmptyHalf; // just played
    const int16_t fourth[2] = {b.s.PlayerDominos[1][4], b.s.PlayerDominos[2][4]};
    DrawPlayerHand(b.game);
    EXPECT_EQ(b.s.PlayerCount, 7);
    // The width comes from the count of eight before compaction. Only the next drawing, with
    // seven, returns the surface to 242.
    EXPECT_EQ(b.host.hand.WidthPx(), 276) << "seven left, drawn in the wide surface";
    EXPECT_EQ(b.s.PlayerDominos[1][3], fourth[0]) << "the rest close up in order";
    EXPECT_EQ(b.s.PlayerDominos[2][3], fourth[1]);
    // Slot 8, now past the count, is cleared to 0,0 rather than left with a stale domino.
    EXPECT_EQ(b.s.PlayerDominos[1][8], 0) << "past the count: 0,0";
    EXPECT_EQ(b.s.PlayerDominos[2][8], 0);
    DrawPlayerHand(b.game);
    EXPECT_EQ(b.host.hand.WidthPx(), 242);
}

TEST(PlayerHand, WideningKeepsTheWindowOnTheScreen) {
    Board b;
    // The starting left edge puts the right edge of the 4710-twip window (242 * 15 + 1080) exactly
    // at the 640-pixel screen's edge. Widening to ten dominoes must then shift the window left,
    // not past the edge.
    b.host.rects[HandControl::FrmPlayer].Left = 640 * 15 - 4710;
    GiveHand(b.s, 10);
    DrawPlayerHand(b.game);
    const RectTwips window = b.host.rects[HandControl::FrmPlayer];
    EXPECT_DOUBLE_EQ(window.Left + window.Width, 640 * 15);
}

TEST(PlayerHand, DrawsEachDominoUprightFourPixelsApart) {
    Board b;
    b.s.SpotColor = 12;
    b.s.DominoDepth = 2;
    GiveHand(b.s, 9);
    // Slot 9 is set to 6-0, so the pip counts cover both the fullest half and an empty one.
    b.s.PlayerDominos[1][9] = 6;
    b.s.PlayerDominos[2][9] = 0;
    DrawPlayerHand(b.game);
    const auto& h = b.host.hand;
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        // Dominoes start at x 2 and sit 34 pixels apart: 31 pixels of face, then a 3-pixel gap.
        // Their faces run from row 3 to row 63.
        const int x = 2 + 34 * (i - 1);
        EXPECT_EQ(h.Pixel(x, 3), P(15));
        EXPECT_EQ(h.Pixel(x + 30, 63), P(0));
        EXPECT_EQ(h.Pixel(x + 32, 30), StripBackground) << "the gap";
        // The upper half's pips are counted in a 29-pixel square from row 4, and the lower half's
        // from row 34. Each blob count must equal that half's value.
        EXPECT_EQ(FindBlobs(h, x + 1, 4, 29, 29, P(12)).size(), size_t(b.s.PlayerDominos[1][i]));
        EXPECT_EQ(FindBlobs(h, x + 1, 34, 29, 29, P(12)).size(), size_t(b.s.PlayerDominos[2][i]));
    }
    // With no hint shown, the rows below the dominoes stay background.
    EXPECT_EQ(CountOther(h, 0, 66, 275, 69, StripBackground), 0);
    // The painter clears DrawTarget once it has finished drawing the hand.
    EXPECT_EQ(b.s.DrawTarget, SurfaceId::None);
}

TEST(PlayerHand, TheHintMarksTheEndsEachDominoFitsBelowIt) {
    Board b;
    b.s.GameStatus = StatusPlayerTurn;
    // The line's open ends are 2 on the left and 5 on the right, so each listed domino fits one
    // end, both ends or neither.
    test::SetLine(b.s, 2, 5);
    // Fits the left end, neither, both, the right end.
    test::SetPlayerHand(b.s, {{2, 6}, {3, 3}, {2, 5}, {5, 0}});
    const bool left[] = {true, false, true, false};
    const bool right[] = {false, false, true, true};
    b.game.hintShown = true;
    DrawPlayerHand(b.game);
    const auto& h = b.host.hand;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const int x = 2 + 34 * (i - 1);
        // A mark under the left half of a domino, in rows 65 to 69, means it fits the left end. A
        // mark under the right half means it fits the right end.
        EXPECT_EQ(CountOther(h, x, 65, x + 14, 69, StripBackground) > 0, left[i - 1]);
        EXPECT_EQ(CountOther(h, x + 15, 65, x + 29, 69, StripBackground) > 0, right[i - 1]);
    }
    // Gone with the next drawing of the hand once the hint is over.
    b.game.hintShown = false;
    DrawPlayerHand(b.game);
    // Redrawing with hintShown false must clear the marks from every slot, not just leave them
    // behind.
    EXPECT_EQ(CountOther(h, 0, 65, 241, 69, StripBackground), 0);
}

TEST(PlayerHand, EmptyHandShowsAnEmptySurfaceAndAnEmptyScore) {
    Board b;
    GiveHand(b.s, 3);
    b.s.GameStatus = StatusPlayerTurn;
    DrawPlayerHand(b.game);
    // Drawing three dominoes first gives the empty drawing something to clear.
    b.s.PlayerCount = 0;
    DrawPlayerHand(b.game);
    EXPECT_EQ(CountOther(b.host.hand, 0, 0, 241, 69, StripBackground), 0);
    // An empty hand blanks the score caption rather than showing 0.
    EXPECT_EQ(b.host.Caption(HandPanel::LBLPlayerScore), "");
    EXPECT_EQ(b.s.PlayerHandTotal, 0);
}

TEST(PlayerHand, TotalCaptionAndPanelsFollowStatusAndScoring) {
    struct Case {
        const char* name;
        int16_t status;
        int16_t gameScore;
        int playerPoints;
        int16_t computerPoints;
        const char* caption; // LBLPlayerScore afterwards
        const char* panel2;
        const char* panel3;
    };
    // The hand is 1-4 and 2-5: 12 pips. Captions and panels start as "old".
    const Case cases[] = {
        {"player's turn, reset each game", StatusPlayerTurn, 0, 0, 0, "12", "Ann's Score=12",
         "old"},
        {"computer's turn", StatusComputerTurn, 0, 0, 0, "12", "old", "old"},
        {"set domino to lay: no total yet", StatusSetDomino, 0, 0, 0, "old", "old", "old"},
        {"target score, points", StatusPlayerTurn, 100, 35, 7, "12", "Ann's Score=35", "old"},
        {"target score, no points", StatusPlayerTurn, 100, 0, 0, "12", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        b.s.PlayerName = "Ann";
        b.s.GameStatus = c.status;
        b.s.GameScore = c.gameScore;
        b.s.PlayerPoints = c.playerPoints;
        b.s.ComputerPoints = c.computerPoints;
        b.host.captions[HandPanel::LBLPlayerScore] = "old";
        b.host.status[2] = b.host.status[3] = "old";
        GiveHand(b.s, 2);
        DrawPlayerHand(b.game);
        // The total is worked out in every case, even where no caption changes.
        EXPECT_EQ(b.s.PlayerHandTotal, 12);
        EXPECT_EQ(b.host.Caption(HandPanel::LBLPlayerScore), c.caption);
        EXPECT_EQ(b.host.Status(2), c.panel2);
        EXPECT_EQ(b.host.Status(3), c.panel3);
    }
}

// --- The strip. ---

TEST(BoneyardStrip, SquareHasRaisedEdgesOfTheDepth) {
    for (int depth : {1, 2}) {
        SCOPED_TRACE(depth);
        Board b;
        LayOutStrip(b.s);
        b.s.DominoDepth = static_cast<int16_t>(depth);
        b.s.FaceColor = 14;
        DrawStripSquare(b.game, 850);
        // 850..1030 twips are pixels 57..69; 92..272 twips are rows 6..18.
        const auto& st = b.host.strip;
        // For depth 2, out is 1, so the raised edge starts one pixel outside the square's box. For
        // depth 1 it is 0 and the edge lies on the box.
        const int out = depth / 2;
        for (int i = 0; i < depth; ++i) {
            // At depth 2, the light top is rows 5 and 6 and the dark bottom is rows 18 and 17. The
            // left is columns 56 and 57, and the right is columns 69 and 68.
            EXPECT_EQ(st.Pixel(62, 6 - out + i), P(15)) << "top";
            EXPECT_EQ(st.Pixel(57 - out + i, 12), P(15)) << "left";
            EXPECT_EQ(st.Pixel(62, 18 - i), P(0)) << "bottom";
            EXPECT_EQ(st.Pixel(69 - i, 12), P(0)) << "right";
        }
        EXPECT_EQ(st.Pixel(62, 12), P(14));
        // Just beyond every edge the strip must still show its background: row 4 or 5 above,
        // column 70 to the right and row 19 below.
        EXPECT_EQ(st.Pixel(62, 5 - out), StripBackground);
        EXPECT_EQ(st.Pixel(70, 12), StripBackground);
        EXPECT_EQ(st.Pixel(62, 19), StripBackground);
        EXPECT_EQ(st.DrawWidth(), depth) << "the pen stays at the depth";
    }
}

TEST(BoneyardStrip, RowShowsEachUntakenSlotInItsOwnPlaceAt230Twips) {
    Board b;
    LayOutStrip(b.s);
    b.s.BoneyardCount = 14;
    for (int i = 1; i <= 28; ++i)
        b.s.Boneyard[1][i] = 2; // slots past the count are never squares
    DrawBoneyardStrip(b.game);
    b.s.Boneyard[1][3] = EmptyHalf; // drawn since: its square goes, the row keeps its gaps
    b.s.Boneyard[1][10] = EmptyHalf;
    // The second drawing must take the squares of slots 3 and 10 away while the other squares keep
    // their places.
    DrawBoneyardStrip(b.game);

    const auto starts = SquareStarts(b.host.strip, 12, 0, 639, P(7));
    std::vector<int> slots;
    for (int i = 1; i <= 14; ++i)
        if (i != 3 && i != 10)
            slots.push_back(i);
    ASSERT_EQ(starts.size(), slots.size());
    for (size_t j = 0; j < slots.size(); ++j) {
        const double twips = 850 + 230 * (slots[j] - 1);
        // Slot n starts 230 twips after slot n - 1, from 850 twips. For example, slot 5 starts at
        // 850 + 920 = 1770 twips, which is pixel 118. The 7.5-twip tolerance allows half a pixel
        // of rounding.
        EXPECT_LE(std::abs(starts[j] * 15 - twips), 7.5) << "slot " << slots[j];
    }
}

// --- The computer's row. ---

void GiveComputer(GameState& s, std::initializer_list<std::pair<int, int>> dominoes) {
    // The count restarts at zero, and the pairs go into slots 1, 2 and so on, in the order given.
    s.ComputerCount = 0;
    for (const auto& [a, c] : dominoes) {
        ++s.ComputerCount;
        s.ComputerDominos[1][s.ComputerCount] = static_cast<int16_t>(a);
        s.ComputerDominos[2][s.ComputerCount] = static_cast<int16_t>(c);
    }
}

TEST(ComputerHand, CompactsTheHandAndShowsItFaceDownInItsRow) {
    Board b;
    LayOutStrip(b.s);
    b.s.GameStatus = StatusPlayerTurn;
    GiveComputer(b.s, {{1, 2}, {3, 4}, {5, 6}, {0, 6}});
    ShowComputerHand(b.game);
    b.host.strip.FilledBox(9000, 0, 9599, 344, P(4)); // anything at the strip's far end
    // Playing the second domino, 3-4, makes the next ShowComputerHand close the hand up.
    b.s.ComputerDominos[1][2] = b.s.ComputerDominos[2][2] = EmptyHalf; // played 3-4
    ShowComputerHand(b.game);

    EXPECT_EQ(b.s.ComputerCount, 3);
    // After compaction the hand is 1-2, 5-6 and 0-6, a total of 3 + 11 + 6 = 20 pips.
    EXPECT_EQ(b.s.ComputerDominos[1][2], 5);
    EXPECT_EQ(b.s.ComputerDominos[2][3], 6);
    EXPECT_EQ(b.s.ComputerDominos[1][4], 0);
    EXPECT_EQ(b.s.ComputerHandTotal, 20);

    const auto starts = SquareStarts(b.host.strip, 12, 300, 639, P(7));
    ASSERT_EQ(starts.size(), 3u);
    for (size_t i = 0; i < starts.size(); ++i)
        EXPECT_LE(std::abs(starts[i] * 15 - (5050 + 230.0 * i)), 7.5);
    // The row starts at pixel 336 (5050 / 15). Three squares are allowed 16 pixels each, so
    // everything from pixel 384 to the strip's end must be erased in rows 6 to 18.
    EXPECT_EQ(CountOther(b.host.strip, 5050 / 15 + 3 * 16, 6, 639, 18, StripBackground), 0)
        << "the rest of the row, to the strip's end, is erased";
    EXPECT_EQ(b.host.strip.Pixel(600, 2), P(4)) << "above the row nothing is touched";
    // The fill colour is left at palette 7, the colour the face-down squares are filled with.
    EXPECT_EQ(b.host.strip.FillColor(), P(7));
}

TEST(ComputerHand, CaptionAndPanelThree) {
    struct Case {
        const char* name;
        int16_t status;
        int16_t gameScore;
        std::vector<std::pair<int, int>> hand;
        const char* caption;
        const char* panel3;
    };
    // The caption takes the total unless the status is drawing, or the total is zero from a lone
    // 0-0, in which case the old text stays. An empty hand blanks it. Panel 3 shows the total when
    // there is no target score and the hand is not empty, and that includes the drawing status.
    const Case cases[] = {
        {"player's turn", StatusPlayerTurn, 0, {{6, 6}, {0, 1}}, "13", "Computer's Score=13"},
        {"while drawing: no caption yet", StatusDrawing, 0, {{6, 6}}, "old", "Computer's Score=12"},
        {"target score: panel 3 is the points'", StatusPlayerTurn, 200, {{6, 6}}, "12", "old"},
        {"0-0 alone keeps the old number",
         StatusPlayerTurn,
         0,
         {{0, 0}},
         "old",
         "Computer's Score=0"},
        {"empty hand", StatusPlayerTurn, 0, {}, "", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b;
        LayOutStrip(b.s);
        b.s.GameStatus = c.status;
        b.s.GameScore = c.gameScore;
        b.s.ComputerCount = 0;
        for (const auto& [x, y] : c.hand) {
            ++b.s.ComputerCount;
            b.s.ComputerDominos[1][b.s.ComputerCount] = static_cast<int16_t>(x);
            b.s.ComputerDominos[2][b.s.ComputerCount] = static_cast<int16_t>(y);
        }
        b.host.captions[HandPanel::LBLComputerScore] = "old";
        b.host.status[3] = "old";
        ShowComputerHand(b.game);
        EXPECT_EQ(b.host.Caption(HandPanel::LBLComputerScore), c.caption);
        EXPECT_EQ(b.host.Status(3), c.panel3);
    }
}

TEST(ComputerHand, DrawFromTheGridPaintsCellsOutAndFillsTheRow) {
    Board b;
    LayOutStrip(b.s);
    NewRound(b.game);
    b.s.GameStatus = StatusDrawing;
    // In the drawing status the computer takes seven dominoes from the freshly dealt grid.
    ComputerDrawsHand(b.game);
    ASSERT_EQ(b.s.ComputerCount, 7);
    int shown = 0;
    for (int k = 1; k <= 28; ++k) {
        const int x = b.s.GridLeft + 37 * ((k - 1) % 7);
        const int y = 10 + 67 * ((k - 1) / 7);
        const bool taken = IsEmptyHalf(b.s.Boneyard[1][k]);
        // The box starts two pixels before each cell, so the check covers raised edges on its top
        // and left as well. A cell is clear exactly when its slot is taken.
        EXPECT_EQ(CountOther(b.host.field, x - 2, y - 2, x + 30, y + 60, P(9)) == 0, taken) << k;
        shown += taken ? 0 : 1;
    }
    // 28 cells less the computer's 7 leaves 21 faces on the field.
    EXPECT_EQ(shown, 21);
    EXPECT_EQ(SquareStarts(b.host.strip, 12, 5050 / 15, 639, P(7)).size(), 7u);
}

// --- The full redraw. ---

// A board in the middle of a round: line, hand, strip and the computer's row.
void SetUpRound(Board& b) {
    GameState& s = b.s;
    LayOutStrip(s);
    s.PlayerName = "Ann";
    s.GameStatus = StatusPlayerTurn;
    // Fourteen slots are counted and slot 4 is taken. Slots past 14 still hold values, so views
    // that read past the count would show them.
    s.BoneyardCount = 14;
    for (int i = 1; i <= 28; ++i) {
        s.Boneyard[1][i] = static_cast<int16_t>(i % 7);
        s.Boneyard[2][i] = 3;
    }
    s.Boneyard[1][4] = EmptyHalf;
    test::SetLine(s, 2, 5, {{2, 6}}, {{5, 5}});
    // Eight dominoes make the hand surface the wide 276-pixel one.
    GiveHand(s, 8);
    GiveComputer(s, {{1, 1}, {4, 6}, {2, 3}});
}

TEST(RedrawGame, BeforeTheSetDominoShowsThePickGridAndNoBoneyardRow) {
    Board b;
    SetUpRound(b);
    b.s.GameStatus = StatusPick;
    // In the pick status RedrawGame shows the grid instead of the line. The strip left of the
    // computer's row stays background even with all 28 slots counted.
    b.s.BoneyardCount = 28;
    RedrawGame(b.game);
    EXPECT_EQ(b.s.GridLeft, 190);
    EXPECT_EQ(b.host.field.Pixel(190, 10), P(15)) << "the first grid cell";
    EXPECT_EQ(CountOther(b.host.strip, 0, 0, 5050 / 15 - 1, 22, StripBackground), 0);
    EXPECT_EQ(b.host.Status(1), "Ann, Click the Left Mouse on a Domino in the Playfield.");
}

TEST(RedrawGame, AfterTheSetDominoShowsBoneyardSlotsOneToFourteenOnly) {
    Board b;
    SetUpRound(b);
    RedrawGame(b.game);
    const auto starts = SquareStarts(b.host.strip, 12, 0, 5050 / 15 - 1, P(7));
    // Fourteen slots less the taken slot 4 leaves 13 squares.
    EXPECT_EQ(starts.size(), 13u) << "14 slots, one taken; slot 15 is not shown";
    EXPECT_EQ(SquareStarts(b.host.strip, 12, 5050 / 15, 639, P(7)).size(), 3u)
        << "the computer's row";
    EXPECT_EQ(b.host.field.Pixel(299, 385), P(15)) << "the set domino on the line";
    EXPECT_EQ(b.host.field.Pixel(190, 10), P(9)) << "no pick grid";
    EXPECT_EQ(b.host.hand.WidthPx(), 276);
}

TEST(RedrawGame, ShowsTheNewColours) {
    Board b;
    SetUpRound(b);
    RedrawGame(b.game);
    b.s.PlayfieldColor = 2;
    b.s.FaceColor = 14;
    // The second redraw must repaint every surface in the new playfield and face colours, not only
    // the parts that changed.
    RedrawGame(b.game);
    EXPECT_EQ(b.host.field.Pixel(5, 5), P(2));
    EXPECT_EQ(b.host.field.Pixel(310, 390), P(14)) << "the set domino's face";
    EXPECT_EQ(b.host.hand.Pixel(10, 10), P(14));
    EXPECT_EQ(b.host.strip.Pixel(62, 12), P(14)) << "the first Boneyard square";
    // Each surface is left with the outline colour as its fore colour.
    for (RasterSurface* s : {&b.host.field, &b.host.hand, &b.host.strip})
        EXPECT_EQ(s->ForeColor(), P(b.s.OutlineColor));
}

TEST(RedrawGame, OutlineColourAloneChangesNoPixel) {
    for (int16_t status : {StatusPick, StatusPlayerTurn}) {
        SCOPED_TRACE(status);
        Board black, red;
        for (Board* b : {&black, &red}) {
            SetUpRound(*b);
            b->s.GameStatus = status;
            // Depth 2 draws the widest raised edges, so any stroke painted in the outline colour
            // would show in the pixel comparison.
            b->s.DominoDepth = 2;
        }
        red.s.OutlineColor = 12;
        RedrawGame(black.game);
        RedrawGame(red.game);
        // The two boards differ only in OutlineColor, so identical pixels on all three surfaces
        // show that outlines are not drawn in it. Only the fore colour records it.
        EXPECT_TRUE(SamePixels(black.host.field, red.host.field));
        EXPECT_TRUE(SamePixels(black.host.hand, red.host.hand));
        EXPECT_TRUE(SamePixels(black.host.strip, red.host.strip));
        EXPECT_EQ(red.host.field.ForeColor(), P(12));
    }
}

TEST(ClearSurfaces, EmptiesTheThreeGameSurfacesToTheirBackgrounds) {
    Board b;
    SetUpRound(b);
    RedrawGame(b.game);
    ClearSurfaces(b.game);
    EXPECT_EQ(CountOther(b.host.field, 0, 0, 639, 416, P(9)), 0);
    // The hand is cleared out to pixel 275, because SetUpRound's eight dominoes widened it.
    EXPECT_EQ(CountOther(b.host.hand, 0, 0, 275, 69, StripBackground), 0);
    EXPECT_EQ(CountOther(b.host.strip, 0, 0, 639, 22, StripBackground), 0);
}

TEST(ColorPreview, ShowsTheThreeFourCentredOnThePlayFieldColour) {
    Board b;
    b.s.SpotColor = 12;
    b.s.PlayfieldColor = 3;
    // A 60 x 84 sample centres a 30 x 60 domino at corner ((60 - 30) / 2, (84 - 60) / 2), which is
    // (15, 12).
    b.host.sample.Resize(60, 84);
    DrawColorPreview(b.game);
    const auto& p = b.host.sample;
    EXPECT_EQ(p.Pixel(0, 0), P(3));
    EXPECT_EQ(p.Pixel(15, 12), P(15)) << "corner at ((60 - 30) / 2, (84 - 60) / 2)";
    EXPECT_EQ(p.Pixel(45, 72), P(0));
    // The upper half carries three pips and the lower half four, so the previewed domino is 3-4 in
    // the spot colour.
    EXPECT_EQ(FindBlobs(p, 16, 13, 29, 29, P(12)).size(), 3u);
    EXPECT_EQ(FindBlobs(p, 16, 43, 29, 29, P(12)).size(), 4u);
    EXPECT_EQ(b.s.DrawTarget, SurfaceId::None);
}

// --- Surfaces no one sees. ---

// Entries 2..last of a branch, each matching the open end before it; the
// entries named in doubles are doubles, the others step the value on by one.
template <typename Count>
void GrowBranch(BranchArray& branch, Count& count, int last, std::initializer_list<int> doubles) {
    while (count < last) {
        // The open end is read from row 3 of the branch at the current count, so the branch needs
        // at least its first entry before the call.
        const int open = branch[3][count];
        const bool isDouble = std::find(doubles.begin(), doubles.end(), count + 1) != doubles.end();
        // The loop ends only because AppendToBranch advances count. For example, with an open end
        // of 3, the next entry is 3-3 if its position is listed and 3-4 otherwise, and 6 steps on
        // to 0.
        AppendToBranch(branch, count, open, isDouble ? open : (open + 1) % 7);
    }
}

// A painter on a surface that draws nothing skips its strokes but leaves the
// state as drawing leaves it: the places, the pass, the grid and the hand.
TEST(UnseenSurfaces, LeaveTheStateAsDrawingDoes) {
    struct Case {
        const char* name;
        std::function<void(GameState&)> setUp;
        void (*paint)(Game&);
    };
    const Case cases[] = {
        {"pick grid, the last cell and others taken",
         [](GameState& s) {
             for (int k : {3, 9, 27, 28})
                 s.Boneyard[1][k] = s.Boneyard[2][k] = EmptyHalf;
         },
         ShowPickGrid},
        {"pick grid, every cell taken",
         [](GameState& s) {
             for (int k = 1; k <= Slots; ++k)
                 s.Boneyard[1][k] = s.Boneyard[2][k] = EmptyHalf;
         },
         ShowPickGrid},
        {"hand with played slots and a stale slot past its count",
         [](GameState& s) {
             s.GameStatus = StatusPlayerTurn;
             // The (7, 7) pairs stand for played slots here. Slot 9 holds a stale domino past the
             // count of six.
             test::SetPlayerHand(s, {{1, 2}, {7, 7}, {6, 6}, {0, 4}, {3, 5}, {7, 7}});
             s.PlayerDominos[1][9] = s.PlayerDominos[2][9] = 3;
         },
         DrawPlayerHand},
        {"empty hand", [](GameState& s) { s.GameStatus = StatusPlayerTurn; }, DrawPlayerHand},
        {"a bone taken from the pick grid",
         [](GameState& s) {
             s.GameStatus = StatusDrawing;
             s.DrawTarget = SurfaceId::PicPlayField;
             s.DrawX = 100;
             s.DrawY = 40;
         },
         DrawUprightFace},
        {"the pips of a pick shown face up",
         [](GameState& s) {
             s.GameStatus = StatusPick;
             test::SetPlayerHand(s, {{3, 5}});
             s.DrawTarget = SurfaceId::PicPlayField;
             s.DrawX = 100;
             s.DrawY = 40;
         },
         DrawUprightPips},
        {"a click that selects a domino of the hand",
         [](GameState& s) {
             s.GameStatus = StatusPlayerTurn;
             test::SetPlayerHand(s, {{1, 2}, {6, 6}, {0, 4}});
             // 2 + 34 * 1 + 15 = 51 is the middle of the second domino's face, at row 30.
             s.HandMouseX = 2 + 34 * (2 - 1) + 15; // slot 2
             s.HandMouseY = 30;
         },
         PlayerHandClick},
        {"the whole game, both branches round their turns",
         [](GameState& s) {
             s.GameStatus = StatusPlayerTurn;
             SetStripGeometry(s, StripLabels{});
             test::SetBoneyard(s, {{2, {1, 1}}, {14, {2, 6}}});
             test::SetComputerHand(s, {{0, 0}, {4, 5}});
             test::SetPlayerHand(s, {{1, 3}, {2, 2}, {5, 6}});
             test::SetLine(s, 3, 3);
             // The branches reach 14 and 21 entries, with doubles at the listed positions, so both
             // lines turn their corners.
             GrowBranch(s.DominoLeft, s.DominoLeftCount, 14, {6, 12});
             GrowBranch(s.DominoRight, s.DominoRightCount, 21, {11, 19});
         },
         RedrawGame},
        {"a lying set domino and a short line",
         [](GameState& s) {
             s.GameStatus = StatusPlayerTurn;
             SetStripGeometry(s, StripLabels{});
             test::SetLine(s, 2, 6);
             GrowBranch(s.DominoLeft, s.DominoLeftCount, 3, {2});
             GrowBranch(s.DominoRight, s.DominoRightCount, 2, {});
         },
         RedrawGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs the same painter on three states: one drawn on raster surfaces, one on
        // surfaces that draw nothing, and one on a host that keeps no drawing.
        Board seen;             // raster surfaces
        FakeHost unseenHost;    // surfaces that draw nothing, of the same sizes
        NullHost unwatchedHost; // a host no one watches: the painters keep only the state
        ClockRandom random{1};
        Game unseen{unseenHost, random};
        Game unwatched{unwatchedHost, random};
        for (GameState* s : {&seen.s, &unseen.state, &unwatched.state}) {
            // Starting DrawX and DrawY at -1 in all three states makes any difference in what a
            // painter leaves there show up.
            s->DrawX = -1;
            s->DrawY = -1;
            c.setUp(*s);
        }
        c.paint(seen.game);
        c.paint(unseen);
        c.paint(unwatched);
        const GameState& a = seen.s;
        for (const GameState* other : {&unseen.state, &unwatched.state}) {
            const GameState& b = *other;
            SCOPED_TRACE(other == &unseen.state ? "unseen surfaces" : "unwatched host");
            EXPECT_EQ(a.DrawX, b.DrawX);
            EXPECT_EQ(a.DrawY, b.DrawY);
            EXPECT_EQ(a.PipPass, b.PipPass);
            EXPECT_EQ(a.DrawTarget, b.DrawTarget);
            EXPECT_EQ(a.SelectedBone, b.SelectedBone);
            EXPECT_EQ(a.GridLeft, b.GridLeft);
            EXPECT_EQ(a.PlayerCount, b.PlayerCount);
            EXPECT_EQ(a.PlayerHandTotal, b.PlayerHandTotal);
            EXPECT_EQ(a.ComputerCount, b.ComputerCount);
            EXPECT_EQ(a.ComputerHandTotal, b.ComputerHandTotal);
            // The whole hand arrays are compared, so slots past the count, cleared by compaction,
            // must match too.
            EXPECT_EQ(std::memcmp(a.PlayerDominos, b.PlayerDominos, sizeof a.PlayerDominos), 0);
            EXPECT_EQ(std::memcmp(a.ComputerDominos, b.ComputerDominos, sizeof a.ComputerDominos),
                      0);
            for (const auto& [x, y] :
                 {std::pair{a.LeftEndBox, b.LeftEndBox}, std::pair{a.RightEndBox, b.RightEndBox}}) {
                EXPECT_EQ(x.Left, y.Left);
                EXPECT_EQ(x.Top, y.Top);
                EXPECT_EQ(x.Right, y.Right);
                EXPECT_EQ(x.Bottom, y.Bottom);
            }
            EXPECT_EQ(a.LeftAttachX, b.LeftAttachX);
            EXPECT_EQ(a.LeftAttachY, b.LeftAttachY);
            EXPECT_EQ(a.RightAttachX, b.RightAttachX);
            EXPECT_EQ(a.RightAttachY, b.RightAttachY);
        }
    }
}

// Compacting a hand keeps the order, drops the played slots and clears every
// slot past the new count, whatever was left there.
TEST(CompactHand, DropsPlayedSlotsAndClearsEverythingPastTheCount) {
    HandArray hand = {};
    // Index 0 is unused. Slots 2 and 5 are played (7,7), and the others are 1-2, 6-6, 0-4 and 2-2.
    const int16_t first[] = {0, 1, 7, 6, 0, 7, 2};
    const int16_t second[] = {0, 2, 7, 6, 4, 7, 2};
    for (int i = 1; i <= 6; ++i) {
        hand[1][i] = first[i];
        hand[2][i] = second[i];
    }
    hand[1][12] = hand[2][12] = 5; // stale, past the count
    hand[0][3] = 9;                // the unused row
    // The total counts only what is kept: not the played (7,7) slots nor the
    // stale slot past the count.
    const CompactedHand compacted = CompactHandWithTotal(hand, 6);
    ASSERT_EQ(compacted.count, 4);
    // The kept dominoes sum to 3 + 12 + 4 + 4 = 23.
    EXPECT_EQ(compacted.total, 3 + 12 + 4 + 4);
    const int16_t keptFirst[] = {0, 1, 6, 0, 2};
    const int16_t keptSecond[] = {0, 2, 6, 4, 2};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(hand[1][i], keptFirst[i]) << i;
        EXPECT_EQ(hand[2][i], keptSecond[i]) << i;
    }
    for (int i = 5; i <= Slots; ++i)
        EXPECT_TRUE(hand[1][i] == 0 && hand[2][i] == 0) << i;
    // Compaction also zeroes row 0, as hand[0][3], set to 9 above, shows.
    for (int i = 0; i <= Slots; ++i)
        EXPECT_EQ(hand[0][i], 0) << i;
    EXPECT_EQ(HandTotal(hand, 4), 3 + 12 + 4 + 4);
}

// The Boneyard queries look only at slots 1..BoneyardCount, and agree with
// each other whichever slots are taken.
TEST(BoneyardQueries, CountFindAndLastUntakenAgree) {
    struct Case {
        // Untaken slots hold 3 in both halves, and every other slot holds 7, the taken mark these
        // tests use.
        std::vector<int> untaken; // the untaken slots; every other is (7,7)
        int count;                // BoneyardCount
        int last;                 // the last untaken slot within the count
    };
    const Case cases[] = {
        {{}, 14, 0},
        {{1}, 14, 1},
        {{14}, 14, 14},
        {{3, 9}, 14, 9},
        {{2, 5, 20}, 14, 5}, // slot 20 lies past the count
        {{1, 2, 3, 28}, 28, 28},
    };
    for (const Case& c : cases) {
        GameState s;
        s.BoneyardCount = static_cast<int16_t>(c.count);
        for (int k = 1; k <= Slots; ++k)
            s.Boneyard[1][k] = s.Boneyard[2][k] = 7;
        for (int k : c.untaken)
            s.Boneyard[1][k] = s.Boneyard[2][k] = 3;
        // Only untaken slots within BoneyardCount count. For {2, 5, 20} with a count of 14, that
        // is 2, and the last untaken slot is 5.
        const int within = static_cast<int>(
            std::count_if(c.untaken.begin(), c.untaken.end(), [&](int k) { return k <= c.count; }));
        EXPECT_EQ(UntakenBoneyardSlots(s), within) << c.last;
        EXPECT_EQ(LastUntakenBoneyardSlot(s), c.last) << c.last;
        EXPECT_EQ(BoneyardHasDomino(s), within >= 1) << c.last;
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(BoneyardHasDominoes(s, n), within >= n) << c.last << " n=" << n;
    }
}

// The mask of untaken slots tests every slot as IsEmptyHalf does, whatever
// the value: slots at the ends of the loads, values either side of the
// boundary and values a damaged state might hold.
TEST(BoneyardQueries, MaskTellsEachSlotAsIsEmptyHalfDoes) {
    // The values include the ends of the int16_t range, both sides of 7, and a plain face value.
    const int16_t values[] = {0, 6, 7, 8, -1, 32767, -32768, 3};
    // Each shift rotates the eight values by one slot, so over the eight shifts every value lands
    // at every position modulo 8.
    for (int shift = 0; shift < 8; ++shift) {
        GameState s;
        s.Boneyard[1][0] = 7; // slot 0 is never looked at
        for (int k = 1; k <= Slots; ++k)
            s.Boneyard[1][k] = values[(k + shift) % 8];
        uint32_t expected = 0;
        for (int k = 1; k <= Slots; ++k)
            if (!IsEmptyHalf(s.Boneyard[1][k]))
                expected |= 1u << (k - 1);
        EXPECT_EQ(UntakenBoneyardMask(s), expected) << shift;
        // The counts sit on each multiple of 8 and one past it, and also at 20, 21, 24, 25 and 28.
        // The queries must stop exactly at BoneyardCount.
        for (int last : {0, 1, 8, 9, 16, 17, 20, 21, 24, 25, 28}) {
            s.BoneyardCount = static_cast<int16_t>(last);
            int untaken = 0, lastUntaken = 0;
            for (int k = 1; k <= last; ++k)
                if (!IsEmptyHalf(s.Boneyard[1][k])) {
                    ++untaken;
                    lastUntaken = k;
                }
            EXPECT_EQ(UntakenBoneyardSlots(s), untaken) << shift << " " << last;
            EXPECT_EQ(LastUntakenBoneyardSlot(s), lastUntaken) << shift << " " << last;
        }
    }
}

} // namespace
} // namespace bw
