// SPDX-License-Identifier: GPL-3.0-or-later
// A player's name: its proper case, its length in characters, its code page
// in the roster, and whether it may become a file name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// Names are held in memory as UTF-8 and stored in the roster as Windows-1252.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

// First letter of each word upper case, the rest lower case.
std::string ProperCase(std::string_view utf8);
// The first n characters (not bytes) of a UTF-8 text.
std::string LeftCharacters(std::string_view utf8, size_t n);
size_t CharacterCount(std::string_view utf8);
// Spaces at both ends removed.
std::string TrimSpaces(std::string_view text);

// The longest name, in characters.
inline constexpr int NameLength = 8;

// The chooser's rule for a name, wherever it comes from: proper case, cut to
// its first NameLength characters, spaces at both ends removed.
std::string ChooserName(std::string_view utf8);

// Why a name cannot be a player's name, or nothing when it can. A name becomes
// a file name (<name>.tot) and a quoted item of a saved game, so it must not
// be empty, "." or "..", hold a control character, one of \ / : * ? " < > |,
// or a character Windows-1252 cannot hold.
std::optional<std::string> NameProblem(std::string_view utf8);

} // namespace bw
