// SPDX-License-Identifier: GPL-3.0-or-later
// The Boneyard row of the strip along the bottom of the play-field window:
// one face-down square per domino left to draw, each in its slot's place, so
// a drawn domino leaves a gap and the row never closes up.
#include "board/Geometry.h"
#include "board/Rounding.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

void PaintStripSquare(const GameState& s, Surface& strip, double x) {
    const double top = s.StripTop;
    strip.FilledBox(x, top, x + StripSquareTwips, top + StripSquareTwips,
                    PaletteColor(s.FaceColor));
    // The pen keeps this width afterwards.
    strip.SetDrawWidth(s.DominoDepth);
    const Rgb light = PaletteColor(15);
    const Rgb shadow = PaletteColor(0);
    strip.Line(x, top, x + StripSquareTwips, top, light);
    strip.Line(x, top, x, top + StripSquareTwips, light);
    strip.Line(x, top + StripSquareTwips, x + StripSquareTwips, top + StripSquareTwips, shadow);
    strip.Line(x + StripSquareTwips, top, x + StripSquareTwips, top + StripSquareTwips, shadow);
}

void DrawBoneyardStrip(Game& game) {
    const GameState& s = game.state;
    if (!SurfacesShown(game))
        return;
    Surface& strip = game.host.GetSurface(SurfaceId::PicBoneyard);
    if (strip.ShowsNothing())
        return;
    strip.FilledBox(s.BoneyardRowLeft, s.StripTop, s.BoneyardRowLeft + BoneyardRowTwips,
                    s.StripTop + StripSquareTwips, strip.BackColor());
    for (int i = 1; i <= s.BoneyardCount && i <= Slots; ++i) {
        const double x = RoundHalfEven(s.BoneyardRowLeft + StripPitchTwips * (i - 1));
        if (s.Boneyard[1][i] > 6)
            continue; // taken: its place stays empty
        PaintStripSquare(s, strip, x);
    }
}

void DrawStripSquare(Game& game, double x) {
    if (!SurfacesShown(game))
        return;
    Surface& strip = game.host.GetSurface(SurfaceId::PicBoneyard);
    if (!strip.ShowsNothing())
        PaintStripSquare(game.state, strip, x);
}

} // namespace bw
