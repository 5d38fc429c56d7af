// SPDX-License-Identifier: GPL-3.0-or-later
// The game's keys in the real windows, and what assistive technology reads.
#include "board/Geometry.h"
#include "core/Hint.h"
#include "core/PlayerTurn.h"
#include "render/Views.h"
#include "shell/App.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace bw {
namespace {

class QtKeyboardTest : public ::testing::Test {
protected:
    QtKeyboardTest() : app(Options()) {
        EXPECT_TRUE(app.Start());
        // The player's turn: ends 2 and 5, a hand of three that does not fit,
        // two dominoes left in the boneyard.
        s.GameStatus = StatusPlayerTurn;
        s.DominoLeftCount = s.DominoRightCount = 1;
        s.DominoLeft[3][1] = 2;
        s.DominoRight[3][1] = 5;
        const int hand[][2] = {{3, 3}, {0, 6}, {1, 4}};
        s.PlayerCount = 0;
        for (const auto& d : hand) {
            ++s.PlayerCount;
            s.PlayerDominos[1][s.PlayerCount] = static_cast<int16_t>(d[0]);
            s.PlayerDominos[2][s.PlayerCount] = static_cast<int16_t>(d[1]);
        }
        s.BoneyardCount = 14;
        for (int i = 1; i <= 14; ++i)
            s.Boneyard[1][i] = s.Boneyard[2][i] = EmptyHalf;
        s.Boneyard[1][3] = 6;
        s.Boneyard[2][3] = 6;
        DrawPlayerHand(app.game());
    }
    static AppOptions Options() {
        AppOptions options;
        options.DotsPerInch = 96;
        options.ChooseName = [](Game& game) {
            game.state.PlayerName = "Ann";
            return true;
        };
        return options;
    }
    QImage Hand() { return app.hand()->PicPlayer()->surface().Picture(); }

    App app;
    GameState& s = app.game().state;
};

TEST_F(QtKeyboardTest, ADigitInTheHandWindowChoosesTheDominoAsAClickDoes) {
    SurfaceWidget* pic = app.hand()->PicPlayer();
    const QPoint middleOfSecond(int(HandLeft + HandPitchPx + 15), int(HandSelectedTop + 30));
    QTest::mouseMove(pic, middleOfSecond);
    QTest::mouseClick(pic, Qt::LeftButton, {}, middleOfSecond);
    ASSERT_EQ(s.SelectedBone, 2);
    const QImage clicked = Hand();
    const std::string clickedPrompt = app.host().Status(1);

    s.PlayerHasClicked = False;
    DrawPlayerHand(app.game());
    ASSERT_NE(Hand(), clicked);
    QTest::keyClick(app.hand(), Qt::Key_2);
    EXPECT_EQ(s.SelectedBone, 2);
    EXPECT_EQ(s.PlayerHasClicked, True);
    EXPECT_EQ(Hand(), clicked);
    EXPECT_EQ(app.host().Status(1), clickedPrompt);

    QTest::keyClick(app.hand(), Qt::Key_Right);
    EXPECT_EQ(s.SelectedBone, 3);
}

TEST_F(QtKeyboardTest, ThePlayFieldWindowTakesTheKeysToo) {
    QTest::keyClick(app.playField(), Qt::Key_D);
    ASSERT_EQ(s.PlayerCount, 4);
    EXPECT_EQ(s.PlayerDominos[1][4], 6);
    EXPECT_EQ(s.Boneyard[1][3], EmptyHalf);
}

TEST_F(QtKeyboardTest, NoKeyActsWhileTheWindowsAreLockedNorWithCtrlOrAlt) {
    app.host().LockInput();
    QTest::keyClick(app.hand(), Qt::Key_D);
    QTest::keyClick(app.playField(), Qt::Key_1);
    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.PlayerHasClicked, False);
    app.host().UnlockInput();
    QTest::keyClick(app.playField(), Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(app.hand(), Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.PlayerHasClicked, False);
}

TEST_F(QtKeyboardTest, HAndCtrlZGiveTheHintAndTakeTheDrawBack) {
    const QImage before = Hand();
    app.host().SetStatus(1, YourTurnPrompt("Ann"));
    QTest::keyClick(app.hand(), Qt::Key_H);
    EXPECT_EQ(app.host().Status(1), std::string("Ann") + DrawAdvice);

    QTest::keyClick(app.playField(), Qt::Key_D);
    ASSERT_EQ(s.PlayerCount, 4);
    // The last domino is drawn: now only "Can't Play" is left.
    EXPECT_EQ(app.host().Status(1), std::string("Ann") + CantPlayAdvice);

    QTest::keyClick(app.hand(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.Boneyard[1][3], 6);
    EXPECT_EQ(Hand(), before);
    EXPECT_EQ(app.host().Status(1), std::string("Ann") + DrawAdvice);
    // Nothing more to take back.
    QTest::keyClick(app.hand(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.PlayerCount, 3);
}

TEST_F(QtKeyboardTest, ThePromptThatCannotBeFollowedIsFollowedByTheAdvice) {
    app.host().SetStatus(1, YourTurnPrompt("Ann"));
    // Shown first as it stands, it gives way to the advice a while later.
    EXPECT_EQ(app.host().Status(1), YourTurnPrompt("Ann"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app.host().Status(1) == std::string("Ann") + DrawAdvice; }, 10000));
}

// Sends a key where the keyboard is, as a person's key goes: an open menu,
// a dialog, or whatever holds the keyboard in the active window.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Presses Escape in the modal dialog about to open (a file dialog) once it is
// up, so that the command that opened it goes on.
void CancelTheDialogToCome() {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            poll->deleteLater();
        }
    });
    poll->start(10);
}

