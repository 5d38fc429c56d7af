// SPDX-License-Identifier: GPL-3.0-or-later
// The hand window: its menus, toolbar and reactions, clicked as a player would.
#include "shell/FrmPlayer.h"
#include "../store/HeldLock.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Board.h"
#include "board/HandWindowLayout.h"
#include "kit/Fonts.h"
#include "shell/DiagnosticViews.h"
#include "shell/FrmDominos.h"
#include "shell/QtHost.h"
#include "shell/frmAuthor.h"
#include "store/SavedGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

// Runs the action once the condition holds, checked while whatever event loop
// is running goes on (the command under test may wait in a nested one). If it
// never holds, the fallback runs after five seconds so the test cannot hang.
void WhenReady(std::function<bool()> ready, std::function<void()> action,
               std::function<void()> fallback) {
    // WhenReady polls every 10 ms. It only runs while some event loop spins, such as the nested
    // loop of a modal dialog or the help viewer. The timer and the deadline are on the heap so
    // they outlive this call.
    auto* timer = new QTimer;
    auto* deadline = new QElapsedTimer;
    deadline->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        const bool isReady = ready();
        if (!isReady && deadline->elapsed() < 5000)
            return;
        // The timer is stopped before the action runs. Without this, a nested loop started by the
        // action could fire the timeout again. deleteLater is used because the timer is still
        // inside its own signal.
        timer->stop();
        timer->deleteLater();
        delete deadline;
        isReady ? action() : fallback();
    });
    timer->start();
}

// Returns false if the window does not become active within QTest's default wait. Tests ASSERT on
// this before sending clicks.
bool Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Opens the menu that holds the item with a click on the menu bar, then
// clicks the item.
void ClickMenuItem(FrmPlayer& hand, const char* name) {
    // Scans every top-level menu for the item; if several hold it, the last one found is used. The
    // click on the bar opens that menu and the click on the item triggers it. A menu still visible
    // afterwards means the click did not take.
    QAction* item = hand.MenuItem(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr) << name;
    QMenu* menu = nullptr;
    for (QAction* top : hand.MenuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(item))
            menu = top->menu();
    ASSERT_NE(menu, nullptr) << name;
    QMenuBar* bar = hand.MenuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000)) << name;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    EXPECT_FALSE(menu->isVisible()) << name;
}

// Button numbers are 1-based, as ToolbarAction takes them, and separators are counted.
// widgetForAction yields the tool button that actually receives the mouse click.
void ClickToolbarButton(FrmPlayer& hand, int button) {
    QWidget* widget = hand.Toolbar1()->widgetForAction(hand.ToolbarAction(button));
    ASSERT_NE(widget, nullptr) << button;
    QTest::mouseClick(widget, Qt::LeftButton);
}

// These five Help menu items show the diagnostic views. The names are used exactly as the window
// registers them.
const char* const DiagnosticItems[] = {"mnuGameStstus", "mnuDominoLeftDominoRight",
                                       "mnuComputersDominos", "mnuPlayerDominos", "mnuBoneyard"};

