// The whole-number zoom: the factor a screen or the environment gives, and
// the magnification that turns each pixel into a square.
#include "shell/Zoom.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Zoom, LargestWholeFactorAtWhichTheLayoutFits) {
    const struct {
        int width, height, zoom;
    } cases[] = {
        {640, 480, 1},   {800, 600, 1},   {1279, 1024, 1}, {1280, 959, 1},
        {1280, 960, 2},  {1280, 1024, 2}, {1920, 1080, 2}, {1920, 1440, 3},
        {2560, 1440, 3}, {3840, 2160, 4}, {320, 240, 1},   {0, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomForScreen(c.width, c.height), c.zoom) << c.width << "x" << c.height;
}

TEST(Zoom, EnvironmentTakesAWholeNumberOnly) {
    EXPECT_EQ(ParseZoom("1"), 1);
    EXPECT_EQ(ParseZoom("3"), 3);
    EXPECT_EQ(ParseZoom("16"), 16);
    for (const char* bad : {"", "0", "-2", "1.5", "2x", " 2", "17", "99999999999", "two"})
        EXPECT_EQ(ParseZoom(bad), std::nullopt) << '"' << bad << '"';
    EXPECT_EQ(ParseZoom(nullptr), std::nullopt);
}

TEST(Zoom, MagnifiedImageRepeatsEveryPixelAsASquare) {
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb colours[2][3] = {{qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                {qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(0, 0, 255)}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, colours[y][x]);

    for (int factor : {2, 3, 4}) {
        const QImage big = Magnified(image, factor);
        ASSERT_EQ(big.size(), QSize(3 * factor, 2 * factor));
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), colours[y / factor][x / factor])
                    << "factor " << factor << " at " << x << "," << y;
    }
    EXPECT_EQ(Magnified(image, 1), image);
}

} // namespace
} // namespace bw
