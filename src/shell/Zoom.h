// The whole-number zoom of every window of the game. The windows are laid out
// for a 640 x 480 screen; a larger screen shows the same layout magnified by
// the largest whole factor at which it still fits, so each pixel of the
// layout becomes a square of whole screen pixels and nothing is smoothed.
// The factor is handed to Qt's own scaling before the application exists:
// the game itself keeps working in its layout's pixels and twips.
#pragma once

#include <QImage>
#include <optional>

namespace bw {

// A whole number here sets the zoom instead of the screen; 1 turns it off.
inline constexpr const char* ZoomVariable = "BONEWICK_ZOOM";
inline constexpr int LargestZoom = 16;

// The zoom a whole number in text asks for (1..LargestZoom), or nothing.
std::optional<int> ParseZoom(const char* text);

// The largest whole factor at which a 640 x 480 layout fits a screen of
// this size, in the desktop's own pixels; 1 when even 640 x 480 does not.
int ZoomForScreen(int widthPx, int heightPx);

// Chooses the zoom and hands it to Qt. Called in main() before the
// QApplication is made: it looks at the screen through a short-lived
// QGuiApplication when the environment does not give the factor.
void ApplyZoom(int argc, char** argv);

// Each pixel of the image as a factor x factor square of the same colour.
QImage Magnified(const QImage& image, int factor);

} // namespace bw