// A hand window whose commands only record that they ran; the rules talk to
// a fake host.
class FrmPlayerTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so the folder, host and random exist before game,
    // and game exists before hand. Each command is replaced by a recorder, so a test only sees
    // which command ran, in order, in ran.
    FrmPlayerTest() : game(host, random), hand(game) {
        game.ProgramFolder = folder.path().toStdString();
        game.HelpFolder = game.ProgramFolder;
        HandCommands commands;
        // name is always a string literal here, so the captured pointer stays valid for the life
        // of the fixture.
        const auto record = [this](const char* name) {
            return [this, name](Game&) { ran.push_back(name); };
        };
        commands.OpenGame = record("OpenGame");
        commands.SaveGame = record("SaveGame");
        commands.RestartRound = record("RestartRound");
        commands.ChangeConditions = record("ChangeConditions");
        commands.CantPlay = record("CantPlay");
        commands.ToolBar = record("ToolBar");
        commands.Hint = record("Hint");
        commands.Undo = record("Undo");
        commands.Exit = [this](Game&) {
            ran.push_back("Exit");
            // Records whether the help viewer is still open when Exit runs;
            // ClosingTheWindowClosesTheHelpThenRunsTheExitCommand reads this.
            viewerOpenAtExit = hand.HelpSystem().ViewerOpen();
        };
        hand.SetCommands(commands);
    }

    void WriteHelpFile() {
        // This is the file name that ActivationSetsTheHelpWindowAndTheHelpFile expects the help to
        // look for inside the program folder.
        QFile file(folder.filePath(QStringLiteral("BONEWI~1.HLP")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><p>Bonewick Help</p></body></html>");
    }

    // Opens the help from a menu item or the toolbar; while the viewer is
    // open, notes whether the hand window is hidden, then closes the viewer
    // with Escape.
    void RunHelp(const std::function<void()>& click) {
        bool handHiddenWhileOpen = false;
        bool closed = false;
        Help& help = hand.HelpSystem();
        // Escape reaches the viewer once it is the active window.
        WhenReady([&] { return help.ViewerOpen() && help.Viewer()->isActiveWindow(); },
                  [&] {
                      handHiddenWhileOpen = !hand.isVisible();
                      QTest::keyClick(help.Viewer()->Browser(), Qt::Key_Escape);
                      // This is read before QuitHelp runs, so it shows that Escape alone closed
                      // the viewer.
                      closed = !help.ViewerOpen();
                      help.QuitHelp(); // never leave the test waiting
                  },
                  [&] { help.QuitHelp(); });
        click();
        EXPECT_TRUE(closed) << "the viewer opened";
        EXPECT_TRUE(handHiddenWhileOpen);
        EXPECT_FALSE(help.ViewerOpen());
        EXPECT_TRUE(hand.isVisible());
    }

    QTemporaryDir folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
    FrmPlayer hand;
    std::vector<std::string> ran;
    // Starts as true so that a test expecting false fails if Exit never ran.
    bool viewerOpenAtExit = true;
};

struct MenuEntry {
    const char* name;
    const char* caption;
};

// Both top-level menus are checked item by item for object name, caption and order. No item is
// checkable, and the five diagnostic items start hidden while the two About items are visible.
TEST_F(FrmPlayerTest, MenuTreeHasEveryCaptionInOrder) {
    const MenuEntry gameMenu[] = {
        {"mnuOpenGame", "&Open A Previous Game"},
        {"mnuSaveGame", "&Save The Present Game"},
        {"mnuRestartGame", "&Restart The Round"},
        {"mnuChangePlayingConditions", "&Change The Playing Conditions"},
        {"mnuCantPlay", "Can't Play"},
        {"mnuToolBar", "Tool Bar"},
        {"mnuHint", "Hint\tH"},
        {"mnuUndo", "Undo\tCtrl+Z"},
        {"mnuExit", "&Exit"},
    };
    const MenuEntry helpMenu[] = {
        {"mnuGameStstus", "GameStatus"},
        {"mnuDominoLeftDominoRight", "DominoLeft()/DominoRight()"},
        {"mnuComputersDominos", "Computer's Dominos"},
        {"mnuPlayerDominos", "Player's Dominos"},
        {"mnuBoneyard", "Boneyard Dominos"},
        {"mnuHelp", "&About Bonewick Help Topics"},
        {"mnuAuthor", "About Bonewick"},
    };
    const QList<QAction*> top = hand.MenuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    ASSERT_NE(top[0]->menu(), nullptr);
    ASSERT_NE(top[1]->menu(), nullptr);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&Game Conditions"));
    EXPECT_EQ(top[0]->menu()->objectName(), QStringLiteral("mnuwaste"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(top[1]->menu()->objectName(), QStringLiteral("mnuwastee"));

    const auto check = [](QMenu* menu, const auto& expected) {
        const QList<QAction*> items = menu->actions();
        // QList sizes are qsizetype, so the array count is cast to it before comparing.
        ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(expected)));
        for (size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(expected[i].name));
            EXPECT_EQ(items[i]->text(), QString::fromLatin1(expected[i].caption));
            EXPECT_FALSE(items[i]->isCheckable()) << expected[i].name;
        }
    };
    check(top[0]->menu(), gameMenu);
    check(top[1]->menu(), helpMenu);
    for (const char* name : DiagnosticItems)
        EXPECT_FALSE(hand.MenuItem(QString::fromLatin1(name))->isVisible()) << name;
    EXPECT_TRUE(hand.MenuItem(QStringLiteral("mnuHelp"))->isVisible());
    EXPECT_TRUE(hand.MenuItem(QStringLiteral("mnuAuthor"))->isVisible());
}

