// SPDX-License-Identifier: GPL-3.0-or-later
// The daily results of a player, "<name>.tot" in the game's folder: one line
// per recorded day, #yyyy-mm-dd#,wins,losses, in the order the days were
// first recorded.
#pragma once

#include "store/CalendarDate.h"
#include "store/FileStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

std::string ResultsFileName(const std::string& playerName);

// Counts beyond this are not counts of games: a line holding one is taken as
// damaged, and a day's count that would pass it stays at it.
inline constexpr long long LargestDayCount = 999'999'999'999;
// A results file larger than this is not one: over 25,000 days at the
// longest counts.
inline constexpr size_t MaxResultsBytes = 1u << 20;

struct DayResult {
    CalendarDate Date;
    long long Wins = 0;
    long long Losses = 0;
};

// The lines of a results file, without the UTF-8 byte-order mark an editor
// may have put before the first.
std::vector<std::string> ResultLines(std::string_view content);
// A line of the file (without its line end), or nothing when it does not hold
// a date and two counts.
std::optional<DayResult> ParseResultLine(std::string_view line);
// The line written out, ended by CR LF.
std::string FormatResultLine(const DayResult& result);

// The file's new content when the player leaves: the first line for an empty
// file whatever the setting; with recording on and a game finished, every
// line of today updated (the game never writes two, but the format lets a
// day have more) or a line for today added. Nothing: leave the file as it is.
// Lines that do not parse are kept as they stand.
std::optional<std::string> RecordDay(std::string_view content, const CalendarDate& today,
                                     int gamesWon, int gamesLost, bool recordTodaysGames);

// RecordDay on the player's file, which is replaced whole or not at all,
// under the folder's lock (waited for as long as `wait` allows). A file that
// would grow past MaxResultsBytes, where its reader would refuse it, is left
// as it is. Returns why it failed, or an empty text.
std::string RecordDailyResults(const std::string& folder, const std::string& playerName,
                               const CalendarDate& today, int gamesWon, int gamesLost,
                               bool recordTodaysGames, LockWait& wait);

} // namespace bw
