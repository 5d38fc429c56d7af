// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Startup.h"
#include "FakeHost.h"
#include "board/HandWindowLayout.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A twip is 1/1440 inch, so 96 dots per inch is 15 twips to the pixel, 120 is 12 and 72 is 20; 0
// is refused as well.
TEST(Startup, AcceptsOnlyFifteenTwipsToThePixel) {
    EXPECT_TRUE(DensityAccepted(96));
    EXPECT_FALSE(DensityAccepted(120)); // 12 twips to the pixel: large fonts
    EXPECT_FALSE(DensityAccepted(72));
    EXPECT_FALSE(DensityAccepted(0));
    EXPECT_EQ(DensityMessage(), "This Game will not function properly with your monitor\r"
                                "set at its current resolution.  The Game is designed\r"
                                "for a screen resolution of 640x400,  Please Reset\r"
                                "the screen resolution to 640x400.");
}

TEST(Startup, StripGeometryRoundsHalfToEven) {
    GameState s;
    // (345 - 180) / 2 + 10 = 92.5 rounds to 92; 4200 + 817.5 + 40 to 5058.
    SetStripGeometry(s, {345, 810, 4200, 817.5});
    EXPECT_EQ(s.StripTop, 92);
    // BoneyardRowLeft is the second value plus 40, here 810 + 40, kept as a double.
    EXPECT_DOUBLE_EQ(s.BoneyardRowLeft, 850);
    EXPECT_EQ(s.ComputerRowLeft, 5058);
    // Here (360 - 180) / 2 + 10 is exactly 100, and 4200 + 802.5 + 40 = 5042.5 goes to the even
    // 5042, where rounding half up would give 5043.
    SetStripGeometry(s, {360, 777.5, 4200, 802.5});
    EXPECT_EQ(s.StripTop, 100);
    EXPECT_DOUBLE_EQ(s.BoneyardRowLeft, 817.5) << "not rounded";
    EXPECT_EQ(s.ComputerRowLeft, 5042);
}

TEST(Startup, SetsTheStartValuesAndOpensTheFirstRound) {
    FakeHost host;
    ClockRandom random(5);
    Game game(host, random);
    GameState& s = game.state;
    s.GameScore = 300;
    s.GameDelay = 2;
    s.FaceColor = 3;
    s.DominoDepth = 2;
    s.GamesWon = 4;
    s.ToolbarVisible = False;
    host.status[2] = "x";
    // Every value set before the call is overwritten, so nothing carries over from an earlier
    // game. The score panel's stale text is cleared, and the first round opens at the pick with
    // all 28 dominoes in the boneyard.
    SetStartValues(game);
    EXPECT_EQ(s.GameScore, 0);
    EXPECT_FLOAT_EQ(s.GameDelay, 0.6f);
    EXPECT_EQ(s.FaceColor, 7);
    EXPECT_EQ(s.PlayfieldColor, 9);
    EXPECT_EQ(s.DominoDepth, 1);
    EXPECT_EQ(s.GamesWon, 0);
    EXPECT_EQ(s.ToolbarVisible, True);
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(s.BoneyardCount, 28);
    EXPECT_EQ(host.Status(2), "");
}

TEST(HandWindowLayout, HidingAndShowingTheToolbarRestoresTheFixedLayout) {
    FakeHost host;
    ClockRandom random(5);
    Game game(host, random);
    game.state.ToolbarVisible = True;
    // Whatever the tops and the height were before.
    host.rects[HandControl::PicPlayer].Top = 1234;
    host.rects[HandControl::FrmPlayer].Height = 3000;

    // Hiding moves each control up by 525 from wherever it stood, so PicPlayer goes from 1234 to
    // 709 and the frame's height from 3000 to 2475.
    ToolBarCommand(game);
    EXPECT_EQ(game.state.ToolbarVisible, False);
    EXPECT_FALSE(host.toolbarShown);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::PicPlayer].Top, 1234 - 525);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LblPlayerName].Top, 550 - 525);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LBLComputerScore].Top, 1455 - 525);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::FrmPlayer].Height, 3000 - 525);

    // Showing does not add the 525 back. It sets the fixed tops and height, so PicPlayer lands on
    // 790 rather than 1234, and the frame's height on 2595.
    ToolBarCommand(game);
    EXPECT_EQ(game.state.ToolbarVisible, True);
    EXPECT_TRUE(host.toolbarShown);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LblPlayerName].Top, 550);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LBLPlayerSelected].Top, 840);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LBLComputerSelected].Top, 840);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LBLPlayerScore].Top, 1455);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::LBLComputerScore].Top, 1455);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::PicPlayer].Top, 790);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::FrmPlayer].Height, 2595);
}

TEST(HandWindowLayout, StartUpAppliesTheStoredToolbarState) {
    FakeHost host;
    ClockRandom random(5);
    Game game(host, random);
    game.state.ToolbarVisible = False;
    // With the stored flag off, the hidden layout is applied, which puts PicPlayer at 790 - 525.
    ApplyToolbarLayout(game);
    EXPECT_FALSE(host.toolbarShown);
    EXPECT_DOUBLE_EQ(host.rects[HandControl::PicPlayer].Top, 790 - 525);
    game.state.ToolbarVisible = 5; // anything but 0 shows it
    ApplyToolbarLayout(game);
    EXPECT_TRUE(host.toolbarShown);
    // A nonzero flag is stored back as True once the layout is applied.
    EXPECT_EQ(game.state.ToolbarVisible, True);
}

// One position of the hand window before KeepHandWindowOnScreen, whether the window is minimised,
// and the position expected after it; a RectTwips lists left, top, width and height.
struct EdgeCase {
    const char* name;
    RectTwips before;
    bool minimized;
    RectTwips after;
};

class KeepOnScreen : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(KeepOnScreen, MovesTheWindowBackInside) {
    const EdgeCase& c = GetParam();
    FakeHost host; // screen 9600 x 7200 twips
    ClockRandom random(5);
    Game game(host, random);
    host.rects[HandControl::FrmPlayer] = c.before;
    host.handMinimized = c.minimized;
    KeepHandWindowOnScreen(game);
    EXPECT_EQ(host.rects[HandControl::FrmPlayer], c.after);
}

// A window past the right or bottom edge is pulled back by its size: 9600 - 4620 = 4980 and 7200 -
// 2595 = 4605. One past the left or top goes to 0, and a minimised window stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Edges, KeepOnScreen,
    ::testing::Values(EdgeCase{"Left", {-300, 100, 4620, 2595}, false, {0, 100, 4620, 2595}},
                      EdgeCase{"Top", {100, -45, 4620, 2595}, false, {100, 0, 4620, 2595}},
                      EdgeCase{"Bottom", {100, 6000, 4620, 2595}, false, {100, 4605, 4620, 2595}},
                      EdgeCase{"Right", {6000, 100, 4620, 2595}, false, {4980, 100, 4620, 2595}},
                      EdgeCase{"Inside", {10, 10, 4620, 2595}, false, {10, 10, 4620, 2595}},
                      EdgeCase{
                          "Minimised", {-300, -300, 4620, 2595}, true, {-300, -300, 4620, 2595}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
