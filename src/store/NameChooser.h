// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the name chooser: how the name follows the keys typed in the
// name box, and what OK and Delete do. The window frmTitle calls these.
#pragma once

#include "board/Game.h"
#include "store/PlayerName.h"

#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A key typed in the name box, before the box applies it: its character is
// added to PlayerName. Enter ("\r") leaves PlayerName as it is; Backspace
// ("\b") makes it the box's text less its last character.
void NameKeyTyped(GameState& s, std::string_view character, std::string_view boxText);
// An entry chosen from the list.
void NameChosenFromList(GameState& s, std::string_view entry);

enum class ChooserStep { StayOpen, Close };

// OK: a name that stands in the roster exactly as typed or chosen is that
// player's; any other name is put in proper case, cut to 8 characters and
// trimmed. An empty name is refused silently, a name that cannot be a file
// name with a message. A known player's settings are brought back, then the
// game is redrawn.
ChooserStep ChooserOk(Game& game);
// Delete: removes every record of PlayerName as typed, then empties the name.
// A name that could not be deleted is told, and the chooser goes on.
void ChooserDelete(Game& game);
// The names of the roster for the list. A file failure is shown and ends the
// program, as every file failure of the chooser does.
std::vector<std::string> ChooserPlayerNames(Game& game);

} // namespace bw
