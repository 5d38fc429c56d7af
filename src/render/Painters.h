// SPDX-License-Identifier: GPL-3.0-or-later
// Painters of single dominoes. They take no arguments: they draw on the
// surface named by DrawTarget at (DrawX, DrawY), in the colours of the state.
#pragma once

#include "board/Game.h"

namespace bw {

class Surface;

// The surface of DrawTarget when a stroke on it may be seen, otherwise null
// (a host no one watches, or a surface that keeps nothing). Each painter asks
// once, as it starts.
Surface* ShownTarget(Game& game);
// The strip square at x in the Boneyard's and the computer's rows, on a strip
// already known to be shown.
void PaintStripSquare(const GameState& s, Surface& strip, double x);

// Spots 0, outline 0, face 7, play field 9, depth 1.
void SetDefaultAppearance(GameState& s);

void DrawHalf0(Game& game);
void DrawHalf1(Game& game);
void DrawHalf2(Game& game);
void DrawHalf3(Game& game);
void DrawHalf4(Game& game);
void DrawHalf5(Game& game);
void DrawHalf6(Game& game);
void DrawHalf6Lying(Game& game);
// The upright half painter for a value 0..6; any other value paints nothing.
void DrawHalf(Game& game, int value);

void DrawUprightBone(Game& game);
void DrawLyingBone(Game& game);
// While GameStatus is 1 it paints a pick-grid cell over in the play-field
// colour; otherwise it draws a sunken upright face.
void DrawUprightFace(Game& game);
// Both halves of PlayerDominos slot 1, upright, from (DrawX, DrawY) down.
void DrawUprightPips(Game& game);

} // namespace bw
