// SPDX-License-Identifier: GPL-3.0-or-later
// Places on the hand window that the rules decide: the two toolbar layouts
// and keeping the window on the screen.
#pragma once

#include "board/Game.h"
#include "board/Geometry.h"

namespace bw {

// The toolbar-shown layout when ToolbarVisible is not 0, else the hidden one.
void ApplyToolbarLayout(Game& game);
// The "Tool Bar" command: shows a hidden toolbar, hides a shown one.
void ToolBarCommand(Game& game);
// Puts the hand window at the given top, centred across the screen.
void CentreHandWindow(Host& host, double topTwips);
// Moves the hand window back inside the screen; a minimised window stays.
void KeepHandWindowOnScreen(Game& game);

// Where the hand window stands while a round is played, HandWindowPlayingTopPx
// from the top. The line of play is laid at fixed places inside the
// LineAreaWidthPx area the game was drawn for and can reach as far right as
// LineReachRightPx (a double lying in the right climbing column, at any
// height from 80 to 414 px, so no place above or below that column is free
// either). In order:
// - where the screen has room right of the whole line for the window as wide
//   as it is now, it stands there, up to HandWindowMarginPx from the line,
//   and never covers it;
// - else where it fits right of the 640 px area, it stands at the screen's
//   right edge, over no more than the last pixels of such a double;
// - else it stays centred on the 640 px area, inside the ring the line
//   forms, as on the screen the game was drawn for.
// The numbers are the layout's, in core/Geometry.h.
RectTwips HandWindowPlayingPlace(double screenWidthTwips, double screenHeightTwips,
                                 RectTwips window);
// Moves the hand window to that place.
void MoveHandWindowToPlayingPlace(Game& game);

} // namespace bw
