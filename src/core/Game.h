// A running game: its state, the windows it talks to and its random source.
// Every rule takes a Game; there are no globals, so a test builds its own.
#pragma once

#include "core/GameState.h"
#include "core/Host.h"
#include "core/Random.h"

#include <string>

namespace bw {

struct Game {
    Game(Host& h, Random& r) : host(h), random(r) {}

    GameState state;
    Host& host;
    Random& random;
    // Where the roster and the daily results lie: the program's folder, or the
    // player's data folder when the program's folder cannot be written.
    std::string ProgramFolder;
    // Where the help file lies: always beside the program.
    std::string HelpFolder;
};

inline void Pause(Game& game, float seconds) {
    game.host.Pause(seconds);
}
inline void LockInput(Game& game) {
    game.host.LockInput();
}
inline void UnlockInput(Game& game) {
    game.host.UnlockInput();
}
inline void SetStatus(Game& game, int panel, const std::string& text) {
    game.host.SetStatus(panel, text);
}
// Whether a status text is worth building: someone may read it.
inline bool StatusShown(const Game& game) {
    return !game.host.ShowsNothing();
}

} // namespace bw
