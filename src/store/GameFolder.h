// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the game's files (the roster and the daily results), chosen
// once at start-up and kept from then on.
#pragma once

#include <functional>
#include <string>

namespace bw {

struct Game;

// The name of the game's folder in the user's data folder.
inline constexpr const char* UserFolderName = "bonewick";

struct GameFolderChoice {
    std::string Folder;      // where the roster and the daily results lie
    std::string Problem;     // why nothing can be recorded there; empty when it can
    std::string LockProblem; // why the folder cannot be locked; empty when it can
    bool Made = false;       // this start made the folder (the user's, the first time)
};

// Where the game keeps its files, decided the same way at every start:
// - a game run from the folder it was built in (builtInFolder, the same
//   folder however it is named) whose folder holds a roster keeps using it;
// - otherwise a user's folder ("bonewick" in dataHome) that holds a roster
//   is used, whatever the permissions of the program's folder;
// - otherwise a game run from its build folder uses that folder when it can
//   be written;
// - otherwise (an installed game, which never writes into its installation,
//   not even as root) the user's folder, made whole the first time.
// A build folder holding another user's roster that this user cannot write
// is passed over for the user's folder. The start also removes what writes
// and first copies killed half-way left, where it can prove them its own.
// The problem says why nothing can be recorded in the chosen folder, so
// that the player is told at the start and not at the end.
GameFolderChoice ChooseGameFolder(const std::string& programFolder,
                                  const std::string& builtInFolder, const std::string& dataHome);

// The user's data folder by the XDG base-directory rules: $XDG_DATA_HOME when
// it is an absolute path (a relative one is ignored), else ".local/share" in
// the home, which is $HOME when that is an absolute path, else the password
// database's. Empty when no home is known.
std::string UserDataHome();

// Makes the user's folder when it does not exist, or exists empty: the
// roster and the daily results files that this user owns in the program's
// folder (if any) are copied into a fresh folder beside it,
// which is then renamed into place in one step, so that a copy cut short
// leaves no folder and the next start copies again. afterEachFile runs after
// each file copied (tests stop there). Returns why it failed, or an empty text.
std::string MakeUserGameFolder(const std::string& folder, const std::string& programFolder,
                               const std::function<void(const std::string&)>& afterEachFile = {});

// Tells the player, once and at the start, what the choice found: a folder
// that cannot be written or cannot be locked.
void TellGameFolderProblems(Game& game, const GameFolderChoice& choice);

} // namespace bw
