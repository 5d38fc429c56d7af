// Places on the hand window that the rules decide: the two toolbar layouts
// and keeping the window on the screen.
#pragma once

#include "core/Game.h"

namespace bw {

// The toolbar-shown layout when ToolbarVisible is not 0, else the hidden one.
void ApplyToolbarLayout(Game& game);
// The "Tool Bar" command: shows a hidden toolbar, hides a shown one.
void ToolBarCommand(Game& game);
// Puts the hand window at the given top, centred across the screen.
void CentreHandWindow(Host& host, double topTwips);
// Moves the hand window back inside the screen; a minimised window stays.
void KeepHandWindowOnScreen(Game& game);

} // namespace bw
