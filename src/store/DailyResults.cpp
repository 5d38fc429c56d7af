// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/LineFormat.h"

#include <algorithm>
#include <vector>

namespace bw {

namespace {

bool EndsWithLineEnd(std::string_view content) {
    return !content.empty() && (content.back() == '\n' || content.back() == '\r');
}

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// The byte-order mark an editor may put before the first line, or nothing.
std::string_view ByteOrderMark(std::string_view content) {
    return content.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark ? Utf8ByteOrderMark
                                                                            : std::string_view();
}

} // namespace

std::string ResultsFileName(const std::string& playerName) {
    return playerName + ".tot";
}

std::vector<std::string> ResultLines(std::string_view content) {
    content.remove_prefix(ByteOrderMark(content).size());
    return SplitLines(content);
}

std::optional<DayResult> ParseResultLine(std::string_view line) {
    const auto items = ParseLine(line);
    if (!items || items->size() != 3 || (*items)[0].kind != LineItem::Kind::Date)
        return std::nullopt;
    const auto wins = (*items)[1].Whole(0, LargestDayCount);
    const auto losses = (*items)[2].Whole(0, LargestDayCount);
    if (!wins || !losses)
        return std::nullopt;
    const LineItem& date = (*items)[0];
    return DayResult{{date.year, date.month, date.day}, *wins, *losses};
}

std::string FormatResultLine(const DayResult& result) {
    return FormatLine({LineItem::Date(result.Date.Year, result.Date.Month, result.Date.Day),
                       LineItem::Number(static_cast<double>(result.Wins)),
                       LineItem::Number(static_cast<double>(result.Losses))});
}

std::optional<std::string> RecordDay(std::string_view content, const CalendarDate& today,
                                     int gamesWon, int gamesLost, bool recordTodaysGames) {
    const DayResult todays{today, gamesWon, gamesLost};
    // The first exit of a player always starts the file, even with nothing won or lost.
    if (content.empty())
        return FormatResultLine(todays);
    if (!recordTodaysGames || gamesWon + gamesLost <= 0)
        return std::nullopt;

    // A byte-order mark stays where it was, before the first line.
    const std::string_view mark = ByteOrderMark(content);
    const std::vector<std::string> lines = ResultLines(content);
    std::string updated(mark);
    bool changed = false;
    for (const std::string& line : lines) {
        auto result = ParseResultLine(line);
        if (result && result->Date == today) {
            // A day the file counts near the limit must not be written past
            // it, where the next reading would take the line as damaged and
            // the day would drop out of the history.
            result->Wins = std::min(result->Wins + gamesWon, LargestDayCount);
            result->Losses = std::min(result->Losses + gamesLost, LargestDayCount);
            updated += FormatResultLine(*result);
            changed = true;
        } else {
            updated += line + "\r\n";
        }
    }
    if (changed)
        return updated;
    std::string appended(content);
    if (!EndsWithLineEnd(appended))
        appended += "\r\n"; // a last line without its end must not run into the new one
    appended += FormatResultLine(todays);
    return appended;
}

std::string RecordDailyResults(const std::string& folder, const std::string& playerName,
                               const CalendarDate& today, int gamesWon, int gamesLost,
                               bool recordTodaysGames, LockWait& wait) {
    if (folder.empty())
        return "there is no folder for the game's files.";
    const std::string path = PathIn(folder, ResultsFileName(playerName));
    // A file that is to stay as it is needs no lock, and no wait for one.
    const FileContent before = ReadWholeFile(path, MaxResultsBytes);
    if (before.Error.empty() &&
        !RecordDay(before.Bytes, today, gamesWon, gamesLost, recordTodaysGames))
        return {};
    const FolderLock lock(folder, wait);
    if (lock.Busy())
        return lock.BusyReason(folder, wait);
    const FileContent file = ReadWholeFile(path, MaxResultsBytes);
    if (!file.Error.empty())
        return file.Error;
    const auto content = RecordDay(file.Bytes, today, gamesWon, gamesLost, recordTodaysGames);
    if (!content)
        return {};
    if (content->size() > MaxResultsBytes)
        return "the file \"" + path + "\" already holds as many days as it can.";
    return ReplaceFile(path, *content);
}

} // namespace bw
