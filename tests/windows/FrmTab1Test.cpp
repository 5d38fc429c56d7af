// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmTab1.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "board/Game.h"
#include "kit/FrmControls.h"
#include "kit/QtSurface.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace bw {
namespace {

class FrmTab1Dialog : public ::testing::Test {
protected:
    // The game holds the host and random source given here, and both are declared before it, so
    // they exist when it is built. Its program folder is the temporary folder, so a history file
    // such as Mary.tot is looked for there. The hand window starts out shown so that a test can
    // see the dialog hide it.
    FrmTab1Dialog() : game(host, random) {
        game.ProgramFolder = folder.path();
        game.state.PlayerName = "Mary";
        host.handVisible = true;
    }
    // ShowConditionsDialog fills links.dialog and Open reuses that one dialog on every later call,
    // so the fixture deletes it once here.
    ~FrmTab1Dialog() override { delete links.dialog.data(); }

    // This calls ShowConditionsDialog on every opening, and the dialog reads the game state each
    // time it opens. EXPECT_NE is used rather than ASSERT_NE because gtest's ASSERT macros can
    // only be used in functions that return void.
    FrmTab1& Open() {
        ShowConditionsDialog(game, links);
        FrmTab1* dialog = links.dialog.data();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Looks up a child by object name and type. If none is found it records a failure naming the
    // control and returns null.
    template <typename T = QWidget> T* Control(FrmTab1& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    // A real left click on the button, so the dialog runs its own click handling just as it does
    // for a user.
    void Click(FrmTab1& dialog, const char* name) {
        QTest::mouseClick(Control<QAbstractButton>(dialog, name), Qt::LeftButton);
    }
    // Returns the text a screen reader is given for the widget, or an empty string when Qt has no
    // accessible interface for it.
    static QString Read(QWidget* widget, QAccessible::Text what) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? face->text(what) : QString();
    }
    // Switches pages by clicking the tab itself rather than setting the index, and stops the test
    // if the page did not change, so later clicks land on controls that can be seen.
    void ShowPage(FrmTab1& dialog, int page) {
        QTest::mouseClick(dialog.Tab1()->tab(page), Qt::LeftButton);
        ASSERT_EQ(dialog.Tab1()->currentIndex(), page);
    }
    // A click on the palette at a place in its pixels.
    void ClickPalette(FrmTab1& dialog, QPoint px) {
        // The pointer is moved to the point before it is clicked there. px is in the palette's own
        // pixels: the image is 80 by 80, with 20-pixel cells, four to a row.
        auto* palette = Control<SurfaceWidget>(dialog, "PicColorPallette");
        QTest::mouseMove(palette, px);
        QTest::mouseClick(palette, Qt::LeftButton, {}, px);
    }

    // Declared first, so it is destroyed last, after the dialog and the game are gone.
    TempFolder folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
    // Filled by ShowConditionsDialog; a test may set playField before opening so that the dialog
    // follows that window's enabled state.
    ConditionsDialogLinks links;
};

TEST_F(FrmTab1Dialog, EightPagesInTwoRowsOpeningOnTheLastPageShown) {
    FrmTab1& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), "Change The Playing Conditions of Bonewick");
    EXPECT_EQ(dialog.size(), QSize(375, 222));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(host.handVisible) << "the hand window is hidden while the dialog is open";
    TabControl* tabs = dialog.Tab1();
    EXPECT_EQ(tabs->objectName(), "Tab1");
    const QStringList captions{"Game History", "Select Colors", "Record Games", "Level of Play",
                               "A New Game",   "Game Score",    "Game Delay",   "3D-Look"};
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tabs->tab(i)->text(), captions[i]);
        // Two rows of four, in order.
        EXPECT_EQ(tabs->tab(i)->y(), tabs->tab(i < 4 ? 0 : 4)->y());
        if (i % 4 > 0) {
            EXPECT_GT(tabs->tab(i)->x(), tabs->tab(i - 1)->x());
        }
    }
    EXPECT_LT(tabs->tab(0)->y(), tabs->tab(4)->y());
    // On the first opening the 3D-Look page is shown; after that the dialog reopens on whatever
    // page it was closed from.
    EXPECT_EQ(tabs->currentIndex(), 7) << "first opening: 3D-Look";

    ShowPage(dialog, 5);
    // OK on the Game Score page closes the dialog and shows the hand window again.
    Click(dialog, "ComOKGameScore");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.handVisible);
    // The same object comes back, so the tabs pointer taken earlier still belongs to the dialog
    // being checked.
    EXPECT_EQ(&Open(), &dialog) << "the dialog is loaded once";
    EXPECT_EQ(tabs->currentIndex(), 5);
}

