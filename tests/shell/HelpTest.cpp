// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Help.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace bw {
namespace {

TEST(HelpFilePath, PutsOneSeparatorBetweenFolderAndFile) {
    EXPECT_EQ(HelpFilePath("/usr/games/bonewick"), "/usr/games/bonewick/BONEWI~1.HLP");
    EXPECT_EQ(HelpFilePath("/usr/games/bonewick/"), "/usr/games/bonewick/BONEWI~1.HLP");
    EXPECT_EQ(HelpFilePath("/"), "/BONEWI~1.HLP");
}

class HelpViewerTest : public ::testing::Test {
protected:
    void WriteHelpFile() {
        QFile file(folder.filePath(QString::fromLatin1(HelpFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Bonewick Help</h1><p>How to play</p></body></html>");
    }
    void Init() { help.InitHelp(&owner, folder.path().toStdString()); }

    QTemporaryDir folder;
    QWidget owner;
    Help help;
};

// The help file is expected under the folder given to InitHelp, joined by the same single
// separator that HelpFilePath checks.
TEST_F(HelpViewerTest, InitHelpNamesTheWindowAndTheFileBesideTheProgram) {
    Init();
    EXPECT_EQ(help.HelpWindow(), &owner);
    EXPECT_EQ(help.HelpFile(), folder.path().toStdString() + "/BONEWI~1.HLP");
}

// The 2000 ms timer can only fire while WaitForViewer runs the event loop, so a false stillWaiting
// and the 500 ms bound together show that the wait returns at once when no viewer opened.
TEST_F(HelpViewerTest, AMissingFileOpensNoWindowAndTheWaitEndsAtOnce) {
    Init();
    bool stillWaiting = false;
    QTimer::singleShot(2000, [&] { stillWaiting = true; });
    help.ShowHelpContents();
    EXPECT_FALSE(help.ViewerOpen());
    const auto start = std::chrono::steady_clock::now();
    help.WaitForViewer();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(stillWaiting);
}

// Each key closes the viewer, and the next pass opens a fresh one, so both shortcuts are tried on
// their own viewer.
TEST_F(HelpViewerTest, ShowsTheFileAndClosesWithEscapeAndCtrlW) {
    WriteHelpFile();
    Init();
    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        help.ShowHelpContents();
        ASSERT_TRUE(help.ViewerOpen());
        HelpViewer* viewer = help.Viewer();
        EXPECT_TRUE(viewer->Browser()->toPlainText().contains(QStringLiteral("How to play")));
        // Keys sent before the window is active may not reach the browser, so the test waits for
        // activation first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        QTest::keySequence(viewer->Browser(), keys);
        EXPECT_FALSE(help.ViewerOpen()) << keys.toString().toStdString();
    }
}

TEST_F(HelpViewerTest, QuitHelpClosesAnOpenViewer) {
    WriteHelpFile();
    Init();
    help.QuitHelp(); // nothing open: nothing happens
    help.ShowHelpContents();
    ASSERT_TRUE(help.ViewerOpen());
    help.QuitHelp();
    EXPECT_FALSE(help.ViewerOpen());
}

// The timer fires only from inside WaitForViewer's event processing, so openWhileWaiting being
// true proves that the viewer was still open during the wait.
TEST_F(HelpViewerTest, TheWaitSleepsUntilTheViewerIsClosed) {
    WriteHelpFile();
    Init();
    help.ShowHelpContents();
    ASSERT_TRUE(help.ViewerOpen());
    bool openWhileWaiting = false;
    QTimer::singleShot(400, [&] {
        openWhileWaiting = help.ViewerOpen();
        help.Viewer()->close(); // as the close box does
    });
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    help.WaitForViewer();
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    EXPECT_TRUE(openWhileWaiting);
    EXPECT_FALSE(help.ViewerOpen());
    // 0.35 s rather than the timer's 0.4 s leaves slack for timer precision, and CPU time under
    // half the wall time shows the wait slept.
    EXPECT_GE(wallSeconds, 0.35);
    // A spinning wait would burn the whole time on the processor.
    EXPECT_LT(cpuSeconds, wallSeconds / 2);
}

} // namespace
} // namespace bw
