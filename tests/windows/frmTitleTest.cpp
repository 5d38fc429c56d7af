// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmTitle.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "board/Game.h"
#include "store/Roster.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace bw {
namespace {

class FrmTitle : public ::testing::Test {
protected:
    // The program folder is the temporary folder, so the roster is read from and written to it and
    // nowhere else.
    FrmTitle() : game(host, random) { game.ProgramFolder = folder.path(); }

    // Writes a roster file from the names in order. The Reserved field is filled to RecordLength.
    // Each record gets a playfield colour counting up from 1, so the second name has 2 and a
    // loaded player's settings can be identified.
    void WriteRoster(const std::vector<std::string>& names) {
        Roster roster;
        roster.Reserved = std::string(RecordLength, '\0');
        int16_t color = 1;
        for (const std::string& name : names) {
            PlayerRecord record;
            record.Name = name;
            record.Settings.PlayfieldColor = color++;
            roster.Players.push_back(record);
        }
        folder.Write(RosterFileName, FormatRoster(roster));
    }

    // The list entries in the order the combo box shows them.
    QStringList ListOf(frmTitle& chooser) {
        QStringList items;
        for (int i = 0; i < chooser.Combo1()->count(); ++i)
            items.push_back(chooser.Combo1()->itemText(i));
        return items;
    }

