// SPDX-License-Identifier: GPL-3.0-or-later
// The look the game's windows share: the program's title, the greys and
// oranges of the forms, and the 3-D panel. Places and sizes are given in
// twips and converted in kit/Fonts.h.
#pragma once

#include "board/Text.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace bw {

inline QString ProgramTitleText() {
    return QString::fromLatin1(ProgramTitle);
}

// The light grey of the forms and their panels.
inline QColor FormGrey() {
    return QColor(192, 192, 192);
}
// The hand window's background.
inline QColor HandWindowTeal() {
    return QColor(0, 192, 192);
}
// The orange of the name chooser's name box.
inline QColor NameBoxOrange() {
    return QColor(255, 192, 128);
}
// The pale orange of the settings dialog's history box.
inline QColor HistoryBoxOrange() {
    return QColor(255, 224, 192);
}
// The rose of the boxes in the about window.
inline QColor AboutBoxRose() {
    return QColor(255, 128, 128);
}

// Gives a label the look of a 3-D panel: a one-pixel frame, raised or sunken,
// its text centred in the sans-serif of 8.25 points, black on the forms' grey.
void StylePanel3D(QLabel* panel, QFrame::Shadow shadow, bool bold);

} // namespace bw
