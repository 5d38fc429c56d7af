// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/OwnerWindow.h"

#include "kit/Accessible.h"
#include "kit/SwayIpc.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

} // namespace

void SetGameWindow(QWidget* gameWindow) {
    Owner() = gameWindow;
}

QWidget* GameWindow() {
    return Owner().data();
}

void OpenOverGameWindow(QWidget* window) {
    if (window == nullptr)
        return;
    const Qt::WindowFlags flags = window->windowFlags();
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        window->setWindowFlags(flags &
                               ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QWidget* owner = Owner();
    if (owner == nullptr || owner == window)
        return;
    PlaceInScreenPixels(window, true);
    TakeKeyboardOnOpening(window);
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
