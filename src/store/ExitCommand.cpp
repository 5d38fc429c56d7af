#include "store/ExitCommand.h"
#include "core/Text.h"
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
    // A results file that cannot be recorded must not cost the player the
    // settings: the record is written in any case.
    const std::string results =
        RecordDailyResults(game.ProgramFolder, s.PlayerName, today, s.GamesWon, s.GamesLost,
                           s.RecordTodaysGames == True);
    const std::string record =
        WritePlayerRecord(game.ProgramFolder, s.PlayerName, SettingsOf(s), DaySerial(today));
    std::string problems = results;
    if (!record.empty())
        problems += (problems.empty() ? "" : std::string(1, CR)) + record;
    return problems;
}

void ExitCommand(Game& game) {
    const std::string problems = RecordExit(game, Today());
    if (!problems.empty())
        game.host.MessageBox(std::string("Not everything could be recorded before the game "
                                         "ends:") +
                                 CR + CR + problems,
                             ProgramTitle, MessageIcon::Critical);
    game.host.EndProgram();
}

} // namespace bw
