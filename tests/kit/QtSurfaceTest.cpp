// SPDX-License-Identifier: GPL-3.0-or-later
// The surface the windows show: the same pixels the rules drew, shown as they
// are, at the widget's size even while it is hidden.
#include "kit/QtSurface.h"
#include "render/Painters.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace bw {
namespace {

QRgb Packed(Rgb c) {
    return qRgb(c.r, c.g, c.b);
}

TEST(QtSurface, WidgetShowsExactlyThePixelsDrawn) {
    SurfaceWidget widget(1.0);
    widget.resize(90, 70);
    QtSurface& s = widget.surface();
    s.SetBackColor(PaletteColor(9));
    s.SetFillColor(PaletteColor(12));
    s.FilledBox(10, 10, 40, 40, PaletteColor(7));
    s.SetDrawWidth(2);
    s.Line(10, 10, 40, 10, PaletteColor(15));
    s.SetDrawWidth(1);
    s.Circle(25.5, 25.5, 2, PaletteColor(12));
    s.Arc(25.5, 25.5, 3, PaletteColor(0), 1.57, 3.14);

    const QImage image = s.Picture();
    ASSERT_EQ(image.size(), QSize(90, 70));
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(90, 70));
    int differences = 0;
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x) {
            EXPECT_EQ(image.pixel(x, y), Packed(s.Pixel(x, y)));
            if (shown.pixel(x, y) != image.pixel(x, y))
                ++differences;
        }
    EXPECT_EQ(differences, 0);
    EXPECT_EQ(shown.pixel(10, 9), Packed(PaletteColor(15))) << "the wide pen above the line";
    EXPECT_EQ(shown.pixel(9, 20), Packed(PaletteColor(9)));
    EXPECT_EQ(shown.pixel(40, 40), Packed(PaletteColor(7))) << "the far corner of the box";
}

TEST(QtSurface, HiddenWidgetDrawsAtItsNewSize) {
    QWidget window;
    auto* widget = new SurfaceWidget(1.0, &window);
    widget->setGeometry(0, 0, 242, 70);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    // Widened while hidden: no resize event arrives until it is shown again.
    widget->setGeometry(0, 0, 344, 70);
    EXPECT_DOUBLE_EQ(widget->surface().ScaleWidth(), 344) << "before anything is drawn";
    widget->surface().SetBackColor(PaletteColor(14));
    widget->surface().FilledBox(300, 10, 330, 60, PaletteColor(2));
    EXPECT_EQ(widget->surface().WidthPx(), 344);
    EXPECT_EQ(widget->surface().Pixel(320, 30), PaletteColor(2));
}

TEST(QtSurface, TwipSurfaceReportsThePointerInTwipsAndOneClickPerClick) {
    SurfaceWidget widget(15.0);
    widget.resize(200, 23);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_DOUBLE_EQ(widget.surface().ScaleWidth(), 3000);
    QSignalSpy moved(&widget, &SurfaceWidget::mouseMoved);
    QSignalSpy clicked(&widget, &SurfaceWidget::clicked);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(40, 10));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_DOUBLE_EQ(moved.last().at(0).toDouble(), 600);
    EXPECT_DOUBLE_EQ(moved.last().at(1).toDouble(), 150);
    EXPECT_EQ(clicked.count(), 1);
    // A double click as the platform delivers it: a click, then a press that
    // arrives as the double click, then its release.
    QSignalSpy doubled(&widget, &SurfaceWidget::doubleClicked);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseDClick(&widget, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(clicked.count(), 2) << "the second press of a double click is no click";
    EXPECT_EQ(doubled.count(), 1);
}

TEST(QtSurface, MagnifiedPartShowsEveryPixelAsAWholeSquare) {
    // A pattern in which no two neighbours share a colour, so a pixel taken
    // from the wrong place or blended with its neighbour shows.
    QImage pixels(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            pixels.setPixel(
                x, y, qRgb((x * 53 + y * 7) % 256, (y * 71 + x * 3) % 256, (x * y * 29) % 256));
    const QRgb untouched = qRgb(255, 0, 255);
    const QRect parts[] = {pixels.rect(), QRect(5, 3, 11, 7), QRect(36, 0, 1, 23)};
    // A widget is painted at its place in the window, so the painter may
    // come already moved.
    const QPoint shifts[] = {QPoint(0, 0), QPoint(3, 2)};
    for (int factor : {1, 2, 3, 4, 5})
        for (const QRect& part : parts)
            for (const QPoint& shift : shifts) {
                QImage screen((pixels.size() + QSize(shift.x(), shift.y())) * factor,
                              QImage::Format_RGB32);
                screen.setDevicePixelRatio(factor);
                screen.fill(untouched);
                {
                    QPainter painter(&screen);
                    painter.translate(shift);
                    PaintPixels(painter, pixels, part);
                }
                int wrong = 0;
                for (int y = 0; y < screen.height(); ++y)
                    for (int x = 0; x < screen.width(); ++x) {
                        const QPoint source = QPoint(x / factor, y / factor) - shift;
                        const QRgb want = part.contains(source) ? pixels.pixel(source) : untouched;
                        if (screen.pixel(x, y) != want && ++wrong <= 3)
                            ADD_FAILURE() << "factor " << factor << ", part " << part.x() << ","
                                          << part.y() << " " << part.width() << "x" << part.height()
                                          << ": screen pixel " << x << "," << y;
                    }
                EXPECT_EQ(wrong, 0) << "factor " << factor;
            }
}

// A drawn part away from the widget's corner is shown at its place, also
// magnified.
TEST(QtSurface, DrawnPartAwayFromTheCornerShowsInPlace) {
    SurfaceWidget widget(1.0);
    widget.resize(400, 300);
    QtSurface& s = widget.surface();
    s.SetBackColor(PaletteColor(9));
    s.FilledBox(250, 200, 270, 230, PaletteColor(12));
    s.Line(130, 90, 160, 120, PaletteColor(15));
    ASSERT_GT(s.DrawnLeftPx(), 0);
    const QImage picture = s.Picture();
    EXPECT_EQ(picture.pixel(250, 200), Packed(PaletteColor(12)));
    EXPECT_EQ(picture.pixel(249, 200), Packed(PaletteColor(9)));
    for (int factor : {1, 2, 3}) {
        QImage screen(400 * factor, 300 * factor, QImage::Format_RGB32);
        screen.setDevicePixelRatio(factor);
        screen.fill(Packed(PaletteColor(9)));
        widget.render(&screen);
        int wrong = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (screen.pixel(x, y) != picture.pixel(x / factor, y / factor))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "factor " << factor;
    }
}

} // namespace
} // namespace bw
