// SPDX-License-Identifier: GPL-3.0-or-later
// A picture surface that keeps its pixels, with the drawing operations the
// painters need. The rules draw through this interface only; the program gives
// it a QImage, the tests an image of their own and self-play a surface that
// draws nothing.
#pragma once

#include <cstdint>

namespace bw {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// The standard 16-colour palette; every colour setting is an index into it.
Rgb PaletteColor(int index);

class Surface {
public:
    virtual ~Surface() = default;

    // Fill the whole surface with its background colour.
    virtual void Clear() = 0;
    // Takes effect at once: the whole surface is cleared to the new colour.
    virtual void SetBackColor(Rgb color) = 0;
    virtual Rgb BackColor() const = 0;
    // The foreground colour; no drawing of the game uses it.
    virtual void SetForeColor(Rgb color) = 0;
    virtual void SetFillColor(Rgb color) = 0;
    virtual void SetDrawWidth(int width) = 0;
    virtual int DrawWidth() const = 0;

    // Coordinates are in the surface's own units (pixels, or twips for the
    // boneyard strip).
    virtual void Line(double x1, double y1, double x2, double y2, Rgb color) = 0;
    // Outlined and filled with the given colour; both corners included.
    virtual void FilledBox(double x1, double y1, double x2, double y2, Rgb color) = 0;
    // Outlined in the given colour, filled with the fill colour.
    virtual void Circle(double cx, double cy, double r, Rgb color) = 0;
    // Angles in radians, counter-clockwise from the positive x axis as seen on
    // screen. Not filled.
    virtual void Arc(double cx, double cy, double r, Rgb color, double from, double to) = 0;

    // Inner size in the surface's own units.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // True for a surface no one ever sees. The painters then skip their
    // strokes and keep only the state they work out on the way.
    virtual bool ShowsNothing() const { return false; }
};

// Draws nothing: for self-play and benchmarks of the rules alone.
class NullSurface : public Surface {
public:
    NullSurface(double width = 0, double height = 0) : width_(width), height_(height) {}
    void Clear() override {}
    void SetBackColor(Rgb c) override { back_ = c; }
    Rgb BackColor() const override { return back_; }
    void SetForeColor(Rgb) override {}
    void SetFillColor(Rgb) override {}
    void SetDrawWidth(int w) override { drawWidth_ = w; }
    int DrawWidth() const override { return drawWidth_; }
    void Line(double, double, double, double, Rgb) override {}
    void FilledBox(double, double, double, double, Rgb) override {}
    void Circle(double, double, double, Rgb) override {}
    void Arc(double, double, double, Rgb, double, double) override {}
    double ScaleWidth() const override { return width_; }
    double ScaleHeight() const override { return height_; }
    bool ShowsNothing() const override { return true; }
    void SetSize(double width, double height) {
        width_ = width;
        height_ = height;
    }

private:
    double width_, height_;
    Rgb back_{};
    int drawWidth_ = 1;
};

} // namespace bw
