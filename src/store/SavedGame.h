// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the game in progress to a text file and opening it again.
//
// A saved game is a file of lines in the shared line format: eight lines of
// counts, settings, flags, panel captions and the hand window's place, then
// one line per domino of the player's hand, the computer's hand and the
// boneyard, and, on the player's or the computer's turn, one line per entry of
// each branch of the line of play; last, one line of the points of a game
// played to a target score.
#pragma once

#include "board/Game.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bw {

// The save dialog: asks for a file, then writes the game to it. The game
// itself does not change. A failed save says so; a cancelled dialog does not.
void SaveGame(Game& game);
// Who moves once the open dialog is done with.
enum class AfterOpen {
    WaitForInput,  // the game, opened or kept, waits for the player
    ComputerPlays, // a game saved while the computer was to play: its turn is next
};
// The open dialog: asks for a file, reads and checks all of it, and only then
// puts the saved game in place, redraws it and hands back. A file that fails
// any check leaves the running game exactly as it was. The file code plays no
// move: a game saved on the computer's turn comes back at that turn, with
// ComputerPlays, for the command that opened it to go on with.
[[nodiscard]] AfterOpen OpenGame(Game& game);

inline constexpr const char* SaveGameTitle = "Save the Present Game...";
inline constexpr const char* OpenGameTitle = "Open The Previous Game..";
inline constexpr const char* SavedGameExtension = "txt";
inline constexpr const char* SavedGameFilter = "All Files (*.txt) | *.txt";
// A saved game is a few kilobytes; anything larger than this is not one.
inline constexpr size_t MaxSavedGameBytes = 1u << 20;

// What the hand window adds to a saved game: the captions of its four panels
// and its place on the screen.
struct SavedHandWindow {
    std::string PlayerSelected;   // LBLPlayerSelected
    std::string ComputerSelected; // LBLComputerSelected
    std::string PlayerScore;      // LBLPlayerScore
    std::string ComputerScore;    // LBLComputerScore: a whole number or empty
    double Left = 0;              // twips
    double Top = 0;               // twips
};

// The bytes of a saved game (Windows-1252, CR LF). The line of play is
// written only on the player's or the computer's turn.
std::string WriteSavedGame(const GameState& state, const SavedHandWindow& hand);

struct OpenedGame {
    GameState state;
    SavedHandWindow hand;
};

// A whole saved game read and checked, or what is wrong with it.
struct SavedGameRead {
    std::optional<OpenedGame> game;
    std::string problem; // for the player, when game is empty
};

// Reads every line of a saved game and checks every count against its array
// and every value against its range. The file's values are laid over a copy
// of `running`, which supplies what a saved game does not hold (the toolbar,
// the day's counters, and the points when a file has no line of them); the
// slots past each count are cleared. The player's name is taken as the
// chooser takes a typed one, unless inRoster says it stands in the roster
// exactly as the file holds it: then it is kept as it is.
SavedGameRead ReadSavedGame(std::string_view bytes, const GameState& running,
                            const std::function<bool(const std::string&)>& inRoster = {});

} // namespace bw
