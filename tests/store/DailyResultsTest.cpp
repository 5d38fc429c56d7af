// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DailyResults.h"
#include "FakeHost.h"
#include "HeldLock.h"
#include "Positions.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "opponent/RoundEnd.h"
#include "store/ExitCommand.h"
#include "store/GameHistory.h"
#include "store/Roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw {
namespace {

using ::testing::HasSubstr;

// This fixed day, used by most cases, is written in the file as #1996-11-02#.
const CalendarDate Nov2{1996, 11, 2};

// Each case gets its own temporary folder as the game's program folder and a player named Mary.
// Mary.tot and the roster are therefore read and written inside that folder only.
class DailyResults : public ::testing::Test {
protected:
    DailyResults() : game(host, random) {
        game.ProgramFolder = folder.path();
        game.state.PlayerName = "Mary";
    }

    // Sets the day's counts and the recording flag, then runs the exit's recording for the given
    // day. Losses are narrowed to int16_t, so cases keep them small.
    void Exit(const CalendarDate& day, int won, int lost, bool record) {
        game.state.GamesWon = won;
        game.state.GamesLost = static_cast<int16_t>(lost);
        game.state.RecordTodaysGames = Flag(record);
        RecordExit(game, day);
    }

    // Returns the inode number of a file in the folder, which tells a rewrite in place or no write
    // at all from a replacement by a new file. If stat fails, the zero-initialised result stays
    // zero.
    ino_t Inode(const std::string& name) const {
        struct stat info {};
        ::stat(folder.File(name).c_str(), &info);
        return info.st_ino;
    }

