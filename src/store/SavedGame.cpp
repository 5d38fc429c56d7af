// SPDX-License-Identifier: GPL-3.0-or-later
// The save and open commands: the file dialogs, the file itself, and putting
// an opened game on the screen so that it can be played on.
#include "store/SavedGame.h"
#include "board/GamePoints.h"
#include "board/HandWindowLayout.h"
#include "board/Text.h"
#include "render/Views.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/Roster.h"

#include <cstdlib>
#include <sys/stat.h>

namespace bw {

namespace {

std::optional<std::string> Problem(const std::string& error) {
    if (error.empty())
        return std::nullopt;
    return error;
}

// Every message of the game is shown with the hand window, which stays on
// top, out of its way.
void Tell(Game& game, const std::string& text, const char* title) {
    game.host.HideHandWindow();
    game.host.MessageBox(text, title, MessageIcon::Critical);
    game.host.ShowHandWindow();
}

// The path a save would write: where a link leads, and the folder of a new
// file with its links followed.
std::string WrittenPath(const std::string& file) {
    char* resolved = ::realpath(file.c_str(), nullptr);
    if (!resolved) {
        const size_t slash = file.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash + 1);
        resolved = ::realpath(folder.c_str(), nullptr);
        if (!resolved)
            return file;
        std::string path = std::string(resolved) + "/" + file.substr(slash + 1);
        std::free(resolved);
        return path;
    }
    std::string path = resolved;
    std::free(resolved);
    return path;
}

bool SameFolder(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Whether a save to the file would replace one of the game's own files in
// its folder: the roster, a player's daily results, the lock or a work file.
bool IsTheGamesOwnFile(const std::string& gameFolder, const std::string& file) {
    if (gameFolder.empty())
        return false;
    const std::string path = WrittenPath(file);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    const bool gameName = name == RosterFileName || name == FolderLockFileName ||
                          IsWorkFileName(name) ||
                          (name.size() > 4 && name.compare(name.size() - 4, 4, ".tot") == 0);
    return gameName && SameFolder(folder, gameFolder);
}

SavedHandWindow ReadHandWindow(const Host& host) {
    SavedHandWindow hand;
    hand.PlayerSelected = host.Caption(HandPanel::LBLPlayerSelected);
    hand.ComputerSelected = host.Caption(HandPanel::LBLComputerSelected);
    hand.PlayerScore = host.Caption(HandPanel::LBLPlayerScore);
    hand.ComputerScore = host.Caption(HandPanel::LBLComputerScore);
    const RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    hand.Left = window.Left;
    hand.Top = window.Top;
    return hand;
}

bool HandsDrawn(const GameState& s) {
    return s.GameStatus >= StatusSetDomino || s.PlayerHasDrawn != False;
}

void PutOpenedGameInPlace(Game& game, OpenedGame& opened) {
    Host& host = game.host;
    GameState& s = game.state;
    s = std::move(opened.state);
    // The moves of the game that was on cannot be taken back in this one.
    ForgetUndoPoints(game);
    host.SetCaption(HandPanel::LBLPlayerSelected, opened.hand.PlayerSelected);
    host.SetCaption(HandPanel::LBLComputerSelected, opened.hand.ComputerSelected);
    host.SetCaption(HandPanel::LBLPlayerScore, opened.hand.PlayerScore);
    host.SetCaption(HandPanel::LBLComputerScore, opened.hand.ComputerScore);

    ClearSurfaces(game);
    if (s.GameStatus == StatusComputerTurn) {
        // The full redraw lays out the line of play on the player's turn
        // only; the computer is about to play on it, so it must be seen.
        s.GameStatus = StatusPlayerTurn;
        RedrawGame(game);
        s.GameStatus = StatusComputerTurn;
    } else {
        RedrawGame(game);
    }

    RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    window.Top = opened.hand.Top;
    window.Left = opened.hand.Left;
    host.SetControlRect(HandControl::FrmPlayer, window);
    // A place saved on a larger screen must not lose the window.
    KeepHandWindowOnScreen(game);

    SetStatus(game, 1, s.PlayerName + ", Select A Domino..");
    if (s.GameScore != 0) {
        // In a game played to a target the two panels are the game's points
        // wherever they are shown, not the pip totals of the hands.
        ShowPoints(game);
    } else {
        if (s.PlayerHandTotal > 0)
            SetStatus(game, 2, s.PlayerName + "'s Score=" + Str(s.PlayerHandTotal));
        if (s.ComputerHandTotal > 0)
            SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerHandTotal));
    }
    // The running game may have had the hand shut while its player drew.
    if (HandsDrawn(s))
        host.EnablePicPlayer(true);
}

} // namespace

