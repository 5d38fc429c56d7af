#include "render/RasterSurface.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <numbers>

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

// Few shapes are ever drawn (two radii, a handful of centre fractions); a cap
// keeps a surface that sees many of them from collecting them without end.
constexpr size_t MaxShapes = 64;

} // namespace

RasterSurface::RasterSurface(double unitsPerPixel, int widthPx, int heightPx)
    : scale_(unitsPerPixel) {
    Resize(widthPx, heightPx);
}

void RasterSurface::Resize(int widthPx, int heightPx) {
    widthPx = std::max(widthPx, 0);
    heightPx = std::max(heightPx, 0);
    if (widthPx == width_ && heightPx == height_)
        return;
    std::vector<uint32_t> grown(static_cast<size_t>(widthPx) * static_cast<size_t>(heightPx),
                                Packed(back_));
    const int keepWidth = std::min(width_, widthPx);
    const int keepHeight = std::min(height_, heightPx);
    for (int y = 0; y < keepHeight; ++y)
        std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_, keepWidth,
                    grown.begin() + static_cast<std::ptrdiff_t>(y) * widthPx);
    // Still one colour only when whatever was kept was already the background.
    blank_ = (keepWidth == 0 || keepHeight == 0 || (blank_ && blankColor_ == Packed(back_)));
    blankColor_ = Packed(back_);
    pixels_ = std::move(grown);
    width_ = widthPx;
    height_ = heightPx;
    Reallocated();
}

Rgb RasterSurface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return back_;
    const uint32_t p = pixels_[static_cast<size_t>(y) * width_ + x];
    return Rgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
               static_cast<uint8_t>(p)};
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
    blank_ = false;
    for (int y = top; y <= bottom; ++y) {
        uint32_t* row = pixels_.data() + static_cast<size_t>(y) * width_;
        std::fill(row + left, row + right + 1, color);
    }
}

void RasterSurface::Clear() {
    BeforeDrawing();
    // A surface of the full screen is over a million pixels: one that is
    // already all background is not filled again.
    if (!blank_ || blankColor_ != Packed(back_)) {
        std::fill(pixels_.begin(), pixels_.end(), Packed(back_));
        blank_ = true;
        blankColor_ = Packed(back_);
    }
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
    blank_ = false;
    for (const RingPixel& p : shape.pixels) {
        const int px = ox + p.dx;
        const int py = oy + p.dy;
        if (px < 0 || py < 0 || px >= width_ || py >= height_)
            continue;
        pixels_[static_cast<size_t>(py) * width_ + px] = p.outline ? outlineColor : fillColor;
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
