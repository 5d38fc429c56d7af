// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Roster.h"
#include "TempFolder.h"
#include "store/FileStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {

// A failed comparison names each setting rather than dumping bytes.
void PrintTo(const PlayerSettings& s, std::ostream* out) {
    *out << "{expert " << s.PlayAtExpertLevel << ", restarts " << s.WinnerRestartsGame
         << ", record " << s.RecordTodaysGames << ", score " << s.GameScore << ", delay "
         << s.GameDelay << ", depth " << s.DominoDepth << ", colours " << s.PlayfieldColor << "/"
         << s.FaceColor << "/" << s.OutlineColor << "/" << s.SpotColor << ", toolbar "
         << s.ToolbarVisible << "}";
}

namespace {

// The lock is tried once: nothing else holds the test's folder.
LockWait tryOnce;

// Mary's record written out byte by byte: the name filled with spaces to 23,
// the date 2 November 1996 (day 35371) as a little-endian double, then the
// eleven settings: restarts -1, record 0, expert -1, score 300, delay 1.2,
// depth 2, colours 4, 15, 1, 12, toolbar 0.
const std::string MaryBytes("Mary                   "
                            "\x00\x00\x00\x00\x60\x45\xe1\x40"
                            "\xff\xff"
                            "\x00\x00"
                            "\xff\xff"
                            "\x2c\x01"
                            "\x9a\x99\x99\x3f"
                            "\x02\x00"
                            "\x04\x00"
                            "\x0f\x00"
                            "\x01\x00"
                            "\x0c\x00"
                            "\x00\x00",
                            55);

// Record 1 as another program may have left it: never read as a player.
const std::string ReservedBytes = std::string("Mary") + std::string(51, '\x07');

PlayerSettings MarySettings() {
    PlayerSettings s;
    s.WinnerRestartsGame = True;
    s.RecordTodaysGames = False;
    s.PlayAtExpertLevel = True;
    s.GameScore = 300;
    s.GameDelay = 1.2f;
    s.DominoDepth = 2;
    s.PlayfieldColor = 4;
    s.FaceColor = 15;
    s.OutlineColor = 1;
    s.SpotColor = 12;
    s.ToolbarVisible = False;
    return s;
}

PlayerRecord Record(const std::string& name, int16_t color) {
    PlayerRecord record;
    record.Name = name;
    record.RecordDate = 35000 + color;
    record.Settings.PlayfieldColor = color;
    return record;
}

TEST(Roster, RecordIsWrittenAndReadAtTheFixedOffsetsLittleEndian) {
    PlayerRecord mary;
    mary.Name = "Mary";
    mary.RecordDate = 35371;
    mary.Settings = MarySettings();
    EXPECT_EQ(EncodeRecord(mary), MaryBytes);

    const PlayerRecord read = DecodeRecord(MaryBytes);
    EXPECT_EQ(read.Name, "Mary");
    EXPECT_EQ(read.RecordDate, 35371);
    EXPECT_EQ(read.Settings, MarySettings());
}

// The level a reader that knows only Novice and Expert takes from a record:
// the flag at offset 35, -1 for Expert; anything else leaves the start-up
// Novice.
Level TwoLevelReading(const std::string& record) {
    const int16_t flag = static_cast<int16_t>(static_cast<unsigned char>(record[35]) |
                                              static_cast<unsigned char>(record[36]) << 8);
    return flag == True ? Level::Expert : Level::Novice;
}

// Master is kept as Expert's flag and the lowest bit of the record's date,
// which no reader uses: Novice and Expert records keep their bytes, and a
// reader that knows two levels reads a Master record as Expert.
TEST(Roster, AMasterRecordReadsAsExpertWhereOnlyTwoLevelsAreKnown) {
    PlayerRecord mary;
    mary.Name = "Mary";
    mary.RecordDate = 35371;
    mary.Settings = MarySettings();
    std::string bytes[3];
    for (Level level : {Level::Novice, Level::Expert, Level::Master}) {
        SetLevel(mary.Settings, level);
        bytes[static_cast<int>(level)] = EncodeRecord(mary);
        const PlayerRecord read = DecodeRecord(bytes[static_cast<int>(level)]);
        EXPECT_EQ(LevelOf(read.Settings), level);
        GameState s;
        ApplyStoredSettings(s, read.Settings);
        EXPECT_EQ(LevelOf(s), level);
    }
    std::string expert = MaryBytes;
    expert[35] = expert[36] = '\xFF';
    EXPECT_EQ(bytes[1], expert);
    std::string novice = MaryBytes;
    novice[35] = novice[36] = '\0';
    EXPECT_EQ(bytes[0], novice);
    std::string master = expert;
    master[23] = static_cast<char>(master[23] | 1);
    EXPECT_EQ(bytes[2], master);
    EXPECT_EQ(TwoLevelReading(bytes[2]), Level::Expert);
    EXPECT_EQ(DecodeRecord(bytes[2]).RecordDate, 35371);

    // A date another program wrote with its lowest bit set is carried as it
    // is in a Novice record.
    std::string odd = novice;
    odd[23] = static_cast<char>(odd[23] | 1);
    EXPECT_EQ(EncodeRecord(DecodeRecord(odd)), odd);

    // Written again as Expert, the mark goes and the bytes are Expert's.
    PlayerRecord again = DecodeRecord(bytes[2]);
    SetLevel(again.Settings, Level::Expert);
    EXPECT_EQ(EncodeRecord(again), expert);
}

TEST(Roster, KnownPlayerIsListedFoundAndRewrittenInPlaceWithItsDateCarried) {
    TempFolder folder;
    PlayerRecord bob = Record("Bob", 3);
    folder.Write(RosterFileName, ReservedBytes + MaryBytes + EncodeRecord(bob));

    const PlayerList list = ListPlayers(folder.path());
    EXPECT_EQ(list.Error, "");
    EXPECT_EQ(list.Names, (std::vector<std::string>{"Mary", "Bob"}));

    const PlayerLookup found = LookUpPlayer(folder.path(), "Mary");
    ASSERT_TRUE(found.Settings);
    EXPECT_EQ(*found.Settings, MarySettings());
    EXPECT_FALSE(LookUpPlayer(folder.path(), "mary").Settings) << "names compare case-sensitively";

    PlayerSettings changed = MarySettings();
    changed.GameScore = 100;
    changed.SpotColor = 2;
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Mary", changed, 40000, tryOnce), "");

    std::string expected = MaryBytes;
    expected[37] = 0x64; // GameScore 100
    expected[38] = 0x00;
    expected[51] = 0x02; // SpotColor 2
    EXPECT_EQ(folder.Read(RosterFileName), ReservedBytes + expected + EncodeRecord(bob));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{FolderLockFileName, RosterFileName}))
        << "no work file is left";
}