// A reader knows the tabs as a list of page tabs named by their captions, the
// page on show selected; a tab's action shows its page as a click does.
TEST_F(FrmTab1Dialog, TheTabsReadAsPageTabsThatSwitchThePage) {
    FrmTab1& dialog = Open();
    // The page-tab list role is carried by the tab strip, not by the TabControl around it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog.Tab1()->TabStrip());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    const char* const captions[] = {"Game History",  "Select Colors", "Record Games",
                                    "Level of Play", "A New Game",    "Game Score",
                                    "Game Delay",    "3D-Look"};
    ASSERT_EQ(list->childCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface* tab = list->child(i);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name).toStdString(), captions[i]);
        // Only tab 7, the page a first opening shows, reads as selected.
        EXPECT_EQ(tab->state().selected, i == 7) << captions[i];
    }
    // Presses the first tab through its accessible press action, the path a screen reader takes,
    // without any mouse event.
    list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(dialog.Tab1()->currentIndex(), 0);
    // Text1, the history box, is on page 0, so seeing it shows that the page really changed and
    // not only the index.
    EXPECT_TRUE(Control(dialog, "Text1")->isVisible());
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(list->child(7)->state().selected);
}

TEST_F(FrmTab1Dialog, TheSliderSetsTheDelayInFifthsOfASecond) {
    FrmTab1& dialog = Open();
    auto* slider = Control<QSlider>(dialog, "Slider1");
    auto* shown = Control<QLabel>(dialog, "LBLGameDelay");
    // Each step is 0.2 s: position 3 is 0.6 s, Home gives 0, and End gives 5.0 s, which puts the
    // top position at 25.
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(shown->text(), "0.6");
    QTest::keyClick(slider, Qt::Key_Home);
    // Moving the slider writes the delay into the game state at once, before any OK.
    EXPECT_EQ(game.state.GameDelay, 0.0f);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(game.state.GameDelay, 0.6f);
    EXPECT_EQ(shown->text(), "0.6");
    EXPECT_EQ(slider->accessibleName(), "Delay: 0.6 seconds");
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(game.state.GameDelay, 5.0f);
    // The label drops a zero fraction, so 5.0 shows as "5".
    EXPECT_EQ(shown->text(), "5");
    EXPECT_EQ(slider->accessibleName(), "Delay: 5 seconds") << "read as the panel shows it";
}

