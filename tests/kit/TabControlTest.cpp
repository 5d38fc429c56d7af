// SPDX-License-Identifier: GPL-3.0-or-later
// The tab control as a screen reader knows it: a list of page tabs.
#include "kit/FrmControls.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace bw {
namespace {

// The three captions test shortcut markers: a single & marks a shortcut and && stands for a
// literal ampersand. The first page is made current and the window shown before list is fetched
// for the strip TabStrip() returns. list stays null if that strip has no accessible interface,
// which the first test asserts.
class TabStrip : public ::testing::Test {
protected:
    TabStrip()
        : tabs({QStringLiteral("&Game"), QStringLiteral("Fish && Chips"), QStringLiteral("Plain")},
               2, &window) {
        window.resize(300, 200);
        tabs.setGeometry(0, 0, 300, 200);
        tabs.setCurrentIndex(0);
        window.show();
        list = QAccessible::queryAccessibleInterface(tabs.TabStrip());
    }
    bool Selected(int index) const { return list->child(index)->state().selected; }

    QWidget window;
    TabControl tabs;
    QAccessibleInterface* list = nullptr;
};

// Names drop the shortcut marker and fold && to one &. Each child must be the very interface Qt
// gives for the tab widget, with the strip as its parent. Only the current page, index 0 from the
// fixture, reads as selected.
TEST_F(TabStrip, ReadsAsAListOfPageTabsNamedByTheirCaptions) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const char* const names[] = {"Game", "Fish & Chips", "Plain"};
    ASSERT_EQ(list->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* tab = list->child(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab) << names[i];
        EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), names[i]);
        EXPECT_EQ(tab->parent(), list);
        EXPECT_EQ(tab, QAccessible::queryAccessibleInterface(tabs.tab(i)));
        EXPECT_TRUE(tab->state().selectable);
        EXPECT_EQ(tab->state().selected, i == 0) << names[i];
        EXPECT_TRUE(tab->state().focusable) << "the tabs take the focus from the keyboard";
        EXPECT_FALSE(tab->state().checkable) << "not a check box";
        // Where the tab stands (unzoomed, the screen's pixels are the layout's).
        EXPECT_EQ(tab->rect(), QRect(tabs.tab(i)->mapToGlobal(QPoint(0, 0)), tabs.tab(i)->size()));
    }
    // The strip's rectangle starts at the control's own top-left corner, and the strip is one of
    // the control's accessible children; indexOfChild gives -1 for anything else.
    EXPECT_EQ(list->rect().topLeft(), tabs.mapToGlobal(QPoint(0, 0)));
    EXPECT_GE(QAccessible::queryAccessibleInterface(&tabs)->indexOfChild(list), 0);
}

// Pressing the second tab through its action must switch pages as a click does: the index, the
// visibility of both pages and the selected state all move.
TEST_F(TabStrip, ATabsActionSwitchesToItsPageAsAClickDoes) {
    QAccessibleActionInterface* action = list->child(1)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_TRUE(tabs.page(1)->isVisible());
    EXPECT_FALSE(tabs.page(0)->isVisible());
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));
    // The list keeps the captions' order whichever page is on show.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->child(i)->object(), tabs.tab(i)) << i;

    // While the window is locked the action does nothing, as a click would not.
    window.setEnabled(false);
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(tabs.currentIndex(), 1);
}

// The focus follows the press only when it sat on a tab; the button added later keeps the focus
// through a press of tab 2.
TEST_F(TabStrip, TheKeyboardFocusOnTheTabsGoesToTheNewPagesTab) {
    tabs.tab(0)->setFocus();
    ASSERT_EQ(window.focusWidget(), tabs.tab(0));
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.focusWidget(), tabs.tab(1));

    // The focus elsewhere stays where it is.
    auto* other = new QPushButton(QStringLiteral("Other"), &window);
    other->show();
    other->setFocus();
    list->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.focusWidget(), other);
}

} // namespace
} // namespace bw