void SaveGame(Game& game) {
    Host& host = game.host;
    const std::string file = host.AskSaveFileName(SaveGameTitle, SavedGameExtension,
                                                  SavedGameFilter, game.SavedGamesFolder);
    if (file.empty())
        return;
    if (IsTheGamesOwnFile(game.ProgramFolder, file)) {
        Tell(game,
             std::string("The game could not be saved to") + CR + file + CR + CR +
                 "It is one of the game's own files, the roster of players or a player's daily "
                 "results, which a saved game must not replace.",
             SaveGameTitle);
        return;
    }
    const std::string bytes = WriteSavedGame(game.state, ReadHandWindow(host));
    // A file that would not open again is not a saved game: say so now,
    // not when the player comes back to it.
    const SavedGameRead check = ReadSavedGame(bytes, game.state);
    std::optional<std::string> problem;
    if (!check.game)
        problem = "This game cannot be written as a saved game. " + check.problem;
    else
        problem = Problem(ReplaceFile(file, bytes));
    if (problem)
        Tell(game, std::string("The game could not be saved to") + CR + file + CR + CR + *problem,
             SaveGameTitle);
}

AfterOpen OpenGame(Game& game) {
    // A game opened while a round is being ended would be scored as that
    // round's result.
    if (game.state.RoundEnding)
        return AfterOpen::WaitForInput;
    Host& host = game.host;
    host.HideHandWindow();
    const std::string file = host.AskOpenFileName(OpenGameTitle, SavedGameExtension,
                                                  SavedGameFilter, game.SavedGamesFolder);
    if (file.empty()) {
        host.ShowHandWindow();
        return AfterOpen::WaitForInput;
    }
    std::string problem;
    std::optional<OpenedGame> opened;
    const FileContent content = ReadWholeFile(file, MaxSavedGameBytes);
    if (!content.Error.empty()) {
        problem = content.Error;
    } else if (!content.Exists) {
        problem = "There is no such file.";
    } else {
        // A name that stands in the roster as it is stays as it is, as the
        // chooser keeps it: a record written before names were put in
        // proper case must not split its player in two.
        const std::string& folder = game.ProgramFolder;
        SavedGameRead read =
            ReadSavedGame(content.Bytes, game.state, [&folder](const std::string& name) {
                return LookUpPlayer(folder, name).Settings.has_value();
            });
        opened = std::move(read.game);
        problem = std::move(read.problem);
    }
    if (!opened) {
        host.MessageBox(std::string("The game could not be opened from") + CR + file + CR + CR +
                            problem + CR + CR + "The game in progress goes on as it was.",
                        OpenGameTitle, MessageIcon::Critical);
        host.ShowHandWindow();
        return AfterOpen::WaitForInput;
    }
    PutOpenedGameInPlace(game, *opened);
    host.ShowHandWindow();
    // A game saved while the computer was to play goes on with its turn,
    // which the command that opened it starts.
    return game.state.GameStatus == StatusComputerTurn ? AfterOpen::ComputerPlays
                                                       : AfterOpen::WaitForInput;
}

} // namespace bw
