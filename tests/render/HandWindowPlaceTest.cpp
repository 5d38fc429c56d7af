// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/HandWindowPlace.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Geometry.h"
#include "render/LineLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace bw {
namespace {

constexpr double Px = TwipsPerPixel;

// The hand window's outer width for a hand of n (1..10): the surface, the
// two panel columns and the allowance beside it.
double HandWindowWidthTwips(int n) {
    const double surfacePx = n <= 7 ? 242 : 34 * n + 4;
    return surfacePx * Px + 405 + 375 + 300;
}

bool Meets(const RectTwips& w, const EndBox& b) {
    return w.Left / Px < b.Right && b.Left < (w.Left + w.Width) / Px && w.Top / Px < b.Bottom &&
           b.Top < (w.Top + w.Height) / Px;
}

// A line as a deal can leave it: the set domino, `left` and `right` entries
// on the branches (set domino included), doubles never two in a row and
// seven at most. Only which entries are doubles decides the places.
void MakeLine(GameState& s, int left, int right, std::mt19937& random) {
    int doubles = 0;
    const auto pick = [&](bool afterDouble) {
        const bool isDouble = !afterDouble && doubles < 7 && random() % 4 == 0;
        doubles += isDouble ? 1 : 0;
        return isDouble;
    };
    const bool setDouble = pick(false);
    s.DominoLeft[1][1] = s.DominoRight[1][1] = 1;
    s.DominoLeft[2][1] = s.DominoRight[3][1] = 1;
    s.DominoLeft[3][1] = s.DominoRight[2][1] = static_cast<int16_t>(setDouble ? 1 : 2);
    for (auto [entries, count] : {std::pair{&s.DominoLeft, left}, {&s.DominoRight, right}}) {
        bool afterDouble = setDouble;
        for (int n = 2; n <= count; ++n) {
            afterDouble = pick(afterDouble);
            (*entries)[1][n] = static_cast<int16_t>(n);
            (*entries)[2][n] = 3;
            (*entries)[3][n] = static_cast<int16_t>(afterDouble ? 3 : 4);
        }
    }
    s.DominoLeftCount = static_cast<int16_t>(left);
    s.DominoRightCount = static_cast<int16_t>(right);
}

// The places LinePlaces gives are the places the layout draws at: laid one
// entry at a time, each branch's end box is the last place of that branch.
TEST(HandWindowPlace, LinePlacesAreWhereTheLayoutLays) {
    std::mt19937 random(33);
    for (int trial = 0; trial < 200; ++trial) {
        FakeHost host;
        ScriptedRandom scripted;
        Game game{host, scripted};
        GameState& s = game.state;
        const int left = 1 + static_cast<int>(random() % 24);
        const int right = 1 + static_cast<int>(random() % (28 - left));
        MakeLine(s, left, right, random);
        std::vector<EndBox> laid;
        const int16_t leftCount = s.DominoLeftCount, rightCount = s.DominoRightCount;
        s.DominoLeftCount = s.DominoRightCount = 1;
        PlaceOnLine(game);
        laid.push_back(s.LeftEndBox);
        for (s.DominoLeftCount = 2; s.DominoLeftCount <= std::min<int>(leftCount, 24);
             ++s.DominoLeftCount) {
            const EndBox before = s.LeftEndBox;
            LayLeftBranch(game);
            if (!(before.Left == s.LeftEndBox.Left && before.Top == s.LeftEndBox.Top))
                laid.push_back(s.LeftEndBox);
        }
        for (s.DominoRightCount = 2; s.DominoRightCount <= std::min<int>(rightCount, 24);
             ++s.DominoRightCount) {
            const EndBox before = s.RightEndBox;
            LayRightBranch(game);
            if (!(before.Left == s.RightEndBox.Left && before.Top == s.RightEndBox.Top))
                laid.push_back(s.RightEndBox);
        }
        s.DominoLeftCount = leftCount;
        s.DominoRightCount = rightCount;
        const std::vector<EndBox> places = LinePlaces(s);
        ASSERT_EQ(places.size(), laid.size()) << left << " + " << right;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].Left, laid[i].Left) << i;
            EXPECT_EQ(places[i].Top, laid[i].Top) << i;
            EXPECT_EQ(places[i].Right, laid[i].Right) << i;
            EXPECT_EQ(places[i].Bottom, laid[i].Bottom) << i;
        }
    }
}

// For every hand of 1 to 10 on the screens the game meets (in the layout's
// pixels at the zoom it takes there), over lines a deal can leave beside
// such a hand, the hand window never covers an open end; where the screen
// has room beside the line (from 1024 px across) it covers no domino at all.
TEST(HandWindowPlace, WindowStandsClearOfTheLine) {
    struct Screen {
        int width, height, zoom;
        // Whether every line leaves the window a place clear of both ends,
        // and one clear of the whole line. A layout 640 px across leaves
        // neither where the line has come round the ring; one 853 or 960 px
        // across (2560 x 1440 zoomed three times, 1920 x 1080 twice) no
        // place beside a long line for a wide hand, but the ends stay clear.
        bool endsClear, wholeLineClear;
    };
    const Screen screens[] = {
        {640, 480, 1, false, false},  {1280, 1024, 2, false, false}, {800, 600, 1, true, false},
        {2560, 1440, 3, true, false}, {1920, 1080, 2, true, false},  {1916, 1051, 2, true, false},
        {3840, 2160, 4, true, false}, {1024, 768, 1, true, true},    {1366, 768, 1, true, true},
        {2560, 1440, 2, true, true},
    };
    std::mt19937 random(1);
    for (const Screen& screen : screens) {
        const double width = screen.width / screen.zoom * Px;
        const double height = screen.height / screen.zoom * Px;
        for (int hand = 1; hand <= 10; ++hand) {
            int endsCovered = 0, lineCovered = 0;
            for (int trial = 0; trial < 300; ++trial) {
                GameState s;
                // The rest of the 28 is the line, the computer's hand and
                // the boneyard.
                const int line = 1 + static_cast<int>(random() % (28 - hand));
                const int left = 1 + static_cast<int>(random() % line);
                MakeLine(s, left, line - left + 1, random);
                const std::vector<EndBox> places = LinePlaces(s);
                const EndBox& leftEnd =
                    places[std::min<size_t>(static_cast<size_t>(s.DominoLeftCount), 24) - 1];
                const EndBox& rightEnd = s.DominoRightCount > 1 ? places.back() : places.front();
                const RectTwips window =
                    HandWindowPlaceOffLine(width, height, {0, 0, HandWindowWidthTwips(hand), 2595},
                                           places, leftEnd, rightEnd);
                // Always on the field, above the strip and the status bar.
                EXPECT_GE(window.Left, 0);
                EXPECT_LE(window.Left + window.Width, width);
                EXPECT_GE(window.Top, 0);
                EXPECT_LE(window.Top + window.Height, height - FieldBottomBandPx * Px);
                endsCovered += Meets(window, leftEnd) || Meets(window, rightEnd) ? 1 : 0;
                lineCovered += std::any_of(places.begin(), places.end(),
                                           [&](const EndBox& box) { return Meets(window, box); })
                                   ? 1
                                   : 0;
            }
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " zoom "
                                            << screen.zoom << ", a hand of " << hand);
            if (screen.endsClear) {
                EXPECT_EQ(endsCovered, 0);
            }
            if (screen.wholeLineClear) {
                EXPECT_EQ(lineCovered, 0);
            }
        }
    }
}

} // namespace
} // namespace bw