// Enter presses the focused button as Space does, and OK from anywhere else.
TEST_F(FrmTab1Dialog, EnterPressesTheFocusedButtonOrOk) {
    game.state.GameDelay = 1.2f;
    FrmTab1& dialog = Open();
    ShowPage(dialog, 6);
    // End sets 5.0, and Return on the slider then closes the dialog the way OK does, so the 5.0
    // stays.
    QTest::keyClick(Control(dialog, "Slider1"), Qt::Key_End);
    QTest::keyClick(Control(dialog, "Slider1"), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible()) << "Enter on the slider is OK";
    EXPECT_EQ(game.state.GameDelay, 5.0f);

    Open();
    ShowPage(dialog, 6);
    QTest::keyClick(Control(dialog, "Slider1"), Qt::Key_Home);
    // On this second opening the delay is 5.0; Home moves it to 0 before the focused Cancel button
    // gets Return.
    Control(dialog, "ComCancelDelayTimer")->setFocus();
    QTest::keyClick(Control(dialog, "ComCancelDelayTimer"), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(game.state.GameDelay, 5.0f) << "Enter on Cancel cancels";
}

TEST_F(FrmTab1Dialog, ShowingTheDelayOnTheSliderDoesNotChangeIt) {
    // 0.7 lies between two slider positions: the slider rounds, the delay stays.
    game.state.GameDelay = 0.7f;
    FrmTab1& dialog = Open();
    // 0.7 / 0.2 = 3.5, which the slider shows as position 4. The label shows the stored 0.7, not
    // the 0.8 that position 4 stands for.
    EXPECT_EQ(Control<QSlider>(dialog, "Slider1")->value(), 4);
    EXPECT_EQ(Control<QLabel>(dialog, "LBLGameDelay")->text(), "0.7");
    EXPECT_EQ(game.state.GameDelay, 0.7f);
}

TEST_F(FrmTab1Dialog, CancelOnTheDelayPageRestoresTheDelayOfTheOpening) {
    game.state.GameDelay = 1.2f;
    FrmTab1& dialog = Open();
    Click(dialog, "ComOKDelayTimer");
    game.state.GameDelay = 2.0f; // changed meanwhile (a saved game, say)
    // Each opening takes its own copy of the delay, so this opening copies 2.0, not the 1.2 of the
    // first opening.
    Open();
    ShowPage(dialog, 6);
    QTest::keyClick(Control(dialog, "Slider1"), Qt::Key_End);
    EXPECT_EQ(game.state.GameDelay, 5.0f);
    // Cancel puts back the delay this opening copied, then closes the dialog and shows the hand
    // window.
    Click(dialog, "ComCancelDelayTimer");
    EXPECT_EQ(game.state.GameDelay, 2.0f);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.handVisible);
}

TEST_F(FrmTab1Dialog, CancelOnTheColoursPageRestoresTheFourColoursOfTheOpening) {
    game.state.PlayfieldColor = 3;
    game.state.FaceColor = 14;
    game.state.OutlineColor = 1;
    game.state.SpotColor = 4;
    FrmTab1& dialog = Open();
    ShowPage(dialog, 1);
    // The option chooses which of the four colours a palette click sets. Point (5, 5) is cell 0,
    // (70, 70) is cell 4 * 3 + 3 = 15, and (70, 5) is cell 3.
    Click(dialog, "OptColorsPlayfield");
    ClickPalette(dialog, {5, 5});
    EXPECT_EQ(game.state.PlayfieldColor, 0);
    Click(dialog, "OptColorsDomSpots");
    ClickPalette(dialog, {70, 70});
    EXPECT_EQ(game.state.SpotColor, 15);
    Click(dialog, "OptColorsDomFace");
    ClickPalette(dialog, {70, 5});
    Click(dialog, "OptColorsDomOutline");
    ClickPalette(dialog, {70, 5});
    // The depth is set straight into the state, not through the dialog, to show that Cancel on
    // this page does not touch it.
    game.state.DominoDepth = 2;

    Click(dialog, "ComCancelColors");
    EXPECT_EQ(game.state.PlayfieldColor, 3);
    EXPECT_EQ(game.state.FaceColor, 14);
    EXPECT_EQ(game.state.OutlineColor, 1);
    EXPECT_EQ(game.state.SpotColor, 4);
    EXPECT_EQ(game.state.DominoDepth, 2) << "the depth is not a colour";
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(host.handVisible);
}

TEST_F(FrmTab1Dialog, APaletteClickWithoutATargetChangesNothing) {
    FrmTab1& dialog = Open();
    ShowPage(dialog, 1);
    // No colour target is checked at the first opening, so a click at (30, 30), cell 5, has
    // nothing to set.
    const GameState before = game.state;
    ClickPalette(dialog, {30, 30});
    EXPECT_EQ(game.state.PlayfieldColor, before.PlayfieldColor);
    EXPECT_EQ(game.state.FaceColor, before.FaceColor);
    EXPECT_EQ(game.state.OutlineColor, before.OutlineColor);
    EXPECT_EQ(game.state.SpotColor, before.SpotColor);
}

