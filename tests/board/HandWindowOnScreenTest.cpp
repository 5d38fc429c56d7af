// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the hand window on the screen, as a rule over the host.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/HandWindowLayout.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

struct OnScreenCase {
    const char* name;
    RectTwips before;
    RectTwips after;
};

// The screen is 640 x 480 pixels: 9600 x 7200 twips.
const OnScreenCase OnScreenCases[] = {
    {"inside", {2250, 4065, 4620, 2595}, {2250, 4065, 4620, 2595}},
    {"off the left", {-900, 3000, 4620, 2595}, {0, 3000, 4620, 2595}},
    {"off the top", {2250, -300, 4620, 2595}, {2250, 0, 4620, 2595}},
    {"off the bottom", {2250, 6000, 4620, 2595}, {2250, 7200 - 2595, 4620, 2595}},
    {"off the right", {7000, 3000, 4620, 2595}, {9600 - 4620, 3000, 4620, 2595}},
    {"off the top left", {-15, -15, 4620, 2595}, {0, 0, 4620, 2595}},
    {"off the bottom right", {8000, 7000, 4620, 2595}, {9600 - 4620, 7200 - 2595, 4620, 2595}},
    // Taller than the screen: the bottom step comes last of the vertical
    // ones, so the top goes above the screen.
    {"taller than the screen", {0, -100, 4620, 8000}, {0, 7200 - 8000, 4620, 8000}},
};

TEST(KeepHandWindowOnScreen, MovesEachEdgeBackInside) {
    for (const OnScreenCase& c : OnScreenCases) {
        FakeHost host;
        ScriptedRandom random;
        Game game(host, random);
        host.rects[HandControl::FrmPlayer] = c.before;
        KeepHandWindowOnScreen(game);
        EXPECT_EQ(host.rects[HandControl::FrmPlayer], c.after) << c.name;
    }
}

TEST(KeepHandWindowOnScreen, LeavesAMinimisedWindowWhereItIs) {
    FakeHost host;
    ScriptedRandom random;
    Game game(host, random);
    host.handMinimized = true;
    const RectTwips offScreen{-900, -300, 4620, 2595};
    host.rects[HandControl::FrmPlayer] = offScreen;
    KeepHandWindowOnScreen(game);
    EXPECT_EQ(host.rects[HandControl::FrmPlayer], offScreen);
}

} // namespace
} // namespace bw
