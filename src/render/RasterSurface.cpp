// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <utility>

namespace bw {

namespace {

constexpr uint32_t Packed(Rgb c) {
    return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

// Pen reach left/up and right/down of the point it stamps.
int ReachBefore(int width) {
    return width / 2;
}
int ReachAfter(int width) {
    return (width + 1) / 2 - 1;
}

// Fills n pixels: a few one by one, the rest copied from them in doubling
// blocks, which the C library moves many bytes at a time. The play field is
// hundreds of thousands of pixels.
void FillPixels(uint32_t* p, size_t n, uint32_t color) {
    constexpr size_t Seed = 16;
    std::fill_n(p, std::min(n, Seed), color);
    for (size_t done = Seed; done < n;) {
        const size_t block = std::min(done, n - done);
        std::memcpy(p + done, p, block * sizeof *p);
        done += block;
    }
}

// Few shapes are ever drawn (two radii, a handful of centre fractions); a cap
// keeps a surface that sees many of them from collecting them without end.
constexpr size_t MaxShapes = 64;

} // namespace

RasterSurface::PixelStore::PixelStore(const PixelStore& other)
    : size(other.size), capacity(other.size) {
    if (size > 0) {
        data = std::make_unique_for_overwrite<uint32_t[]>(size);
        std::memcpy(data.get(), other.data.get(), size * sizeof(uint32_t));
    }
}

RasterSurface::PixelStore& RasterSurface::PixelStore::operator=(const PixelStore& other) {
    if (this != &other)
        *this = PixelStore(other);
    return *this;
}

RasterSurface::RasterSurface(double unitsPerPixel, int widthPx, int heightPx)
    : scale_(unitsPerPixel) {
    Resize(widthPx, heightPx);
}

void RasterSurface::Resize(int widthPx, int heightPx) {
    width_ = std::max(widthPx, 0);
    height_ = std::max(heightPx, 0);
    // A grown surface shows the background where nothing was drawn; a shrunk
    // one loses what lay beyond its new edges.
    SetDrawnRect(drawnLeft_, drawnTop_, std::min(drawnLeft_ + drawnWidth_, width_) - drawnLeft_,
                 std::min(drawnTop_ + drawnHeight_, height_) - drawnTop_);
}

void RasterSurface::SetDrawnRect(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0)
        left = top = width = height = 0;
    const int oldLeft = drawnLeft_;
    const int oldTop = drawnTop_;
    const int oldWidth = drawnWidth_;
    const int oldHeight = drawnHeight_;
    if (left == oldLeft && top == oldTop && width == oldWidth && height == oldHeight)
        return;
    const uint32_t back = Packed(back_);
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The kept rows move in place, so that the storage of a surface that is
    // cleared and drawn again is reused; a larger store takes them straight
    // to their new places.
    const uint32_t* from = pixels_.data.get();
    // A larger store is taken for the whole surface at once: the system
    // gives its memory page by page as pixels are first written, so the part
    // never drawn costs nothing, and the drawn part then grows in place
    // instead of through a new store (and new memory) at every step.
    std::unique_ptr<uint32_t[]> grown;
    size_t capacity = pixels_.capacity;
    if (size > capacity) {
        capacity = std::max(size, static_cast<size_t>(width_) * static_cast<size_t>(height_));
        grown = std::make_unique_for_overwrite<uint32_t[]>(capacity);
    }
    uint32_t* p = grown ? grown.get() : pixels_.data.get();
    if (oldWidth == 0) {
        FillPixels(p, size, back);
    } else if (left <= oldLeft && top <= oldTop && width >= oldWidth && height >= oldHeight) {
        // Grown, possibly on every side. From the last row up: each row moves
        // to a place at or after its own that no later row holds.
        const int shift = oldLeft - left;
        const int after = width - oldWidth - shift;
        const int above = oldTop - top;
        for (int y = oldHeight - 1; y >= 0; --y) {
            uint32_t* row = p + static_cast<size_t>(y + above) * width;
            std::memmove(row + shift, from + static_cast<size_t>(y) * oldWidth,
                         sizeof(uint32_t) * oldWidth);
            FillPixels(row, static_cast<size_t>(shift), back);
            FillPixels(row + shift + oldWidth, static_cast<size_t>(after), back);
        }
        FillPixels(p, static_cast<size_t>(above) * width, back);
        const size_t kept = static_cast<size_t>(above + oldHeight) * width;
        FillPixels(p + kept, size - kept, back);
    } else {
        // Cut at the right and the bottom only (the surface shrank under it):
        // each row moves to a place at or before its own.
        for (int y = 0; y < height; ++y)
            std::memmove(p + static_cast<size_t>(y) * width,
                         from + static_cast<size_t>(y) * oldWidth, sizeof(uint32_t) * width);
    }
    if (grown) {
        pixels_.data = std::move(grown);
        pixels_.capacity = capacity;
    }
    pixels_.size = size;
    drawnLeft_ = left;
    drawnTop_ = top;
    drawnWidth_ = width;
    drawnHeight_ = height;
}

void RasterSurface::Reach(int left, int top, int right, int bottom) {
    const int drawnRight = drawnLeft_ + drawnWidth_ - 1;
    const int drawnBottom = drawnTop_ + drawnHeight_ - 1;
    if (drawnWidth_ > 0 && left >= drawnLeft_ && top >= drawnTop_ && right <= drawnRight &&
        bottom <= drawnBottom)
        return;
    // Out to a grid of Step pixels, and by half again at least on a side
    // that grows, so that a picture drawn stroke by stroke outwards moves its
    // rows a few times only.
    constexpr int Step = 64;
    const auto span = [](int drawnFirst, int drawnSize, int first, int last, int limit) {
        if (drawnSize == 0)
            return std::pair{std::max(first / Step * Step, 0),
                             std::min((last / Step + 1) * Step, limit)};
        int from = drawnFirst;
        int to = drawnFirst + drawnSize; // one past the end
        if (first < from)
            from = std::max(std::min(first / Step * Step, from - drawnSize / 2), 0);
        if (last >= to)
            to = std::min(std::max((last / Step + 1) * Step, to + drawnSize / 2), limit);
        return std::pair{from, to};
    };
    const auto [x0, x1] = span(drawnLeft_, drawnWidth_, left, right, width_);
    const auto [y0, y1] = span(drawnTop_, drawnHeight_, top, bottom, height_);
    SetDrawnRect(x0, y0, x1 - x0, y1 - y0);
}

Rgb RasterSurface::Pixel(int x, int y) const {
    x -= drawnLeft_;
    y -= drawnTop_;
    if (x < 0 || y < 0 || x >= drawnWidth_ || y >= drawnHeight_)
        return back_;
    const uint32_t p = pixels_.data[static_cast<size_t>(y) * drawnWidth_ + x];
    return Rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
               static_cast<uint8_t>(p)};
}

