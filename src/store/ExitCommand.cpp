#include "store/ExitCommand.h"
#include "store/DailyResults.h"
#include "store/PlayerName.h"
#include "store/Roster.h"

namespace bw {

void RecordExit(Game& game, const CalendarDate& today) {
    const GameState& s = game.state;
    // The name becomes a file name: one that could leave the folder, or that
    // the roster cannot hold, is never written.
    if (NameProblem(s.PlayerName))
        return;
    RecordDailyResults(game.ProgramFolder, s.PlayerName, today, s.GamesWon, s.GamesLost,
                       s.RecordTodaysGames == True);
    WritePlayerRecord(game.ProgramFolder, s.PlayerName, SettingsOf(s), DaySerial(today));
}

void ExitCommand(Game& game) {
    RecordExit(game, Today());
    game.host.EndProgram();
}

} // namespace bw
