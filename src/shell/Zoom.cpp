#include "shell/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace bw {

namespace {

constexpr int LayoutWidthPx = 640;
constexpr int LayoutHeightPx = 480;
// The density every layout pixel is drawn at: 15 twips to the pixel.
constexpr int LayoutDotsPerInch = 96;
// Set while the program starts itself again with the zoom chosen.
constexpr const char* ChosenVariable = "BONEWICK_ZOOM_CHOSEN";

} // namespace

std::optional<int> ParseZoom(const char* text) {
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    const char* end = text + std::strlen(text);
    int zoom = 0;
    const auto [stop, error] = std::from_chars(text, end, zoom);
    if (error != std::errc() || stop != end || zoom < 1 || zoom > LargestZoom)
        return std::nullopt;
    return zoom;
}

int ZoomForScreen(int widthPx, int heightPx) {
    const int zoom = std::min(widthPx / LayoutWidthPx, heightPx / LayoutHeightPx);
    return std::clamp(zoom, 1, LargestZoom);
}

void ApplyZoom(int argc, char** argv) {
    // Started again below with the environment already chosen.
    if (qEnvironmentVariableIsSet(ChosenVariable)) {
        qunsetenv(ChosenVariable);
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::Round);
        return;
    }
    // A desktop that scales by a fraction (a font density of 144 dots per
    // inch is 1.5) is rounded to a whole factor, so that the zoom times the
    // desktop's factor stays whole and every pixel is magnified evenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);

    int desktopFactor = 1;
    double dotsPerInch = LayoutDotsPerInch;
    int zoom = 1;
    {
        // The probe takes Qt's own options out of the arguments it is given:
        // it gets a copy, so the application proper sees them too.
        std::vector<char*> copy(argv, argv + argc);
        copy.push_back(nullptr);
        int copyCount = argc;
        QGuiApplication probe(copyCount, copy.data());
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            desktopFactor = std::max(1, static_cast<int>(std::lround(screen->devicePixelRatio())));
            dotsPerInch = screen->logicalDotsPerInchX();
            const QSize size = screen->size(); // in the desktop's scaled pixels
            zoom = ZoomForScreen(size.width(), size.height());
        }
    }
    if (const auto asked = ParseZoom(std::getenv(ZoomVariable)))
        zoom = *asked;
    if (zoom > 1) {
        bool given = false;
        const double outer = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
        qputenv("QT_SCALE_FACTOR", QByteArray::number(given && outer > 0 ? outer * zoom : zoom));
    }

    // The text of the layout is measured at 96 dots per inch of its pixels.
    // A desktop font density that was rounded to a whole factor (144 dots
    // per inch at a factor of 2 leaves 72 to each pixel) gets the density
    // that factor stands for. Qt reads the font density once a process, so
    // the program starts again to take it.
    if (std::lround(dotsPerInch) != LayoutDotsPerInch) {
        qputenv("QT_FONT_DPI", QByteArray::number(LayoutDotsPerInch * desktopFactor));
        qputenv(ChosenVariable, "1");
        execv("/proc/self/exe", argv);
        // Not started again: the game runs on and its density check decides.
        qunsetenv(ChosenVariable);
    }
}

QImage Magnified(const QImage& image, int factor) {
    if (factor <= 1 || image.isNull())
        return image;
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage big(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(big.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(to + x * factor, factor, from[x]);
        for (int row = 1; row < factor; ++row)
            std::memcpy(big.scanLine(y * factor + row), to,
                        static_cast<size_t>(big.bytesPerLine()));
    }
    return big;
}

} // namespace bw