TEST_F(FrmTab1Dialog, PaletteCellSevenShowsColourEightButChoosesSeven) {
    FrmTab1& dialog = Open();
    ShowPage(dialog, 1);
    const QImage image = Control<SurfaceWidget>(dialog, "PicColorPallette")->surface().Picture();
    EXPECT_EQ(image.size(), QSize(80, 80));
    // Cell 7 is row 30 / 20 = 1, column 70 / 20 = 3, so 4 * 1 + 3 = 7. Its pixels are mid grey.
    EXPECT_EQ(image.pixelColor(70, 30), QColor(128, 128, 128)); // cell 7
    EXPECT_EQ(image.pixelColor(30, 30), QColor(128, 0, 128));   // cell 5
    EXPECT_EQ(image.pixelColor(10, 70), QColor(255, 0, 0));     // cell 12
    Click(dialog, "OptColorsDomFace");
    ClickPalette(dialog, {70, 30});
    // Clicking the cell stores its index, 7, as the face colour.
    EXPECT_EQ(game.state.FaceColor, 7);
}

TEST_F(FrmTab1Dialog, ADoubleClickOnThePreviewBringsBackTheDefaultAppearance) {
    // Each starting value differs from its default, so the checks below show every one of the five
    // being reset.
    game.state.PlayfieldColor = 2;
    game.state.FaceColor = 3;
    game.state.SpotColor = 4;
    game.state.OutlineColor = 5;
    game.state.DominoDepth = 2;
    FrmTab1& dialog = Open();
    ShowPage(dialog, 1);
    QTest::mouseDClick(Control(dialog, "PicShowTheBone"), Qt::LeftButton);
    EXPECT_EQ(game.state.PlayfieldColor, 9);
    EXPECT_EQ(game.state.FaceColor, 7);
    EXPECT_EQ(game.state.SpotColor, 0);
    EXPECT_EQ(game.state.OutlineColor, 0);
    EXPECT_EQ(game.state.DominoDepth, 1);
}

TEST_F(FrmTab1Dialog, AnUnknownGameScoreLeavesTheScoreOptionsAsTheyWere) {
    game.state.GameScore = 250;
    FrmTab1& dialog = Open();
    // 250 matches no option, so the options stay as they were, with Opt200GameScore checked. The
    // stored 250 is not changed.
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Opt200GameScore")->isChecked());
    EXPECT_EQ(game.state.GameScore, 250);
    // ComOK_Depth closes the dialog from whatever page is on show.
    Click(dialog, "ComOK_Depth");

    // A score of 400 checks Opt500GameScore: option names and stored scores are offset, as the
    // table in the next test shows.
    game.state.GameScore = 400;
    Open();
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Opt500GameScore")->isChecked());
    game.state.GameScore = 123;
    Click(dialog, "ComOK_Depth");
    Open();
    // The 123 was set while the dialog was open. At this opening it matches no option, so
    // Opt500GameScore stays checked and the score stays 123.
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Opt500GameScore")->isChecked());
    EXPECT_EQ(game.state.GameScore, 123);
}

