// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/Fonts.h"

namespace bw {

QFont SansSerif(double pointSize, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
    // The style hint lets Qt fall back to the system's sans-serif when no installed family carries
    // this name.
    font.setStyleHint(QFont::SansSerif);
    // Fractional sizes such as 8.25 points are kept rather than rounded to whole points.
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace bw
