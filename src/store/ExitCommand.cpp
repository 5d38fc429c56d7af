// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ExitCommand.h"
#include "board/Text.h"
#include "store/DailyResults.h"
#include "store/PlayerName.h"
#include "store/Roster.h"

namespace bw {

std::string RecordExit(Game& game, const CalendarDate& today) {
    const GameState& s = game.state;
    // The name becomes a file name: one that could leave the folder, or that
    // the roster cannot hold, is never written.
    if (NameProblem(s.PlayerName))
        return {};
    const std::string& folder = game.ProgramFolder;
    // Another game holding the folder is waited for a few seconds in all,
    // with the windows live, and then given up on.
    LockWait wait([&game](float seconds) { game.host.Pause(seconds); });
    // A results file that cannot be recorded must not cost the player the
    // settings: the record is written in any case.
    const std::string results = RecordDailyResults(folder, s.PlayerName, today, s.GamesWon,
                                                   s.GamesLost, s.RecordTodaysGames == True, wait);
    const std::string record =
        WritePlayerRecord(folder, s.PlayerName, SettingsOf(s), DaySerial(today), wait);
    std::string problems;
    auto add = [&problems](std::string text) {
        if (!text.empty() && text.back() != '.')
            text += '.';
        problems += (problems.empty() ? "" : std::string(2, CR)) + text;
    };
    if (!results.empty())
        add(s.PlayerName + "'s games of today (" + Str(s.GamesWon) + " won, " + Str(s.GamesLost) +
            " lost) were not added to the daily results, because " + results);
    if (!record.empty())
        add(s.PlayerName + "'s settings were not kept in the roster of players, because " + record);
    // Where nothing could be written, no file was written without the lock.
    const bool wroteSomething = results.empty() || record.empty();
    if (wroteSomething && !wait.Unlocked().empty() && !game.FolderLockProblemTold)
        add("The files were written without the folder's lock, because " + wait.Unlocked() +
            ". A game that ended at the same moment may have lost its record");
    return problems;
}

void ExitCommand(Game& game) {
    // One exit at a time: another close while this one waits for the folder
    // is the same wish to leave, already being met.
    if (game.exiting)
        return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; } // reached only where ending the program returns (tests)
    } running(game.exiting);
    // Nothing more is played while the files are written, even while the
    // game waits for another one to let go of its folder.
    LockInput(game);
    const std::string problems = RecordExit(game, Today());
    if (!problems.empty())
        game.host.MessageBox(std::string("Not everything could be recorded before the game "
                                         "ends:") +
                                 CR + CR + problems,
                             ProgramTitle, MessageIcon::Critical);
    game.host.EndProgram();
}

} // namespace bw
