// SPDX-License-Identifier: GPL-3.0-or-later
// A recording host whose surfaces keep real pixels: the fake host of the
// rules with the raster surfaces that the program's windows show, for pixel
// checks without any window.
#pragma once

#include "FakeHost.h"

namespace bw {

class RasterHost : public FakeHost, public RasterSurfaces {
public:
    // The play field's size in pixels; the strip runs along the same width.
    explicit RasterHost(int fieldWidthPx = 640, int fieldHeightPx = 417)
        : RasterSurfaces(*this, fieldWidthPx, fieldHeightPx) {}
};

} // namespace bw
