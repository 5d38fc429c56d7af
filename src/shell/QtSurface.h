// A picture surface that keeps its pixels in a QImage, and the widget that
// shows it. Covering and uncovering the widget shows the same picture without
// the game drawing again.
#pragma once

#include "render/Surface.h"

#include <QImage>
#include <QWidget>

namespace bw {

class QtSurface : public Surface {
public:
    // unitsPerPixel: 1 for a pixel surface, 15 for a twip surface.
    explicit QtSurface(double unitsPerPixel = 1.0);

    void Resize(int widthPx, int heightPx);
    const QImage& Image() const { return image_; }
    double UnitsPerPixel() const { return scale_; }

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
    double ScaleWidth() const override { return image_.width() * scale_; }
    double ScaleHeight() const override { return image_.height() * scale_; }

    // Called after every drawing operation, so the widget can repaint.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    double Px(double units) const { return units / scale_; }
    void Changed() {
        if (onChange_)
            onChange_();
    }

    double scale_;
    QImage image_;
    Rgb back_{255, 255, 255};
    Rgb fore_{};
    Rgb fill_{};
    int drawWidth_ = 1;
    std::function<void()> onChange_;
};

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

    QtSurface surface_;
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};

} // namespace bw