TEST_F(FrmTab1Dialog, EveryChoiceTakesEffectAtOnce) {
    FrmTab1& dialog = Open();
    struct Case {
        const char* option;
        int16_t GameState::*setting;
        int16_t value;
    };
    // Option names and stored values differ for the score: Opt300 gives 200, Opt400 gives 300,
    // Opt500 gives 400, Opt200 gives 100, and Opt0 gives 0.
    const Case cases[] = {
        {"Opt0GameScore", &GameState::GameScore, 0},
        {"Opt300GameScore", &GameState::GameScore, 200},
        {"Opt400GameScore", &GameState::GameScore, 300},
        {"Opt500GameScore", &GameState::GameScore, 400},
        {"Opt200GameScore", &GameState::GameScore, 100},
        {"OptWinnerRestartsGame", &GameState::WinnerRestartsGame, True},
        {"OptEachRestartsGame", &GameState::WinnerRestartsGame, False},
        {"OptYesRecordTodaysGames", &GameState::RecordTodaysGames, True},
        {"OptNoRecordTodaysGames", &GameState::RecordTodaysGames, False},
        {"OptExpertPlayer", &GameState::PlayAtExpertLevel, True},
        {"OptNovicePlayer", &GameState::PlayAtExpertLevel, False},
        {"OptDepth2", &GameState::DominoDepth, 2},
        {"OptDepth1", &GameState::DominoDepth, 1},
    };
    // The page for each case, in the same order as the cases, so pages[i] is the page that holds
    // cases[i].option.
    const int pages[] = {5, 5, 5, 5, 5, 4, 4, 2, 2, 3, 3, 7, 7};
    int i = 0;
    for (const Case& c : cases) {
        ShowPage(dialog, pages[i++]);
        Click(dialog, c.option);
        // Reads through the member pointer whichever field the case names, right after its click
        // and without closing the dialog.
        EXPECT_EQ(game.state.*c.setting, c.value) << c.option;
    }
    // Only the first 30 characters are compared, enough to tell this option's text from the
    // winner-restarts text.
    EXPECT_EQ(Control<QAbstractButton>(dialog, "OptEachRestartsGame")->text().left(30),
              "Each game is started by the Pl");
}

// A target lowered during a game to one the points already reach would hand
// the game to whoever scores next: the points start afresh. A higher target
// keeps them.
TEST_F(FrmTab1Dialog, ALowerTargetThanThePointsStartsThePointsAfresh) {
    game.state.GameScore = 400;
    game.state.PlayerPoints = 350;
    game.state.ComputerPoints = 90;
    FrmTab1& dialog = Open();
    ShowPage(dialog, 5);
    // Opt500GameScore gives 400, the target already set, so the player's 350 points stay.
    Click(dialog, "Opt500GameScore"); // 400 again: nothing changes
    EXPECT_EQ(game.state.PlayerPoints, 350);
    // 100 is below the player's 350, so both scores go to 0 and the two status fields showing them
    // are cleared.
    Click(dialog, "Opt200GameScore"); // 100
    EXPECT_EQ(game.state.GameScore, 100);
    EXPECT_EQ(game.state.PlayerPoints, 0);
    EXPECT_EQ(game.state.ComputerPoints, 0);
    EXPECT_EQ(host.Status(2), "");
    EXPECT_EQ(host.Status(3), "");

    game.state.PlayerPoints = 60;
    // 300 is above the player's 60, so the points are kept.
    Click(dialog, "Opt400GameScore"); // 300
    EXPECT_EQ(game.state.PlayerPoints, 60);
}

// Looking through the targets must not wipe the game: the points start
// afresh only for the target the dialog closes with, and only if they reach
// it.
TEST_F(FrmTab1Dialog, BrowsingTheTargetsWipesOnlyForTheTargetClosedWith) {
    struct Case {
        const char* what;
        std::vector<const char*> options;
        int16_t target;
        bool afresh;
    };
    // Starting from 200 points to win, with the player at 150: closing on 200 or 300 leaves 150
    // short of the target, so the points are kept. Closing on 100 means 150 already reaches it,
    // even when 400 or 0 was picked along the way.
    const Case cases[] = {
        {"100, then 200 again", {"Opt200GameScore", "Opt300GameScore"}, 200, false},
        {"100, Reset Each Game, 300",
         {"Opt200GameScore", "Opt0GameScore", "Opt400GameScore"},
         300,
         false},
        {"100, 400, 100", {"Opt200GameScore", "Opt500GameScore", "Opt200GameScore"}, 100, true},
        {"400, then 100", {"Opt500GameScore", "Opt200GameScore"}, 100, true},
    };
    GameState& s = game.state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is set again before each case because the previous case may have wiped the
        // points. The copies taken at the start of the round and the status texts are also set, so
        // that a wipe of each of them can be seen.
        s.GameScore = 200;
        s.PlayerPoints = s.PlayerPointsAtRoundStart = 150;
        s.ComputerPoints = s.ComputerPointsAtRoundStart = 20;
        host.SetStatus(2, "Mary's Score=150");
        host.SetStatus(3, "Computer's Score=20");
        // The same dialog object is reopened for each case and copies the state anew each time.
        FrmTab1& dialog = Open();
        ShowPage(dialog, 5);
        for (const char* option : c.options)
            Click(dialog, option);
        Click(dialog, "ComOKGameScore");
        ASSERT_FALSE(dialog.isVisible());

        EXPECT_EQ(s.GameScore, c.target);
        // A wipe zeroes the current points, the round-start copies and both status fields
        // together.
        const int player = c.afresh ? 0 : 150;
        const int computer = c.afresh ? 0 : 20;
        EXPECT_EQ(s.PlayerPoints, player);
        EXPECT_EQ(s.ComputerPoints, computer);
        EXPECT_EQ(s.PlayerPointsAtRoundStart, player);
        EXPECT_EQ(s.ComputerPointsAtRoundStart, computer);
        EXPECT_EQ(host.Status(2), c.afresh ? "" : "Mary's Score=150");
        EXPECT_EQ(host.Status(3), c.afresh ? "" : "Computer's Score=20");
    }
}

