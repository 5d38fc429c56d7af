// SPDX-License-Identifier: GPL-3.0-or-later
// The menus as a screen reader sees them: only the items a player sees, each
// read as Qt reads a menu item.
#include "shell/MenuAccessibility.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Game.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bw {
namespace {

const char* const DiagnosticItems[] = {"mnuGameStstus", "mnuDominoLeftDominoRight",
                                       "mnuComputersDominos", "mnuPlayerDominos", "mnuBoneyard"};

QStringList Names(QAccessibleInterface* face) {
    QStringList names;
    for (int i = 0; i < face->childCount(); ++i)
        names << face->child(i)->text(QAccessible::Name);
    return names;
}

class MenuAccessibilityTest : public ::testing::Test {
protected:
    MenuAccessibilityTest() : game(host, random), hand(game) {
        game.ProgramFolder = folder.path().toStdString();
        game.HelpFolder = game.ProgramFolder;
        HandCommands commands;
        commands.CantPlay = [this](Game&) { ran.push_back("CantPlay"); };
        commands.Hint = [this](Game&) { ran.push_back("Hint"); };
        commands.ToolBar = [this](Game&) { ran.push_back("ToolBar"); };
        hand.SetCommands(commands);
    }

    QMenu* Menu(int index) { return hand.MenuBar()->actions().at(index)->menu(); }
    QAccessibleInterface* Face(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
    // A menu item as a reader reaches it: down from the menu bar.
    QAccessibleInterface* Item(const char* name) {
        QAction* action = hand.MenuItem(QString::fromLatin1(name));
        QAccessibleInterface* bar = Face(hand.MenuBar());
        for (int m = 0; m < bar->childCount(); ++m) {
            QAccessibleInterface* menu = bar->child(m)->child(0);
            for (int i = 0; menu != nullptr && i < menu->childCount(); ++i)
                if (menu->child(i)->object() == action)
                    return menu->child(i);
        }
        return nullptr;
    }

    QTemporaryDir folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
    FrmPlayer hand;
    std::vector<std::string> ran;
};

TEST_F(MenuAccessibilityTest, HelpMenuShowsAReaderOnlyTheItemsAPlayerSees) {
    hand.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hand));
    QMenu* help = Menu(1);
    QAccessibleInterface* menu = Face(help);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    EXPECT_EQ(Names(menu), (QStringList{"About Bonewick Help Topics", "About Bonewick"}));
    for (int i = 0; i < menu->childCount(); ++i) {
        EXPECT_EQ(menu->indexOfChild(menu->child(i)), i);
        EXPECT_EQ(menu->child(i)->parent(), menu);
    }
    // The diagnostic items are still in the menu, hidden, as they were made.
    EXPECT_EQ(help->actions().size(), 7);
    for (const char* name : DiagnosticItems) {
        QAction* item = hand.MenuItem(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(help->actions().contains(item)) << name;
        EXPECT_FALSE(item->isVisible()) << name;
        for (int i = 0; i < menu->childCount(); ++i)
            EXPECT_NE(menu->child(i)->object(), item) << name;
    }

    // The menu bar leads to the menu, and the menu back to its item.
    QAccessibleInterface* bar = Face(hand.MenuBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::MenuBar);
    EXPECT_EQ(Names(bar), (QStringList{"Game Conditions", "Help"}));
    QAccessibleInterface* helpItem = bar->child(1);
    ASSERT_EQ(helpItem->childCount(), 1);
    EXPECT_EQ(helpItem->child(0), menu);
    EXPECT_EQ(menu->parent(), helpItem);
    EXPECT_EQ(helpItem->indexOfChild(menu), 0);

    // What is read follows what is seen.
    QAction* status = hand.MenuItem(QStringLiteral("mnuGameStstus"));
    status->setVisible(true);
    EXPECT_EQ(Names(menu),
              (QStringList{"GameStatus", "About Bonewick Help Topics", "About Bonewick"}));
    hand.MenuItem(QStringLiteral("mnuAuthor"))->setVisible(false);
    EXPECT_EQ(Names(menu), (QStringList{"GameStatus", "About Bonewick Help Topics"}));
    hand.MenuItem(QStringLiteral("mnuAuthor"))->setVisible(true);
    // Activation hides the diagnostic item again, for the reader too.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    hand.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hand));
    EXPECT_EQ(Names(menu), (QStringList{"About Bonewick Help Topics", "About Bonewick"}));
}

TEST_F(MenuAccessibilityTest, ItemsReadTheirCaptionsKeysAndStatesAsQtReadsThem) {
    struct Case {
        const char* item;
        const char* name;
        const char* accelerator;
    };
    const Case cases[] = {
        {"mnuOpenGame", "Open A Previous Game", "Alt+O"},
        {"mnuChangePlayingConditions", "Change The Playing Conditions", "Alt+C"},
        {"mnuCantPlay", "Can't Play", ""},
        // The keys the menu shows after the caption.
        {"mnuHint", "Hint", "H"},
        {"mnuUndo", "Undo", "Ctrl+Z"},
        {"mnuExit", "Exit", "Alt+E"},
        {"mnuHelp", "About Bonewick Help Topics", "Alt+A"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* item = Item(c.item);
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << c.item;
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_EQ(item->text(QAccessible::Accelerator).toStdString(), c.accelerator) << c.item;
        EXPECT_FALSE(item->state().disabled) << c.item;
        ASSERT_NE(item->actionInterface(), nullptr) << c.item;
        EXPECT_EQ(item->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()})
            << c.item;
    }
    QAccessibleInterface* bar = Face(hand.MenuBar());
    EXPECT_EQ(bar->child(0)->text(QAccessible::Accelerator), QStringLiteral("Alt+G"));
    EXPECT_EQ(bar->child(0)->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::showMenuAction()});

