// SPDX-License-Identifier: GPL-3.0-or-later
#include "NullHost.h"
#include "board/HandWindowLayout.h"
#include "render/LineLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace bw {
namespace {

constexpr double TwipsPerPx = 15;

// A domino's place on the field, pixels: left, top, right, bottom.
using Place = std::tuple<double, double, double, double>;

// Every place a branch can reach, from entry 2 to entry 24: the layout
// depends only on which entries are doubles, so walking every pattern of
// doubles (never two in a row: a double's open end is its own number, whose
// double is already laid) covers every deal there can be.
class LineReach {
public:
    LineReach() {
        for (bool setIsDouble : {false, true}) {
            for (bool left : {true, false}) {
                NullHost host;
                ClockRandom random{1};
                Game game{host, random};
                GameState& s = game.state;
                s.DominoLeft[1][1] = s.DominoRight[1][1] = 1;
                s.DominoLeft[2][1] = s.DominoRight[3][1] = 1;
                s.DominoLeft[3][1] = s.DominoRight[2][1] =
                    static_cast<int16_t>(setIsDouble ? 1 : 2);
                s.DominoLeftCount = s.DominoRightCount = 1;
                PlaceOnLine(game);
                Add(s.LeftEndBox);
                Walk(game, left, 2, setIsDouble ? 1 : 0);
            }
        }
    }
    const std::set<Place>& places() const { return places_; }

private:
    void Add(const EndBox& b) { places_.insert({b.Left, b.Top, b.Right, double(b.Bottom)}); }

    void Walk(Game& game, bool left, int n, int doubles) {
        if (n > 24)
            return;
        GameState& s = game.state;
        const bool afterDouble = (left ? s.DominoLeft : s.DominoRight)[2][n - 1] ==
                                 (left ? s.DominoLeft : s.DominoRight)[3][n - 1];
        for (bool isDouble : {false, true}) {
            if (isDouble && (afterDouble || doubles == 7))
                continue;
            // Only the branch's own end moves; put it back for the sibling.
            const EndBox box = left ? s.LeftEndBox : s.RightEndBox;
            const double attachX = left ? s.LeftAttachX : s.RightAttachX;
            const int16_t attachY = left ? s.LeftAttachY : s.RightAttachY;
            auto& e = left ? s.DominoLeft : s.DominoRight;
            e[1][n] = static_cast<int16_t>(n);
            e[2][n] = 3;
            e[3][n] = static_cast<int16_t>(isDouble ? 3 : 4);
            if (left) {
                s.DominoLeftCount = static_cast<int16_t>(n);
                LayLeftBranch(game);
                Add(s.LeftEndBox);
            } else {
                s.DominoRightCount = static_cast<int16_t>(n);
                LayRightBranch(game);
                Add(s.RightEndBox);
            }
            Walk(game, left, n + 1, doubles + (isDouble ? 1 : 0));
            (left ? s.LeftEndBox : s.RightEndBox) = box;
            (left ? s.LeftAttachX : s.RightAttachX) = attachX;
            (left ? s.LeftAttachY : s.RightAttachY) = attachY;
        }
    }

