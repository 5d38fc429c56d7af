// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/FrmWinner.h"
#include "FakeHost.h"
#include "board/Game.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <sys/resource.h>

namespace bw {
namespace {

// Always the middle of [0, 1): brightness 133 for a painting, 203 for a pulse.
class SteadyRandom : public Random {
public:
    double Next() override {
        ++drawn;
        return 0.5;
    }
    void SeedFromClock() override { ++reseeds; }
    int drawn = 0;
    int reseeds = 0;
};

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

struct WinnerFixture : ::testing::Test {
    FakeHost host;
    SteadyRandom random; // the game's
    Game game{host, random};
    SteadyRandom* colours = nullptr; // the window's own, for its gradient
    QWidget playField;
    std::unique_ptr<WinnerWindow> winner;
    QWidget* frm = nullptr;
    QLabel* lbl1 = nullptr;
    QPushButton* com1 = nullptr;

    void SetUp() override {
        playField.resize(640, 457);
        auto source = std::make_unique<SteadyRandom>();
        colours = source.get();
        winner = LoadWinnerWindow(game, &playField, std::move(source));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("FrmWinner"))
                frm = w;
        ASSERT_NE(frm, nullptr);
        lbl1 = frm->findChild<QLabel*>(QStringLiteral("LBL1"));
        com1 = frm->findChild<QPushButton*>(QStringLiteral("Com1"));
        ASSERT_NE(lbl1, nullptr);
        ASSERT_NE(com1, nullptr);
    }
    void ClickOkSoon(int ms) {
        QTimer::singleShot(ms, com1, [this] { QTest::mouseClick(com1, Qt::LeftButton); });
    }
};

const std::string PlayerWins =
    "   ......You WIN The Game...\nSince You Played all your Dominos first. The Computer has 2 "
    "Dominos remaining.with a value of 13.  Your last play was 3-4.";
const std::string Tied =
    "The Game Is Tied..No Winner\nThe Boneyard is empty, and Nobody has a Domino which can be "
    "played.  Your 2 Dominos have a Value of 12.  The Computer's 3 Dominos have a Value of 12.  "
    "The Round has to be Played over.";
const std::string PlayerWinsTheGame =
    "..You Have Won The Game..\nThe Computer has 2 Dominos remaining.with a value of 15.  Your "
    "Score of 90 will be increased by 15 to 105 points.Your Win the Game since your Score "
    "exceeds 100 points.  The Computer's Score is 30.  Your last play was 3-4.";

TEST_F(WinnerFixture, LoadsHiddenCentredOverThePlayField) {
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(frm->windowTitle(), QStringLiteral("Bonewick"));
    EXPECT_EQ(frm->frameGeometry().size(), QSize(375, 246)); // 5625 x 3690 twips
    EXPECT_EQ(frm->frameGeometry().y(), 101);                // 1515 twips
    EXPECT_LE(std::abs(frm->frameGeometry().x() + 375 / 2.0 - 320), 0.5);
    EXPECT_EQ(com1->geometry(), QRect(130, 197, 115, 31));
    EXPECT_EQ(com1->text(), QStringLiteral("&OK"));
    auto* timer = frm->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(timer->isActive());
}

TEST_F(WinnerFixture, EachResultIsWrappedToItsWidthAndCentred) {
    struct Case {
        const std::string& text;
        int width;
    } cases[] = {{PlayerWins, 180}, {Tied, 195}, {PlayerWinsTheGame, 180}};
    for (const auto& c : cases) {
        winner->Show(c.text, c.width);
        EXPECT_TRUE(frm->isVisible());
        EXPECT_EQ(lbl1->text().toStdString(), c.text);
        EXPECT_EQ(lbl1->width(), c.width);
        EXPECT_EQ(lbl1->x(), static_cast<int>(std::nearbyint((frm->width() - c.width) / 2.0)));
        EXPECT_EQ(lbl1->y(), 18);
        // Grown to hold every wrapped line, the headline on a line of its own.
        EXPECT_TRUE(lbl1->wordWrap());
        EXPECT_EQ(lbl1->textFormat(), Qt::PlainText);
        EXPECT_GE(lbl1->height(), lbl1->heightForWidth(c.width));
        EXPECT_GT(lbl1->height(), 4 * lbl1->fontMetrics().height());
        EXPECT_LT(lbl1->geometry().bottom(), com1->y()) << "the text stays clear of OK";
        ClickOkSoon(0);
        winner->Wait();
    }
}

// A reader meets the window as a dialog and reads the result with it, its
// lines as one sentence; each showing brings its own result.
TEST_F(WinnerFixture, AReaderMeetsADialogReadingTheResult) {
    struct Case {
        const std::string& text;
        const char* said;
    } cases[] = {
        {PlayerWins, "......You WIN The Game... Since You Played all your Dominos first. The "
                     "Computer has 2 Dominos remaining.with a value of 13. Your last play was "
                     "3-4."},
        {Tied, "The Game Is Tied..No Winner The Boneyard is empty, and Nobody has a Domino "
               "which can be played. Your 2 Dominos have a Value of 12. The Computer's 3 "
               "Dominos have a Value of 12. The Round has to be Played over."},
    };
    for (const Case& c : cases) {
        winner->Show(c.text, 180);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(frm);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Dialog);
        EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Bonewick"));
        EXPECT_EQ(face->text(QAccessible::Description).toStdString(), c.said);
        EXPECT_EQ(face->rect(), frm->geometry())
            << "unzoomed, the screen's places are the layout's";
        ClickOkSoon(0);
        winner->Wait();
    }
}

