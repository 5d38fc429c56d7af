// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PlayerName.h"

#include <cstdint>
#include <vector>

namespace bw {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 marks the five bytes it leaves undefined.
constexpr char32_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A bad lead byte, or a sequence cut short or broken by a byte that is not a continuation byte,
// gives U+FFFD, clears valid and moves on by one byte. For C3 A9: C3 >> 5 is 6, so there is one
// extra byte; C3 & 0x1F is 3, and (3 << 6) | 0x29 gives 0xE9.
std::vector<char32_t> Decode(std::string_view utf8, bool& valid) {
    std::vector<char32_t> out;
    valid = true;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int extra = c < 0x80         ? 0
                          : (c >> 5) == 6  ? 1
                          : (c >> 4) == 14 ? 2
                          : (c >> 3) == 30 ? 3
                                           : -1;
        // i + extra must stay below the size, so every continuation byte is present.
        if (extra < 0 || i + extra >= utf8.size()) {
            valid = false;
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(utf8[i + k]);
            if ((d & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        if (!ok) {
            valid = false;
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// The branch is chosen by how many bits cp needs: up to 7 in one byte, 11 in two, 16 in three and
// more in four.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Below 0x80, and from 0xA0 to 0xFF, the byte equals the code point. Other code points are
// searched in High, whose zero slots never match, so bytes 0x80 to 0x9F come only from defined
// entries.
std::optional<unsigned char> ToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (int i = 0; i < 32; ++i)
        if (High[i] != 0 && High[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Case mapping within what Windows-1252 can hold.
char32_t Upper(char32_t c) {
    // Lower maps each of these results back, so a character has case exactly when Upper and Lower
    // differ.
    if (c >= 'a' && c <= 'z')
        return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;
    if (c == 0xFF)
        return 0x178;
    if (c == 0x161 || c == 0x17E)
        return c - 1;
    if (c == 0x153)
        return 0x152;
    return c;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    if (c == 0x178)
        return 0xFF;
    if (c == 0x160 || c == 0x17D)
        return c + 1;
    if (c == 0x152)
        return 0x153;
    return c;
}

// A character is a letter when Upper and Lower disagree; 0xDF is added by hand because both of
// them leave it unchanged.
bool IsLetterOrDigit(char32_t c) {
    return Upper(c) != Lower(c) || (c >= '0' && c <= '9') || c == 0xDF;
}

} // namespace

// This fails on any invalid UTF-8 or on any code point that ToByte cannot place, so a result
// always holds the whole text, one byte per character.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
    bool valid = true;
    const auto cps = Decode(utf8, valid);
    if (!valid)
        return std::nullopt;
    std::string out;
    for (char32_t cp : cps) {
        const auto byte = ToByte(cp);
        if (!byte)
            return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        // The five undefined bytes become U+FFFD.
        if (b >= 0x80 && b < 0xA0)
            cp = High[b - 0x80] != 0 ? High[b - 0x80] : 0xFFFD;
        Encode(cp, out);
    }
    return out;
}

// Letters, digits and the apostrophe continue a word, and anything else ends it and is copied
// unchanged: "o'brien mary-ann" gives "O'brien Mary-Ann". Invalid bytes become U+FFFD, which ends
// a word.
std::string ProperCase(std::string_view utf8) {
    bool valid = true;
    const auto cps = Decode(utf8, valid);
    std::string out;
    bool startOfWord = true;
    for (char32_t cp : cps) {
        const bool letter = IsLetterOrDigit(cp) || cp == '\'';
        Encode(letter ? (startOfWord ? Upper(cp) : Lower(cp)) : cp, out);
        startOfWord = !letter;
    }
    return out;
}

// A character starts at each byte that is not 10xxxxxx. The cut falls at the start of character n
// + 1, so a multi-byte character is never split, and n = 0 gives an empty text.
std::string LeftCharacters(std::string_view utf8, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (count == n)
                return std::string(utf8.substr(0, i));
            ++count;
        }
    }
    return std::string(utf8);
}

// This counts the same lead bytes, so a lone lead byte of broken UTF-8 counts as one character.
size_t CharacterCount(std::string_view utf8) {
    size_t count = 0;
    for (char ch : utf8)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80)
            ++count;
    return count;
}

// Only the space character is removed; tabs and other blanks stay.
std::string TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return std::string(text);
}

std::string ChooserName(std::string_view utf8) {
    // The cut comes after the case; trimmed last, so that "Abcdefg h" cut to
    // 8 keeps no trailing space and still matches its record.
    return TrimSpaces(LeftCharacters(ProperCase(utf8), NameLength));
}

std::optional<std::string> NameProblem(std::string_view utf8) {
    // The checks run in order: an empty name, the dot names, then each code point of the untrimmed
    // text for control characters and the path characters, and last the Windows-1252 test. That
    // last test also catches invalid UTF-8, whose U+FFFD passes the loop.
    const std::string trimmed = TrimSpaces(utf8);
    if (trimmed.empty())
        return "The name is empty.";
    if (trimmed == "." || trimmed == "..")
        return "A name cannot be \".\" or \"..\".";
    bool valid = true;
    for (char32_t cp : Decode(utf8, valid)) {
        if (cp < 0x20 || cp == 0x7F)
            return "A name cannot hold a control character.";
        if (std::u32string_view(U"\\/:*?\"<>|").find(cp) != std::u32string_view::npos)
            return "A name cannot hold any of \\ / : * ? \" < > |";
    }
    if (!valid || !Utf8ToCp1252(utf8))
        return "A name can only hold letters of Western European languages.";
    return std::nullopt;
}

} // namespace bw
