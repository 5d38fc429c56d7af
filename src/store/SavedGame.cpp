// The save and open commands: the file dialogs, the file itself, and putting
// an opened game on the screen so that it can be played on.
#include "store/SavedGame.h"
#include "core/HandWindowLayout.h"
#include "core/Text.h"
#include "opponent/ComputerTurn.h"
#include "render/Views.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace bw {

namespace {

// A saved game is a few kilobytes; anything this large is not one.
constexpr size_t MaxSavedGameBytes = 1 << 20;

std::string SystemError() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Writes the bytes to a new file in the target's folder and renames it over
// the target, so that a failure never leaves a half-written file where a
// good one stood. Returns what went wrong, or nothing.
std::optional<std::string> WriteReplacing(const std::string& target, std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string stem = "." + path.filename().string() + "." + Str(::getpid()) + ".";
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = (folder / (stem + Str(attempt) + ".tmp")).string();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return SystemError();
    }
    if (fd < 0)
        return std::string("No temporary file could be made beside it.");
    std::optional<std::string> problem;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
        problem = SystemError();
    if (::close(fd) != 0 && !problem)
        problem = SystemError();
    if (!problem && ::rename(temporary.c_str(), target.c_str()) != 0)
        problem = SystemError();
    if (problem)
        ::unlink(temporary.c_str());
    return problem;
}

// Reads the whole file, or tells what kept it from being read.
bool ReadWhole(const std::string& file, std::string& bytes, std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = SystemError();
        return false;
    }
    bytes.clear();
    char buffer[4096];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = SystemError();
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > MaxSavedGameBytes) {
            problem = "The file is far too large to be a saved game.";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

// Every message of the game is shown with the hand window, which stays on
// top, out of its way.
void Tell(Game& game, const std::string& text, const char* title) {
    game.host.HideHandWindow();
    game.host.MessageBox(text, title, MessageIcon::Critical);
    game.host.ShowHandWindow();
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
    if (s.PlayerHandTotal > 0)
        SetStatus(game, 2, s.PlayerName + "'s Score=" + Str(s.PlayerHandTotal));
    if (s.ComputerHandTotal > 0)
        SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerHandTotal));
    // The running game may have had the hand shut while its player drew.
    if (HandsDrawn(s))
        host.EnablePicPlayer(true);
}

} // namespace

void SaveGame(Game& game) {
    Host& host = game.host;
    const std::string file = host.AskSaveFileName(SaveGameTitle, SavedGameExtension,
                                                  SavedGameFilter, game.ProgramFolder);
    if (file.empty())
        return;
    const std::string bytes = WriteSavedGame(game.state, ReadHandWindow(host));
    // A file that would not open again is not a saved game: say so now,
    // not when the player comes back to it.
    const SavedGameRead check = ReadSavedGame(bytes, game.state);
    std::optional<std::string> problem;
    if (!check.game)
        problem = "This game cannot be written as a saved game. " + check.problem;
    else
        problem = WriteReplacing(file, bytes);
    if (problem)
        Tell(game, std::string("The game could not be saved to") + CR + file + CR + CR + *problem,
             SaveGameTitle);
}

void OpenGame(Game& game) {
    // A game opened while a round is being ended would be scored as that
    // round's result.
    if (game.state.RoundEnding)
        return;
    Host& host = game.host;
    host.HideHandWindow();
    const std::string file = host.AskOpenFileName(OpenGameTitle, SavedGameExtension,
                                                  SavedGameFilter, game.ProgramFolder);
    if (file.empty()) {
        host.ShowHandWindow();
        return;
    }
    std::string bytes, problem;
    std::optional<OpenedGame> opened;
    if (ReadWhole(file, bytes, problem)) {
        SavedGameRead read = ReadSavedGame(bytes, game.state);
        opened = std::move(read.game);
        problem = std::move(read.problem);
    }
    if (!opened) {
        host.MessageBox(std::string("The game could not be opened from") + CR + file + CR + CR +
                            problem + CR + CR + "The game in progress goes on as it was.",
                        OpenGameTitle, MessageIcon::Critical);
        host.ShowHandWindow();
        return;
    }
    PutOpenedGameInPlace(game, *opened);
    host.ShowHandWindow();
    // A game saved while the computer was to play goes on with its turn.
    if (game.state.GameStatus == StatusComputerTurn)
        ComputerTurn(game);
}

} // namespace bw
