// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/OwnerWindow.h"
#include "shell/App.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

namespace bw {
namespace {

TEST(Startup, RefusesAnyDensityButFifteenTwipsToThePixel) {
    AppOptions options;
    options.DotsPerInch = 120; // 12 twips to the pixel
    options.ShowDensityMessage = false;
    App app(options);
    EXPECT_FALSE(app.Start());
    EXPECT_FALSE(app.playField()->isVisible());
    EXPECT_FALSE(app.hand()->isVisible());
    EXPECT_EQ(app.game().state.PlayerName, "") << "nothing else ran";
}

TEST(Startup, LaysThePlayFieldOverTheWholeScreen) {
    AppOptions options;
    options.DotsPerInch = 96;
    std::string promptBehindChooser = "unset";
    App* running = nullptr;
    options.ChooseName = [&](Game& game) {
        promptBehindChooser = running->host().Status(1);
        game.state.PlayerName = "Ann";
        return true;
    };
    App app(options);
    running = &app;
    ASSERT_TRUE(app.Start());
    // Until a name is chosen there is nobody to prompt.
    EXPECT_EQ(promptBehindChooser, "");
    FrmDominos* window = app.playField();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->geometry(), screen);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    // The window system's full-screen state, no frame drawn around it; the
    // hand window is a panel inside it, and the game's only window.
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(app.hand()->isWindow());
    EXPECT_EQ(app.hand()->window(), window);
    QWidgetList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            shown.append(w);
    EXPECT_EQ(shown, QWidgetList{window});
    // Under the pick grid, centred, its caption and menu bar inside its
    // outer 2595 twips.
    const RectTwips hand = app.hand()->OuterRect();
    EXPECT_EQ(hand.Top, 280 * 15);
    EXPECT_EQ(hand.Height, 2595);
    EXPECT_EQ(app.hand()->geometry().height(), 173);
    EXPECT_NEAR(hand.Left + hand.Width / 2, screen.width() * 15 / 2.0, 15);

    // The strip sits on the status bar, 23 pixels high, the field above it.
    QWidget* strip = window->PicBoneyard();
    EXPECT_EQ(strip->height(), 23);
    EXPECT_EQ(strip->y() + strip->height(), window->StatusBar1()->y());
    EXPECT_EQ(strip->width(), screen.width());
    EXPECT_EQ(window->PicPlayField()->geometry(), QRect(0, 0, screen.width(), strip->y()));
    EXPECT_EQ(window->LBLComputer()->x(), 280); // 4200 twips
    EXPECT_EQ(window->Panel(1)->width(), 556);  // 8334 twips

    const GameState& s = app.game().state;
    EXPECT_EQ(s.StripTop, 92);
    EXPECT_DOUBLE_EQ(s.BoneyardRowLeft, window->LblBoneyard()->width() * 15.0 + 40);
    EXPECT_EQ(s.GameStatus, StatusPick);
    EXPECT_EQ(s.BoneyardCount, 28);
    EXPECT_TRUE(app.hand()->isVisible());
}

// F11 switches between full screen and a framed window of the layout's size
// holding the board, the hand window inside either; the choice is handed on
// to be kept for the next start, and the next start honours it.
TEST(Startup, F11SwitchesBetweenFullScreenAndAWindowOfTheLayoutsSize) {
    AppOptions options;
    options.DotsPerInch = 96;
    options.FullScreen = false;
    std::vector<bool> remembered;
    options.RememberFullScreen = [&](bool full) { remembered.push_back(full); };
    options.ChooseName = [](Game& game) {
        game.state.PlayerName = "Ann";
        return true;
    };
    App app(options);
    ASSERT_TRUE(app.Start());
    FrmDominos* window = app.playField();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const auto handInside = [&] {
        return QRect(QPoint(0, 0), window->size()).contains(app.hand()->geometry());
    };
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_EQ(window->PicBoneyard()->width(), 640);
    EXPECT_TRUE(handInside());

    app.ToggleFullScreen();
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->geometry(), screen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(handInside());

    app.ToggleFullScreen();
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->size(), QSize(640, 480));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(handInside());
    EXPECT_EQ(remembered, (std::vector<bool>{true, false}));
}

// Every other window is tied to the game's window as its transient, so any
// desktop keeps it above the game; it cannot be minimised on its own, and
// the game's lock does not reach it.
TEST(Startup, DialogsAreTransientsOfTheGameWindowAndStayEnabledUnderTheLock) {
    QWidget game;
    game.show();
    SetGameWindow(&game);
    QWidget dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                                Qt::WindowCloseButtonHint);
    ShowOverGameWindow(&dialog);
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), game.windowHandle());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.isVisible());
    game.setEnabled(false);
    EXPECT_TRUE(dialog.isEnabled());
    SetGameWindow(nullptr);
}

TEST(Startup, CancellingTheNameChooserEndsBeforeTheHandWindowShows) {
    AppOptions options;
    options.DotsPerInch = 96;
    options.ChooseName = [](Game&) { return false; };
    App app(options);
    EXPECT_FALSE(app.Start());
    EXPECT_FALSE(app.hand()->isVisible());
}

} // namespace
} // namespace bw
