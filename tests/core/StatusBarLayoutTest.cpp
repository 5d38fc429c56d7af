// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StatusBarLayout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace bw {
namespace {

// The prompt's fixed 8334 twips are 556 pixels at 15 twips to the pixel.
constexpr int Prompt = 556;

TEST(StatusBarLayout, EveryPanelStaysOnTheBar) {
    struct Case {
        const char* name;
        int bar, player, computer, clock;
        std::array<int, 4> widths;
    } cases[] = {
        // Room for all: each as wanted, the clock to the end of the bar.
        {"a wide screen", 1280, 110, 125, 62, {Prompt, 110, 125, 489}},
        {"640 with empty scores", 640, 8, 8, 62, {Prompt, 8, 8, 68}},
        // 84 pixels beside the prompt are too few: the prompt narrows so
        // that the scores and the clock stay whole (a 640 x 480 window, or
        // 1280 x 1024 zoomed twice).
        {"640 with one score", 640, 110, 8, 62, {460, 110, 8, 62}},
        {"640 with both scores", 640, 110, 125, 62, {343, 110, 125, 62}},
        {"800 with both scores", 800, 110, 125, 62, {503, 110, 125, 62}},
        // Too narrow even so: the prompt keeps half the bar and the three
        // share the rest evenly.
        {"a bar narrower than the prompt", 500, 110, 125, 62, {250, 94, 94, 62}},
        {"a bar of 200", 200, 110, 125, 62, {100, 33, 34, 33}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto widths = StatusPanelWidths(c.bar, Prompt, c.player, c.computer, c.clock);
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(std::accumulate(widths.begin(), widths.end(), 0), c.bar);
    }
}

} // namespace
} // namespace bw
