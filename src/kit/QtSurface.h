// SPDX-License-Identifier: GPL-3.0-or-later
// A picture surface that keeps its pixels, shown by a widget. The pixels are
// those of the raster surface of the rules, so the window shows exactly what
// the tests check; covering and uncovering the widget shows the same picture
// without the game drawing again.
#pragma once

#include "render/RasterSurface.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace bw {

class QtSurface : public RasterSurface {
public:
    // unitsPerPixel: 1 for a pixel surface, 15 for a twip surface.
    explicit QtSurface(double unitsPerPixel = 1.0);

    // The drawn part as an image, without a copy, valid until the next
    // drawing: it lies at DrawnRect(), and the rest of the surface is the
    // background colour.
    QImage Image() const;
    QRect DrawnRect() const {
        return QRect(DrawnLeftPx(), DrawnTopPx(), DrawnWidthPx(), DrawnHeightPx());
    }
    // The whole picture, copied.
    QImage Picture() const;

    // Asked before every drawing operation for the size the surface should
    // have (the widget's, even while it is hidden and gets no resize event).
    void SetSizeSource(std::function<QSize()> size) { sizeSource_ = std::move(size); }
    // Called after drawing, so the widget can repaint.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    // The widget's size, also before the first drawing after a resize.
    double ScaleWidth() const override;
    double ScaleHeight() const override;

protected:
    void BeforeDrawing() override;
    void AfterDrawing() override;

private:
    std::function<QSize()> sizeSource_;
    std::function<void()> onChange_;
};

// Paints the part of a surface's pixels (in its own pixels) with the painter
// of the widget showing it, magnified by the widget's device pixel ratio.
// The pixels' top left corner goes to `at` in the widget.
void PaintPixels(QPainter& painter, const QImage& pixels, QPoint at, const QRect& part);
inline void PaintPixels(QPainter& painter, const QImage& pixels, const QRect& part) {
    PaintPixels(painter, pixels, QPoint(0, 0), part);
}

// A widget showing a QtSurface. It reports pointer moves in the surface's
// units and a click (one per press and release; a double click does not click
// a second time).
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(double unitsPerPixel, QWidget* parent = nullptr);
    QtSurface& surface() { return surface_; }

signals:
    void mouseMoved(double x, double y);
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ReportPosition(QMouseEvent* event);

    // The widget's own background shows the surface's background colour
    // around the drawn part.
    void FollowBackColor();

    QtSurface surface_;
    Rgb shownBack_{};
    // A repaint is already asked for: the many strokes of one redraw ask once.
    bool updatePending_ = false;
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};

} // namespace bw