    std::set<Place> places_;
};

const LineReach& Reach() {
    static const LineReach reach;
    return reach;
}

// The hand window as wide as a hand of 7 or fewer, 8, 9 and 10 dominoes
// makes it (outer widths): the surface 242, 276, 310 or 344 px, the two
// panel columns and 300 twips beside it.
constexpr double HandWidthsTwips[] = {242 * 15 + 1080, 276 * 15 + 1080, 310 * 15 + 1080,
                                      344 * 15 + 1080};
// The outer height with the toolbar, caption and menu bar included.
constexpr double HandHeightTwips = 2595;

bool Meets(const RectTwips& w, const Place& p) {
    const auto& [left, top, right, bottom] = p;
    const double wl = w.Left / TwipsPerPx, wt = w.Top / TwipsPerPx;
    const double wr = wl + w.Width / TwipsPerPx, wb = wt + w.Height / TwipsPerPx;
    return left < wr && wl <= right && top < wb && wt <= bottom;
}

TEST(HandWindowPlacement, LineNeverReachesPastItsBound) {
    double right = 0;
    for (const auto& p : Reach().places())
        right = std::max(right, std::get<2>(p));
    EXPECT_LE(right, LineReachRightPx);
    // The bound is the reach itself, not a guess with room to spare.
    EXPECT_GE(right, LineReachRightPx - 1);
}

// The most pixels of any one domino's width the window covers.
double CoveredPx(const RectTwips& window) {
    double most = 0;
    for (const Place& p : Reach().places())
        if (Meets(window, p))
            most = std::max(most, std::min(std::get<2>(p), (window.Left + window.Width) / 15) -
                                      std::max(std::get<0>(p), window.Left / 15));
    return most;
}

// At the playing place, however wide the hand makes the window afterwards
// (it grows to the right and is then kept on the screen), how much of the
// line it may cover: nothing where the screen has room right of the line,
// the outline of a double at the right edge of 960 x 540, a whole domino
// (of a branch come down into the ring) at the designed place. The screens
// at the zoom the game takes on them: the layout is the screen divided by it.
TEST(HandWindowPlacement, WindowLeavesTheLineInSight) {
    struct Screen {
        int width, height, zoom;
        // The most pixels of a domino covered by a hand of 7 or fewer, 8, 9
        // and 10 dominoes.
        double coveredPx[4];
    };
    const Screen screens[] = {
        {1024, 768, 1, {0, 0, 6, 40}},     {1152, 864, 1, {0, 0, 0, 0}},
        {1280, 720, 1, {0, 0, 0, 0}},      {1366, 768, 1, {0, 0, 0, 0}},
        {1600, 1200, 1, {0, 0, 0, 0}},     {1920, 1080, 2, {2, 36, 60, 60}},
        {3840, 2160, 4, {2, 36, 60, 60}},  {1920, 1080, 1, {0, 0, 0, 0}},
        {2560, 1440, 3, {60, 60, 60, 60}}, {640, 480, 1, {60, 60, 60, 60}},
    };
    for (const Screen& screen : screens) {
        const double width = screen.width / screen.zoom * TwipsPerPx;
        const double height = screen.height / screen.zoom * TwipsPerPx;
        for (int i = 0; i < 4; ++i) {
            RectTwips window{0, 0, HandWidthsTwips[0], HandHeightTwips};
            window = HandWindowPlayingPlace(width, height, window);
            EXPECT_EQ(window.Top, 150 * TwipsPerPx);
            // Widened in place, then pulled back onto the screen.
            window.Width = HandWidthsTwips[i];
            window.Left = std::min(window.Left, width - window.Width);
            EXPECT_EQ(CoveredPx(window), screen.coveredPx[i])
                << screen.width << "x" << screen.height << " at zoom " << screen.zoom
                << ", hand width " << HandWidthsTwips[i] / TwipsPerPx << " px, window at "
                << window.Left / TwipsPerPx;
        }
    }
}

// Where there is no room right of the 640 px area, the window is centred on
// it, as the game was laid out: on a 640 px screen that is the middle of the
// screen. 2560 x 1440 is zoomed three times to 853 x 480, one of them.
TEST(HandWindowPlacement, NarrowScreensKeepTheDesignedPlace) {
    for (const auto& [screenPx, heightPx] :
         {std::pair{640.0, 480.0}, std::pair{800.0, 600.0}, std::pair{853.0, 480.0}}) {
        for (double width : HandWidthsTwips) {
            const RectTwips window = HandWindowPlayingPlace(
                screenPx * TwipsPerPx, heightPx * TwipsPerPx, RectTwips{2250, 4065, width, 2595});
            EXPECT_EQ(window.Left, (640 * TwipsPerPx - width) / 2) << screenPx;
            EXPECT_EQ(window.Top, 150 * TwipsPerPx);
            EXPECT_EQ(window.Width, width);
            EXPECT_EQ(window.Height, 2595);
        }
    }
}

} // namespace
} // namespace bw