TEST_F(WinnerFixture, FirstPaintingIsBlueThenThePulseIsGreen) {
    winner->Show(PlayerWins, 180);
    ASSERT_EQ(frm->height(), 246);
    // Bands of 16 pixels (246 \ 15) from brightness 133 down.
    QImage shot = frm->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 0)), QColor(0, 0, 133));
    EXPECT_EQ(QColor(shot.pixel(2, 15)), QColor(0, 0, 133));
    EXPECT_EQ(QColor(shot.pixel(2, 16)), QColor(0, 0, 124)); // 133 - 133*17 \ 246
    EXPECT_EQ(QColor(shot.pixel(2, 245)), QColor(0, 0, 3));  // 133 - 133*241 \ 246
    EXPECT_EQ(QColor(shot.pixel(frm->width() - 1, 245)), QColor(0, 0, 3));

    QTest::qWait(260);
    shot = frm->grab().toImage();
    // The pulse's bands start a pixel higher, from brightness 203.
    EXPECT_EQ(QColor(shot.pixel(2, 0)), QColor(0, 203, 0));
    EXPECT_EQ(QColor(shot.pixel(2, 14)), QColor(0, 203, 0));
    EXPECT_EQ(QColor(shot.pixel(2, 15)), QColor(0, 189, 0)); // 203 - 203*17 \ 246
    ClickOkSoon(0);
    winner->Wait();
}

TEST_F(WinnerFixture, AWindowShorterThanFifteenPixelsStillPaints) {
    winner->Show(PlayerWins, 180);
    frm->setFixedSize(375, 10); // a band step of 0 would never end
    const QImage shot = frm->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(2, 0)), QColor(0, 0, 120)); // 133 - 133 \ 10
    EXPECT_EQ(QColor(shot.pixel(2, 9)), QColor(0, 0, 0));
    ClickOkSoon(0);
    winner->Wait();
}

TEST_F(WinnerFixture, OkClosesTheWindowAndItIsLoadedAgain) {
    winner->Show(PlayerWins, 180);
    ClickOkSoon(50);
    winner->Wait();
    EXPECT_FALSE(frm->isVisible());
    EXPECT_EQ(random.reseeds, 2);

    // A window that is not shown is not waited for.
    winner->Wait();
    EXPECT_EQ(random.reseeds, 3);
}

// Enter presses OK wherever the focus is in the window, as Space does on the
// button.
TEST_F(WinnerFixture, EnterClosesTheWindowAsOkDoes) {
    for (QWidget* target : {static_cast<QWidget*>(com1), frm}) {
        winner->Show(PlayerWins, 180);
        QTimer::singleShot(50, target, [target] { QTest::keyClick(target, Qt::Key_Return); });
        winner->Wait();
        EXPECT_FALSE(frm->isVisible()) << target->objectName().toStdString();
    }
}

TEST_F(WinnerFixture, StaysLiveWhileTheGameWindowsAreLocked) {
    QWidget hand;
    playField.setEnabled(false);
    hand.setEnabled(false);
    winner->Show(Tied, 195);
    EXPECT_TRUE(com1->isEnabled());
    ClickOkSoon(0);
    winner->Wait();
    EXPECT_FALSE(frm->isVisible());
}

TEST_F(WinnerFixture, WaitingTenSecondsUsesLittleProcessorTime) {
    winner->Show(PlayerWins, 180);
    const int drawnBefore = colours->drawn;
    ClickOkSoon(10000);
    const double before = ProcessorSeconds();
    winner->Wait();
    const double used = ProcessorSeconds() - before;
    EXPECT_LT(used, 0.5) << used << " s of processor time";
    // The pulse went on all the time: about fifty ticks.
    EXPECT_GE(colours->drawn - drawnBefore, 45);
    // None of it from the game's random numbers.
    EXPECT_EQ(random.drawn, 0);
    std::printf("processor time with the result window open for 10 s: %.3f s\n", used);
}

// A seeded game deals the same whatever the time between the player's moves:
// the window's own colours, hidden or shown, take nothing from the game's
// random numbers. Only the loading's reseed reaches them.
TEST(WinnerWindow, ItsColoursNeverDrawFromTheGamesRandomNumbers) {
    FakeHost host;
    SteadyRandom random;
    Game game{host, random};
    QWidget playField;
    playField.resize(640, 457);
    auto winner = LoadWinnerWindow(game, &playField);
    QTest::qWait(450); // hidden, ticking
    winner->Show(PlayerWins, 180);
    QWidget* frm = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FrmWinner") && w->isVisible())
            frm = w;
    ASSERT_NE(frm, nullptr);
    // A pulse draws its green, from 150 to 255 at the top.
    QColor top(frm->grab().toImage().pixel(2, 0));
    for (int waited = 0; top.green() == 0 && waited < 5000; waited += 50) {
        QTest::qWait(50);
        top = QColor(frm->grab().toImage().pixel(2, 0));
    }
    EXPECT_EQ(top.red(), 0);
    EXPECT_EQ(top.blue(), 0);
    EXPECT_GE(top.green(), 150);
    auto* com1 = frm->findChild<QPushButton*>(QStringLiteral("Com1"));
    ASSERT_NE(com1, nullptr);
    QTimer::singleShot(0, com1, [com1] { QTest::mouseClick(com1, Qt::LeftButton); });
    winner->Wait();
    EXPECT_EQ(random.drawn, 0);
    EXPECT_EQ(random.reseeds, 2); // loaded, and loaded again after OK
}

} // namespace
} // namespace bw
