// SPDX-License-Identifier: GPL-3.0-or-later
// The result window: the result text in a 3-D panel over a gradient that
// pulses in green while the window is open, and OK to close it.
#include "windows/FrmWinner.h"
#include "board/Game.h"
#include "board/Rounding.h"
#include "kit/Accessible.h"
#include "kit/Fonts.h"
#include "kit/OwnerWindow.h"
#include "kit/WindowStyle.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <random>

namespace bw {

namespace {

// The window and its controls as designed, in twips.
constexpr double WindowWidthTwips = 5625;
constexpr double WindowHeightTwips = 3690;
constexpr double WindowTopTwips = 1515;
constexpr double LabelLeftTwips = 1350;
constexpr double LabelTopTwips = 270;
constexpr double LabelWidthTwips = 2850;
constexpr double LabelHeightTwips = 330;
constexpr double ButtonLeftTwips = 1950;
constexpr double ButtonTopTwips = 2955;
constexpr double ButtonWidthTwips = 1725;
constexpr double ButtonHeightTwips = 465;
constexpr int PulseMs = 200;

// Brightness at the top of the gradient: the blue of a painting, 10..255,
// and the green of a pulse, 150..255.
int PaintBrightness(Random& random) {
    return static_cast<int>(std::floor(246 * random.Next() + 10));
}
int PulseBrightness(Random& random) {
    return static_cast<int>(std::floor(106 * random.Next() + 150));
}

// Bands of filled boxes whose level falls from the brightness at the top to
// about 0 at the bottom. The bands overlap by a pixel or two. Painted as
// plain fills, they cost next to nothing even on a magnified window.
void DrawGradient(QPainter& painter, QSize size, int brightness, bool pulse) {
    const int height = size.height();
    const int width = size.width();
    // A window shorter than 15 pixels would give a step of 0 and never end.
    const int step = std::max(1, height / 15);
    for (int i = 1; i <= height; i += step) {
        const int level = brightness - (brightness * i) / height;
        const int top = pulse ? i - 2 : i - 1;
        const QColor color = pulse ? QColor(0, level, 0) : QColor(0, 0, level);
        painter.fillRect(QRect(QPoint(-1, top), QPoint(width, i + step)), color);
    }
}

// The colours of the gradient: random, and nothing to do with the game's
// deals. Seeded once, never again.
class ColourRandom : public Random {
public:
    ColourRandom() : engine_(std::random_device{}()) {}
    double Next() override {
        // 53 random bits give a double strictly below 1.
        return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
    }
    void SeedFromClock() override {}

private:
    std::mt19937_64 engine_;
};

class FrmWinner : public QWidget, public WinnerWindow {
public:
    FrmWinner(Game& game, QWidget* playField, std::unique_ptr<Random> colours)
        : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                               Qt::MSWindowsFixedSizeDialogHint),
          game_(game), playField_(playField),
          colours_(colours ? std::move(colours) : std::make_unique<ColourRandom>()) {
        // No parent: the game's windows are disabled while a result is shown,
        // and a child window would be disabled with them.
        setObjectName(QStringLiteral("FrmWinner"));
        // A dialog to a reader, which reads its text as it opens, before the
        // OK button that takes the focus.
        GiveAccessibleRole(this, QAccessible::Dialog);

        lbl1_ = new QLabel(this);
        lbl1_->setObjectName(QStringLiteral("LBL1"));
        lbl1_->setFont(SansSerif(8.25, true));
        lbl1_->setTextFormat(Qt::PlainText);
        lbl1_->setWordWrap(true);
        lbl1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        lbl1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        lbl1_->setLineWidth(1);
        lbl1_->setAutoFillBackground(true);
        QPalette pal = lbl1_->palette();
        pal.setColor(QPalette::Window, FormGrey());
        pal.setColor(QPalette::WindowText, pal.color(QPalette::ButtonText));
        lbl1_->setPalette(pal);
        lbl1_->setGeometry(
            PxRect(LabelLeftTwips, LabelTopTwips, LabelWidthTwips, LabelHeightTwips));

        com1_ = new QPushButton(QStringLiteral("&OK"), this);
        com1_->setObjectName(QStringLiteral("Com1"));
        com1_->setGeometry(
            PxRect(ButtonLeftTwips, ButtonTopTwips, ButtonWidthTwips, ButtonHeightTwips));
        QObject::connect(com1_, &QPushButton::clicked, this, [this] { close(); });

        timer1_ = new QTimer(this);
        timer1_->setObjectName(QStringLiteral("Timer1"));
        timer1_->setInterval(PulseMs);
        QObject::connect(timer1_, &QTimer::timeout, this, [this] { Pulse(); });

        Load();
        // The timer runs from the moment the window is loaded, hidden or not.
        timer1_->start();
    }

