// The game's views other than the line of play: the pick grid, the two hands,
// the boneyard strip, the sample domino, and the full redraw.
#pragma once

#include "core/Game.h"

namespace bw {

void ShowPickGrid(Game& game);
void DrawPlayerHand(Game& game);
// Compacts the computer's hand, shows it face down in the strip and works out
// its pip total.
void ShowComputerHand(Game& game);
void DrawStripSquare(Game& game, double x);
void DrawBoneyardStrip(Game& game);
void RedrawGame(Game& game);
void ClearSurfaces(Game& game);
void DrawColorPreview(Game& game);

} // namespace bw
