// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/WindowStyle.h"
#include "kit/Fonts.h"

namespace bw {

// Frames a label as a one-pixel raised or sunken panel with centred 8.25-point sans-serif text,
// filled with its own black-on-grey palette rather than its parent's background.
void StylePanel3D(QLabel* panel, QFrame::Shadow shadow, bool bold) {
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(SansSerif(8.25, bold));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, FormGrey());
    pal.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(pal);
}

} // namespace bw
