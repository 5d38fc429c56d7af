// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/NameChooser.h"
#include "board/Text.h"
#include "render/Views.h"
#include "store/PlayerName.h"
#include "store/Roster.h"

namespace bw {

namespace {

constexpr const char* ChooserTitle = ProgramTitle;

// The chooser does not go on after a file failure: the player is told what
// failed and the program ends.
void FileFailure(Game& game, const std::string& error) {
    game.host.MessageBox(error, ChooserTitle, MessageIcon::Critical);
    game.host.EndProgram();
}

} // namespace

void NameKeyTyped(GameState& s, std::string_view character, std::string_view boxText) {
    if (character == "\r")
        return;
    if (character == "\b") {
        const size_t count = CharacterCount(boxText);
        s.PlayerName = count <= 1 ? std::string() : LeftCharacters(boxText, count - 1);
        return;
    }
    s.PlayerName += character;
}

void NameChosenFromList(GameState& s, std::string_view entry) {
    s.PlayerName = TrimSpaces(entry);
}

ChooserStep ChooserOk(Game& game) {
    GameState& s = game.state;
    // A record written before names were put in proper case and cut ("alexandra")
    // is still its player's when chosen: a name that stands in the roster
    // exactly as it is, is taken as it is.
    const std::string asItIs = TrimSpaces(s.PlayerName);
    if (!asItIs.empty() && !NameProblem(asItIs)) {
        const PlayerLookup exact = LookUpPlayer(game.ProgramFolder, asItIs);
        if (!exact.Error.empty()) {
            FileFailure(game, exact.Error);
            return ChooserStep::StayOpen;
        }
        if (exact.Settings) {
            s.PlayerName = asItIs;
            ApplyStoredSettings(s, *exact.Settings);
            RedrawGame(game);
            return ChooserStep::Close;
        }
    }
    s.PlayerName = ProperCase(s.PlayerName);
    if (s.PlayerName.empty())
        return ChooserStep::StayOpen;
    s.PlayerName = ChooserName(s.PlayerName);
    if (const auto problem = NameProblem(s.PlayerName)) {
        game.host.MessageBox(*problem + CR + "Please enter another name.", ChooserTitle,
                             MessageIcon::Critical);
        return ChooserStep::StayOpen;
    }
    const PlayerLookup lookup = LookUpPlayer(game.ProgramFolder, s.PlayerName);
    if (!lookup.Error.empty()) {
        FileFailure(game, lookup.Error);
        return ChooserStep::StayOpen;
    }
    if (lookup.Settings)
        ApplyStoredSettings(s, *lookup.Settings);
    // A new player: the folder gets its roster now, not at the listing, so
    // that Cancel leaves nothing behind.
    KeepRosterFolder(game.ProgramFolder);
    RedrawGame(game);
    return ChooserStep::Close;
}

void ChooserDelete(Game& game) {
    GameState& s = game.state;
    // Another game's lock on the folder is waited for a few seconds with the
    // chooser live; a name that cannot be deleted is told and the chooser
    // goes on: nothing is lost by keeping it.
    LockWait wait([&game](float seconds) { game.host.Pause(seconds); });
    std::string error = DeletePlayer(game.ProgramFolder, s.PlayerName, wait);
    if (!error.empty()) {
        if (error.back() != '.')
            error += '.';
        game.host.MessageBox("The name \"" + s.PlayerName + "\" was not deleted, because " + error,
                             ChooserTitle, MessageIcon::Critical);
        return;
    }
    s.PlayerName.clear();
}

std::vector<std::string> ChooserPlayerNames(Game& game) {
    PlayerList list = ListPlayers(game.ProgramFolder);
    if (!list.Error.empty())
        FileFailure(game, list.Error);
    return list.Names;
}

} // namespace bw