    void Show(const std::string& message, int widthPx) override {
        message_ = message;
        widthPx_ = widthPx;
        // The text's lines make one sentence for a reader.
        setAccessibleDescription(QString::fromStdString(message).simplified());
        ShowOverGameWindow(this);
        // Not every platform activates a window it shows; the text must be
        // there all the same.
        Activate();
        com1_->setFocus();
    }

    void Wait() override {
        if (isVisible()) {
            // Sleeps in the event dispatcher until OK closes the window: the
            // pulse and the click are handled meanwhile, and no processor
            // time is spent between them.
            QEventLoop loop;
            waiting_ = &loop;
            loop.exec();
            waiting_ = nullptr;
        }
        // Closing unloads the window; it is loaded again at once, hidden.
        Load();
    }

protected:
    // Enter presses OK, as Space does on the button.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            com1_->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && isActiveWindow())
            Activate();
        QWidget::changeEvent(event);
    }

    // The system's painting of the window: a new blue gradient.
    void showEvent(QShowEvent* event) override {
        PaintBlue();
        QWidget::showEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        PaintBlue();
        QWidget::resizeEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawGradient(painter, size(), brightness_, pulse_);
    }

    void closeEvent(QCloseEvent* event) override {
        // OK is the only way out, but a close from elsewhere must not leave
        // the game waiting on a window nobody sees.
        event->accept();
        if (waiting_)
            waiting_->quit();
    }

private:
    void Load() {
        game_.random.SeedFromClock();
        setWindowTitle(ProgramTitleText());

        const QRect frame = frameGeometry();
        const int extraWidth = frame.width() - width();
        const int extraHeight = frame.height() - height();
        setFixedSize(Px(WindowWidthTwips) - extraWidth, Px(WindowHeightTwips) - extraHeight);

        // Centred over the play field, which covers the whole screen.
        const double fieldTwips = playField_
                                      ? Twips(playField_->width())
                                      : Twips(QGuiApplication::primaryScreen()->geometry().width());
        // The field's own corner: the game may stand in a window.
        const QPoint field = playField_ ? playField_->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
        move(field + QPoint(Px((fieldTwips - WindowWidthTwips) / 2), Px(WindowTopTwips)));
    }

    // Each activation shows the latest text, in its width, centred.
    void Activate() {
        lbl1_->setText(QString::fromStdString(message_));
        const int labelWidth = widthPx_ > 0 ? widthPx_ : Px(LabelWidthTwips);
        const int labelHeight = std::max(Px(LabelHeightTwips), lbl1_->heightForWidth(labelWidth));
        const int left = static_cast<int>(RoundHalfEven((width() - labelWidth) / 2.0));
        lbl1_->setGeometry(left, Px(LabelTopTwips), labelWidth, labelHeight);
    }

    void PaintBlue() {
        brightness_ = PaintBrightness(*colours_);
        pulse_ = false;
        update();
    }

    void Pulse() {
        brightness_ = PulseBrightness(*colours_);
        pulse_ = true;
        // The text's panel covers its part of the gradient with its own
        // grey and does not change with it: only the rest is painted again.
        update(QRegion(rect()).subtracted(lbl1_->geometry()));
    }

    Game& game_;
    QWidget* playField_;
    std::unique_ptr<Random> colours_;
    QLabel* lbl1_;
    QPushButton* com1_;
    QTimer* timer1_;
    // The gradient on show: its brightness at the top, blue or a green pulse.
    int brightness_ = 0;
    bool pulse_ = false;
    QEventLoop* waiting_ = nullptr;
    std::string message_;
    int widthPx_ = 0;
};

} // namespace

std::unique_ptr<WinnerWindow> LoadWinnerWindow(Game& game, QWidget* playField,
                                               std::unique_ptr<Random> colours) {
    return std::make_unique<FrmWinner>(game, playField, std::move(colours));
}

} // namespace bw
