// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/NameChooser.h"
#include "FakeHost.h"
#include "HeldLock.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "store/Roster.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bw {
namespace {

// The name box as the player sees it: each key reaches the rules first, then
// the box applies it.
struct NameBox {
    GameState& s;
    // What the box shows; the rules see it before each key changes it.
    std::string text;

    void Type(const std::string& keys) {
        for (char c : keys)
            Key(std::string(1, c));
    }
    // NameKeyTyped runs before the box applies the key, so it sees the text as it stood. Backspace
    // then drops the last byte of the box, and Enter leaves the box unchanged.
    void Key(const std::string& key) {
        NameKeyTyped(s, key, text);
        if (key == "\b") {
            if (!text.empty())
                text.pop_back();
        } else if (key != "\r") {
            text += key;
        }
    }
    // Unlike a key, a chosen entry is put in the box first and only then passed to the rules.
    void Choose(const std::string& entry) {
        text = entry;
        NameChosenFromList(s, entry);
    }
};

class NameChooser : public ::testing::Test {
protected:
    // The game writes its files in the temporary folder. folder, host and random are declared
    // before game, which is built from host and random. box comes after game because it refers to
    // game.state.
    NameChooser() : game(host, random) { game.ProgramFolder = folder.path(); }

    void WriteRoster(const std::vector<PlayerRecord>& players) {
        Roster roster;
        // The roster's reserved part is RecordLength zero bytes.
        roster.Reserved = std::string(RecordLength, '\0');
        roster.Players = players;
        folder.Write(RosterFileName, FormatRoster(roster));
    }

    TempFolder folder;
    FakeHost host;
    ScriptedRandom random;
    Game game;
    NameBox box{game.state, {}};
};

TEST_F(NameChooser, TheNameFollowsTheKeysNotTheBox) {
    struct Case {
        const char* what;
        std::function<void(NameBox&)> keys;
        std::string name;
    };
    const Case cases[] = {
        {"A, Backspace, then Bob", [](NameBox& b) { b.Type("A\bBob"); }, "Bob"},
        {"chosen Mary, then x",
         [](NameBox& b) {
             b.Choose("Mary");
             b.Type("x");
         },
         "Maryx"},
        {"Enter changes nothing", [](NameBox& b) { b.Type("Jo\re"); }, "Joe"},
        {"Backspace on one character", [](NameBox& b) { b.Type("J\b"); }, ""},
        {"Backspace on an empty box", [](NameBox& b) { b.Type("\b\b"); }, ""},
        {"Backspace takes the box's text",
         [](NameBox& b) {
             // Backspace after choosing Mary works on the box's text, giving Mar.
             b.Choose("Mary");
             b.Type("\b");
         },
         "Mar"},
        {"a chosen entry is trimmed", [](NameBox& b) { b.Choose("  Ann "); }, "Ann"},
        {"a character outside ASCII",
         [](NameBox& b) {
             b.Type("Zo");
             // ë is two bytes in UTF-8, so it is sent as one key through Key; Type would split it
             // into single bytes.
             b.Key("ë");
             b.Key("\b");
         },
         "Zo"},
    };
    // The fixture is shared by all cases, so each starts from an empty name and an empty box.
    for (const Case& c : cases) {
        game.state.PlayerName.clear();
        box.text.clear();
        c.keys(box);
        EXPECT_EQ(game.state.PlayerName, c.name) << c.what;
    }
}

TEST_F(NameChooser, OkMakesProperCaseThenCutsToEightCharacters) {
    // Proper case turns the text into John Smith, and its first eight characters are John Smi.
    box.Type("jOHN smith");
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "John Smi");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(NameChooser, TheRosterIsMadeWhenANewPlayerIsChosenNotWhenTheListIsShown) {
    // Listing the names with no roster gives an empty list and makes no file.
    EXPECT_TRUE(ChooserPlayerNames(game).empty());
    EXPECT_FALSE(folder.Exists(RosterFileName)) << "Cancel now would leave nothing behind";
    box.Type("ann");
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    // OK on a new player creates the roster, which is still empty here.
    EXPECT_EQ(folder.Read(RosterFileName), "");
}

TEST_F(NameChooser, ANameCutBeforeASpaceIsTrimmedAndMatchesItsRecord) {
    PlayerRecord record;
    record.Name = "Abcdefg";
    record.Settings.FaceColor = 12;
    WriteRoster({record});
    // Proper case gives Abcdefg H. Cut to eight characters it ends in a blank, which is trimmed,
    // so the name matches the record and its face colour 12 is loaded.
    box.Type("abcdefg h");
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "Abcdefg");
    EXPECT_EQ(game.state.FaceColor, 12);
}

