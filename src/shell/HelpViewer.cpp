// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpViewer.h"
#include "kit/OwnerWindow.h"
#include "shell/Images.h"

#include <QFile>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace bw {

namespace {

// The starting size in pixels, also used to centre the window; on a 1920-pixel-wide available area
// the left edge lands (1920 - 600) / 2 = 660 pixels in.
constexpr int ViewerWidthPx = 600;
constexpr int ViewerHeightPx = 440;

} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Bonewick Help"));
    setWindowIcon(ProgramIcon());

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);

    // Escape and Ctrl+W close the viewer as its close box does.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        // WindowShortcut limits these keys to while the viewer's own window is active, so Escape
        // pressed in the game window does not close it.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }

    resize(ViewerWidthPx, ViewerHeightPx);
    // primaryScreen can be null when no screen is attached; the window then keeps whatever place
    // the window system gives it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - ViewerWidthPx) / 2,
             area.y() + (area.height() - ViewerHeightPx) / 2);
    }
}

bool HelpViewer::OpenContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    browser_->setHtml(QString::fromUtf8(file.readAll()));
    // The page opens at its top rather than where the cursor was left by an earlier file.
    browser_->moveCursor(QTextCursor::Start);
    browser_->ensureCursorVisible();
    // Shown only after the text is set; a file that fails to open returns before this, so no
    // window appears.
    ShowOverGameWindow(this);
    return true;
}

void HelpViewer::hideEvent(QHideEvent* event) {
    // The closed signal sent below is what ends the event loop in Help::WaitForViewer.
    QWidget::hideEvent(event);
    // A minimised window is hidden by the window system but still open.
    if (!event->spontaneous())
        emit closed();
}

} // namespace bw
