// SPDX-License-Identifier: GPL-3.0-or-later
// The line format of the game's text files (daily results and saved games):
// items separated by commas, a line ended by CR LF; texts in double quotes,
// numbers in plain decimal with a point, truth values as #TRUE# or #FALSE#,
// dates as #yyyy-mm-dd#, and an item that holds nothing as nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

struct LineItem {
    enum class Kind { Empty, Text, Number, Truth, Date };
    Kind kind = Kind::Empty;
    std::string text;                 // Text: the characters between the quotes
    double number = 0;                // Number
    bool truth = false;               // Truth
    int year = 0, month = 0, day = 0; // Date

    static LineItem Empty() { return {}; }
    static LineItem Text(std::string value);
    static LineItem Number(double value);
    static LineItem Truth(bool value);
    static LineItem Date(int year, int month, int day);

    bool operator==(const LineItem&) const = default;

    // A whole number that fits the range, or nothing.
    std::optional<long long> Whole(long long min, long long max) const;
};

// One line written out, ended by CR LF. Whole numbers are written without a
// point; other numbers in their shortest decimal form as single precision,
// never in exponent form, without a leading zero (.6).
std::string FormatLine(const std::vector<LineItem>& items);
// The items of one line (without its line end), or nothing if the line does
// not parse: an unterminated text, a bad #...# item (a date must be a day of
// the calendar; #TRUE# and #FALSE# are read in any case), or a number that is
// not one. A decimal written without its leading zero (.6) is
// read as well.
std::optional<std::vector<LineItem>> ParseLine(std::string_view line);
// The lines of a file; CR LF, a lone LF or a lone CR each end a line. A last
// line without an end counts as a line; an empty file has none.
std::vector<std::string> SplitLines(std::string_view content);

} // namespace bw