TEST_F(NameChooser, AnEmptyNameIsRefusedSilently) {
    EXPECT_EQ(ChooserOk(game), ChooserStep::StayOpen);
    // A character typed and erased again also leaves an empty name; neither refusal shows a
    // message.
    box.Type("x\b");
    EXPECT_EQ(ChooserOk(game), ChooserStep::StayOpen);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(NameChooser, NamesThatCannotBeFileNamesAreRefusedWithAMessage) {
    const auto before = folder.Names();
    // Blank-only names, dot names and path separators are refused. So are colon, star, question
    // mark, quotes, angle brackets, bar, a tab and non-Latin scripts. Each refusal gives exactly
    // one critical message.
    for (std::string name : {"   ", ".", "..", "a/b", "..\\x", "c:d", "a*", "wh?", "\"q\"", "<b>",
                             "a|b", "tab\tx", "日本", "Ωmega"}) {
        host.messages.clear();
        game.state.PlayerName = name;
        EXPECT_EQ(ChooserOk(game), ChooserStep::StayOpen) << name;
        ASSERT_EQ(host.messages.size(), 1u) << name;
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(host.messages[0].title, "Bonewick");
    }
    // No refused name leaves any file behind in the folder.
    EXPECT_EQ(folder.Names(), before);
    // Letters of Western European languages are names like any other.
    game.state.PlayerName = "zoë";
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "Zoë");
}

TEST_F(NameChooser, AKnownPlayerIsFoundWhateverTheCaseButDeletedOnlyAsTyped) {
    PlayerRecord john;
    john.Name = "John";
    john.Settings.PlayfieldColor = 2;
    john.Settings.GameScore = 200;
    john.Settings.ToolbarVisible = False;
    WriteRoster({john});
    const std::string before = folder.Read(RosterFileName);

    box.Type("JOHN");
    // Delete looks for the name exactly as typed, so JOHN does not remove John, yet the player
    // name is still cleared.
    ChooserDelete(game);
    EXPECT_EQ(folder.Read(RosterFileName), before) << "Delete compares the name as typed";
    EXPECT_EQ(game.state.PlayerName, "");

    box.text.clear();
    box.Type("JOHN");
    // OK finds the record whatever the case, takes its stored name and loads its settings.
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "John");
    EXPECT_EQ(game.state.PlayfieldColor, 2);
    EXPECT_EQ(game.state.GameScore, 200);
    EXPECT_EQ(game.state.ToolbarVisible, False);
}

TEST_F(NameChooser, ANewPlayerAfterADeletionKeepsTheSettingsInForce) {
    PlayerRecord kim;
    kim.Name = "Kim";
    kim.Settings.PlayfieldColor = 5;
    WriteRoster({kim});
    game.state.PlayfieldColor = 11;

    // Choosing and deleting Kim does not bring in Kim's playfield colour 5.
    box.Choose("Kim");
    ChooserDelete(game);
    EXPECT_TRUE(ChooserPlayerNames(game).empty());
    EXPECT_EQ(game.state.PlayerName, "");

    box.text.clear();
    box.Type("Lee");
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    // The new player starts with the colour 11 that was in force before.
    EXPECT_EQ(game.state.PlayfieldColor, 11);
}

TEST_F(NameChooser, AFileFailureIsShownAndEndsTheProgram) {
    // A folder where the roster should be: it can be neither read nor replaced.
    std::filesystem::create_directory(folder.File(RosterFileName));
    // A folder in place of the roster makes the listing end the program after one message naming
    // the roster file.
    EXPECT_THROW(ChooserPlayerNames(game), ProgramEnded);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find(RosterFileName), std::string::npos)
        << host.messages[0].text;

    host.messages.clear();
    game.state.PlayerName = "Ann";
    // OK on a new name meets the same failure and also ends the program after one message.
    EXPECT_THROW(ChooserOk(game), ProgramEnded);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(NameChooser, ARecordNamedBeforeNamesWereNormalisedIsStillItsPlayers) {
    PlayerRecord old;
    old.Name = "alexandra";
    old.Settings.FaceColor = 13;
    PlayerRecord john;
    john.Name = "John";
    john.Settings.FaceColor = 2;
    WriteRoster({old, john});
    box.Choose("alexandra");
    // A record name not in proper case is matched as it stands and kept unchanged, along with its
    // face colour 13.
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "alexandra");
    EXPECT_EQ(game.state.FaceColor, 13);
    // Any other name is still put in proper case and cut.
    game.state.PlayerName.clear();
    box.text.clear();
    box.Type("JOHN");
    EXPECT_EQ(ChooserOk(game), ChooserStep::Close);
    EXPECT_EQ(game.state.PlayerName, "John");
    EXPECT_EQ(game.state.FaceColor, 2);
}

TEST_F(NameChooser, ADeleteThatCannotTakeTheLockIsToldAndTheChooserGoesOn) {
    PlayerRecord kim;
    kim.Name = "Kim";
    WriteRoster({kim});
    const std::string before = folder.Read(RosterFileName);
    // Another holder of the folder lock keeps the delete from going ahead.
    HeldLock other(folder.path());
    box.Choose("Kim");
    ChooserDelete(game); // does not end the program
    other.Release();
    // The delete waits for the default lock bound, within a millisecond, then gives up and says so
    // in a single message.
    EXPECT_NEAR(host.totalPause, LockWait::DefaultBoundSeconds, 1e-3);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("\"Kim\" was not deleted"), std::string::npos)
        << host.messages[0].text;
    // Nothing has changed: the roster, the chosen name and the list all still have Kim.
    EXPECT_EQ(folder.Read(RosterFileName), before);
    EXPECT_EQ(game.state.PlayerName, "Kim");
    EXPECT_EQ(ChooserPlayerNames(game), std::vector<std::string>{"Kim"});
}

} // namespace
} // namespace bw