TEST_F(FrmPlayerTest, EveryGameMenuItemRunsItsCommand) {
    ASSERT_TRUE(Activate(&hand));
    // Hint and Undo are left out because they are greyed until a round allows them;
    // HintAndUndoAreGreyedUntilTheyCanRun covers them.
    const std::pair<const char*, const char*> cases[] = {
        {"mnuOpenGame", "OpenGame"},
        {"mnuSaveGame", "SaveGame"},
        {"mnuRestartGame", "RestartRound"},
        {"mnuChangePlayingConditions", "ChangeConditions"},
        {"mnuCantPlay", "CantPlay"},
        {"mnuToolBar", "ToolBar"},
        {"mnuExit", "Exit"},
    };
    for (const auto& [item, command] : cases) {
        ran.clear();
        ClickMenuItem(hand, item);
        EXPECT_EQ(ran, std::vector<std::string>{command}) << item;
    }
    // Toggling the toolbar from the menu leaves the item's caption unchanged.
    EXPECT_EQ(hand.MenuItem(QStringLiteral("mnuToolBar"))->text(), QStringLiteral("Tool Bar"));
}

// The open hands back once the game is in place; the real command then goes
// on with the computer's turn of a game saved on it, and with nothing else.
TEST_F(FrmPlayerTest, OpeningAGameSavedOnTheComputersTurnPlaysThatTurn) {
    // Builds a saved game in which the computer is to play. 3-5 is laid, the player holds 0-0 and
    // 1-2, and the computer holds 5-6 and 2-2. The boneyard is empty except 4-4 in slot 1. The
    // game is then opened back through the real Open command.
    GameState& s = game.state;
    s.PlayerName = "Ann";
    s.PlayAtExpertLevel = True;
    const auto put = [](HandArray& halves, int slot, int first, int second) {
        halves[1][slot] = static_cast<int16_t>(first);
        halves[2][slot] = static_cast<int16_t>(second);
    };
    LaySetDomino(s, 3, 5);
    put(s.PlayerDominos, 1, 0, 0);
    put(s.PlayerDominos, 2, 1, 2);
    s.PlayerCount = 2;
    s.PlayerHandTotal = HandTotal(s.PlayerDominos, s.PlayerCount);
    put(s.ComputerDominos, 1, 5, 6);
    put(s.ComputerDominos, 2, 2, 2);
    s.ComputerCount = 2;
    s.ComputerHandTotal = static_cast<int16_t>(HandTotal(s.ComputerDominos, s.ComputerCount));
    s.BoneyardCount = BoneyardAfterDraw;
    // Every boneyard slot is filled with EmptyHalf before slot 1 gets 4-4.
    for (int k = 1; k <= BoneyardAfterDraw; ++k)
        put(s.Boneyard, k, EmptyHalf, EmptyHalf);
    put(s.Boneyard, 1, 4, 4);
    s.GameStatus = StatusComputerTurn;
    host.nextSaveFile = folder.filePath(QStringLiteral("game.txt")).toStdString();
    SaveGame(game);
    // A message here means the save failed, so the rest of the test would have nothing to open.
    ASSERT_TRUE(host.messages.empty()) << host.messages[0].text;

    // From here the real commands run instead of the recorders.
    hand.SetCommands(HandCommands::Real());
    ASSERT_TRUE(Activate(&hand));
    host.nextOpenFile = host.nextSaveFile;
    // The status is set to the player's turn so that a computer move can only come from the opened
    // game's status.
    s.GameStatus = StatusPlayerTurn; // the running game, about to be replaced
    // The pause counter is reset so that pauses == 1 means the first pause after the click.
    host.pauses = 0;
    // The computer's turn waits before its move, with the opened game shown.
    bool shownAtFirstPause = false;
    int computerCountAtFirstPause = -1;
    host.duringPause = [&] {
        if (host.pauses == 1) {
            shownAtFirstPause = host.handVisible;
            computerCountAtFirstPause = s.ComputerCount;
        }
    };
    ClickMenuItem(hand, "mnuOpenGame");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(shownAtFirstPause);
    EXPECT_EQ(computerCountAtFirstPause, 2);
    // Only 5-6 fits an end (the 5 of 3-5), so the computer's hand drops to one domino, the right
    // end becomes 6, and play passes to the player.
    EXPECT_EQ(s.ComputerCount, 1) << "the computer lays 5-6 on the 5";
    EXPECT_EQ(s.RightEnd(), 6);
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

TEST_F(FrmPlayerTest, HintAndUndoAreGreyedUntilTheyCanRun) {
    ASSERT_TRUE(Activate(&hand));
    // Before any round there is nothing to hint at and nothing to take back:
    // the menu opens with both grey, and a click on them runs nothing.
    QMenuBar* bar = hand.MenuBar();
    // The menu is opened by hand here, not with ClickMenuItem, because a click on a greyed item
    // leaves the menu open. That is why it is closed explicitly afterwards.
    QMenu* menu = bar->actions()[0]->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    for (const char* item : {"mnuHint", "mnuUndo"}) {
        QAction* action = hand.MenuItem(QString::fromLatin1(item));
        EXPECT_FALSE(action->isEnabled()) << item;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }
    EXPECT_TRUE(ran.empty());
    menu->close();
    // The player's turn on a line, one move made.
    GameState& s = game.state;
    // Player's turn, one entry on each branch, and one undo point recorded. This is enough for
    // both items to become enabled.
    s.GameStatus = StatusPlayerTurn;
    s.DominoLeftCount = s.DominoRightCount = 1;
    game.undo.points.emplace_back();
    for (const auto& [item, command] :
         {std::pair{"mnuHint", "Hint"}, std::pair{"mnuUndo", "Undo"}}) {
        ran.clear();
        // UpdateHintAndUndo is not called before this click, so the window must refresh both items
        // itself before the click lands.
        ClickMenuItem(hand, item);
        EXPECT_TRUE(hand.MenuItem(QString::fromLatin1(item))->isEnabled()) << item;
        EXPECT_EQ(ran, std::vector<std::string>{command}) << item;
    }
    // A round being ended takes neither.
    s.RoundEnding = true;
    // Here the refresh is called explicitly after RoundEnding is set, and both items go grey
    // again.
    hand.UpdateHintAndUndo();
    EXPECT_FALSE(hand.MenuItem(QStringLiteral("mnuHint"))->isEnabled());
    EXPECT_FALSE(hand.MenuItem(QStringLiteral("mnuUndo"))->isEnabled());
}

TEST_F(FrmPlayerTest, DiagnosticItemsShowTheirViewsInAPlainMessageBox) {
    GameState& s = game.state;
    s.GameStatus = 3;
    s.PlayerCount = 1;
    s.PlayerDominos[1][1] = 2;
    s.PlayerDominos[2][1] = 5;
    s.ComputerCount = 1;
    s.ComputerDominos[1][1] = 7;
    s.ComputerDominos[2][1] = 7;
    s.BoneyardCount = 14;
    s.DominoLeftCount = 1;
    s.DominoRightCount = 1;
    ASSERT_TRUE(Activate(&hand));
    // The expected texts are built from the same state before any click, so each item must show
    // its view of the current state.
    const std::pair<const char*, std::string> cases[] = {
        {"mnuGameStstus", GameStatusView(s)},
        {"mnuDominoLeftDominoRight", BranchesView(s)},
        {"mnuComputersDominos", ComputerDominosView(s)},
        {"mnuPlayerDominos", PlayerDominosView(s)},
        {"mnuBoneyard", BoneyardView(s)},
    };
    for (const auto& [item, text] : cases) {
        // Only a developer who makes the item visible reaches it.
        hand.MenuItem(QString::fromLatin1(item))->setVisible(true);
        host.messages.clear();
        ClickMenuItem(hand, item);
        ASSERT_EQ(host.messages.size(), 1u) << item;
        EXPECT_EQ(host.messages[0].text, text) << item;
        EXPECT_EQ(host.messages[0].title, "Bonewick");
        EXPECT_EQ(host.messages[0].icon, MessageIcon::None);
    }
    // The views go straight to the host's message box; none of the recorded commands runs.
    EXPECT_TRUE(ran.empty());
}

TEST_F(FrmPlayerTest, HelpItemShowsTheHelpWithTheHandWindowHiddenUntilItCloses) {
    WriteHelpFile();
    ASSERT_TRUE(Activate(&hand));
    RunHelp([&] { ClickMenuItem(hand, "mnuHelp"); });
    EXPECT_TRUE(ran.empty());
}

TEST_F(FrmPlayerTest, HelpFileButtonShowsTheHelpAsTheMenuItemDoes) {
    WriteHelpFile();
    ASSERT_TRUE(Activate(&hand));
    RunHelp([&] { ClickToolbarButton(hand, 8); });
    EXPECT_TRUE(ran.empty());
}

// HelpCommand is called with no activation first, so the help window is still unset. The help must
// still find its file and hide the hand window.
TEST_F(FrmPlayerTest, HelpFindsItsFileEvenBeforeTheWindowWasEverActivated) {
    WriteHelpFile();
    ASSERT_EQ(hand.HelpSystem().HelpWindow(), nullptr);
    RunHelp([&] { hand.HelpCommand(); });
}

TEST_F(FrmPlayerTest, HelpWithoutAHelpFileBringsTheHandWindowBackAtOnce) {
    ASSERT_TRUE(Activate(&hand));
    ClickMenuItem(hand, "mnuHelp");
    // The viewer object exists because help was asked for, but with no file it never opens and the
    // hand window is shown again at once.
    ASSERT_NE(hand.HelpSystem().Viewer(), nullptr) << "the help was asked for";
    EXPECT_FALSE(hand.HelpSystem().ViewerOpen());
    EXPECT_TRUE(hand.isVisible());
}

TEST_F(FrmPlayerTest, AboutItemShowsTheAboutBoxWithTheHandWindowHidden) {
    ASSERT_TRUE(Activate(&hand));
    bool handHidden = false;
    QString maker;
    // Polls until an About box is the active modal window. It then notes that the hand window is
    // hidden, reads the maker label, and clicks Command1 to close the box. The fallback closes
    // whatever modal is up.
    WhenReady([] { return qobject_cast<frmAuthor*>(QApplication::activeModalWidget()); },
              [&] {
                  auto* about = qobject_cast<frmAuthor*>(QApplication::activeModalWidget());
                  handHidden = !hand.isVisible();
                  maker = about->Label(2)->text();
                  QTest::mouseClick(about->Command1(), Qt::LeftButton);
              },
              [] {
                  if (QWidget* modal = QApplication::activeModalWidget())
                      modal->close();
              });
    ClickMenuItem(hand, "mnuAuthor");
    EXPECT_TRUE(handHidden);
    EXPECT_EQ(maker.toStdString(), hand.Maker().Name);
    EXPECT_TRUE(hand.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

struct ButtonEntry {
    const char* key;
    const char* toolTip;
    int image;
    const char* command; // what the click runs; nullptr for a separator
};

// Index i - 1 describes toolbar button i. Separators sit at buttons 3 and 7 and have image 0; the
// seven real buttons use images 1 to 7 in order. The Help File button has no recorded command
// because it runs the help instead.
const ButtonEntry ExpectedButtons[9] = {
    {"Open A Previous Game", "Open A Previous Game", 1, "OpenGame"},
    {"Save The Present Game", "Save The Present Game", 2, "SaveGame"},
    {nullptr, nullptr, 0, nullptr},
    {"Restart The Game", "Restart The Game", 3, "RestartRound"},
    {"Change The Playing Conditions", "Change The Playing Conditions", 4, "ChangeConditions"},
    {"Can't Play", "Can't Play", 5, "CantPlay"},
    {nullptr, nullptr, 0, nullptr},
    {"Help File", "Help File", 6, nullptr}, // the help command, tested above
    {"Exit", "End The Game", 7, "Exit"},
};

// Each button's key is stored in the action's data and its tooltip in toolTip, and the button has
// no caption. Icons are checked only after the window is shown: every button has one and no
// separator does.
TEST_F(FrmPlayerTest, ToolbarHasNineButtonsWithKeysToolTipsAndImages) {
    EXPECT_EQ(hand.Toolbar1()->objectName(), QStringLiteral("Toolbar1"));
    ASSERT_EQ(hand.Toolbar1()->actions().size(), 9);
    for (int i = 1; i <= 9; ++i) {
        const ButtonEntry& e = ExpectedButtons[i - 1];
        QAction* action = hand.ToolbarAction(i);
        EXPECT_EQ(action, hand.Toolbar1()->actions()[i - 1]);
        EXPECT_EQ(action->isSeparator(), e.key == nullptr) << i;
        EXPECT_EQ(Toolbar1Buttons[i - 1].Image, e.image) << i;
        if (e.key == nullptr)
            continue;
        EXPECT_EQ(action->data().toString(), QString::fromLatin1(e.key)) << i;
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(e.toolTip)) << i;
        EXPECT_TRUE(action->text().isEmpty()) << "no caption on button " << i;
    }
    // Shown, the window has its pictures: one on every button, and its icon.
    hand.show();
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(hand.ToolbarAction(i)->icon().isNull(), ExpectedButtons[i - 1].key == nullptr)
            << i;
    EXPECT_FALSE(hand.windowIcon().isNull());
}

// Separators and the Help File button are skipped; every other button must run exactly its listed
// command.
TEST_F(FrmPlayerTest, EveryToolbarButtonRunsItsMenuItemsCommand) {
    ASSERT_TRUE(Activate(&hand));
    for (int i = 1; i <= 9; ++i) {
        const ButtonEntry& e = ExpectedButtons[i - 1];
        if (e.key == nullptr || e.command == nullptr)
            continue;
        ran.clear();
        ClickToolbarButton(hand, i);
        EXPECT_EQ(ran, std::vector<std::string>{e.command}) << e.key;
    }
}

TEST_F(FrmPlayerTest, AKeyThatMatchesNoButtonDoesNothing) {
    // Keys must match exactly. The menu caption "Restart The Round", the tooltip "End The Game", a
    // lower-case "exit", "Tool Bar" and an empty key all run nothing and raise no message.
    for (const char* key : {"", "Restart The Round", "Tool Bar", "exit", "End The Game"}) {
        hand.Toolbar1ButtonClick(QString::fromLatin1(key));
        EXPECT_TRUE(ran.empty()) << key;
    }
    EXPECT_TRUE(host.messages.empty());
    hand.Toolbar1ButtonClick(QStringLiteral("Restart The Game"));
    EXPECT_EQ(ran, std::vector<std::string>{"RestartRound"});
}

TEST_F(FrmPlayerTest, DiagnosticItemsStayHiddenHoweverOftenTheWindowIsActivated) {
    QWidget other;
    // Each round makes the items visible, activates the hand window, then activates another
    // widget. Every round is therefore a fresh activation, and each one must hide all five items
    // again.
    for (int round = 0; round < 3; ++round) {
        for (const char* name : DiagnosticItems)
            hand.MenuItem(QString::fromLatin1(name))->setVisible(true);
        ASSERT_TRUE(Activate(&hand));
        for (const char* name : DiagnosticItems)
            EXPECT_FALSE(hand.MenuItem(QString::fromLatin1(name))->isVisible())
                << name << " after activation " << round;
        ASSERT_TRUE(Activate(&other));
    }
}

TEST_F(FrmPlayerTest, ActivationSetsTheHelpWindowAndTheHelpFile) {
    EXPECT_EQ(hand.HelpSystem().HelpWindow(), nullptr);
    ASSERT_TRUE(Activate(&hand));
    // Activation sets the help's window to the hand window and its file to BONEWI~1.HLP inside the
    // program folder.
    EXPECT_EQ(hand.HelpSystem().HelpWindow(), &hand);
    EXPECT_EQ(hand.HelpSystem().HelpFile(), folder.path().toStdString() + "/BONEWI~1.HLP");
}

TEST_F(FrmPlayerTest, CaptionHasTheTitleAndOnlyMinimiseAndCloseBoxes) {
    FrmDominos field;
    // With a game window as parent, the hand window is a child panel, not a top-level window. Its
    // own caption bar holds exactly two tool buttons: CaptionBox(false) for minimise and
    // CaptionBox(true) for close.
    FrmPlayer panel(game, &field);
    EXPECT_FALSE(panel.isWindow());
    EXPECT_EQ(panel.windowTitle(), QStringLiteral("Bonewick"));
    QList<QToolButton*> boxes;
    for (QToolButton* box : panel.CaptionBox(false)->parentWidget()->findChildren<QToolButton*>())
        boxes.append(box);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes.contains(panel.CaptionBox(false)));
    EXPECT_TRUE(boxes.contains(panel.CaptionBox(true)));
}

TEST_F(FrmPlayerTest, MinimiseBoxMinimisesTheGameWindowWithTheField) {
    FrmDominos field;
    FrmPlayer panel(game, &field);
    field.show();
    panel.show();
    // Minimise acts on the parent game window; the panel stays visible inside it.
    QTest::mouseClick(panel.CaptionBox(false), Qt::LeftButton);
    EXPECT_TRUE(field.isMinimized());
    EXPECT_TRUE(panel.isVisible()) << "it goes with the window, not on its own";
    EXPECT_TRUE(ran.empty());
}

TEST_F(FrmPlayerTest, CloseBoxAndClosingTheGameWindowRunTheExitCommand) {
    FrmDominos field;
    FrmPlayer panel(game, &field);
    HandCommands commands;
    commands.Exit = [this](Game&) { ran.push_back("Exit"); };
    panel.SetCommands(commands);
    // Closing the game window closes the panel, so both routes reach the panel's close and run
    // Exit. The recorded Exit ends nothing, so both windows stay visible.
    field.SetOnClose([&panel] { panel.close(); });
    field.show();
    panel.show();
    QTest::mouseClick(panel.CaptionBox(true), Qt::LeftButton);
    EXPECT_EQ(ran, std::vector<std::string>{"Exit"});
    EXPECT_TRUE(panel.isVisible()) << "the exit command ends the program, not the close";
    field.close();
    EXPECT_EQ(ran, (std::vector<std::string>{"Exit", "Exit"}));
    EXPECT_TRUE(field.isVisible());
}

TEST_F(FrmPlayerTest, ClosingTheWindowClosesTheHelpThenRunsTheExitCommand) {
    WriteHelpFile();
    ASSERT_TRUE(Activate(&hand));
    hand.HelpSystem().ShowHelpContents();
    ASSERT_TRUE(hand.HelpSystem().ViewerOpen());
    hand.close();
    EXPECT_EQ(ran, std::vector<std::string>{"Exit"});
    // The viewer was already closed when Exit ran, so closing the window shuts the help first.
    EXPECT_FALSE(viewerOpenAtExit);
}

// The hand window with the real host and the real commands.
class QtHandWindowTest : public ::testing::Test {
protected:
    // random is seeded with 1, and field is declared before hand because hand is built with &field
    // as its parent. The no-op end-program callback keeps an exit from quitting the test
    // application, and the field is laid out at 640 by 480 pixels.
    QtHandWindowTest() : random(1), game(host, random), hand(game, &field) {
        host.SetWindows(&field, &hand);
        host.SetEndProgram([] {});
        field.LayOut(QRect(0, 0, 640, 480));
        field.show();
    }

    // The y position, in pixels, of a control inside its parent.
    int Top(HandControl control) { return hand.Control(control)->y(); }

    QtHost host;
    ClockRandom random;
    Game game;
    FrmDominos field;
    FrmPlayer hand;
};

// While the exit waits for another game's lock the windows are live, and
// the desktop's close (Alt+F4) can start a second exit: the day's games are
// recorded once all the same.
TEST_F(QtHandWindowTest, ClosingTheGameDuringTheExitsLockWaitRecordsTheDayOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    game.ProgramFolder = folder.path().toStdString();
    game.state.PlayerName = "Mary";
    game.state.GamesWon = 1;
    game.state.RecordTodaysGames = True;
    int ended = 0;
    host.SetEndProgram([&ended] { ++ended; });
    field.SetOnClose([this] { hand.close(); });
    // HeldLock takes the program folder's lock as if another game held it, so the exit has to
    // wait.
    HeldLock other(game.ProgramFolder);
    // The exit from the menu; in its first pause the other game lets go,
    // and the desktop closes the window.
    QTimer::singleShot(0, &field, [&] {
        other.Release();
        field.close();
    });
    hand.MenuItem(QStringLiteral("mnuExit"))->trigger();
    // The end-program callback runs once, and the results file holds exactly one line despite the
    // two exits.
    EXPECT_EQ(ended, 1);
    QFile results(folder.filePath(QStringLiteral("Mary.tot")));
    ASSERT_TRUE(results.open(QIODevice::ReadOnly));
    const QByteArray line = results.readAll();
    EXPECT_EQ(line.count('\n'), 1) << line.toStdString();
    EXPECT_TRUE(line.endsWith(",1,0\r\n")) << line.toStdString();
}

TEST_F(QtHandWindowTest, HidingAndShowingTheToolbarRestoresTheFixedLayout) {
    const HandControl moved[] = {HandControl::LblPlayerName,    HandControl::LBLPlayerSelected,
                                 HandControl::LBLPlayerScore,   HandControl::LBLComputerSelected,
                                 HandControl::LBLComputerScore, HandControl::PicPlayer};
    // Top positions in twips with the toolbar shown, in the order of moved.
    const double shownTops[] = {550, 840, 1455, 840, 1455, 790};
    ASSERT_TRUE(Activate(&hand));
    ApplyToolbarLayout(game); // the start-up's layout, toolbar shown
    // Starts from three window heights. Hiding the toolbar lifts six controls and shrinks the
    // window by Px(525), the toolbar's 525 twips in pixels. Showing it again puts them back at the
    // fixed tops and a window height of 2595 twips, whatever the height was before.
    for (double height : {3330.0, 1500.0, 2595.0}) {
        RectTwips window = hand.OuterRect();
        window.Height = height;
        hand.SetOuterRect(window);
        const int heightBefore = hand.geometry().height();
        int topsBefore[6];
        for (int i = 0; i < 6; ++i)
            topsBefore[i] = Top(moved[i]);

        ClickMenuItem(hand, "mnuToolBar");
        EXPECT_EQ(game.state.ToolbarVisible, False);
        EXPECT_FALSE(hand.Toolbar1()->isVisible());
        EXPECT_EQ(hand.ControlRect(HandControl::Toolbar1).Height, 525) << "kept while hidden";
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Top(moved[i]), topsBefore[i] - Px(525)) << i;
        EXPECT_EQ(hand.geometry().height(), heightBefore - Px(525));

        ClickMenuItem(hand, "mnuToolBar");
        EXPECT_EQ(game.state.ToolbarVisible, True);
        EXPECT_TRUE(hand.Toolbar1()->isVisible());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Top(moved[i]), Px(shownTops[i])) << i << " from height " << height;
        EXPECT_EQ(hand.OuterRect().Height, 2595) << "from height " << height;
        EXPECT_EQ(hand.MenuItem(QStringLiteral("mnuToolBar"))->text(), QStringLiteral("Tool Bar"));
    }
}

