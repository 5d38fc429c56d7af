// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for reading pictures back in the render tests.
#pragma once

#include "RasterHost.h"
#include "board/Game.h"
#include "render/RasterSurface.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace bw {

inline void PrintTo(const Rgb& c, std::ostream* os) {
    *os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

// A patch of one colour: its pixel count and the mean of its pixel positions.
struct Blob {
    int size = 0;
    double cx = 0, cy = 0;
};

// The 4-connected patches of the colour inside the rectangle, in scan order.
inline std::vector<Blob> FindBlobs(const RasterSurface& s, int left, int top, int width, int height,
                                   Rgb color) {
    std::vector<char> seen(static_cast<size_t>(width * height), 0);
    std::vector<Blob> blobs;
    const auto inside = [&](int x, int y) {
        return x >= left && y >= top && x < left + width && y < top + height;
    };
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (seen[(y - top) * width + (x - left)] || !(s.Pixel(x, y) == color))
                continue;
            Blob blob;
            std::vector<std::pair<int, int>> stack{{x, y}};
            seen[(y - top) * width + (x - left)] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                ++blob.size;
                blob.cx += px;
                blob.cy += py;
                const int next[4][2] = {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}};
                for (const auto& n : next) {
                    if (!inside(n[0], n[1]) || seen[(n[1] - top) * width + (n[0] - left)] ||
                        !(s.Pixel(n[0], n[1]) == color))
                        continue;
                    seen[(n[1] - top) * width + (n[0] - left)] = 1;
                    stack.push_back({n[0], n[1]});
                }
            }
            blob.cx /= blob.size;
            blob.cy /= blob.size;
            blobs.push_back(blob);
        }
    }
    return blobs;
}

// Pixels of the rectangle (both corners included) that differ from the colour.
inline int CountOther(const RasterSurface& s, int x1, int y1, int x2, int y2, Rgb color) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (!(s.Pixel(x, y) == color))
                ++n;
    return n;
}

inline bool SamePixels(const RasterSurface& a, const RasterSurface& b) {
    return a.WidthPx() == b.WidthPx() && a.HeightPx() == b.HeightPx() && a.Pixels() == b.Pixels();
}

// A game whose surfaces keep real pixels.
struct Board {
    explicit Board(int fieldWidthPx = 640, int fieldHeightPx = 417)
        : host(fieldWidthPx, fieldHeightPx) {}
    RasterHost host;
    ClockRandom random{1};
    Game game{host, random};
    GameState& s = game.state;
};

} // namespace bw
