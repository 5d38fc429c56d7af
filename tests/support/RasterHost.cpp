/*
 * Sets up the recording host's pixel surfaces: the play field and the strip share one width, and
 * the hand, the strip and the sample have fixed sizes. GetSurface hands each SurfaceId its
 * surface. Resizing the player control also resizes the hand's pixels, turning twips into pixels
 * at 15 to one.
 */
#include "RasterHost.h"

#include <cmath>

namespace bw {

namespace {

// The strip and the hand as designed: a warm light orange.
constexpr Rgb DesignedBackground{255, 224, 192};

} // namespace

RasterHost::RasterHost(int fieldWidthPx, int fieldHeightPx)
    : field(1.0, fieldWidthPx, fieldHeightPx), hand(1.0, 242, 70), strip(15.0, fieldWidthPx, 23),
      sample(1.0, 53, 84) {
    // There are 15 twips to a pixel, so a 640-pixel field gives 9600 twips.
    screenWidthTwips = fieldWidthPx * 15.0;
    field.SetBackColor(PaletteColor(9));
    hand.SetBackColor(DesignedBackground);
    strip.SetBackColor(DesignedBackground);
}

Surface& RasterHost::GetSurface(SurfaceId id) {
    switch (id) {
    case SurfaceId::PicPlayField:
        return field;
    case SurfaceId::PicPlayer:
        return hand;
    case SurfaceId::PicBoneyard:
        return strip;
    case SurfaceId::PicShowTheBone:
        return sample;
    case SurfaceId::None:
        break;
    }
    // SurfaceId::None, and any value the switch does not name, gets the spare surface.
    return none;
}

void RasterHost::SetControlRect(HandControl control, const RectTwips& rect) {
    // The base records the rectangle before the hand is resized. A 3630 by 1050 twip rectangle
    // rounds to 242 by 70 pixels.
    FakeHost::SetControlRect(control, rect);
    if (control == HandControl::PicPlayer)
        hand.Resize(static_cast<int>(std::lround(rect.Width / 15)),
                    static_cast<int>(std::lround(rect.Height / 15)));
}

} // namespace bw
