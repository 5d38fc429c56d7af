// SPDX-License-Identifier: GPL-3.0-or-later
// The two boxes of the "Game History" page: the recorded days, and today's
// games that are not in the file yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// One entry per day of the results file: mm/dd/yy, 13 spaces, the wins, a
// fill that keeps the losses in one column (25 spaces after one digit, 23
// after two, 21 after three; a longer count keeps the fill of the entry before
// it), the losses, 5 spaces. Lines that do not parse are left out.
std::vector<std::string> HistoryEntries(std::string_view content);
// The entries of the player's file: nothing when there is no file (or no
// folder), or why a file that is there cannot be read (a pipe, a folder, a
// file larger than the game writes).
struct HistoryRead {
    std::optional<std::vector<std::string>> Entries;
    std::string Problem;
};
HistoryRead ReadHistory(const std::string& folder, const std::string& playerName);
// The history text: the entries one after another.
std::string HistoryText(const std::vector<std::string>& entries);

// "Today", 22 spaces, the wins, 23 spaces, the losses; nothing while no game
// has been won or lost in this run.
std::optional<std::string> TodayText(int gamesWon, int gamesLost);

inline constexpr const char* NoHistoryText = "Sorry, There is No Information Available";
inline constexpr const char* NoGamesTodayText = "There is No Wins or Losses For Today";

} // namespace bw
