// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Text.h"

#include <charconv>

namespace bw {

std::string Str(long long n) {
    // Most numbers the game writes are a single digit: a pip count or a slot.
    if (n >= 0 && n <= 9)
        return std::string(1, static_cast<char>('0' + n));
    return std::to_string(n);
}

std::string FloatText(float value) {
    // The longest fixed form is the smallest float's: -0.(44 zeros)1 is 48 characters.
    char buffer[64];
    // The shortest digits that read back as the same value, never in exponent
    // form (0.00001, not 1e-05); a number below one keeps its leading zero (0.6).
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

namespace {

std::string LongDominoText(int first, int second) {
    return Str(first) + "-" + Str(second);
}

} // namespace

std::string DominoText(int first, int second) {
    // The halves of a domino are single digits.
    if (first >= 0 && first <= 9 && second >= 0 && second <= 9) {
        std::string text(3, '-');
        text[0] = static_cast<char>('0' + first);
        text[2] = static_cast<char>('0' + second);
        return text;
    }
    return LongDominoText(first, second);
}

std::string YourTurnPrompt(const std::string& playerName) {
    return playerName + ", Click the Left Mouse on One of your Dominos.";
}

} // namespace bw
