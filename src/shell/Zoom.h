// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-number zoom of every window of the game. The windows are laid out
// for a 640 x 480 screen; a larger screen shows the same layout magnified by
// the largest whole factor at which it still fits, so each pixel of the
// layout becomes a square of whole screen pixels and nothing is smoothed.
// The factor is handed to Qt's own scaling before the application exists:
// the game itself keeps working in its layout's pixels and twips.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

struct xcb_connection_t;

namespace bw {

// A whole number here sets the zoom instead of the screen; 1 turns it off.
inline constexpr const char* ZoomVariable = "BONEWICK_ZOOM";
inline constexpr int LargestZoom = 16;
// The font density every layout pixel is drawn at: 15 twips to the pixel.
inline constexpr int LayoutDotsPerInch = 96;

// The zoom a whole number in text asks for (1..LargestZoom), or nothing.
std::optional<int> ParseZoom(const char* text);

// The largest whole factor at which a 640 x 480 layout fits a screen of
// this size, in the desktop's own pixels; 1 when even 640 x 480 does not.
int ZoomForScreen(int widthPx, int heightPx);

// What the window system tells of the screen the game opens on.
struct ScreenFacts {
    int WidthPx = 0; // the primary monitor, in the device's own pixels
    int HeightPx = 0;
    int DotsPerInch = LayoutDotsPerInch; // the desktop's font density (X)
    // The desktop's own whole scale of the output (Wayland), 0 where the
    // font density stands for it (X).
    int OutputScale = 0;
};

// The font density a desktop sets among the X resources (the text of the
// root window's RESOURCE_MANAGER property), read as Qt reads it: the last
// "Xft.dpi:" line counts, a fraction is rounded.
std::optional<int> XftDotsPerInch(std::string_view resources);

// The desktop's own whole scale factor for its font density, rounded as Qt
// rounds it under its Round policy: 144 dots per inch is 2, 120 is 1.
int DesktopFactor(int dotsPerInch);

// Whether Qt will show the game through the X server: the platform asked for
// (-platform or QT_QPA_PLATFORM, empty when none) is xcb or left to Qt, and
// there is an X display to show it on.
bool ShowsThroughX(std::string_view platform, std::string_view display);
// Whether Qt will show the game through a Wayland compositor: the platform
// asked for is wayland (or wayland-egl, ...), and there is a compositor.
bool ShowsThroughWayland(std::string_view platform, std::string_view waylandDisplay);
// The platform Qt picks by itself when none is asked for: Wayland in a
// Wayland session (but not GNOME's, where Qt keeps to X), else nothing said.
std::string_view SessionPlatform(std::string_view sessionType, std::string_view desktops);

// A connection to the X server, closed when dropped.
struct CloseXConnection {
    void operator()(xcb_connection_t* connection) const;
};
using XConnection = std::unique_ptr<xcb_connection_t, CloseXConnection>;

// The primary monitor's size (the first monitor's, else the whole screen's)
// and the desktop's font density (96 when the X resources do not set it) as
// the X server tells them; nothing when it cannot be reached. The connection
// asked through goes to `keep` when given, else it is closed.
std::optional<ScreenFacts> AskXServer(const char* displayName, XConnection* keep = nullptr);

// The size and whole scale of the compositor's first output, as the Wayland
// protocol tells them; nothing when it cannot be reached or tells none.
std::optional<ScreenFacts> AskWaylandCompositor(const char* displayName);

// What the zoom hands to Qt.
struct ZoomChoice {
    int Zoom = 1;
    // QT_SCALE_FACTOR: the zoom times any factor already in the environment;
    // nothing when it stays as it is.
    std::optional<double> ScaleFactor;
    // QT_FONT_DPI: the density the desktop's rounded factor stands for,
    // where the desktop's own density differs from it; nothing otherwise.
    std::optional<int> FontDotsPerInch;
};

// The zoom for a screen (nothing when it was not asked, as on a platform
// other than X), under an outer QT_SCALE_FACTOR (1 when none) and the factor
// BONEWICK_ZOOM asks for, if any.
ZoomChoice ChooseZoom(const std::optional<ScreenFacts>& screen, double outerScale,
                      std::optional<int> asked);

// Chooses the zoom and hands it to Qt. Called in main() before the
// QApplication is made, with the program's arguments. The connection the
// screen was asked through comes back, to be dropped once the application
// has made its own: an X server that sees its last client leave starts
// afresh, which costs a tenth of a second and forgets the desktop's
// resources.
[[nodiscard]] XConnection ApplyZoom(int argc, char** argv);

} // namespace bw
