// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' places a reader is given, on a game zoomed by Qt's scale factor
// (this executable sets QT_SCALE_FACTOR=2 before its application starts):
// the screen's own pixels, not the layout's.
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Game.h"
#include "kit/Accessible.h"
#include "kit/OwnerWindow.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace bw {
namespace {

QRect Doubled(const QRect& r) {
    return {r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2};
}

QRect Global(const QWidget* widget, const QRect& r) {
    return r.translated(widget->mapToGlobal(QPoint(0, 0)));
}

// The hand window, shown at a place of its own on the zoomed screen.
class MenuZoom : public ::testing::Test {
protected:
    MenuZoom() : game(host, random), hand(game) {
        game.ProgramFolder = game.HelpFolder = folder.path().toStdString();
        hand.move(40, 30);
        hand.show();
    }
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&hand)); }

    QTemporaryDir folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
    FrmPlayer hand;
};

TEST_F(MenuZoom, MenuBarMenusAndItemsAreGivenInScreenPixels) {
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

// The windows and the containers a magnifier follows: at their places on the
// screen, of the kind Qt gives them; what reads its own text keeps Qt's
// reading.
TEST_F(MenuZoom, WindowsAndTheirContainersAreGivenInScreenPixels) {
    const QAccessible::Role toolbarRole =
        QAccessible::queryAccessibleInterface(hand.Toolbar1())->role();
    PlaceInScreenPixels(&hand);
    for (QWidget* widget : {static_cast<QWidget*>(&hand), static_cast<QWidget*>(hand.Toolbar1())}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(face->rect(), Doubled(Global(widget, widget->rect())))
            << widget->metaObject()->className();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(hand.Toolbar1())->role(), toolbarRole);

    // A plain window opened over the game reads as a dialog; its label keeps
    // Qt's own reading, and a message box its own kind.
    SetGameWindow(&hand);
    QWidget dialog(nullptr, Qt::Dialog);
    auto* label = new QLabel(QStringLiteral("Your name"), &dialog);
    auto* panel = new QWidget(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(panel);
    OpenOverGameWindow(&dialog);
    dialog.move(100, 80);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface* dialogFace = QAccessible::queryAccessibleInterface(&dialog);
    EXPECT_EQ(dialogFace->role(), QAccessible::Dialog);
    EXPECT_EQ(dialogFace->rect(), Doubled(Global(&dialog, dialog.rect())));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel)->rect(),
              Doubled(Global(panel, panel->rect())));
    QAccessibleInterface* labelFace = QAccessible::queryAccessibleInterface(label);
    EXPECT_EQ(labelFace->role(), QAccessible::StaticText);
    EXPECT_EQ(labelFace->text(QAccessible::Name), QStringLiteral("Your name"));

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Bonewick"), QStringLiteral("No room"));
    const QAccessible::Role boxRole = QAccessible::queryAccessibleInterface(&box)->role();
    OpenOverGameWindow(&box);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&box)->role(), boxRole);
    SetGameWindow(nullptr);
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
