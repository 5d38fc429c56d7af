// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts and units of the windows.
#pragma once

#include "board/Geometry.h"

#include <QFont>
#include <QRect>
#include <cmath>

namespace bw {

// The game is laid out in twips, TwipsPerPixel to the pixel.
inline int Px(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
inline double Twips(int px) {
    return px * TwipsPerPixel;
}
inline QRect PxRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// "MS Sans Serif" does not exist here: the system's sans-serif at the same
// size and weight stands in for it, everywhere.
QFont SansSerif(double pointSize, bool bold);

} // namespace bw