// The window builds itself at the places the headless host gives the rules'
// tests, so what those tests lay out is what the player sees.
TEST_F(QtHandWindowTest, WindowStartsWhereTheHeadlessHostSaysItStands) {
    // Each control must sit exactly where the headless host places it, converted from twips with
    // PxRect. LblPlayerName is compared only by its top-left corner.
    const HeadlessHost headless;
    for (HandControl control : HandControls) {
        const RectTwips r = headless.ControlRect(control);
        const QRect designed = PxRect(r.Left, r.Top, r.Width, r.Height);
        const QRect actual = hand.Control(control)->geometry();
        if (control == HandControl::LblPlayerName) {
            EXPECT_EQ(actual.topLeft(), designed.topLeft()) << "sized to its text";
            continue;
        }
        EXPECT_EQ(actual, designed) << static_cast<int>(control);
    }
}

// The window is dragged by its caption; let go partly outside the game's
// window, it goes back inside.
TEST_F(QtHandWindowTest, DroppingTheWindowPartlyOutsideMovesItBackInside) {
    ASSERT_TRUE(Activate(&hand));
    ApplyToolbarLayout(game);
    QWidget* caption = hand.CaptionBox(false)->parentWidget();
    // Presses 40 pixels into the caption bar, drags by the given offset, and releases.
    const auto drag = [&](QPoint by) {
        const QPoint grip(40, caption->height() / 2);
        QTest::mousePress(caption, Qt::LeftButton, {}, grip);
        QTest::mouseMove(caption, grip + by);
        QTest::mouseRelease(caption, Qt::LeftButton, {}, grip + by);
    };
    hand.move(100, 100);
    drag(QPoint(-30, 0));
    EXPECT_EQ(hand.pos(), QPoint(70, 100)) << "inside: left where it was dropped";
    // From (70, 100) this drop would land at (-80, -40), so it is pulled back to the game window's
    // top-left corner.
    drag(QPoint(-150, -140));
    EXPECT_EQ(hand.pos(), QPoint(0, 0));
    // This drop would overshoot the 640 by 480 window, so the right and bottom edges are pulled
    // back to it. In twips the bottom is 480 * 15 = 7200.
    drag(QPoint(600, 500));
    EXPECT_EQ(hand.geometry().right() + 1, 640);
    EXPECT_EQ(hand.geometry().bottom() + 1, 480);
    EXPECT_EQ(hand.OuterRect().Top + hand.OuterRect().Height, 480 * 15);
}

