// SPDX-License-Identifier: GPL-3.0-or-later
// A running game: its state, the windows it talks to and its random source.
// Every rule takes a Game; there are no globals, so a test builds its own.
#pragma once

#include "board/GameState.h"
#include "board/Host.h"
#include "board/Random.h"
#include "board/SearchMemory.h"
#include "board/Text.h"
#include "board/UndoHistory.h"

#include <concepts>
#include <string>
#include <vector>

namespace bw {

// A command asked for while the game could not do it at once.
enum class HeldRequest { Hint, Undo };

struct Game {
    Game(Host& h, Random& r) : host(h), random(r), unwatched(h.ShowsNothing()) {}

    GameState state;
    Host& host;
    Random& random;
    // Whether the host is one no one watches (Host::ShowsNothing). A host
    // keeps its answer for its whole life, and the rules ask before nearly
    // every text and stroke, so it is asked once.
    const bool unwatched;
    // Where the roster and the daily results lie: the program's folder when it
    // runs from its build folder, otherwise the user's data folder (chosen
    // once at start-up); empty when there is none.
    std::string ProgramFolder;
    // Where the save and open dialogs start: the user's documents folder,
    // or the home; never the game's own folder, whose files a saved game
    // must not replace.
    std::string SavedGamesFolder;
    // Whether the player was told at start-up that the folder cannot be
    // locked: the exit then writes without the lock and says nothing again.
    bool FolderLockProblemTold = false;
    // Whether the exit command is under way: while it waits for the folder's
    // lock the windows are live, and a second close (the desktop's Alt+F4)
    // must not record the day's games a second time.
    bool exiting = false;
    // Where the help file lies: always beside the program.
    std::string HelpFolder;
    // The positions "Undo" can go back to, latest last. Not part of the game
    // itself: a saved game keeps none.
    UndoHistory undo;
    // Whether the hand shows which of its dominoes fit which end ("Hint"),
    // until the player's next move.
    bool hintShown = false;
    // The Master level's memory of the round and its budget.
    SearchMemory search;
    // How many pauses are under way, one inside another: no move is taken
    // back while the game waits.
    int pausing = 0;
    // How many of them wait on a wrong selection, with the input live; and
    // "Hint" and "Undo" asked for meanwhile, in the order asked, done once
    // nothing waits.
    int wrongSelectionWaits = 0;
    std::vector<HeldRequest> heldRequests;
};

inline void Pause(Game& game, float seconds) {
    ++game.pausing;
    game.host.Pause(seconds);
    --game.pausing;
}
inline void LockInput(Game& game) {
    game.host.LockInput();
}
inline void UnlockInput(Game& game) {
    game.host.UnlockInput();
}
// Whether the texts of the status bar and of the score panels are worth
// building: someone may read them. Nothing the rules decide turns on them, so
// a host that shows nothing is never given them.
inline bool StatusShown(const Game& game) {
    return !game.unwatched;
}
// Whether strokes on the host's surfaces may be seen. On a host no one
// watches the painters keep only the state they work out (places, passes,
// compacted hands and totals) and never ask for a surface.
inline bool SurfacesShown(const Game& game) {
    return !game.unwatched;
}
inline void SetStatus(Game& game, int panel, const std::string& text) {
    if (StatusShown(game))
        game.host.SetStatus(panel, text);
}
// A fixed text becomes a string only for a host that shows it.
inline void SetStatus(Game& game, int panel, const char* text) {
    if (StatusShown(game))
        game.host.SetStatus(panel, text);
}
// Tells a screen reader what a sighted player would see happen. A host no one
// watches has no one to tell, and the text is not even built for it: the
// computer's every move would otherwise cost self-play a string or two.
template <std::invocable MakeText> void Announce(Game& game, MakeText&& makeText) {
    if (StatusShown(game))
        game.host.Announce(std::string(makeText()));
}
// A pip total or a score in one of the hand window's score panels.
inline void ShowScoreCaption(Game& game, HandPanel panel, int value) {
    if (StatusShown(game))
        game.host.SetCaption(panel, Str(value));
}
inline void ClearScoreCaption(Game& game, HandPanel panel) {
    if (StatusShown(game))
        game.host.SetCaption(panel, std::string());
}

// Forgets every position kept for taking moves back, and the hint's marks
// with them (a new round, an opened game).
inline void ForgetUndoPoints(Game& game) {
    game.undo.points.clear();
    game.undo.drawsTakenBack.clear();
    game.hintShown = false;
}

} // namespace bw
