// SPDX-License-Identifier: GPL-3.0-or-later
// The windows the game opens over its own: tied to it before they are
// shown, with no minimise or maximise button of their own, centred over it.
#include "kit/OwnerWindow.h"

#include <QDialog>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace bw {
namespace {

class OwnerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.setGeometry(200, 150, 640, 480);
        game_.show();
        SetGameWindow(&game_);
    }
    void TearDown() override { SetGameWindow(nullptr); }

    QWidget game_;
};

TEST_F(OwnerWindowTest, TiedWindowsHaveNoMinimiseButtonAndOpenCentredOverTheGame) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        bool closeBox;
    } cases[] = {
        {"a dialog", [] { return std::make_unique<QDialog>(); }, true},
        {"a message box",
         [] {
             return std::make_unique<QMessageBox>(QMessageBox::Critical, "Bonewick", "text",
                                                  QMessageBox::Ok);
         },
         true},
        {"a window asking for a minimise button",
         [] {
             return std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowMinMaxButtonsHint |
                                                           Qt::WindowCloseButtonHint);
         },
         true},
        // The settings dialog is left by its own buttons only.
        {"a dialog without a close box",
         [] {
             return std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint |
                                                           Qt::WindowTitleHint);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> window = c.make();
        window->resize(300, 200);
        OpenOverGameWindow(window.get());
        // Tied before it is shown: the desktop learns of the tie as it maps
        // the window, and places it by it.
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), game_.windowHandle());
        const Qt::WindowFlags flags = window->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        window->show();
        EXPECT_EQ(window->frameGeometry().center(), game_.frameGeometry().center());
        // Shown again after the game's window moved, it follows.
        window->hide();
        game_.move(game_.pos() + QPoint(40, 30));
        window->show();
        EXPECT_EQ(window->frameGeometry().center(), game_.frameGeometry().center());
        game_.move(200, 150);
    }
}

// The result window places itself over the field; that place stands.
TEST_F(OwnerWindowTest, AWindowThatPlacesItselfKeepsItsPlace) {
    QDialog window;
    window.resize(300, 200);
    OpenOverGameWindow(&window);
    window.move(230, 160);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(230, 160));
}

} // namespace
} // namespace bw
