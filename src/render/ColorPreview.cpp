// SPDX-License-Identifier: GPL-3.0-or-later
// The sample domino of the colour settings: always the 3-4, upright, in the
// middle of its own surface, in the current colours and depth.
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

void DrawColorPreview(Game& game) {
    GameState& s = game.state;
    s.DrawTarget = SurfaceId::PicShowTheBone;
    Surface& sample = game.host.GetSurface(SurfaceId::PicShowTheBone);
    sample.SetBackColor(PaletteColor(s.PlayfieldColor));
    s.DrawX = (sample.ScaleWidth() - 30) / 2;
    s.DrawY = static_cast<float>((sample.ScaleHeight() - 60) / 2);
    DrawUprightBone(game);
    DrawHalf3(game);
    s.DrawY += 30;
    DrawHalf4(game);
    s.DrawTarget = SurfaceId::None;
}

} // namespace bw