    // Static, so it works for any window. A missing button records a failure naming it and returns
    // null.
    static QPushButton* Button(QWidget& window, const char* name) {
        auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    TempFolder folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
};

TEST_F(FrmTitle, HasItsLayoutTextsAndASortedListOfTheRoster) {
    // The names are written unsorted and in mixed case. The list sorts them without regard to
    // case, so "adam" comes before "Bob".
    WriteRoster({"Mary", "adam", "Zed", "Bob"});
    frmTitle chooser(game);
    EXPECT_EQ(chooser.objectName(), "frmTitle");
    EXPECT_EQ(chooser.windowTitle(), "Bonewick");
    EXPECT_EQ(chooser.size(), QSize(300, 139));
    auto* panel = chooser.findChild<QLabel*>("SSPanel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->text().startsWith("If You are a new Player, Enter your name"));
    EXPECT_EQ(chooser.Combo1()->objectName(), "Combo1");
    EXPECT_EQ(chooser.Combo1()->geometry(), QRect(99, 13, 92, 28));
    EXPECT_EQ(Button(chooser, "ComOK")->text(), "&OK");
    EXPECT_EQ(Button(chooser, "ComDelete")->text(), "&Delete A Name");
    EXPECT_EQ(Button(chooser, "ComCancel")->text(), "&Cancel");
    EXPECT_EQ(Button(chooser, "ComDelete")->geometry(), QRect(96, 106, 103, 30));
    EXPECT_EQ(ListOf(chooser), (QStringList{"adam", "Bob", "Mary", "Zed"}));
    EXPECT_EQ(chooser.Combo1()->currentText(), "");
}

TEST_F(FrmTitle, TypedKeysBuildTheNameAndOkOrEnterClosesWithItInProperCase) {
    for (const bool enter : {false, true}) {
        SCOPED_TRACE(enter ? "Enter" : "OK");
        game.state.PlayerName.clear();
        frmTitle chooser(game);
        chooser.show();
        // "A" is removed by Backspace, so the name is "bob". The state follows every key, before
        // any OK.
        QTest::keyClicks(chooser.Combo1(), "A");
        QTest::keyClick(chooser.Combo1(), Qt::Key_Backspace);
        QTest::keyClicks(chooser.Combo1(), "bob");
        EXPECT_EQ(game.state.PlayerName, "bob");
        EXPECT_EQ(chooser.Combo1()->currentText(), "bob");

        if (enter)
            QTest::keyClick(chooser.Combo1(), Qt::Key_Return);
        else
            QTest::mouseClick(Button(chooser, "ComOK"), Qt::LeftButton);
        // Closing does not add the new name to the list shown.
        EXPECT_EQ(chooser.Combo1()->count(), 0) << "the name is not added to the list";
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_FALSE(chooser.isVisible());
        // Proper case is applied only when the chooser closes: "bob" becomes "Bob".
        EXPECT_EQ(game.state.PlayerName, "Bob");
    }
}

TEST_F(FrmTitle, ChoosingFromTheListThenTypingAddsToTheChosenName) {
    WriteRoster({"Mary", "Ann"});
    frmTitle chooser(game);
    chooser.show();
    // Down arrow chooses the next entry of the list, as a click on it would.
    QTest::keyClick(chooser.Combo1(), Qt::Key_Down);
    // The list sorts to Ann, Mary, and the box starts empty, so the first Down gives Ann and the
    // second gives Mary.
    QTest::keyClick(chooser.Combo1(), Qt::Key_Down);
    EXPECT_EQ(game.state.PlayerName, "Mary");
    // End moves the cursor past the chosen name, so the typed "x" is added after it.
    QTest::keyClick(chooser.Combo1(), Qt::Key_End);
    QTest::keyClicks(chooser.Combo1(), "x");
    EXPECT_EQ(game.state.PlayerName, "Maryx");
    // A character composed by an input method counts as typed.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("ë"));
    QApplication::sendEvent(chooser.Combo1(), &composed);
    EXPECT_EQ(game.state.PlayerName, "Maryxë");
    EXPECT_EQ(chooser.Combo1()->currentText(), QString::fromUtf8("Maryxë"));
}

TEST_F(FrmTitle, AKnownPlayersSettingsComeBackOnOk) {
    WriteRoster({"Ann", "John"});
    frmTitle chooser(game);
    chooser.show();
    // "JOHN" matches the roster's John regardless of case. John was written second, so his
    // playfield colour of 2 comes back on OK.
    QTest::keyClicks(chooser.Combo1(), "JOHN");
    QTest::mouseClick(Button(chooser, "ComOK"), Qt::LeftButton);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(game.state.PlayerName, "John");
    EXPECT_EQ(game.state.PlayfieldColor, 2);
}

TEST_F(FrmTitle, EmptyAndRefusedNamesKeepTheChooserOpen) {
    frmTitle chooser(game);
    chooser.show();
    // With an empty box, OK neither closes the chooser nor shows a message.
    QTest::mouseClick(Button(chooser, "ComOK"), Qt::LeftButton);
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(host.messages.empty()) << "an empty name is refused silently";

    // The name containing '/' is refused with one message that quotes the character, and the
    // chooser stays open.
    QTest::keyClicks(chooser.Combo1(), "a/b");
    QTest::mouseClick(Button(chooser, "ComOK"), Qt::LeftButton);
    EXPECT_TRUE(chooser.isVisible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find('/'), std::string::npos) << host.messages[0].text;

    QTest::keyClick(chooser.Combo1(), Qt::Key_Escape);
    EXPECT_TRUE(chooser.isVisible()) << "Escape is no way out";
}

TEST_F(FrmTitle, DeleteRemovesThePlayerAndEmptiesTheBox) {
    // Kim appears twice; deleting the name removes both records and leaves only Lee.
    WriteRoster({"Kim", "Lee", "Kim"});
    frmTitle chooser(game);
    chooser.show();
    QTest::keyClicks(chooser.Combo1(), "Kim");
    QTest::mouseClick(Button(chooser, "ComDelete"), Qt::LeftButton);
    EXPECT_EQ(ListOf(chooser), QStringList{"Lee"});
    // After Delete the box and the player name are both empty, and the chooser stays open for
    // another choice.
    EXPECT_EQ(chooser.Combo1()->currentText(), "");
    EXPECT_EQ(game.state.PlayerName, "");
    EXPECT_TRUE(chooser.isVisible());
}

TEST_F(FrmTitle, CancelEndsTheChooserWithoutWritingAnything) {
    WriteRoster({"Ann"});
    const std::string before = folder.Read(RosterFileName);
    // The single shot runs inside RunNameChooser's modal loop and finds the chooser as the active
    // modal widget.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<frmTitle*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        QTest::keyClicks(chooser->Combo1(), "Zed");
        QTest::mouseClick(chooser->findChild<QPushButton*>("ComCancel"), Qt::LeftButton);
    });
    // Cancel makes RunNameChooser return false, even though a name was typed.
    EXPECT_FALSE(RunNameChooser(game));
    EXPECT_EQ(folder.Read(RosterFileName), before);
    // The folder still holds just the roster file, so nothing new was written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FrmTitle, ACharacterTheRosterCannotHoldGetsTheMessageInsteadOfBeingDropped) {
    frmTitle chooser(game);
    chooser.show();
    QTest::keyClicks(chooser.Combo1(), "Zo");
    // An emoji comes as one key with two UTF-16 halves.
    QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                    QString::fromUcs4(U"\U0001F600"));
    QApplication::sendEvent(chooser.Combo1(), &emoji);
    // The player name holds the emoji as its four UTF-8 bytes, taken as typed and not dropped.
    EXPECT_EQ(game.state.PlayerName, "Zo\xF0\x9F\x98\x80");
    QTest::mouseClick(Button(chooser, "ComOK"), Qt::LeftButton);
    ASSERT_EQ(host.messages.size(), 1u);
    // The refusal comes only on OK: its message names the Western European character set, and the
    // chooser stays open.
    EXPECT_NE(host.messages[0].text.find("Western European"), std::string::npos);
    EXPECT_TRUE(chooser.isVisible());
}

} // namespace
} // namespace bw
