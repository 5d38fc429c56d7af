// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FrmDominos.h"
#include "core/StatusBarLayout.h"
#include "kit/Fonts.h"
#include "kit/WindowStyle.h"
#include "shell/Images.h"

#include <QCloseEvent>
#include <QTime>
#include <QTimer>

namespace bw {

namespace {

// Twip sizes from the design, turned into pixels by Px when laid out: the strip's height, panel
// 1's width for StatusPanelWidths, and where the computer label starts in the strip.
constexpr double BoneyardHeightTwips = 345;
constexpr double Panel1WidthTwips = 8334;
constexpr double LblComputerLeftTwips = 4200;
const Rgb StripColor{255, 224, 192};

// Bold labels on the boneyard strip; the translucent background lets the strip's own back colour
// show through, and being children of the strip their places are measured from its corner.
QLabel* MakeStripLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(SansSerif(8.25, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    // Sized to its text, as designed; the strip's squares start beside it.
    label->adjustSize();
    return label;
}

} // namespace

FrmDominos::FrmDominos(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setWindowTitle(ProgramTitleText());
    setObjectName(QStringLiteral("FrmDominos"));
    // The game's entry in the taskbar.
    setWindowIcon(ProgramIcon());

    picPlayField_ = new SurfaceWidget(1.0, this);
    picPlayField_->setObjectName(QStringLiteral("PicPlayField"));
    picBoneyard_ = new SurfaceWidget(TwipsPerPixel, this);
    picBoneyard_->setObjectName(QStringLiteral("PicBoneyard"));
    picBoneyard_->surface().SetBackColor(StripColor);

    lblBoneyard_ = MakeStripLabel(QStringLiteral("Boneyard"), picBoneyard_);
    lblBoneyard_->setObjectName(QStringLiteral("LblBoneyard"));
    lblComputer_ = MakeStripLabel(QStringLiteral("Computer"), picBoneyard_);
    lblComputer_->setObjectName(QStringLiteral("LBLComputer"));

    statusBar_ = new QWidget(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar_->setAutoFillBackground(true);
    const QFont font = SansSerif(8.25, false);
    // SetPanelText and Panel take numbers 1 to 4, so panel n is panels_[n - 1]; the fourth, the
    // clock, alone is centred.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(statusBar_);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i]->setFont(font);
        panels_[i]->setTextFormat(Qt::PlainText);
    }
    panels_[3]->setAlignment(Qt::AlignCenter);
    // The bar's height is fixed at the font's line height plus 8 pixels, so LayOutInside can stack
    // everything else up from the bottom edge.
    statusBar_->setFixedHeight(QFontMetrics(font).height() + 8);

    // The clock of panel 4 changes once a second; the timer sleeps in between.
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &FrmDominos::UpdateClock);
    clock->start(1000);
    // Called once now, so panel 4 shows the time before the timer's first second has passed.
    UpdateClock();
}

// A new size brings resizeEvent, which lays out again; the direct call also covers a move with the
// size unchanged, where no resize event comes.
void FrmDominos::LayOut(const QRect& screen) {
    setGeometry(screen);
    LayOutInside();
}

// The window may be given any size: the desktop decides it in the end (a
// tiling desktop takes full screen away and makes the window a tile).
void FrmDominos::LayOutInside() {
    // Built from the bottom up: the strip stands on the status bar's top and the field fills what
    // is left above the strip, so each step reads the one before it.
    const int width = this->width();
    const int statusHeight = statusBar_->height();
    statusBar_->setGeometry(0, height() - statusHeight, width, statusHeight);

    const int stripHeight = Px(BoneyardHeightTwips);
    picBoneyard_->setGeometry(0, statusBar_->y() - stripHeight, width, stripHeight);
    const int labelTop = (stripHeight - lblBoneyard_->height()) / 2;
    lblBoneyard_->move(0, labelTop);
    lblComputer_->move(Px(LblComputerLeftTwips), labelTop);

    picPlayField_->setGeometry(0, 0, width, picBoneyard_->y());
    LayOutStatusBar();
}

// Panels 2 and 3 change width with their text, so the bar is laid out again; panel 1 is the
// prompt, whose signal restarts the App's advice timer.
void FrmDominos::SetPanelText(int panel, const QString& text) {
    panels_[panel - 1]->setText(text);
    if (panel == 2 || panel == 3)
        LayOutStatusBar();
    if (panel == 1)
        emit promptChanged();
}

void FrmDominos::LayOutStatusBar() {
    const int height = statusBar_->height();
    // An empty panel asks 8 pixels, any other its text's width plus 12: text 40 pixels wide asks
    // 52.
    const auto wants = [this](int i) {
        return panels_[i]->text().isEmpty()
                   ? 8
                   : panels_[i]->fontMetrics().horizontalAdvance(panels_[i]->text()) + 12;
    };
    // Room for "12:00 PM", the widest usual time, and never under 60, so the clock's width does
    // not follow the minutes.
    const int clockWant =
        std::max(60, panels_[3]->fontMetrics().horizontalAdvance(QStringLiteral("12:00 PM")) + 12);
    const auto widths =
        StatusPanelWidths(statusBar_->width(), Px(Panel1WidthTwips), wants(1), wants(2), clockWant);
    int x = 0;
    for (int i = 0; i < 4; ++i) {
        panels_[i]->setGeometry(x, 0, widths[static_cast<size_t>(i)], height);
        x += widths[static_cast<size_t>(i)];
    }
    // Squeezed by a narrow screen, a score keeps its number in sight and the
    // clock its hour and minutes.
    for (int i = 1; i <= 2; ++i)
        panels_[i]->setAlignment(Qt::AlignVCenter |
                                 (panels_[i]->width() < wants(i) ? Qt::AlignRight : Qt::AlignLeft));
    // Squeezed, the clock keeps its left end, the hour and minutes, in sight.
    panels_[3]->setAlignment(panels_[3]->width() < clockWant ? Qt::AlignLeft | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
}

void FrmDominos::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutInside();
    emit resized();
}

// The window never closes itself; whatever SetOnClose gave decides, and with none given nothing
// happens.
void FrmDominos::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onClose_)
        onClose_();
}

void FrmDominos::UpdateClock() {
    // Twelve-hour time with AM or PM, as "9:05 PM".
    panels_[3]->setText(QTime::currentTime().toString(QStringLiteral("h:mm AP")));
}

} // namespace bw