// The level page offers three levels in its panel: each choice sets the
// level, the stored level is chosen at the opening, and each text fits its
// place inside the panel without touching the one before.
TEST_F(FrmTab1Dialog, TheLevelPageOffersThreeLevels) {
    // The level is stored through SetLevel, so the opening has to check OptMasterPlayer from the
    // stored state.
    SetLevel(game.state, Level::Master);
    FrmTab1& dialog = Open();
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptMasterPlayer")->isChecked());
    ShowPage(dialog, 3);
    const struct {
        const char* option;
        Level level;
    } cases[] = {{"OptNovicePlayer", Level::Novice},
                 {"OptExpertPlayer", Level::Expert},
                 {"OptMasterPlayer", Level::Master}};
    for (const auto& c : cases) {
        Click(dialog, c.option);
        EXPECT_EQ(LevelOf(game.state), c.level) << c.option;
    }
    // An empty starting rectangle overlaps nothing, so the first option passes the overlap check.
    // Each later option is checked against the one before it.
    const QWidget* panel = Control<QWidget>(dialog, "SSPanel4");
    QRect before;
    for (const auto& c : cases) {
        const auto* option = Control<QRadioButton>(dialog, c.option);
        EXPECT_EQ(option->parentWidget(), panel);
        EXPECT_TRUE(panel->rect().contains(option->geometry())) << c.option;
        EXPECT_LE(option->sizeHint().width(), option->width()) << c.option << " is clipped";
        EXPECT_FALSE(option->geometry().intersects(before)) << c.option;
        before = option->geometry();
    }
}

TEST_F(FrmTab1Dialog, StoredChoicesAreShownAtTheFirstOpening) {
    game.state.WinnerRestartsGame = True;
    game.state.PlayAtExpertLevel = True;
    game.state.RecordTodaysGames = True;
    game.state.DominoDepth = 2;
    FrmTab1& dialog = Open();
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptWinnerRestartsGame")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptExpertPlayer")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptYesRecordTodaysGames")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptDepth2")->isChecked());
    // None of the four colour targets starts checked, which is why a palette click before one is
    // chosen changes nothing.
    for (const char* target :
         {"OptColorsPlayfield", "OptColorsDomFace", "OptColorsDomSpots", "OptColorsDomOutline"})
        EXPECT_FALSE(Control<QRadioButton>(dialog, target)->isChecked()) << target;
}

TEST_F(FrmTab1Dialog, WithoutAHistoryFileTheBoxApologisesUntilAKeyEmptiesIt) {
    FrmTab1& dialog = Open();
    auto* history = Control<QPlainTextEdit>(dialog, "Text1");
    // The temporary folder has no Mary.tot, so both boxes show their fallback texts.
    EXPECT_EQ(history->toPlainText(), "Sorry, There is No Information Available\n");
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text2")->text(), "There is No Wins or Losses For Today");
    // The slider and the depth are still set by the showing.
    EXPECT_EQ(Control<QSlider>(dialog, "Slider1")->value(), 3);
    EXPECT_TRUE(Control<QRadioButton>(dialog, "OptDepth1")->isChecked());
    QTest::keyClicks(history, "x");
    // The first key clears the apology, and the key itself is not added to the box.
    EXPECT_EQ(history->toPlainText(), "");
}

