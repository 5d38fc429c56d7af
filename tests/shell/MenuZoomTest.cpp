// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' places a reader is given, on a game zoomed by Qt's scale factor
// (this executable sets QT_SCALE_FACTOR=2 before its application starts):
// the screen's own pixels, not the layout's.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Game.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace bw {
namespace {

QRect Doubled(const QRect& r) {
    return {r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2};
}

QRect Global(const QWidget* widget, const QRect& r) {
    return r.translated(widget->mapToGlobal(QPoint(0, 0)));
}

TEST(MenuZoom, MenuBarMenusAndItemsAreGivenInScreenPixels) {
    QTemporaryDir folder;
    FakeHost host;
    ScriptedRandom random;
    Game game(host, random);
    game.ProgramFolder = game.HelpFolder = folder.path().toStdString();
    FrmPlayer hand(game);
    hand.move(40, 30);
    hand.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hand));
    ASSERT_EQ(hand.devicePixelRatioF(), 2.0);

    QMenuBar* bar = hand.MenuBar();
    QAccessibleInterface* barFace = QAccessible::queryAccessibleInterface(bar);
    ASSERT_NE(barFace, nullptr);
    EXPECT_EQ(barFace->rect(), Doubled(Global(bar, bar->rect())));
    QMenu* help = bar->actions().at(1)->menu();
    QAccessibleInterface* helpItem = barFace->child(1);
    const QRect helpPlace = Doubled(Global(bar, bar->actionGeometry(help->menuAction())));
    EXPECT_EQ(helpItem->rect(), helpPlace);
    EXPECT_EQ(barFace->childAt(helpPlace.center().x(), helpPlace.center().y()), helpItem);

    bar->setActiveAction(help->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 2000));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(help);
    EXPECT_EQ(menu->rect(), Doubled(Global(help, help->rect())));
    ASSERT_EQ(menu->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* item = menu->child(i);
        const QRect place =
            Doubled(Global(help, help->actionGeometry(qobject_cast<QAction*>(item->object()))));
        EXPECT_FALSE(place.isEmpty());
        EXPECT_EQ(item->rect(), place) << i;
        EXPECT_EQ(menu->childAt(place.center().x(), place.center().y()), item) << i;
    }
    help->hide();
}

} // namespace
} // namespace bw

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
