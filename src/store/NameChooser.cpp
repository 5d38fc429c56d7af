#include "store/NameChooser.h"
#include "core/Text.h"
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
    RedrawGame(game);
    return ChooserStep::Close;
}

void ChooserDelete(Game& game) {
    GameState& s = game.state;
    const std::string error = DeletePlayer(game.ProgramFolder, s.PlayerName);
    if (!error.empty()) {
        FileFailure(game, error);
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
