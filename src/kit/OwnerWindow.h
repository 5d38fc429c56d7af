// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window (the play field) owns every other window it opens:
// the dialogs, message boxes, file dialogs, the result window and the help
// viewer. Each is a window of its own, tied to the game's window as its
// transient, so every desktop keeps it above the game and with it, and takes
// the keyboard as it opens.
#pragma once

class QWidget;

namespace bw {

// The game's window, once it is made.
void SetGameWindow(QWidget* gameWindow);
QWidget* GameWindow();
// Ties the window to the game's window, before it is shown. Only the window
// system's tie, not a parent widget: a child would be disabled with the game
// while input is locked. The window can be neither minimised nor maximised
// on its own (its frame has no such buttons); it goes with the game's
// window, and opens centred over it.
void OpenOverGameWindow(QWidget* window);
// Moves a window (by its frame) to the middle of the game's window, inside
// the desktop's work area. A tied window is moved so as it is shown.
void CentreOverGameWindow(QWidget* window);
// Shows a window so tied, on top, with the keyboard.
void ShowOverGameWindow(QWidget* window);

} // namespace bw