    TempFolder folder;
    FakeHost host;
    ScriptedRandom random;
    // The game is declared after host and random, which it is built on, so both exist before the
    // constructor's initialiser runs.
    Game game;
};

TEST_F(DailyResults, TheFirstExitWritesOneLineWhateverTheSetting) {
    // With recording off and no file yet, a line for the day is still written, with zero counts.
    Exit(Nov2, 0, 0, false);
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,0,0\r\n");

    // With recording on the first line already holds the run's games: once.
    TempFolder other;
    // A second, empty folder makes this run start again with no results file.
    game.ProgramFolder = other.path();
    Exit(Nov2, 2, 1, true);
    EXPECT_EQ(other.Read("Mary.tot"), "#1996-11-02#,2,1\r\n");
}

TEST_F(DailyResults, ALaterExitOnTheSameDayAddsToEveryLineOfThatDay) {
    // Two lines of one day (the game never writes them, the format allows
    // them): every one is updated, the others left as they were.
    folder.Write("Mary.tot", "#1996-11-01#,1,4\r\n#1996-11-02#,3,2\r\n#1996-11-02#,0,1\r\n");
    // Adding 2 won and 1 lost turns 3,2 into 5,3 and 0,1 into 2,2; the line for the day before is
    // not touched.
    Exit(Nov2, 2, 1, true);
    EXPECT_EQ(folder.Read("Mary.tot"),
              "#1996-11-01#,1,4\r\n#1996-11-02#,5,3\r\n#1996-11-02#,2,2\r\n");
}

TEST_F(DailyResults, AByteOrderMarkBeforeTheFirstLineIsKeptAndTheLineStillCounts) {
    const std::string mark = "\xEF\xBB\xBF";
    folder.Write("Mary.tot", mark + "#1996-11-02#,3,2\r\n");
    // The mark must not hide the first line from the reader: the file still yields one entry.
    EXPECT_EQ(HistoryEntries(folder.Read("Mary.tot")).size(), 1u);
    Exit(Nov2, 1, 0, true);
    EXPECT_EQ(folder.Read("Mary.tot"), mark + "#1996-11-02#,4,2\r\n");
    // A new day goes after the existing line, and the mark stays first.
    Exit({1996, 11, 3}, 0, 1, true);
    EXPECT_EQ(folder.Read("Mary.tot"), mark + "#1996-11-02#,4,2\r\n#1996-11-03#,0,1\r\n");
}

TEST_F(DailyResults, ALinkedRosterAndResultsFileAreWrittenThroughTheirLinks) {
    TempFolder elsewhere;
    elsewhere.Write(RosterFileName, std::string(RecordLength, '\0'));
    elsewhere.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    // The program folder holds only links to files in another folder. After the exit, both must
    // still be links, and their targets must hold the new data.
    std::filesystem::create_symlink(elsewhere.File(RosterFileName), folder.File(RosterFileName));
    std::filesystem::create_symlink(elsewhere.File("Mary.tot"), folder.File("Mary.tot"));
    game.state.SpotColor = 6;
    Exit(Nov2, 1, 1, true);
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File(RosterFileName)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Mary.tot")));
    EXPECT_EQ(elsewhere.Read("Mary.tot"), "#1996-11-02#,4,3\r\n");
    const Roster roster = ParseRoster(elsewhere.Read(RosterFileName));
    ASSERT_EQ(roster.Players.size(), 1u);
    EXPECT_EQ(roster.Players[0].Settings.SpotColor, 6);
    // Only the two target files remain there.
    EXPECT_EQ(elsewhere.Names(), (std::vector<std::string>{RosterFileName, "Mary.tot"}))
        << "no work file is left beside the targets";
}

// Run by ctest under the shim of tests/support/NetworkFlock.cpp (the test
// NetworkFlock), where an exclusive lock on a descriptor open only for
// reading fails as on an NFS client.
TEST_F(DailyResults, OnANetworkFileSystemTheLockWorksAndTheExitSaysNothingOfIt) {
    // The case is skipped unless the variable set for the shim's run is present.
    if (!std::getenv("BONEWICK_NETWORK_FLOCK"))
        GTEST_SKIP() << "runs under the network lock shim: ctest -R NetworkFlock";
    // This checks the shim itself: an exclusive, non-blocking flock on a read-only directory
    // descriptor must fail with EBADF, or the case would not test what it means to.
    const int folderFd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
    errno = 0;
    EXPECT_NE(::flock(folderFd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EBADF) << "the shim is not in place";
    ::close(folderFd);

    // The start's probe takes the lock the exit takes.
    EXPECT_EQ(FolderLockProblem(folder.path()), "");
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    game.state.GamesWon = 1;
    game.state.RecordTodaysGames = True;
    // The exit reports no problem, and the day goes from 3,2 to 4,2.
    EXPECT_EQ(RecordExit(game, Nov2), "");
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,4,2\r\n");
    // And it keeps another game out.
    HeldLock other(folder.path());
    LockWait tryOnce;
    EXPECT_TRUE(FolderLock(folder.path(), tryOnce).Busy());
    EXPECT_EQ(tryOnce.Unlocked(), "");
}

TEST_F(DailyResults, AnExitThatCouldWriteNothingDoesNotSayItWroteWithoutTheLock) {
    // The program folder does not exist, so neither the roster nor the results file can be
    // written.
    game.ProgramFolder = folder.File("gone");
    game.state.GamesWon = 1;
    game.state.RecordTodaysGames = True;
    const std::string problems = RecordExit(game, Nov2);
    EXPECT_THAT(problems, HasSubstr("Mary's settings were not kept"));
    EXPECT_THAT(problems, HasSubstr("were not added to the daily results"));
    EXPECT_THAT(problems, ::testing::Not(HasSubstr("without the folder's lock")));
}

TEST_F(DailyResults, ANewDayIsAppended) {
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    // 3 November has no line, so one is appended with 0 won and 1 lost.
    Exit({1996, 11, 3}, 0, 1, true);
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,3,2\r\n#1996-11-03#,0,1\r\n");
}

TEST_F(DailyResults, FilesAreUntouchedWithoutRecordingOrWithoutAFinishedGame) {
    const std::string old = "#1996-11-02#,3,2\r\n";
    folder.Write("Mary.tot", old);
    // The inode is taken before both exits.
    const ino_t inode = Inode("Mary.tot");
    // First recording is off, then recording is on with no finished game (0 won, 0 lost). Neither
    // exit may touch the file, not even to rewrite it unchanged.
    Exit(Nov2, 4, 1, false);
    Exit(Nov2, 0, 0, true);
    EXPECT_EQ(folder.Read("Mary.tot"), old);
    EXPECT_EQ(Inode("Mary.tot"), inode) << "the file was replaced";
}

TEST_F(DailyResults, LinesThatDoNotParseAreKeptAsTheyStand) {
    const std::string damaged = "#1996-11-02#,3\r\nnot a line\r\n#1996-11-02#,1,1";
    // A line with two numbers and a free-text line are kept as they stand. Only the well-formed
    // line of the day is updated: 1,1 plus 1,0 gives 2,1, and the missing line end is added.
    EXPECT_EQ(*RecordDay(damaged, Nov2, 1, 0, true),
              "#1996-11-02#,3\r\nnot a line\r\n#1996-11-02#,2,1\r\n");
    // A last line without its end is ended before a new day is added.
    EXPECT_EQ(*RecordDay("garbage", Nov2, 1, 0, true), "garbage\r\n#1996-11-02#,1,0\r\n");
    // A last line ended by a lone line feed keeps that ending; only the new line uses CR LF.
    EXPECT_EQ(*RecordDay("#1996-11-01#,1,1\n", Nov2, 0, 2, true),
              "#1996-11-01#,1,1\n#1996-11-02#,0,2\r\n");
}

TEST_F(DailyResults, ADayCountedAtTheLimitStaysAtItAndReadable) {
    // Written past the limit, the line would read as damaged next time and
    // the day would drop out of the history.
    folder.Write("Mary.tot", "#2031-01-01#,999999999999,999999999999\r\n#2031-01-02#,1,1\r\n");
    // Adding 3 won and 1 lost to counts already at the limit leaves both at it, and the next day's
    // line is untouched.
    Exit({2031, 1, 1}, 3, 1, true);
    const std::string written = folder.Read("Mary.tot");
    EXPECT_EQ(written, "#2031-01-01#,999999999999,999999999999\r\n#2031-01-02#,1,1\r\n");
    EXPECT_EQ(HistoryEntries(written).size(), 2u);

    // Only the count that would pass the limit stops there: 999999999998 plus 4 stops at
    // 999999999999, while 5 plus 2 gives 7.
    EXPECT_EQ(*RecordDay("#2031-01-01#,999999999998,5\r\n", {2031, 1, 1}, 4, 2, true),
              "#2031-01-01#,999999999999,7\r\n");
}

TEST_F(DailyResults, TheExitCommandWritesThePlayersRecordAndEndsTheProgram) {
    game.state.FaceColor = 13;
    game.state.GameDelay = 2.4f;
    // ExitCommand ends by throwing ProgramEnded, after asking the host to end the program exactly
    // once.
    EXPECT_THROW(ExitCommand(game), ProgramEnded);
    const Roster roster = ParseRoster(folder.Read(RosterFileName));
    ASSERT_EQ(roster.Players.size(), 1u);
    EXPECT_EQ(RecordName(roster.Players[0]), "Mary");
    EXPECT_EQ(roster.Players[0].Settings.FaceColor, 13);
    // The comparison is exact: the stored delay must read back as the same float.
    EXPECT_EQ(roster.Players[0].Settings.GameDelay, 2.4f);
    EXPECT_TRUE(folder.Exists("Mary.tot"));
    EXPECT_EQ(host.Calls("EndProgram").size(), 1u);
}

TEST_F(DailyResults, TheRecordIsWrittenEvenWhenTheResultsFileCannotBe) {
    // A folder where the results file should be: it can be neither read nor written.
    std::filesystem::create_directory(folder.File("Mary.tot"));
    game.state.SpotColor = 9;
    // The failure to write the results file must not stop the roster write.
    Exit(Nov2, 1, 0, true);
    const Roster roster = ParseRoster(folder.Read(RosterFileName));
    ASSERT_EQ(roster.Players.size(), 1u);
    EXPECT_EQ(roster.Players[0].Settings.SpotColor, 9);
}

TEST_F(DailyResults, AResultsFileThatIsNoFileIsLeftAloneAndTheRecordStillWritten) {
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    folder.Write("large", "");
    // The file is made one byte past the reader's bound.
    std::filesystem::resize_file(folder.File("large"), MaxResultsBytes + 1);
    int16_t color = 10;
    // A character device, a FIFO and an oversized file are each reached through the Mary.tot link.
    // Each must be refused, leaving one message that names Mary.tot, and the exit must still
    // finish.
    for (const std::string& target : {std::string("/dev/zero"), fifo, folder.File("large")}) {
        SCOPED_TRACE(target);
        std::filesystem::remove(folder.File("Mary.tot"));
        std::filesystem::create_symlink(target, folder.File("Mary.tot"));
        // A new colour on each pass shows that this pass's roster write happened.
        game.state.SpotColor = ++color;
        game.state.GamesWon = 1;
        game.state.RecordTodaysGames = True;
        // Messages are cleared so the count below covers this pass only.
        host.messages.clear();
        EXPECT_THROW(ExitCommand(game), ProgramEnded);
        // The player is told, and the settings are kept all the same.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_THAT(host.messages[0].text, ::testing::HasSubstr("Mary.tot"));
        const Roster roster = ParseRoster(folder.Read(RosterFileName));
        ASSERT_EQ(roster.Players.size(), 1u);
        EXPECT_EQ(roster.Players[0].Settings.SpotColor, color);
        EXPECT_TRUE(std::filesystem::is_symlink(folder.File("Mary.tot")));
    }
    // The large file was neither truncated nor rewritten.
    EXPECT_EQ(std::filesystem::file_size(folder.File("large")), MaxResultsBytes + 1);
}

TEST_F(DailyResults, AResultsFileKeepsItsPermissions) {
    // The first exit creates the file. The second adds 2,1 to 0,0 after the permissions were set
    // to owner read-write only, and those permissions must survive the rewrite.
    Exit(Nov2, 0, 0, true);
    std::filesystem::permissions(folder.File("Mary.tot"), std::filesystem::perms(0600));
    Exit(Nov2, 2, 1, true);
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,2,1\r\n");
    EXPECT_EQ(std::filesystem::status(folder.File("Mary.tot")).permissions(),
              std::filesystem::perms(0600));
}

TEST_F(DailyResults, NothingIsWrittenForANameThatCannotBeAFileName) {
    // An empty name, the parent directory, and names holding a path separator: none may produce a
    // file, so the folder, roster included, stays empty.
    for (const char* name : {"", "..", "../Mary", "a/b"}) {
        game.state.PlayerName = name;
        Exit(Nov2, 1, 1, true);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The window manager's close box reaches the game during the pauses of the
// end of a round: the exit command then records the round just finished.
TEST_F(DailyResults, AnExitWhileARoundIsEndingRecordsThatRound) {
    // Each case sets up a player's turn that CheckRoundEnd ends as a win, a loss or a blocked
    // round, together with the results line that round should add.
    struct Case {
        const char* name;
        std::initializer_list<test::Domino> player, computer;
        bool blocked;
        const char* counts;
    } cases[] = {
        {"the player went out", {}, {{1, 2}}, false, ",1,0\r\n"},
        {"the computer went out", {{1, 2}}, {}, false, ",0,1\r\n"},
        {"blocked, the computer lower", {{3, 4}}, {{1, 2}}, true, ",0,1\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        FakeHost endingHost;
        ClockRandom deal{3};
        Game ending(endingHost, deal);
        ending.ProgramFolder = here.path();
        GameState& s = ending.state;
        s.PlayerName = "Mary";
        s.RecordTodaysGames = True;
        s.GameStatus = StatusPlayerTurn;
        test::SetLine(s, 2, 5);
        test::SetPlayerHand(s, c.player);
        test::SetComputerHand(s, c.computer);
        if (c.blocked)
            s.PlayerCantPlay = s.ComputerCantPlay = True;
        // Once RoundEnding is set, the exit runs inside the round's pause and throws, unwinding
        // CheckRoundEnd before any result is reported.
        endingHost.duringPause = [&ending, &s] {
            if (s.RoundEnding)
                ExitCommand(ending);
        };
        EXPECT_THROW(CheckRoundEnd(ending), ProgramEnded);
        EXPECT_TRUE(endingHost.results.empty()) << "the program ended before the result";
        // The exit command takes today's date: the counts follow it.
        const std::string line = here.Read("Mary.tot");
        // The first 12 characters are the date, #YYYY-MM-DD#, so the rest holds only the counts.
        // std::min keeps substr valid on a short or empty file.
        EXPECT_EQ(line.substr(std::min<size_t>(line.size(), 12)), c.counts) << line;
    }
}

TEST_F(DailyResults, AnExitWaitsForAHeldLockAFewSecondsThenSaysWhatWasNotRecorded) {
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    const std::string roster = std::string(RecordLength, '\0');
    folder.Write(RosterFileName, roster);
    // Another holder keeps the folder's lock for the whole exit.
    HeldLock other(folder.path());
    game.state.GamesWon = 2;
    game.state.GamesLost = 1;
    game.state.RecordTodaysGames = True;
    EXPECT_THROW(ExitCommand(game), ProgramEnded);
    // One bound for the whole exit, spent in pauses with the windows live.
    EXPECT_NEAR(host.totalPause, LockWait::DefaultBoundSeconds, 1e-3);
    // Input is locked once for the whole wait, not once per try.
    EXPECT_EQ(host.Calls("LockInput").size(), 1u);
    ASSERT_EQ(host.messages.size(), 1u);
    const std::string& text = host.messages[0].text;
    EXPECT_THAT(text, HasSubstr("Mary's games of today (2 won, 1 lost) were not added"));
    EXPECT_THAT(text, HasSubstr("Mary's settings were not kept"));
    EXPECT_THAT(text, HasSubstr("locked for more than 5 seconds"));
    EXPECT_THAT(text, ::testing::Not(HasSubstr("bonewick-work")));
    EXPECT_EQ(host.Calls("EndProgram").size(), 1u);
    // Neither file changes, and only the lock file joins them in the folder.
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,3,2\r\n");
    EXPECT_EQ(folder.Read(RosterFileName), roster);
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{FolderLockFileName, RosterFileName, "Mary.tot"}));
}

TEST_F(DailyResults, ALockLetGoDuringTheExitsWaitIsTakenAndNothingIsLost) {
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    HeldLock other(folder.path());
    // The holder lets go during the fourth pause, so the exit takes the lock after exactly four
    // pauses and shows no message. Both files then carry the new data: 3,2 plus 2,1 gives 5,3.
    host.duringPause = [&] {
        if (host.pauses == 4)
            other.Release();
    };
    game.state.SpotColor = 5;
    Exit(Nov2, 2, 1, true);
    EXPECT_EQ(host.pauses, 4);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(folder.Read("Mary.tot"), "#1996-11-02#,5,3\r\n");
    EXPECT_EQ(ParseRoster(folder.Read(RosterFileName)).Players.at(0).Settings.SpotColor, 5);
}

TEST_F(DailyResults, AnExitThatChangesNoFileNeverWaitsForTheLock) {
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    HeldLock other(folder.path());
    // Nothing to record today, and the roster cannot be written either way.
    EXPECT_THAT(RecordExit(game, Nov2), HasSubstr("settings"));
    EXPECT_THAT(RecordExit(game, Nov2), ::testing::Not(HasSubstr("games of today")));
}

TEST_F(DailyResults, WritersRefuseWhatTheirReadersWouldRefuse) {
    // A results file at the reader's bound keeps its days: a new one is refused.
    std::string full;
    // Each line is exactly 40 bytes. The loop stops before one more would pass MaxResultsBytes,
    // leaving the file as full as the reader allows.
    while (full.size() + 40 <= MaxResultsBytes)
        full += "#1996-11-01#,999999999999,999999999999\r\n";
    folder.Write("Mary.tot", full);
    // A roster holding as many players as the reader takes.
    std::string roster(RecordLength, '\0');
    PlayerRecord other;
    other.Name = "Other";
    const std::string record = EncodeRecord(other);
    roster.reserve(MaxRosterBytes);
    // A header of RecordLength zero bytes is followed by the largest number of player records the
    // reader takes.
    for (size_t i = 0; i < MaxRosterPlayers; ++i)
        roster += record;
    ASSERT_LE(roster.size(), MaxRosterBytes);
    folder.Write(RosterFileName, roster);

    game.state.GamesWon = 1;
    game.state.RecordTodaysGames = True;
    const std::string problems = RecordExit(game, Nov2);
    EXPECT_THAT(problems, HasSubstr("305039 players, as many as it can"));
    EXPECT_THAT(problems, HasSubstr("as many days as it can"));
    // Both files stay byte for byte as they were.
    EXPECT_EQ(folder.Read("Mary.tot"), full);
    EXPECT_EQ(folder.Read(RosterFileName), roster);
    // A known player's record is still rewritten in place.
    game.state.PlayerName = "Other";
    // Other already has a record to rewrite in place, and Other's own results file is still to be
    // created, so nothing is refused.
    EXPECT_EQ(RecordExit(game, Nov2), "");
}

TEST_F(DailyResults, AReadOnlyRosterIsLeftAsItIsAndTheExitSaysSo) {
    folder.Write(RosterFileName, std::string(RecordLength, '\0'));
    // The roster is made read-only for everyone.
    std::filesystem::permissions(folder.File(RosterFileName), std::filesystem::perms(0444));
    const std::string problems = RecordExit(game, Nov2);
    EXPECT_THAT(problems, HasSubstr("Mary's settings were not kept"));
    EXPECT_THAT(problems, HasSubstr("read-only"));
    EXPECT_EQ(folder.Read(RosterFileName), std::string(RecordLength, '\0'));
}

} // namespace
} // namespace bw