std::vector<uint32_t> RasterSurface::Pixels() const {
    std::vector<uint32_t> all(static_cast<size_t>(width_) * static_cast<size_t>(height_),
                              Packed(back_));
    for (int y = 0; y < drawnHeight_; ++y)
        std::copy_n(pixels_.data.get() + static_cast<std::ptrdiff_t>(y) * drawnWidth_, drawnWidth_,
                    all.begin() + static_cast<std::ptrdiff_t>(y + drawnTop_) * width_ + drawnLeft_);
    return all;
}

int RasterSurface::ToPx(double units) const {
    return static_cast<int>(std::floor(units / scale_ + 0.5));
}

void RasterSurface::FillRect(int left, int top, int right, int bottom, uint32_t color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_ - 1);
    bottom = std::min(bottom, height_ - 1);
    if (left > right || top > bottom)
        return;
    Reach(left, top, right, bottom);
    const size_t width = static_cast<size_t>(right - left + 1);
    uint32_t* first = pixels_.data.get() + static_cast<size_t>(top - drawnTop_) * drawnWidth_ +
                      (left - drawnLeft_);
    FillPixels(first, width, color);
    for (int y = top + 1; y <= bottom; ++y)
        std::memcpy(first + static_cast<size_t>(y - top) * drawnWidth_, first,
                    width * sizeof *first);
}

void RasterSurface::Clear() {
    BeforeDrawing();
    // Nothing drawn: every pixel is the background. The storage is kept for
    // the next picture.
    drawnLeft_ = 0;
    drawnTop_ = 0;
    drawnWidth_ = 0;
    drawnHeight_ = 0;
    pixels_.size = 0;
    AfterDrawing();
}

void RasterSurface::SetBackColor(Rgb color) {
    back_ = color;
    Clear();
}

