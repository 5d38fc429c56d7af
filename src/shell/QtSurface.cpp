/*
 * Keeps the game's drawings as an RGB image and shows that image in a widget. The drawing calls
 * take positions in the surface's units, which pass through Px before Qt draws them, and each call
 * ends with Changed. The widget gives the surface a callback that schedules a repaint, so its
 * paintEvent only copies the image. The image follows the widget's size, keeping what was drawn
 * and filling any new area with the back colour. Mouse positions are reported back in surface
 * units, along with left-button clicks and double clicks.
 */
#include "shell/QtSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace bw {

namespace {

QColor ToQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

int Round(double v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

QtSurface::QtSurface(double unitsPerPixel) : scale_(unitsPerPixel) {}

void QtSurface::Resize(int widthPx, int heightPx) {
    // Sizes are clamped to at least one pixel, so a widget laid out at zero width still has a
    // valid image; an unchanged size returns without redrawing or signalling.
    if (widthPx < 1)
        widthPx = 1;
    if (heightPx < 1)
        heightPx = 1;
    if (image_.width() == widthPx && image_.height() == heightPx)
        return;
    QImage grown(widthPx, heightPx, QImage::Format_RGB32);
    grown.fill(ToQColor(back_));
    // Copying the old image at the origin keeps the drawing when the image grows and crops it when
    // it shrinks; the first call has a null image and gets only the fill.
    if (!image_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
    Changed();
}

void QtSurface::Clear() {
    image_.fill(ToQColor(back_));
    Changed();
}

void QtSurface::SetBackColor(Rgb color) {
    back_ = color;
    Clear();
}

void QtSurface::Line(double x1, double y1, double x2, double y2, Rgb color) {
    QPainter p(&image_);
    QPen pen(ToQColor(color));
    pen.setWidth(drawWidth_);
    // Wide pens get square caps so the line reaches past both endpoints by half its width;
    // one-pixel lines stop at the endpoints.
    pen.setCapStyle(drawWidth_ > 1 ? Qt::SquareCap : Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPoint(Round(Px(x1)), Round(Px(y1))), QPoint(Round(Px(x2)), Round(Px(y2))));
    Changed();
}

void QtSurface::FilledBox(double x1, double y1, double x2, double y2, Rgb color) {
    // The corners are ordered first, so a box given right to left or bottom up fills the same
    // pixels. A QRect built from two points includes both, so left 10 and right 12 fill 3 pixels.
    const int left = Round(Px(std::min(x1, x2)));
    const int right = Round(Px(std::max(x1, x2)));
    const int top = Round(Px(std::min(y1, y2)));
    const int bottom = Round(Px(std::max(y1, y2)));
    QPainter p(&image_);
    // Both corner pixels belong to the box.
    p.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), ToQColor(color));
    Changed();
}

void QtSurface::Circle(double cx, double cy, double r, Rgb color) {
    QPainter p(&image_);
    QPen pen(ToQColor(color));
    pen.setWidth(drawWidth_);
    p.setPen(pen);
    // Every circle's inside is filled with the current fill colour as well as outlined.
    p.setBrush(ToQColor(fill_));
    p.drawEllipse(QPointF(Px(cx), Px(cy)), Px(r), Px(r));
    Changed();
}

void QtSurface::Arc(double cx, double cy, double r, Rgb color, double from, double to) {
    QPainter p(&image_);
    QPen pen(ToQColor(color));
    pen.setWidth(drawWidth_);
    p.setPen(pen);
    const double radius = Px(r);
    const QRectF box(Px(cx) - radius, Px(cy) - radius, 2 * radius, 2 * radius);
    // Qt's angles run counter-clockwise too, in sixteenths of a degree.
    const double degrees = 180.0 / M_PI;
    // From 0 to pi/2 gives a start of 0 and a span of 1440 sixteenths, a quarter turn from three
    // o'clock.
    p.drawArc(box, Round(from * degrees * 16), Round((to - from) * degrees * 16));
    Changed();
}

SurfaceWidget::SurfaceWidget(double unitsPerPixel, QWidget* parent)
    : QWidget(parent), surface_(unitsPerPixel) {
    setMouseTracking(true);
    // paintEvent covers the whole widget with the image, so Qt can skip erasing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetOnChange([this] { update(); });
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.Image());
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    surface_.Resize(width(), height());
}

void SurfaceWidget::ReportPosition(QMouseEvent* event) {
    const QPointF pos = event->position();
    // With 15 units per pixel, pixel (10, 4) is reported as (150, 60).
    emit mouseMoved(pos.x() * surface_.UnitsPerPixel(), pos.y() * surface_.UnitsPerPixel());
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    ReportPosition(event);
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A press always comes after the pointer reached its place; recording it
    // again keeps the click right when no move was reported in between.
    ReportPosition(event);
    // A release counts only when a left press on this widget came before it.
    pressed_ = true;
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (inDoubleClick_) {
        // The second release of a double click is not a second click.
        inDoubleClick_ = false;
        return;
    }
    // Releasing outside the widget cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so setting pressed_ lets the matching
    // release reach the double-click check and be swallowed.
    pressed_ = true;
    inDoubleClick_ = true;
    emit doubleClicked();
}

} // namespace bw