TEST(Roster, NewPlayerIsAddedAfterTheLastRecordAndAMissingRosterStartsAtRecordTwo) {
    TempFolder folder;
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Ann", PlayerSettings{}, 35371, tryOnce), "");
    const std::string first = folder.Read(RosterFileName);
    ASSERT_EQ(first.size(), 2 * RecordLength);
    EXPECT_EQ(first.substr(0, RecordLength), std::string(RecordLength, '\0'));
    EXPECT_EQ(DecodeRecord(first.substr(RecordLength)).Name, "Ann");
    EXPECT_EQ(DecodeRecord(first.substr(RecordLength)).RecordDate, 35371);

    EXPECT_EQ(WritePlayerRecord(folder.path(), "Zoë", MarySettings(), 35372, tryOnce), "");
    const std::string second = folder.Read(RosterFileName);
    ASSERT_EQ(second.size(), 3 * RecordLength);
    EXPECT_EQ(second.substr(0, 2 * RecordLength), first);
    // The name is stored in Windows-1252: ë is one byte, 0xEB.
    EXPECT_EQ(second.substr(2 * RecordLength, 4), "Zo\xeb ");
    EXPECT_EQ(ListPlayers(folder.path()).Names, (std::vector<std::string>{"Ann", "Zoë"}));
}

