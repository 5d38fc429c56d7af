// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/QtSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace bw {

QtSurface::QtSurface(double unitsPerPixel) : RasterSurface(unitsPerPixel) {}

QImage QtSurface::Image() const {
    if (DrawnWidthPx() == 0 || DrawnHeightPx() == 0)
        return QImage();
    return QImage(reinterpret_cast<const uchar*>(DrawnBits()), DrawnWidthPx(), DrawnHeightPx(),
                  static_cast<qsizetype>(DrawnWidthPx()) * 4, QImage::Format_RGB32);
}

QImage QtSurface::Picture() const {
    QImage picture(WidthPx(), HeightPx(), QImage::Format_RGB32);
    const Rgb back = BackColor();
    picture.fill(QColor(back.r, back.g, back.b));
    QPainter(&picture).drawImage(DrawnLeftPx(), DrawnTopPx(), Image());
    return picture;
}

double QtSurface::ScaleWidth() const {
    return sizeSource_ ? sizeSource_().width() * UnitsPerPixel() : RasterSurface::ScaleWidth();
}

double QtSurface::ScaleHeight() const {
    return sizeSource_ ? sizeSource_().height() * UnitsPerPixel() : RasterSurface::ScaleHeight();
}

void QtSurface::BeforeDrawing() {
    if (sizeSource_) {
        const QSize size = sizeSource_();
        Resize(size.width(), size.height());
    }
}

void QtSurface::AfterDrawing() {
    if (onChange_)
        onChange_();
}

SurfaceWidget::SurfaceWidget(double unitsPerPixel, QWidget* parent)
    : QWidget(parent), surface_(unitsPerPixel) {
    setMouseTracking(true);
    // The toolkit fills the background, the surface's drawn part goes over it.
    setAutoFillBackground(true);
    shownBack_ = surface_.BackColor();
    FollowBackColor();
    surface_.SetSizeSource([this] { return size(); });
    surface_.SetOnChange([this] {
        if (!(surface_.BackColor() == shownBack_)) {
            shownBack_ = surface_.BackColor();
            FollowBackColor();
        }
        if (!updatePending_) {
            updatePending_ = true;
            update();
        }
    });
}

void SurfaceWidget::FollowBackColor() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(shownBack_.r, shownBack_.g, shownBack_.b));
    setPalette(pal);
}

namespace {

// Each pixel of a row twice over, side by side: the usual zoom.
void Doubled(const QRgb* from, QRgb* to, int count) {
    int x = 0;
#ifdef __SSE2__
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x), _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 2 * x + 4),
                         _mm_unpackhi_epi32(four, four));
    }
#endif
    for (; x < count; ++x) {
        const std::uint64_t twice = from[x] | std::uint64_t{from[x]} << 32;
        std::memcpy(to + 2 * x, &twice, sizeof twice);
    }
}

} // namespace

void PaintPixels(QPainter& painter, const QImage& pixels, QPoint at, const QRect& part) {
    // Nearest neighbour, never a smoothed blend: under a whole-number zoom
    // each pixel becomes a square of screen pixels of its own colour. Only
    // the part to repaint is drawn, straight from the surface's pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const int factor = qRound(ratio);
    if (factor <= 1 || ratio != factor || pixels.format() != QImage::Format_RGB32) {
        painter.drawImage(part.translated(at), pixels, part);
        return;
    }
    // The toolkit's own scaling takes about a dozen instructions a screen
    // pixel, which on a first start costs more than the rest of the field's
    // drawing. The squares are made here a band of rows at a time instead and
    // copied to the screen unscaled: undoing the device's ratio in the world
    // transform leaves a plain copy. The small band keeps no full-size copy
    // of the picture in memory.
    constexpr int BandRows = 16;
    const int width = part.width() * factor;
    QImage band(width, BandRows * factor, QImage::Format_RGB32);
    painter.save();
    painter.setWorldTransform(QTransform::fromScale(1.0 / factor, 1.0 / factor), true);
    for (int top = part.top(); top <= part.bottom(); top += BandRows) {
        const int rows = std::min(BandRows, part.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const auto* from =
                reinterpret_cast<const QRgb*>(pixels.constScanLine(top + row)) + part.left();
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(row * factor));
            if (factor == 2) {
                Doubled(from, to, part.width());
            } else {
                for (int x = 0; x < part.width(); ++x)
                    std::fill_n(to + x * factor, factor, from[x]);
            }
            for (int copy = 1; copy < factor; ++copy)
                std::memcpy(band.scanLine(row * factor + copy), to,
                            static_cast<size_t>(width) * sizeof(QRgb));
        }
        painter.drawImage(QPoint((at.x() + part.left()) * factor, (at.y() + top) * factor), band,
                          QRect(0, 0, width, rows * factor));
    }
    painter.restore();
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    updatePending_ = false;
    QPainter p(this);
    // Past the drawn part the toolkit has already filled the background.
    const QRect drawnRect = surface_.DrawnRect();
    const QRect part = event->rect() & drawnRect;
    if (!part.isEmpty())
        PaintPixels(p, surface_.Image(), drawnRect.topLeft(),
                    part.translated(-drawnRect.topLeft()));
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    surface_.Resize(width(), height());
    update();
}

void SurfaceWidget::ReportPosition(QMouseEvent* event) {
    const QPointF pos = event->position();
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
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    inDoubleClick_ = true;
    emit doubleClicked();
}

} // namespace bw