// The game's keys act whatever was opened and closed before: a menu left with
// Escape, a file dialog cancelled or the settings closed used to leave the
// keyboard with the menu bar, where H opened the Help menu instead of giving
// the hint and G the Game menu. Menus open with Alt and a letter, or F10.
TEST_F(QtKeyboardTest, TheGamesKeysActAfterEveryWayOfLeavingAMenuOrADialog) {
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    FrmPlayer* hand = app.hand();
    const auto settingsOk = [&] {
        Press(Qt::Key_G, Qt::AltModifier);
        Press(Qt::Key_C);
        QWidget* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("bw::FrmTab1") && w->isVisible())
                dialog = w;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QTest::mouseClick(dialog->findChild<QPushButton*>("ComOK_Depth"), Qt::LeftButton);
        ASSERT_FALSE(dialog->isVisible());
    };
    const Case cases[] = {
        {"Alt+G, Escape",
         [] {
             Press(Qt::Key_G, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             Press(Qt::Key_Escape);
         }},
        {"Alt+H, Escape",
         [] {
             Press(Qt::Key_H, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             Press(Qt::Key_Escape);
         }},
        {"Alt+G, Escape, Escape",
         [] {
             Press(Qt::Key_G, Qt::AltModifier);
             Press(Qt::Key_Escape);
             Press(Qt::Key_Escape);
         }},
        {"F10, Escape",
         [] {
             Press(Qt::Key_F10);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr);
             Press(Qt::Key_Escape);
         }},
        {"a file dialog cancelled",
         [] {
             CancelTheDialogToCome();
             Press(Qt::Key_G, Qt::AltModifier);
             Press(Qt::Key_O); // Open A Previous Game
         }},
        {"the settings closed with OK", settingsOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.playField()));
        app.host().SetStatus(1, YourTurnPrompt("Ann"));
        c.leave();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        // The desktop gives the game's window the keyboard back, as every
        // desktop does once a menu or a dialog is gone (offscreen Qt leaves
        // no window active then).
        app.playField()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.playField()));
        ASSERT_TRUE(hand->isVisible());

        // Neither G nor H opens a menu; H gives the advice, the arrow chooses.
        Press(Qt::Key_G);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        Press(Qt::Key_H);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(app.host().Status(1), std::string("Ann") + DrawAdvice);
        s.PlayerHasClicked = False;
        Press(Qt::Key_Right);
        EXPECT_EQ(s.PlayerHasClicked, True);
        EXPECT_EQ(s.SelectedBone, 1);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
}

// A menu opened with the mouse keeps its keys: Right moves on to the next
// menu (the menu hands it to its menu bar) and chooses no domino.
TEST_F(QtKeyboardTest, AnOpenMenuKeepsTheArrowKeys) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.playField()));
    QMenuBar* bar = app.hand()->MenuBar();
    const QList<QAction*> menus = bar->actions();
    ASSERT_GE(menus.size(), 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menus[0]).center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* first = QApplication::activePopupWidget();
    s.PlayerHasClicked = False;

    Press(Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([first] {
        QWidget* open = QApplication::activePopupWidget();
        return open != nullptr && open != first;
    }));
    EXPECT_EQ(QApplication::activePopupWidget(), menus[1]->menu());
    EXPECT_EQ(s.PlayerHasClicked, False);
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// The computer's full hand hands the turn over with a message box and its
// prompt unchanged: the advice's wait starts again when the box is closed.
TEST_F(QtKeyboardTest, TheAdviceFollowsTheBoxThatHandsTheTurnOver) {
    const std::string thinking = "Ann, The Computer is Thinking..";
    s.GameStatus = StatusComputerTurn;
    app.host().SetStatus(1, thinking);
    // The wait that began with the prompt ends during the computer's turn.
    QTest::qWait(AdviceDelayMs + 500);
    ASSERT_EQ(app.host().Status(1), thinking);
    CancelTheDialogToCome();
    app.host().MessageBox("Ann", "The Computer Exceeded 10Dominos..", MessageIcon::Critical);
    s.GameStatus = StatusPlayerTurn;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app.host().Status(1) == std::string("Ann") + DrawAdvice; }, 10000));
}

