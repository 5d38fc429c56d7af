// SPDX-License-Identifier: GPL-3.0-or-later
// A picture surface that keeps its pixels in memory, with no window behind it.
//
// This is where the board is rasterised: the window shows these very pixels,
// and the tests and the benchmark draw on the same grid. The rules name pixels
// by whole coordinates, so the grid follows them exactly:
//
// - A coordinate in the surface's units becomes the pixel floor(v / scale + 0.5):
//   whole pixel coordinates name their pixel, and a half-pixel corner (the pick
//   grid at an odd field width) moves the whole domino the same way.
// - A line covers every pixel from its first to its last point, both included.
//   Each point stamps the pen: a square of DrawWidth pixels reaching
//   floor(w/2) pixels left and up and ceil(w/2) - 1 right and down, so a pen of
//   1 is the point itself and a pen of 2 adds the pixels left of and above it.
//   A face's wide bevel therefore grows out at its top and left edges and into
//   the face at its bottom and right edges, inside the box that erases a
//   pick-grid cell.
// - A filled box covers both of its corners and everything between, and its
//   outline is drawn with the current pen in the box's own colour, so a pen of
//   2 widens it by one pixel at the top and the left.
// - A circle is centred where the rules put it, fractions kept (a pip at 7.5
//   sits symmetrically in its cell). A pixel whose point lies within r - w/2 of
//   the centre is filled with the fill colour; one within r + w/2 of it takes
//   the outline colour.
// - An arc is the outline ring of that circle, limited to the pixels whose
//   direction from the centre lies between the two angles (counter-clockwise,
//   y up as seen on screen), widened by half a pixel along the rim at each end
//   so that the end points' own pixels belong to it.
//
// Only the drawn part is kept: a rectangle around every pixel drawn since the
// surface was last cleared. Everything outside
// it is the background colour. The play field covers the whole screen while
// the game draws in a small part of it, so this keeps a few megabytes of
// background out of memory and out of every clear.
#pragma once

#include "render/Surface.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bw {

class RasterSurface : public Surface {
public:
    // unitsPerPixel: 1 for a pixel surface, 15 for a twip surface.
    explicit RasterSurface(double unitsPerPixel = 1.0, int widthPx = 0, int heightPx = 0);

    // Keeps what was drawn; a grown area shows the background colour.
    void Resize(int widthPx, int heightPx);
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }
    double UnitsPerPixel() const { return scale_; }

    Rgb Pixel(int x, int y) const;
    // The whole picture, row by row, each pixel 0xFFRRGGBB.
    std::vector<uint32_t> Pixels() const;

    // The drawn part, at (DrawnLeftPx, DrawnTopPx); outside it every pixel is
    // the background colour. Its pixels are kept row by row, DrawnWidthPx()
    // apart, the first being the drawn part's top left corner.
    int DrawnLeftPx() const { return drawnLeft_; }
    int DrawnTopPx() const { return drawnTop_; }
    int DrawnWidthPx() const { return drawnWidth_; }
    int DrawnHeightPx() const { return drawnHeight_; }
    const uint32_t* DrawnBits() const { return pixels_.data.get(); }

    Rgb ForeColor() const { return fore_; }
    Rgb FillColor() const { return fill_; }

    void Clear() override;
    void SetBackColor(Rgb color) override;
    Rgb BackColor() const override { return back_; }
    void SetForeColor(Rgb color) override { fore_ = color; }
    void SetFillColor(Rgb color) override { fill_ = color; }
    void SetDrawWidth(int width) override { drawWidth_ = width < 1 ? 1 : width; }
    int DrawWidth() const override { return drawWidth_; }
    void Line(double x1, double y1, double x2, double y2, Rgb color) override;
    void FilledBox(double x1, double y1, double x2, double y2, Rgb color) override;
    void Circle(double cx, double cy, double r, Rgb color) override;
    void Arc(double cx, double cy, double r, Rgb color, double from, double to) override;
    double ScaleWidth() const override { return width_ * scale_; }
    double ScaleHeight() const override { return height_ * scale_; }

protected:
    // Around every drawing operation: a window can make sure the surface has
    // its size first and repaint afterwards.
    virtual void BeforeDrawing() {}
    virtual void AfterDrawing() {}

private:
    // The pixels of a circle or an arc relative to the pixel holding the
    // centre; the same pips are drawn over and over, so they are kept.
    struct RingPixel {
        int dx, dy;
        bool outline; // else interior
    };
    struct RingShape {
        bool arc;
        double r, fx, fy, from, to;
        int width;
        std::vector<RingPixel> pixels;
    };
    const RingShape& Shape(bool arc, double r, double fx, double fy, double from, double to);
    void DrawShape(double cx, double cy, double r, Rgb outline, bool arc, double from, double to);

    int ToPx(double units) const;
    void FillRect(int left, int top, int right, int bottom, uint32_t color);
    // Grows the drawn part to take in the rectangle (inside the surface).
    void Reach(int left, int top, int right, int bottom);
    // Moves the kept pixels to a drawn part that holds the present one, or
    // that is the present one cut at the right and the bottom.
    void SetDrawnRect(int left, int top, int width, int height);

    double scale_;
    int width_ = 0;
    int height_ = 0;
    int drawnLeft_ = 0;
    int drawnTop_ = 0;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    // drawnWidth_ x drawnHeight_ pixels, with room kept for more. Not set to
    // zero when made: every pixel is written before it is read.
    struct PixelStore {
        std::unique_ptr<uint32_t[]> data;
        size_t size = 0;
        size_t capacity = 0;
        PixelStore() = default;
        PixelStore(const PixelStore& other);
        PixelStore& operator=(const PixelStore& other);
        PixelStore(PixelStore&&) noexcept = default;
        PixelStore& operator=(PixelStore&&) noexcept = default;
        ~PixelStore() = default;
    };
    PixelStore pixels_;
    Rgb back_{255, 255, 255};
    Rgb fore_{};
    Rgb fill_{};
    int drawWidth_ = 1;
    std::vector<RingShape> shapes_;
};

} // namespace bw
