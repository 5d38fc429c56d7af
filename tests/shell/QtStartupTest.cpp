#include "shell/App.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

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
    options.ChooseName = [](Game& game) {
        game.state.PlayerName = "Ann";
        return true;
    };
    App app(options);
    ASSERT_TRUE(app.Start());
    FrmDominos* window = app.playField();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window->geometry(), screen);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);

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