TEST(Roster, ListingAMissingRosterWritesNothingKeepingTheFolderMakesItEmpty) {
    TempFolder folder;
    const PlayerList list = ListPlayers(folder.path());
    EXPECT_EQ(list.Error, "");
    EXPECT_TRUE(list.Names.empty());
    EXPECT_TRUE(folder.Names().empty()) << "a cancelled chooser leaves nothing behind";

    KeepRosterFolder(folder.path());
    EXPECT_EQ(folder.Read(RosterFileName), "");
    folder.Write(RosterFileName, ReservedBytes + MaryBytes);
    KeepRosterFolder(folder.path());
    EXPECT_EQ(folder.Read(RosterFileName), ReservedBytes + MaryBytes)
        << "a roster is kept as it is";
}

TEST(Roster, PartialLastRecordIsIgnoredKeptInPlaceAndReplacedByANewRecord) {
    TempFolder folder;
    const std::string partial = MaryBytes.substr(0, 20);
    folder.Write(RosterFileName, ReservedBytes + MaryBytes + partial);
    EXPECT_EQ(ListPlayers(folder.path()).Names, std::vector<std::string>{"Mary"});

    EXPECT_EQ(WritePlayerRecord(folder.path(), "Mary", MarySettings(), 1, tryOnce), "");
    EXPECT_EQ(folder.Read(RosterFileName), ReservedBytes + MaryBytes + partial);

    EXPECT_EQ(WritePlayerRecord(folder.path(), "Bob", PlayerSettings{}, 1, tryOnce), "");
    const std::string now = folder.Read(RosterFileName);
    ASSERT_EQ(now.size(), 3 * RecordLength);
    EXPECT_EQ(DecodeRecord(now.substr(2 * RecordLength)).Name, "Bob");
}

TEST(Roster, DeletingTheOnlyPlayerLeavesRecordOneAlone) {
    TempFolder folder;
    folder.Write(RosterFileName, ReservedBytes + MaryBytes);
    EXPECT_EQ(DeletePlayer(folder.path(), "Mary", tryOnce), "");
    EXPECT_EQ(folder.Read(RosterFileName), ReservedBytes);
    EXPECT_TRUE(ListPlayers(folder.path()).Names.empty());
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{FolderLockFileName, RosterFileName}))
        << "no work file is left";
}

TEST(Roster, ANameInTwoRecordsIsListedTwiceFoundFirstRewrittenFirstAndDeletedBoth) {
    TempFolder folder;
    PlayerRecord first = Record("Sam", 1);
    PlayerRecord other = Record("Tom", 2);
    PlayerRecord second = Record("Sam", 3);
    PlayerRecord last = Record("Una", 4);
    // A record written by hand with more spaces around the name still matches.
    PlayerRecord padded = Record("Tom", 5);
    std::string paddedBytes = EncodeRecord(padded);
    paddedBytes.replace(0, 6, "  Tom ");
    folder.Write(RosterFileName, ReservedBytes + EncodeRecord(first) + EncodeRecord(other) +
                                     EncodeRecord(second) + EncodeRecord(last) + paddedBytes);

    EXPECT_EQ(ListPlayers(folder.path()).Names,
              (std::vector<std::string>{"Sam", "Tom", "Sam", "Una", "Tom"}));
    EXPECT_EQ(LookUpPlayer(folder.path(), "Sam").Settings->PlayfieldColor, 1);

    PlayerSettings changed;
    changed.PlayfieldColor = 14;
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Sam", changed, 0, tryOnce), "");
    Roster roster = ParseRoster(folder.Read(RosterFileName));
    ASSERT_EQ(roster.Players.size(), 5u);
    EXPECT_EQ(roster.Players[0].Settings.PlayfieldColor, 14);
    EXPECT_EQ(roster.Players[2].Settings.PlayfieldColor, 3) << "only the first record is rewritten";

    EXPECT_EQ(DeletePlayer(folder.path(), "Tom", tryOnce), "");
    roster = ParseRoster(folder.Read(RosterFileName));
    EXPECT_EQ(roster.Reserved, ReservedBytes);
    ASSERT_EQ(roster.Players.size(), 3u);
    EXPECT_EQ(RecordName(roster.Players[0]), "Sam");
    EXPECT_EQ(RecordName(roster.Players[1]), "Sam");
    EXPECT_EQ(RecordName(roster.Players[2]), "Una");
    EXPECT_EQ(roster.Players[2].RecordDate, last.RecordDate) << "other fields are kept";

    EXPECT_EQ(DeletePlayer(folder.path(), "Sam", tryOnce), "");
    EXPECT_EQ(ListPlayers(folder.path()).Names, std::vector<std::string>{"Una"});
}

