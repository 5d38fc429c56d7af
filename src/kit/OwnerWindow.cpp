// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/OwnerWindow.h"

#include "kit/Accessible.h"
#include "kit/SwayIpc.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <unistd.h>

namespace bw {

namespace {

QPointer<QWidget>& Owner() {
    static QPointer<QWidget> owner;
    return owner;
}

// A Wayland desktop hands the keyboard to a new window by its own rules;
// the game asks for it each time a tied window opens. A request to be
// activated is what KDE and GNOME listen to. sway listens to none while
// the game's window is full screen: there the game asks sway itself, again
// and again for a few seconds, until the window has the keyboard (sway
// knows the window only once its first picture is on the screen).
class KeyboardTaker : public QObject {
public:
    explicit KeyboardTaker(QWidget* window) : QObject(window), window_(window) {
        retry_.setInterval(RetryMs);
        connect(&retry_, &QTimer::timeout, this, &KeyboardTaker::AskSway);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show)
            QTimer::singleShot(0, this, &KeyboardTaker::TakeKeyboard);
        return false;
    }

private:
    static constexpr int RetryMs = 100;
    static constexpr int LongestTries = 50;

    void TakeKeyboard() {
        if (!window_->isVisible() || window_->isActiveWindow())
            return;
        window_->activateWindow();
        if (qEnvironmentVariableIsEmpty("SWAYSOCK"))
            return;
        tries_ = 0;
        retry_.start();
        AskSway();
    }

    void AskSway() {
        if (!window_->isVisible() || window_->isActiveWindow() || ++tries_ > LongestTries) {
            retry_.stop();
            return;
        }
        RunSwayCommand(FocusDialogsCommand(static_cast<long>(getpid())));
    }

    QWidget* window_;
    QTimer retry_;
    int tries_ = 0;
};

void TakeKeyboardOnOpening(QWidget* window) {
    // X window managers give a transient the keyboard themselves.
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    static const char* const Watched = "bonewickTakesKeyboard";
    if (window->property(Watched).toBool())
        return;
    window->setProperty(Watched, true);
    new KeyboardTaker(window);
}

// Where the desktop lets a program place its windows (X), a tied window
// opens centred over the game's window, kept on the desktop's work area:
// a window manager's own choice may put it at the screen's corner or, over
// a game in a window, partly beside it. It is moved as it is shown, before
// the window system maps it; a window the player has moved stays there.
class CentreOverOwner : public QObject {
public:
    explicit CentreOverOwner(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        // A window that sizes itself as it is shown (a message box fits its
        // text) is centred again for its new size, still before it is mapped.
        if (event->type() == QEvent::Resize && showing_) {
            CentreOverGameWindow(window_);
            window_->setProperty(CentredAt, window_->pos());
            return false;
        }
        if (event->type() != QEvent::Show || event->spontaneous())
            return false;
        // A window that placed itself, or was moved since, keeps its place.
        const QVariant centredAt = window_->property(CentredAt);
        if (window_->testAttribute(Qt::WA_Moved) &&
            !(centredAt.isValid() && centredAt.toPoint() == window_->pos()))
            return false;
        CentreOverGameWindow(window_);
        window_->setProperty(CentredAt, window_->pos());
        showing_ = true;
        QTimer::singleShot(0, this, [this] { showing_ = false; });
        return false;
    }

private:
    static constexpr const char* CentredAt = "bonewickCentredAt";
    QWidget* window_;
    bool showing_ = false;
};

void CentreOnShow(QWidget* window) {
    static const char* const Watched = "bonewickCentredOverGame";
    if (window->property(Watched).toBool())
        return;
    window->setProperty(Watched, true);
    new CentreOverOwner(window);
}

// The frame's buttons are told to the window system, not left to its
// defaults: without the hint, KWin gives a dialog a minimise button, and a
// minimised dialog leaves a blocked game behind. A window that had its
// close box keeps it.
Qt::WindowFlags TiedWindowFlags(Qt::WindowFlags flags) {
    const bool closable =
        !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowCloseButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
               Qt::WindowFullscreenButtonHint | Qt::WindowContextHelpButtonHint);
    flags.setFlag(Qt::WindowCloseButtonHint, closable);
    return flags;
}

} // namespace

void CentreOverGameWindow(QWidget* window) {
    QWidget* owner = Owner();
    if (window == nullptr || owner == nullptr || owner == window || !owner->isVisible())
        return;
    QRect place = window->frameGeometry();
    if (place.isEmpty())
        place.setSize(window->sizeHint());
    place.moveCenter(owner->frameGeometry().center());
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        place.moveRight(std::min(place.right(), area.right()));
        place.moveBottom(std::min(place.bottom(), area.bottom()));
        place.moveLeft(std::max(place.left(), area.left()));
        place.moveTop(std::max(place.top(), area.top()));
    }
    window->move(place.topLeft());
}

void SetGameWindow(QWidget* gameWindow) {
    Owner() = gameWindow;
}

QWidget* GameWindow() {
    return Owner().data();
}

void OpenOverGameWindow(QWidget* window) {
    if (window == nullptr)
        return;
    if (const Qt::WindowFlags flags = TiedWindowFlags(window->windowFlags());
        flags != window->windowFlags())
        window->setWindowFlags(flags);
    QWidget* owner = Owner();
    if (owner == nullptr || owner == window)
        return;
    PlaceInScreenPixels(window, true);
    TakeKeyboardOnOpening(window);
    CentreOnShow(window);
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void ShowOverGameWindow(QWidget* window) {
    OpenOverGameWindow(window);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace bw
