// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number zoom: the factor a screen, the desktop's font density or
// the environment gives, and what is read from the X server's answers.
#include "shell/Zoom.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Zoom, LargestWholeFactorAtWhichTheLayoutFits) {
    const struct {
        int width, height, zoom;
    } cases[] = {
        {640, 480, 1},   {800, 600, 1},   {1279, 1024, 1}, {1280, 959, 1},
        {1280, 960, 2},  {1280, 1024, 2}, {1920, 1080, 2}, {1920, 1440, 3},
        {2560, 1440, 3}, {3840, 2160, 4}, {320, 240, 1},   {0, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomForScreen(c.width, c.height), c.zoom) << c.width << "x" << c.height;
}

TEST(Zoom, EnvironmentTakesAWholeNumberOnly) {
    EXPECT_EQ(ParseZoom("1"), 1);
    EXPECT_EQ(ParseZoom("3"), 3);
    EXPECT_EQ(ParseZoom("16"), 16);
    for (const char* bad : {"", "0", "-2", "1.5", "2x", " 2", "17", "99999999999", "two"})
        EXPECT_EQ(ParseZoom(bad), std::nullopt) << '"' << bad << '"';
    EXPECT_EQ(ParseZoom(nullptr), std::nullopt);
}

TEST(Zoom, FontDensityIsReadFromTheXResourcesAsQtReadsIt) {
    const struct {
        const char* resources;
        std::optional<int> dotsPerInch;
    } cases[] = {
        {"Xft.dpi:\t144\n", 144},
        {"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hintstyle:\thintslight\n", 120},
        {"Xft.dpi:\t192", 192},                 // no newline at the end
        {"Xft.dpi:\t96\nXft.dpi:\t192\n", 192}, // the last line wins
        {"Xft.dpi:\t144.4\n", 144},             // a fraction is rounded
        {"Xft.dpi:\t143.5\n", 144},
        {"Xft.dpi:\t 120 \r\n", 120},
        {"", std::nullopt},
        {"Xft.dpi: 144\n", std::nullopt}, // Qt takes only the tab xrdb writes
        {"*Xft.dpi:\t144\n", std::nullopt},
        {"Xft.dpix:\t144\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\tlarge\n", std::nullopt},
        {"Xft.dpi:\t144\nXft.dpi:\tlarge\n", 144}, // a bad line changes nothing
        {"Xcursor.size:\t48\nXft.dpi:\n", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XftDotsPerInch(c.resources), c.dotsPerInch) << '"' << c.resources << '"';
}

TEST(Zoom, DesktopFactorIsTheDensityRoundedToAWholeFactor) {
    const struct {
        int dotsPerInch, factor;
    } cases[] = {{96, 1},  {72, 1},  {1, 1},   {120, 1}, {143, 1}, {144, 2},
                 {168, 2}, {192, 2}, {239, 2}, {240, 3}, {288, 3}, {384, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(DesktopFactor(c.dotsPerInch), c.factor) << c.dotsPerInch << " dpi";
}

TEST(Zoom, ScreenIsAskedOnlyWhereQtShowsTheGameThroughX) {
    const struct {
        const char* platform;
        const char* display;
        bool asked;
    } cases[] = {
        {"", ":0", true},
        {"xcb", ":1", true},
        {"xcb:nomitshm", ":0", true},
        {"xcb;wayland", ":0", true},
        {"offscreen", ":0", false},
        {"wayland", ":0", false},
        {"wayland;xcb", ":0", false},
        {"minimal", ":0", false},
        {"", "", false},
        {"xcb", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowsThroughX(c.platform, c.display), c.asked)
            << '"' << c.platform << "\" on \"" << c.display << '"';
}

TEST(Zoom, CompositorIsAskedWhereQtShowsTheGameThroughWayland) {
    const struct {
        const char* platform;
        const char* socket;
        bool asked;
    } cases[] = {
        {"wayland", "wayland-0", true},     {"wayland-egl", "/run/user/0/wayland-1", true},
        {"wayland;xcb", "wayland-1", true}, {"wayland", "", false},
        {"xcb", "wayland-0", false},        {"", "wayland-0", false},
        {"offscreen", "wayland-0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShowsThroughWayland(c.platform, c.socket), c.asked)
            << '"' << c.platform << "\" on \"" << c.socket << '"';
    // Qt's own choice in a session that asks for none.
    EXPECT_EQ(SessionPlatform("wayland", "KDE:plasma"), "wayland");
    EXPECT_EQ(SessionPlatform("wayland", "sway:"), "wayland");
    EXPECT_EQ(SessionPlatform("wayland", "ubuntu:GNOME"), "");
    EXPECT_EQ(SessionPlatform("x11", "KDE:plasma"), "");
    EXPECT_EQ(SessionPlatform("", ""), "");
}

TEST(Zoom, ChoiceFromTheScreenTheDesktopAndTheEnvironment) {
    const struct {
        std::optional<ScreenFacts> screen;
        double outer;
        std::optional<int> asked;
        int zoom;
        std::optional<double> scale;
        std::optional<int> fontDpi;
    } cases[] = {
        {ScreenFacts{640, 480, 96}, 1, {}, 1, {}, {}},
        {ScreenFacts{1280, 1024, 96}, 1, {}, 2, 2.0, {}},
        {ScreenFacts{1920, 1080, 96}, 1, {}, 2, 2.0, {}},
        {ScreenFacts{3840, 2160, 96}, 1, {}, 4, 4.0, {}},
        // The desktop doubles by itself: the zoom fills the rest.
        {ScreenFacts{3840, 2160, 192}, 1, {}, 2, 2.0, {}},
        // 1.5 rounds to 2, and the text is given the density of 2.
        {ScreenFacts{3840, 2160, 144}, 1, {}, 2, 2.0, 192},
        {ScreenFacts{2560, 1600, 144}, 1, {}, 1, {}, 192},
        // 1.25 rounds to 1: the text keeps the layout's 96 dots per inch.
        {ScreenFacts{1920, 1080, 120}, 1, {}, 2, 2.0, 96},
        // A factor already in the environment is kept and multiplied.
        {ScreenFacts{3840, 2160, 96}, 2, {}, 2, 4.0, {}},
        {ScreenFacts{1920, 1080, 96}, 1.5, {}, 1, {}, {}},
        {ScreenFacts{1920, 1080, 96}, 0, {}, 2, 2.0, {}},
        // BONEWICK_ZOOM sets the factor, whatever the screen.
        {ScreenFacts{1920, 1080, 96}, 1, 1, 1, {}, {}},
        {ScreenFacts{640, 480, 96}, 1, 3, 3, 3.0, {}},
        {ScreenFacts{3840, 2160, 144}, 1, 1, 1, {}, 192},
        // Wayland: the output's own scale is the desktop's factor, applied
        // by Qt; the density plays no part. The product stays whole.
        {ScreenFacts{1920, 1080, 96, 1}, 1, {}, 2, 2.0, {}},
        {ScreenFacts{3840, 2160, 96, 1}, 1, {}, 4, 4.0, {}},
        {ScreenFacts{3840, 2160, 96, 2}, 1, {}, 2, 2.0, {}},
        {ScreenFacts{3840, 2160, 144, 3}, 1, {}, 1, {}, {}},
        {ScreenFacts{2560, 1440, 96, 2}, 1, {}, 1, {}, {}},
        {ScreenFacts{1366, 768, 96, 1}, 1, {}, 1, {}, {}},
        // Not asked (no X server): no zoom unless the environment asks.
        {std::nullopt, 1, {}, 1, {}, {}},
        {std::nullopt, 1, 2, 2, 2.0, {}},
        {std::nullopt, 1.5, 2, 2, 3.0, {}},
    };
    for (const auto& c : cases) {
        const ZoomChoice choice = ChooseZoom(c.screen, c.outer, c.asked);
        const std::string what = c.screen ? std::to_string(c.screen->WidthPx) + "x" +
                                                std::to_string(c.screen->HeightPx) + " at " +
                                                std::to_string(c.screen->DotsPerInch) + " dpi"
                                          : std::string("no screen");
        EXPECT_EQ(choice.Zoom, c.zoom) << what << ", outer " << c.outer;
        EXPECT_EQ(choice.ScaleFactor, c.scale) << what << ", outer " << c.outer;
        EXPECT_EQ(choice.FontDotsPerInch, c.fontDpi) << what << ", outer " << c.outer;
    }
}

TEST(Zoom, NoServerToAskGivesNothing) {
    EXPECT_EQ(AskXServer("/nonexistent/bonewick-no-such-socket:0"), std::nullopt);
    EXPECT_EQ(AskXServer(":not a display"), std::nullopt);
}

} // namespace
} // namespace bw
