// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameHistory.h"
#include "board/Text.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/LineFormat.h"
#include "store/PlayerName.h"

#include <cstdio>

namespace bw {

namespace {

// Each part is taken modulo 100 to fit two digits, and the year adds 100 before its second modulo
// so that a negative year still prints 00 to 99: 2024 gives 24 and -5 gives 95.
std::string ShortDate(const CalendarDate& date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", date.Month % 100, date.Day % 100,
                  ((date.Year % 100) + 100) % 100);
    return buffer;
}

} // namespace

std::vector<std::string> HistoryEntries(std::string_view content) {
    std::vector<std::string> entries;
    std::string fill;
    for (const std::string& line : ResultLines(content)) {
        const auto result = ParseResultLine(line);
        if (!result)
            continue;
        const std::string wins = Str(result->Wins);
        // Before any entry sets it, fill is empty, so a first entry whose wins have four or more
        // digits gets no fill. For 3 wins and 12 losses the entry is the date, 13 spaces, "3", 25
        // spaces, "12" and 5 spaces, which is 54 characters.
        switch (wins.size()) {
        case 1:
            fill = std::string(25, ' ');
            break;
        case 2:
            fill = std::string(23, ' ');
            break;
        case 3:
            fill = std::string(21, ' ');
            break;
        default:
            break; // keeps the fill of the entry before
        }
        entries.push_back(ShortDate(result->Date) + std::string(13, ' ') + wins + fill +
                          Str(result->Losses) + std::string(5, ' '));
    }
    return entries;
}

HistoryRead ReadHistory(const std::string& folder, const std::string& playerName) {
    // A name that NameProblem refuses is never made into a file path; like a missing folder, it
    // gives no entries and no problem.
    if (folder.empty() || NameProblem(playerName))
        return {};
    const FileContent file =
        ReadWholeFile(PathIn(folder, ResultsFileName(playerName)), MaxResultsBytes);
    // The error is checked before Exists, so a file that is there but cannot be read is reported
    // rather than taken as absent.
    if (!file.Error.empty())
        return {std::nullopt, "The daily results " + file.Error};
    if (!file.Exists)
        return {};
    return {HistoryEntries(file.Bytes), {}};
}

std::string HistoryText(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries)
        text += entry;
    return text;
}

std::optional<std::string> TodayText(int gamesWon, int gamesLost) {
    if (gamesWon <= 0 && gamesLost <= 0)
        return std::nullopt;
    return "Today" + std::string(22, ' ') + Str(gamesWon) + std::string(23, ' ') + Str(gamesLost);
}

} // namespace bw
