// Which window a newly shown window stands above. The play field covers the
// whole screen in the window system's full-screen state; every other window
// of the game is made transient for it (or for the hand window, while that is
// on the screen), so that any window manager keeps it above the field, even
// after a click on the field, without the game raising anything itself.
#pragma once

class QWidget;

namespace bw {

// The two game windows, once they are made.
void SetGameWindows(QWidget* playField, QWidget* hand);
// Makes window transient for the hand window when that is shown, else for the
// play field. Called before a window is shown.
void KeepAboveGameWindows(QWidget* window);

} // namespace bw