TEST_F(FrmTab1Dialog, AResultsFileThatCannotBeReadSaysWhyInLinesThatFitTheBox) {
    // A folder named Mary.tot makes the results file exist but impossible to read as a file.
    std::filesystem::create_directory(folder.File("Mary.tot"));
    FrmTab1& dialog = Open();
    // Shown so that the box has its real width and its wrapping is laid out before the scroll bar
    // is checked.
    dialog.show();
    auto* history = Control<QPlainTextEdit>(dialog, "Text1");
    EXPECT_TRUE(history->toPlainText().contains(QStringLiteral("Mary.tot")));
    EXPECT_EQ(history->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(history->horizontalScrollBar()->maximum(), 0) << "the reason needs scrolling";
}

TEST_F(FrmTab1Dialog, TheHistoryShowsEachDayAndCannotBeEdited) {
    // Each line holds a date between # marks followed by two counts, with CRLF line ends.
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n#1996-11-03#,12,0\r\n");
    game.state.GamesWon = 12;
    game.state.GamesLost = 3;
    FrmTab1& dialog = Open();
    auto* history = Control<QPlainTextEdit>(dialog, "Text1");
    // Dates become MM/DD/YY. The win column starts after the 8-character date and 13 spaces. The
    // spaces before the loss column drop from 25 to 23 when the win count has two digits.
    const QString expected = "11/02/96" + QString(13, ' ') + "3" + QString(25, ' ') + "2" +
                             QString(5, ' ') + "\n11/03/96" + QString(13, ' ') + "12" +
                             QString(23, ' ') + "0" + QString(5, ' ');
    EXPECT_EQ(history->toPlainText(), expected);
    // Typed keys and Backspace leave the text unchanged: the box cannot be edited.
    QTest::keyClicks(history, "abc");
    QTest::keyClick(history, Qt::Key_Backspace);
    EXPECT_EQ(history->toPlainText(), expected);
    // Today's line comes from GamesWon and GamesLost in the state (12 and 3), not from the file.
    const QString today = "Today" + QString(22, ' ') + "12" + QString(23, ' ') + "3";
    EXPECT_EQ(Control<QLineEdit>(dialog, "Text2")->text(), today);
    // A reader hears what each box's rows are before what they say.
    EXPECT_EQ(Read(history, QAccessible::Name), "Game history: Date, Wins, Losses");
    EXPECT_EQ(Read(Control(dialog, "Text2"), QAccessible::Name), "Today's games: Wins, Losses");
    EXPECT_EQ(Read(history, QAccessible::Value), expected) << "the text as the box shows it";
    // Five lines high.
    EXPECT_GE(history->height(), 5 * history->fontMetrics().lineSpacing());
    // Less than six lines plus 4 pixels.
    EXPECT_LT(history->height(), 6 * history->fontMetrics().lineSpacing() + 4);
}

TEST_F(FrmTab1Dialog, TheDialogIsLockedWithTheGameWindows) {
    QWidget playField;
    // Set before opening, so the dialog is tied to this window's enabled state.
    links.playField = &playField;
    FrmTab1& dialog = Open();
    EXPECT_TRUE(dialog.isEnabled());
    playField.setEnabled(false); // what LockInput does to the play-field window
    EXPECT_FALSE(dialog.isEnabled());
    // While the play field is disabled, the dialog is disabled too and the click does not close
    // it.
    Click(dialog, "ComOK_Depth");
    EXPECT_TRUE(dialog.isVisible()) << "OK during a lock does nothing";
    playField.setEnabled(true);
    EXPECT_TRUE(dialog.isEnabled());
    Click(dialog, "ComOK_Depth");
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
} // namespace bw
