// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a player's daily results "<name>.tot": every line that
// parses writes back to itself, the same-day update changes the first line of
// that day alone and keeps every other line as it stands, a new day is added after
// the last line, and the history box shows one entry per day, its losses in
// one column.
#include "board/Text.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/GameHistory.h"
#include "store/LineFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace bw;

constexpr const char* Player = "Fuzz";
// Nothing else holds the fuzzer's folder: the lock is tried once.
LockWait tryOnce;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

bool SameResult(const DayResult& a, const DayResult& b) {
    return a.Date == b.Date && a.Wins == b.Wins && a.Losses == b.Losses;
}

// The counts and the day of an exit are taken from the file itself, so that a
// file the fuzzer writes also chooses what the player did that day.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

const std::string& Folder() {
    static const std::string folder = [] {
        std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/bonewick-fuzz-results-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            ::unlink(PathIn(Folder(), ResultsFileName(Player)).c_str());
            ::rmdir(Folder().c_str());
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

std::string ResultsPath() {
    return PathIn(Folder(), ResultsFileName(Player));
}

void PutResults(std::string_view content) {
    Check(ReplaceFile(ResultsPath(), content).empty());
}

std::string GetResults() {
    const FileContent file = ReadWholeFile(ResultsPath(), MaxResultsBytes);
    Check(file.Exists && file.Error.empty());
    return file.Bytes;
}

std::string TwoDigits(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n % 100);
    return buffer;
}

void CheckHistory(std::string_view content, const std::vector<DayResult>& days) {
    const std::vector<std::string> entries = HistoryEntries(content);
    Check(entries.size() == days.size());
    std::string text;
    size_t lastFill = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const DayResult& day = days[i];
        const std::string date = TwoDigits(day.Date.Month) + "/" + TwoDigits(day.Date.Day) + "/" +
                                 TwoDigits(day.Date.Year);
        const std::string wins = Str(day.Wins);
        const std::string losses = Str(day.Losses);
        const std::string head = date + std::string(13, ' ') + wins;
        const std::string tail = losses + std::string(5, ' ');
        Check(entry.size() >= head.size() + tail.size());
        Check(entry.compare(0, head.size(), head) == 0);
        Check(entry.compare(entry.size() - tail.size(), tail.size(), tail) == 0);
        const size_t fill = entry.size() - head.size() - tail.size();
        Check(entry.substr(head.size(), fill) == std::string(fill, ' '));
        // Up to three digits of wins, the losses start in one column where a
        // digit is as wide as two spaces; a longer count keeps the fill of the
        // entry before it.
        if (wins.size() <= 3)
            Check(2 * wins.size() + fill == 27);
        else
            Check(fill == lastFill);
        lastFill = fill;
        text += entry;
    }
    Check(HistoryText(entries) == text);

    PutResults(content);
    const HistoryRead read = ReadHistory(Folder(), Player);
    Check(read.Entries && *read.Entries == entries && read.Problem.empty());
}

void CheckRecordDay(std::string_view content, const std::vector<std::string>& lines,
                    const std::vector<std::optional<DayResult>>& parsed, const CalendarDate& today,
                    bool todayInFile, int won, int lost) {
    const auto result = RecordDay(content, today, won, lost, true);
    const DayResult todays{today, won, lost};
    Check(result.has_value());
    if (content.empty()) {
        Check(*result == FormatResultLine(todays));
    } else if (todayInFile) {
        // The first line of today takes the run's games, once; every other
        // line stays.
        const std::vector<std::string> out = SplitLines(*result);
        Check(out.size() == lines.size());
        bool counted = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (parsed[i] && parsed[i]->Date == today && !counted) {
                counted = true;
                const auto updated = ParseResultLine(out[i]);
                Check(updated.has_value());
                // A count near the limit stays at it and the line readable.
                Check(SameResult(*updated,
                                 DayResult{today, std::min(parsed[i]->Wins + won, LargestDayCount),
                                           std::min(parsed[i]->Losses + lost, LargestDayCount)}));
            } else {
                Check(out[i] == lines[i]);
            }
        }
        Check(result->size() >= 2 && result->compare(result->size() - 2, 2, "\r\n") == 0);
    } else {
        // A new day goes after the last line, which keeps its own end.
        Check(result->compare(0, content.size(), content) == 0);
        std::vector<std::string> expected = lines;
        expected.push_back(FormatResultLine(todays).substr(0, FormatResultLine(todays).size() - 2));
        Check(SplitLines(*result) == expected);
    }

    // Without recording, or with no game finished, a file is left as it is.
    const auto notRecorded = RecordDay(content, today, won, lost, false);
    const auto nothingFinished = RecordDay(content, today, 0, 0, true);
    Check(content.empty() ? notRecorded && nothingFinished : !notRecorded && !nothingFinished);

    // On the file: replaced by exactly that content.
    PutResults(content);
    Check(RecordDailyResults(Folder(), Player, today, won, lost, true, tryOnce).empty());
    Check(GetResults() == *result);
    PutResults(content);
    Check(RecordDailyResults(Folder(), Player, today, won, lost, false, tryOnce).empty());
    Check(GetResults() == (notRecorded ? *notRecorded : std::string(content)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = SplitLines(content);

    std::vector<std::optional<DayResult>> parsed;
    std::vector<DayResult> days;
    for (const std::string& line : lines) {
        Check(line.find_first_of("\r\n") == std::string::npos);
        parsed.push_back(ParseResultLine(line));
        if (!parsed.back())
            continue;
        const DayResult& day = *parsed.back();
        days.push_back(day);
        // A line that parses writes one line that reads back the same.
        const std::string written = FormatResultLine(day);
        Check(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0);
        Check(SplitLines(written).size() == 1);
        const auto reread = ParseResultLine(SplitLines(written)[0]);
        Check(reread && SameResult(*reread, day));
    }

    CheckHistory(content, days);

    const uint64_t h = Fnv1a(content);
    int won = static_cast<int>(h % 7);
    const int lost = static_cast<int>((h >> 8) % 5);
    if (won + lost == 0)
        won = 1;

    // An exit on a day of the file, and on a day the file does not hold.
    if (!days.empty())
        CheckRecordDay(content, lines, parsed, days[(h >> 16) % days.size()].Date, true, won, lost);
    CalendarDate newDay{2031, 1, 1};
    for (bool taken = true; taken;) {
        taken = false;
        for (const DayResult& day : days) {
            if (day.Date == newDay) {
                taken = true;
                if (++newDay.Day > 28) {
                    newDay.Day = 1;
                    if (++newDay.Month > 12) {
                        newDay.Month = 1;
                        ++newDay.Year;
                    }
                }
                break;
            }
        }
    }
    CheckRecordDay(content, lines, parsed, newDay, false, won, lost);
    return 0;
}