void RasterSurface::Line(double x1, double y1, double x2, double y2, Rgb color) {
    BeforeDrawing();
    const uint32_t c = Packed(color);
    const int before = ReachBefore(drawWidth_);
    const int after = ReachAfter(drawWidth_);
    int x = ToPx(x1), y = ToPx(y1);
    const int xEnd = ToPx(x2), yEnd = ToPx(y2);
    if (x == xEnd || y == yEnd) {
        // The edges and dividers of the game: one rectangle of pen stamps.
        FillRect(std::min(x, xEnd) - before, std::min(y, yEnd) - before, std::max(x, xEnd) + after,
                 std::max(y, yEnd) + after, c);
    } else {
        const int dx = std::abs(xEnd - x), sx = x < xEnd ? 1 : -1;
        const int dy = -std::abs(yEnd - y), sy = y < yEnd ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            FillRect(x - before, y - before, x + after, y + after, c);
            if (x == xEnd && y == yEnd)
                break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
    AfterDrawing();
}

void RasterSurface::FilledBox(double x1, double y1, double x2, double y2, Rgb color) {
    BeforeDrawing();
    const int left = ToPx(std::min(x1, x2));
    const int right = ToPx(std::max(x1, x2));
    const int top = ToPx(std::min(y1, y2));
    const int bottom = ToPx(std::max(y1, y2));
    // The inside and the outline drawn with the pen, both in the box's colour.
    FillRect(left - ReachBefore(drawWidth_), top - ReachBefore(drawWidth_),
             right + ReachAfter(drawWidth_), bottom + ReachAfter(drawWidth_), Packed(color));
    AfterDrawing();
}

const RasterSurface::RingShape& RasterSurface::Shape(bool arc, double r, double fx, double fy,
                                                     double from, double to) {
    for (const RingShape& s : shapes_)
        if (s.arc == arc && s.r == r && s.fx == fx && s.fy == fy && s.width == drawWidth_ &&
            (!arc || (s.from == from && s.to == to)))
            return s;
    if (shapes_.size() >= MaxShapes)
        shapes_.clear();

    RingShape shape{arc, r, fx, fy, from, to, drawWidth_, {}};
    const double half = drawWidth_ / 2.0;
    const double inner = std::max(r - half, 0.0);
    const double outer = r + half;
    const double eps = 1e-9;
    constexpr double twoPi = 2 * std::numbers::pi;
    // Half a pixel along the rim at each end of an arc.
    const double slack = r > 0 ? 0.5 / r : twoPi;
    double span = std::fmod(to - from, twoPi);
    if (span < 0)
        span += twoPi;
    const int reach = static_cast<int>(std::ceil(outer)) + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double px = dx - fx;
            const double py = dy - fy;
            const double d2 = px * px + py * py;
            if (d2 >= outer * outer - eps)
                continue;
            const bool outline = d2 >= inner * inner - eps;
            if (arc) {
                if (!outline)
                    continue;
                // Counter-clockwise as seen on screen: y grows downwards.
                double angle = std::atan2(-py, px) - from + slack;
                angle = std::fmod(angle, twoPi);
                if (angle < 0)
                    angle += twoPi;
                if (angle > span + 2 * slack)
                    continue;
            }
            shape.pixels.push_back({dx, dy, outline});
        }
    }
    shapes_.push_back(std::move(shape));
    return shapes_.back();
}

void RasterSurface::DrawShape(double cx, double cy, double r, Rgb outline, bool arc, double from,
                              double to) {
    BeforeDrawing();
    const double x = cx / scale_;
    const double y = cy / scale_;
    const double baseX = std::floor(x);
    const double baseY = std::floor(y);
    const RingShape& shape = Shape(arc, r / scale_, x - baseX, y - baseY, from, to);
    const uint32_t outlineColor = Packed(outline);
    const uint32_t fillColor = Packed(fill_);
    const int ox = static_cast<int>(baseX);
    const int oy = static_cast<int>(baseY);
    const auto inside = [this](int px, int py) {
        return px >= 0 && py >= 0 && px < width_ && py < height_;
    };
    int left = width_, top = height_, right = -1, bottom = -1;
    for (const RingPixel& p : shape.pixels)
        if (inside(ox + p.dx, oy + p.dy)) {
            left = std::min(left, ox + p.dx);
            top = std::min(top, oy + p.dy);
            right = std::max(right, ox + p.dx);
            bottom = std::max(bottom, oy + p.dy);
        }
    if (right >= 0)
        Reach(left, top, right, bottom);
    for (const RingPixel& p : shape.pixels) {
        const int px = ox + p.dx;
        const int py = oy + p.dy;
        if (inside(px, py))
            pixels_.data[static_cast<size_t>(py - drawnTop_) * drawnWidth_ + (px - drawnLeft_)] =
                p.outline ? outlineColor : fillColor;
    }
    AfterDrawing();
}

void RasterSurface::Circle(double cx, double cy, double r, Rgb color) {
    DrawShape(cx, cy, r, color, false, 0, 0);
}

void RasterSurface::Arc(double cx, double cy, double r, Rgb color, double from, double to) {
    DrawShape(cx, cy, r, color, true, from, to);
}

} // namespace bw