QString Read(QWidget* widget, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QStringLiteral("(none)");
}

TEST_F(QtKeyboardTest, AssistiveTechnologyReadsThePromptScoresAndHand) {
    FrmDominos* field = app.playField();
    FrmPlayer* hand = app.hand();
    app.host().SetStatus(1, "Ann, Click the Left Mouse on One of your Dominos.");
    app.host().SetStatus(2, "Ann's Score=15");
    app.host().SetStatus(3, "");
    app.host().SetCaption(HandPanel::LBLPlayerSelected, "2-5");

    struct Expect {
        QWidget* widget;
        const char* name;
    };
    const Expect names[] = {
        {field->Panel(1), "Prompt: Ann, Click the Left Mouse on One of your Dominos."},
        {field->Panel(2), "Player's score: Ann's Score=15"},
        {field->Panel(3), "Computer's score"},
        {hand->Panel(HandPanel::LBLPlayerSelected), "Player's domino: 2-5"},
        {hand->Panel(HandPanel::LBLComputerScore), "Computer's pips"},
        {hand->PicPlayer(), "Player's dominoes: 1 is 3-3, 2 is 0-6, 3 is 1-4"},
        {field->PicPlayField(), "Play field: left end 2, right end 5; line 2-5; 1 domino in the "
                                "boneyard; the computer holds 0 dominoes"},
        {field->PicBoneyard(), "Boneyard strip"},
        {field->StatusBar1(), "Status bar"},
    };
    for (const Expect& e : names) {
        EXPECT_EQ(Read(e.widget, QAccessible::Name).toStdString(), e.name);
        EXPECT_FALSE(Read(e.widget, QAccessible::Description).isEmpty()) << e.name;
    }
    // The prompt is read as it is now, not as it was.
    app.host().SetStatus(1, "The Computer's Turn to Play....");
    EXPECT_EQ(Read(field->Panel(1), QAccessible::Name).toStdString(),
              "Prompt: The Computer's Turn to Play....");
    EXPECT_EQ(Read(field->Panel(1), QAccessible::Description).toStdString(),
              "What the game asks of you now");
}

// The hand is a list of its dominoes: each named by its place and its fit,
// the chosen one selected, each with the moves a reader can make with it.
TEST_F(QtKeyboardTest, AssistiveTechnologyReadsTheHandAsAListOfDominoes) {
    // 5-1 fits the right end (5), 2-2 the left (2), 2-5 both.
    const int hand[][2] = {{3, 3}, {5, 1}, {2, 2}, {2, 5}};
    s.PlayerCount = 4;
    for (int i = 1; i <= 4; ++i) {
        s.PlayerDominos[1][i] = static_cast<int16_t>(hand[i - 1][0]);
        s.PlayerDominos[2][i] = static_cast<int16_t>(hand[i - 1][1]);
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(app.hand()->PicPlayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 4);
    const char* const names[] = {"1 of 4: 3-3, fits neither end", "2 of 4: 5-1, fits the right end",
                                 "3 of 4: 2-2, fits the left end", "4 of 4: 2-5, fits both ends"};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), names[i]);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_FALSE(item->state().selected) << names[i];
        ASSERT_NE(item->actionInterface(), nullptr);
        EXPECT_EQ(item->actionInterface()->actionNames(),
                  (QStringList{"Select", "Play on the left end", "Play on the right end"}));
    }
    // The choice is the selected item and the list's focus.
    QTest::keyClick(app.hand(), Qt::Key_3);
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_EQ(list->focusChild(), list->child(2));

    // A domino's place on the screen is the one it is drawn in.
    const QRect third = list->child(2)->rect();
    const QPoint origin = app.hand()->PicPlayer()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(third, QRect(origin.x() + int(HandSlotX(3)), origin.y() + int(HandTop),
                           int(HandBoneWidthPx), int(HandBoneHeightPx)));

    // "Select" chooses the domino as its key does, once the reader that
    // asked has been answered.
    list->child(1)->actionInterface()->doAction(QStringLiteral("Select"));
    EXPECT_TRUE(list->child(2)->state().selected) << "nothing moves before the answer";
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_FALSE(list->child(2)->state().selected);
}

} // namespace
} // namespace bw
