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
        // 84 pixels for three: an empty panel keeps its 8, the others share
        // the rest evenly.
        {"640 with one score", 640, 110, 8, 62, {Prompt, 38, 8, 38}},
        {"640 with both scores", 640, 110, 125, 62, {Prompt, 28, 28, 28}},
        // A panel that wants less than its share leaves the rest to others.
        {"800 with both scores", 800, 110, 125, 62, {Prompt, 91, 91, 62}},
        // A bar narrower than the prompt: the prompt takes it all.
        {"a bar narrower than the prompt", 500, 110, 125, 62, {500, 0, 0, 0}},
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