TEST(Roster, StoredSettingsOutsideTheirRangesBringBackTheStartUpValues) {
    GameState s;
    // Values a player would not have: the game's own start-up values stand in.
    PlayerSettings bad;
    bad.WinnerRestartsGame = 1;
    bad.RecordTodaysGames = 2;
    bad.PlayAtExpertLevel = -2;
    bad.GameScore = 250;
    bad.GameDelay = std::nanf("");
    bad.DominoDepth = 3;
    bad.PlayfieldColor = 16;
    bad.FaceColor = -1;
    bad.OutlineColor = 99;
    bad.SpotColor = 300;
    bad.ToolbarVisible = 1;
    s.WinnerRestartsGame = True;
    s.GameScore = 400;
    s.FaceColor = 3;
    ApplyStoredSettings(s, bad);
    EXPECT_EQ(SettingsOf(s), PlayerSettings{});

    for (float delay : {-0.2f, 5.2f, std::numeric_limits<float>::infinity()}) {
        bad.GameDelay = delay;
        s.GameDelay = 3.0f;
        ApplyStoredSettings(s, bad);
        EXPECT_EQ(s.GameDelay, 0.6f) << delay;
    }

    // The edges of every range are taken as stored.
    PlayerSettings edge = MarySettings();
    edge.GameDelay = 5.0f;
    edge.GameScore = 400;
    edge.PlayfieldColor = 15;
    edge.FaceColor = 0;
    ApplyStoredSettings(s, edge);
    EXPECT_EQ(SettingsOf(s), edge);
}

TEST(Roster, ACrashBetweenWritingAndRenamingLeavesTheOldRosterWhole) {
    TempFolder folder;
    const std::string old = ReservedBytes + MaryBytes + EncodeRecord(Record("Bob", 3));
    folder.Write(RosterFileName, old);
    struct Crash {};
    EXPECT_THROW(ReplaceFile(folder.File(RosterFileName), ReservedBytes, [] { throw Crash{}; }),
                 Crash);
    EXPECT_EQ(folder.Read(RosterFileName), old);
    EXPECT_EQ(ListPlayers(folder.path()).Names, (std::vector<std::string>{"Mary", "Bob"}));
    // The next rewrite is not disturbed by the work file the crash left behind.
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Cy", PlayerSettings{}, 0, tryOnce), "");
    EXPECT_EQ(ListPlayers(folder.path()).Names, (std::vector<std::string>{"Mary", "Bob", "Cy"}));
}