    // A greyed item reads as disabled and its Press does nothing.
    hand.MenuItem(QStringLiteral("mnuHint"))->setEnabled(false);
    EXPECT_TRUE(Item("mnuHint")->state().disabled);
    Item("mnuHint")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
}

TEST_F(MenuAccessibilityTest, PressRunsTheItemsCommandOnceTheReaderHasItsAnswer) {
    hand.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hand));
    Item("mnuCantPlay")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(ran.empty()) << "nothing runs before the answer";
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, std::vector<std::string>{"CantPlay"});

    // Show Menu on the menu bar's item opens its menu; Press on an item of
    // the open menu closes it, as a click would, and runs the command.
    QAccessibleInterface* bar = Face(hand.MenuBar());
    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Menu(0)->isVisible(); }, 2000));
    Item("mnuToolBar")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Menu(0)->isVisible());
    EXPECT_EQ(ran, (std::vector<std::string>{"CantPlay", "ToolBar"}));
}

// A keyboard user moving through the open Help menu: the reader's focus is
// on the item the menu highlights, and Qt's focus events name it by the
// place the reader knows.
TEST_F(MenuAccessibilityTest, FocusFollowsTheKeyboardThroughTheShownItems) {
    hand.show();
    hand.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hand));
    QMenu* help = Menu(1);
    QAccessibleInterface* menu = Face(help);
    hand.MenuBar()->setActiveAction(help->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }, 2000));
    const std::pair<const char*, const char*> steps[] = {
        {"mnuHelp", "About Bonewick Help Topics"},
        {"mnuAuthor", "About Bonewick"},
    };
    for (const auto& [name, expected] : steps) {
        QAction* wanted = hand.MenuItem(QString::fromLatin1(name));
        for (int key = 0; key < 3 && help->activeAction() != wanted; ++key)
            QTest::keyClick(help, Qt::Key_Down);
        ASSERT_EQ(help->activeAction(), wanted) << name;
        QAccessibleInterface* focused = menu->focusChild();
        ASSERT_NE(focused, nullptr) << name;
        EXPECT_EQ(focused->text(QAccessible::Name).toStdString(), expected);
        EXPECT_TRUE(focused->state().focused) << name;

        // The event Qt's menu sends for the highlighted item, counted among
        // all its actions, reaches the reader as the item it was shown.
        QAccessibleEvent event(help, QAccessible::Focus);
        event.setChild(static_cast<int>(help->actions().indexOf(wanted)));
        ASSERT_TRUE(ReindexMenuEvent(&event));
        EXPECT_EQ(event.child(), menu->indexOfChild(focused)) << name;
        EXPECT_EQ(event.accessibleInterface(), focused) << name;
    }
    help->hide();

    // An event about a hidden item reaches no reader; one about another
    // window's part is left as it is.
    QAccessibleEvent hidden(help, QAccessible::Focus);
    hidden.setChild(0);
    EXPECT_FALSE(ReindexMenuEvent(&hidden));
    QAccessibleEvent other(hand.PicPlayer(), QAccessible::Focus);
    other.setChild(3);
    EXPECT_TRUE(ReindexMenuEvent(&other));
    EXPECT_EQ(other.child(), 3);
}

// Qt's menu features the game's menus lack, on a menu of their own: a
// shortcut, a checked item, a separator, a submenu, a "&&".
TEST(MenuAccessibility, ChecksSeparatorsAndSubmenusReadAsInQt) {
    ExposeVisibleMenuItems();
    QMenuBar bar;
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    QAction* open = file->addAction(QStringLiteral("&Open"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addAction(QStringLiteral("Hidden"))->setVisible(false);
    QAction* grid = file->addAction(QStringLiteral("Show &Grid && Dots"));
    grid->setCheckable(true);
    grid->setChecked(true);
    file->addSeparator();
    QMenu* recent = file->addMenu(QStringLiteral("&Recent"));
    recent->addAction(QStringLiteral("game.sav"));

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(file);
    ASSERT_EQ(menu->childCount(), 4);
    QAccessibleInterface* openItem = menu->child(0);
    EXPECT_EQ(openItem->text(QAccessible::Name), QStringLiteral("Open"));
    EXPECT_EQ(openItem->text(QAccessible::Accelerator), QStringLiteral("Ctrl+O"));
    EXPECT_FALSE(openItem->state().checkable);

    QAccessibleInterface* gridItem = menu->child(1);
    EXPECT_EQ(gridItem->text(QAccessible::Name), QStringLiteral("Show Grid & Dots"));
    EXPECT_EQ(gridItem->text(QAccessible::Accelerator), QStringLiteral("Alt+G"));
    EXPECT_TRUE(gridItem->state().checkable);
    EXPECT_TRUE(gridItem->state().checked);
    grid->setChecked(false);
    EXPECT_FALSE(gridItem->state().checked);

    QAccessibleInterface* separator = menu->child(2);
    EXPECT_EQ(separator->role(), QAccessible::Separator);
    EXPECT_TRUE(separator->actionInterface()->actionNames().isEmpty());

    QAccessibleInterface* recentItem = menu->child(3);
    EXPECT_EQ(recentItem->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::showMenuAction()});
    ASSERT_EQ(recentItem->childCount(), 1);
    QAccessibleInterface* submenu = recentItem->child(0);
    EXPECT_EQ(submenu, QAccessible::queryAccessibleInterface(recent));
    EXPECT_EQ(submenu->parent(), recentItem);
    EXPECT_EQ(Names(submenu), QStringList{"game.sav"});
}

} // namespace
} // namespace bw