// The toolbar-hidden layout is the same whether the player's stored setting
// asks for it at start-up or the Tool Bar command makes it, and it leaves
// no empty band under the panels.
TEST_F(QtHandWindowTest, HiddenToolbarLayoutIsTheSameHoweverReached) {
    ASSERT_TRUE(Activate(&hand));
    // The stored hidden setting is laid out at start-up. Showing and then hiding the toolbar from
    // the menu must give back the same size and surface position, with the shown height exactly
    // Px(525) taller.
    game.state.ToolbarVisible = False;
    ApplyToolbarLayout(game); // the start-up's layout for a stored hidden toolbar
    const QSize fromStart = hand.size();
    const int picFromStart = Top(HandControl::PicPlayer);

    ClickMenuItem(hand, "mnuToolBar");
    ASSERT_EQ(game.state.ToolbarVisible, True);
    EXPECT_EQ(hand.OuterRect().Height, 2595);
    const QSize shown = hand.size();
    ClickMenuItem(hand, "mnuToolBar");
    EXPECT_EQ(hand.size(), fromStart);
    EXPECT_EQ(Top(HandControl::PicPlayer), picFromStart);
    EXPECT_EQ(shown.height() - fromStart.height(), Px(525));
    // The surface's bottom (790 + 1050 with the toolbar) lies 65 twips above
    // the client's bottom in both layouts.
    const QWidget* pic = hand.Control(HandControl::PicPlayer);
    EXPECT_EQ(hand.height() - (pic->mapTo(&hand, QPoint(0, pic->height())).y()), Px(1905 - 1840));
}

TEST_F(QtHandWindowTest, ToolbarSpansTheWidenedWindow) {
    ApplyToolbarLayout(game);
    RectTwips window = hand.OuterRect();
    // Widens the window in twips (344 * 15 + 1080); the toolbar must then span the new width in
    // pixels.
    window.Width = 344 * 15 + 1080; // a hand of 10 dominoes
    hand.SetOuterRect(window);
    EXPECT_EQ(hand.Toolbar1()->width(), hand.width());
}

} // namespace
} // namespace bw
