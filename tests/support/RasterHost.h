// A recording host whose surfaces keep real pixels: the fake host of the
// rules with the raster surfaces that the program's windows show, for pixel
// checks and the redraw benchmark without any window.
#pragma once

#include "FakeHost.h"
#include "render/RasterSurface.h"

namespace bw {

class RasterHost : public FakeHost {
public:
    // The play field's size in pixels; the strip runs along the same width.
    explicit RasterHost(int fieldWidthPx = 640, int fieldHeightPx = 417);

    RasterSurface field;  // PicPlayField, pixels
    RasterSurface hand;   // PicPlayer, pixels; follows the width the rules give it
    RasterSurface strip;  // PicBoneyard, twips (15 to the pixel), 23 pixels high
    RasterSurface sample; // PicShowTheBone, pixels

    Surface& GetSurface(SurfaceId id) override;
    void SetControlRect(HandControl control, const RectTwips& rect) override;
};

} // namespace bw
