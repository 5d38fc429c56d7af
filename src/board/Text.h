// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and dominoes as the game writes them in its texts.
#pragma once

#include <string>

namespace bw {

// A whole number in its shortest decimal form, no leading space.
std::string Str(long long n);
// A single-precision number in its shortest decimal form with a point,
// whatever the locale, never in exponent form: 0.6f gives "0.6", 5.0f gives
// "5", 0.00001f gives "0.00001".
std::string FloatText(float value);
// A domino as its halves joined by "-", for example "3-5".
std::string DominoText(int first, int second);

// The prompt that gives the player the move.
std::string YourTurnPrompt(const std::string& playerName);

// The program's name, the title of its windows and messages.
inline constexpr const char* ProgramTitle = "Bonewick";

// Carriage return: ends a line in the game's message texts.
inline constexpr char CR = '\r';

} // namespace bw