TEST(Roster, AFullDiskMidWriteLeavesTheOldRosterWhole) {
    TempFolder folder;
    std::string old = ReservedBytes;
    for (int i = 0; i < 20; ++i)
        old += EncodeRecord(Record("P" + std::to_string(i), static_cast<int16_t>(i % 16)));
    folder.Write(RosterFileName, old);

    // A child process whose files cannot grow past 300 bytes: its writes fail
    // part of the way, as on a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{300, 300};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string error =
            WritePlayerRecord(folder.path(), "New", PlayerSettings{}, 0, tryOnce);
        ::_exit(error.empty() ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed write is reported";
    EXPECT_EQ(folder.Read(RosterFileName), old);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{FolderLockFileName, RosterFileName}))
        << "no work file is left";
}

TEST(Roster, DamagedRosterBytesNeverFailToParse) {
    // Whatever the bytes, every whole record is taken and the rest is kept.
    for (size_t size : {0u, 1u, 54u, 55u, 56u, 109u, 110u, 111u, 200u}) {
        std::string bytes(size, '\xff');
        const Roster roster = ParseRoster(bytes);
        const size_t whole = size >= RecordLength ? size / RecordLength - 1 : 0;
        EXPECT_EQ(roster.Players.size(), whole) << size;
        const std::string written = FormatRoster(roster);
        if (size == 0 || size >= RecordLength)
            EXPECT_EQ(written, bytes) << size;
        else // a record 1 that is not whole is filled up to a record
            EXPECT_EQ(written, bytes + std::string(RecordLength - size, '\0')) << size;
    }
}

TEST(Roster, AnExitChangesNoOtherRecordsBytes) {
    TempFolder folder;
    // A record made by hand, its name not where the game would put it.
    std::string tom = EncodeRecord(Record("x", 5));
    tom.replace(0, NameFieldWidth, std::string("  tom  ") + std::string(16, ' '));
    const std::string before = ReservedBytes + tom + MaryBytes;
    folder.Write(RosterFileName, before);

    PlayerSettings changed = MarySettings();
    changed.FaceColor = 3;
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Mary", changed, 1, tryOnce), "");
    EXPECT_EQ(WritePlayerRecord(folder.path(), "Bob", PlayerSettings{}, 1, tryOnce), "");
    const std::string after = folder.Read(RosterFileName);
    ASSERT_EQ(after.size(), 4 * RecordLength);
    EXPECT_EQ(after.substr(0, 2 * RecordLength), ReservedBytes + tom);
    EXPECT_EQ(DecodeRecord(after.substr(2 * RecordLength)).Settings.FaceColor, 3);
    EXPECT_EQ(DecodeRecord(after.substr(3 * RecordLength)).Name, "Bob");
}

TEST(Roster, TwoGamesEndingAtOnceBothLand) {
    TempFolder folder;
    folder.Write(RosterFileName, ReservedBytes + MaryBytes);
    // Two programs, each ending again and again with its own player's
    // settings, started together.
    constexpr int Exits = 120;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (const char* name : {"Ann", "Bob"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            const bool started = ::read(start[0], &go, 1) == 0; // the parent closed its end
            bool ok = started;
            // Each waits for the other's lock as the game does, in short
            // pauses, with a bound it never reaches.
            LockWait wait([](float) { ::usleep(1000); }, 600);
            for (int i = 1; i <= Exits && ok; ++i) {
                PlayerSettings settings;
                settings.GameDelay = static_cast<float>(i);
                ok = WritePlayerRecord(folder.path(), name, settings, 1, wait).empty();
            }
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    const Roster roster = ParseRoster(folder.Read(RosterFileName));
    ASSERT_EQ(roster.Players.size(), 3u);
    EXPECT_EQ(EncodeRecord(roster.Players[0]), MaryBytes);
    for (const PlayerRecord& record : {roster.Players[1], roster.Players[2]}) {
        EXPECT_TRUE(record.Name == "Ann" || record.Name == "Bob") << record.Name;
        EXPECT_EQ(record.Settings.GameDelay, static_cast<float>(Exits)) << record.Name;
    }
    EXPECT_NE(roster.Players[1].Name, roster.Players[2].Name);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{FolderLockFileName, RosterFileName}));
}

} // namespace
} // namespace bw
