// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameHistory.h"
#include "TempFolder.h"
#include "store/DailyResults.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace bw {
namespace {

// Builds a run of n blanks, so each expected entry below can be written with its column fills
// counted out.
std::string Spaces(size_t n) {
    return std::string(n, ' ');
}

TEST(GameHistory, EntriesKeepTheLossesInOneColumnWhateverTheWins) {
    const auto entries = HistoryEntries("#1996-11-02#,3,2\r\n"
                                        "#1996-11-03#,12,0\r\n"
                                        "#2001-01-09#,123,45\r\n"
                                        "#2001-01-10#,1234,6\r\n");
    ASSERT_EQ(entries.size(), 4u);
    // Each entry is the date as MM/DD/YY, 13 blanks, the wins, a fill, the losses and 5 trailing
    // blanks. The fill shrinks by two for each added digit of wins: 25 for one digit, 23 for two,
    // 21 for three.
    EXPECT_EQ(entries[0], "11/02/96" + Spaces(13) + "3" + Spaces(25) + "2" + Spaces(5));
    EXPECT_EQ(entries[1], "11/03/96" + Spaces(13) + "12" + Spaces(23) + "0" + Spaces(5));
    EXPECT_EQ(entries[2], "01/09/01" + Spaces(13) + "123" + Spaces(21) + "45" + Spaces(5));
    // A longer count keeps the fill of the entry before it.
    EXPECT_EQ(entries[3], "01/10/01" + Spaces(13) + "1234" + Spaces(21) + "6" + Spaces(5));
    // HistoryText joins the entries with nothing between them, since each entry already ends in
    // its own blanks.
    EXPECT_EQ(HistoryText(entries), entries[0] + entries[1] + entries[2] + entries[3]);
}

TEST(GameHistory, ALongCountInTheFirstEntryHasNoFillAndDamagedLinesAreLeftOut) {
    // The middle line is not in the date-and-counts form. The last line has no line end yet is
    // still read.
    const auto entries = HistoryEntries("#2000-02-29#,1000,1\r\nrubbish\r\n#1999-12-31#,7,8");
    ASSERT_EQ(entries.size(), 2u);
    // With no entry before it, the four-digit count has no fill to keep, so the wins and losses
    // run together.
    EXPECT_EQ(entries[0], "02/29/00" + Spaces(13) + "1000" + "1" + Spaces(5));
    // The left-out line passes no fill to the entry after it, and a one-digit count gets its usual
    // 25.
    EXPECT_EQ(entries[1], "12/31/99" + Spaces(13) + "7" + Spaces(25) + "8" + Spaces(5));
}

TEST(GameHistory, AMissingFileHasNoHistoryAndOneThatCannotBeReadSaysWhy) {
    TempFolder folder;
    const HistoryRead missing = ReadHistory(folder.path(), "Mary");
    EXPECT_FALSE(missing.Entries);
    EXPECT_EQ(missing.Problem, "");
    folder.Write("Mary.tot", "#1996-11-02#,3,2\r\n");
    const HistoryRead read = ReadHistory(folder.path(), "Mary");
    ASSERT_TRUE(read.Entries);
    EXPECT_EQ(read.Entries->size(), 1u);
    // A name that reaches outside the folder gives no entries either.
    EXPECT_FALSE(ReadHistory(folder.path(), "../Mary").Entries);

    // A results file that is there but is no file the game wrote.
    std::filesystem::create_directory(folder.File("Folder.tot"));
    // mkfifo makes a named pipe with owner-only permissions; the loop below relies on it existing,
    // hence ASSERT.
    ASSERT_EQ(::mkfifo(folder.File("Pipe.tot").c_str(), 0600), 0);
    folder.Write("Large.tot", "");
    // Growing the empty file to one byte past MaxResultsBytes puts it just over the limit without
    // writing any content.
    std::filesystem::resize_file(folder.File("Large.tot"), MaxResultsBytes + 1);
    for (const auto& [name, why] :
         {std::pair{"Folder", "a folder"}, std::pair{"Pipe", "not a regular file"},
          std::pair{"Large", "larger than"}}) {
        const HistoryRead refused = ReadHistory(folder.path(), name);
        EXPECT_FALSE(refused.Entries) << name;
        // Each refusal must give its reason and name the file, which is the player's name plus
        // .tot.
        EXPECT_NE(refused.Problem.find(why), std::string::npos) << refused.Problem;
        EXPECT_NE(refused.Problem.find(std::string(name) + ".tot"), std::string::npos)
            << refused.Problem;
    }
}

TEST(GameHistory, TodayTextShowsTheRunsGamesOnceOneIsFinished) {
    // With neither a win nor a loss yet there is no line to show.
    EXPECT_FALSE(TodayText(0, 0));
    EXPECT_EQ(*TodayText(12, 3), "Today" + Spaces(22) + "12" + Spaces(23) + "3");
    // A single loss is enough. Here the fill after the wins stays 23 whether the count has one
    // digit or two, unlike in history entries.
    EXPECT_EQ(*TodayText(0, 1), "Today" + Spaces(22) + "0" + Spaces(23) + "1");
}

} // namespace
} // namespace bw
