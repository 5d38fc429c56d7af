// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/LineFormat.h"
#include "board/Text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace bw {

// Each maker sets the kind and its one field while the others keep their defaults, so the
// defaulted == finds two items built alike equal.
LineItem LineItem::Text(std::string value) {
    LineItem item;
    item.kind = Kind::Text;
    item.text = std::move(value);
    return item;
}

LineItem LineItem::Number(double value) {
    LineItem item;
    item.kind = Kind::Number;
    item.number = value;
    return item;
}

LineItem LineItem::Truth(bool value) {
    LineItem item;
    item.kind = Kind::Truth;
    item.truth = value;
    return item;
}

LineItem LineItem::Date(int year, int month, int day) {
    LineItem item;
    item.kind = Kind::Date;
    item.year = year;
    item.month = month;
    item.day = day;
    return item;
}

// Fractions, infinities and NaN are refused first, and the range is then compared as doubles, so
// the cast only sees a whole value inside [min, max]: 3.0 in [0, 100] gives 3, and 2.5 gives
// nothing.
std::optional<long long> LineItem::Whole(long long min, long long max) const {
    if (kind != Kind::Number || !std::isfinite(number) || number != std::floor(number))
        return std::nullopt;
    if (number < static_cast<double>(min) || number > static_cast<double>(max))
        return std::nullopt;
    return static_cast<long long>(number);
}

namespace {

// The shortest decimal form, never in exponent form, and without the
// leading zero of a number below one (.6, -.5).
std::string FormatNumber(double value) {
    // Whole values below 1e15 in size fit a long long, so 42.0 is written "42"; any other value
    // goes through single precision.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return Str(static_cast<long long>(value));
    std::string text = FloatText(static_cast<float>(value));
    const size_t zero = text[0] == '-' ? 1 : 0;
    // The zero removed is the one after an optional minus: "0.6" becomes ".6" and "-0.5" becomes
    // "-.5".
    if (text.compare(zero, 2, "0.") == 0)
        text.erase(zero, 1);
    return text;
}

std::string FormatItem(const LineItem& item) {
    switch (item.kind) {
    case LineItem::Kind::Empty:
        return "";
    case LineItem::Kind::Text:
        return "\"" + item.text + "\"";
    case LineItem::Kind::Number:
        return FormatNumber(item.number);
    case LineItem::Kind::Truth:
        return item.truth ? "#TRUE#" : "#FALSE#";
    case LineItem::Kind::Date: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "#%04d-%02d-%02d#", item.year, item.month, item.day);
        return buffer;
    }
    }
    // Reached only by a Kind value outside the enumerators.
    return "";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Digits only: no sign, no blank.
bool ParseDigits(std::string_view s, int& out) {
    if (s.empty())
        return false;
    // The digit check comes before from_chars because from_chars would take a leading minus; a
    // value too large for int makes from_chars fail, which gives false.
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), out);
    return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The caller checks that the month is 1 to 12 first, since the table is indexed by month - 1;
    // 1900 is not a leap year and 2000 is.
    return month == 2 && leap ? 29 : days[month - 1];
}

// Whether two words are the same in any case, as a hand-edited #False# is.
bool SameWordAnyCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // ASCII only: the locale's case rules are not the file's.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

std::optional<LineItem> ParseHashItem(std::string_view inner) {
    if (SameWordAnyCase(inner, "TRUE"))
        return LineItem::Truth(true);
    if (SameWordAnyCase(inner, "FALSE"))
        return LineItem::Truth(false);
    // Only the exact form yyyy-mm-dd is a date, so "#2024-2-5#" is refused. The month range is
    // checked before DaysInMonth so that its table index stays in range; 2023-02-29 is refused and
    // 2024-02-29 is kept.
    if (inner.size() == 10 && inner[4] == '-' && inner[7] == '-') {
        int y = 0, m = 0, d = 0;
        if (ParseDigits(inner.substr(0, 4), y) && ParseDigits(inner.substr(5, 2), m) &&
            ParseDigits(inner.substr(8, 2), d) && m >= 1 && m <= 12 && d >= 1 &&
            d <= DaysInMonth(y, m))
            return LineItem::Date(y, m, d);
    }
    return std::nullopt;
}

std::optional<LineItem> ParseNumber(std::string_view s) {
    double value = 0;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // from_chars takes no plus sign, so one plus is stepped over; "+-5" is refused because
    // from_chars would then read the minus.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-')
            return std::nullopt;
    }
    // The fixed format reads no exponent, so "1e5" stops at the e and fails the end check; the
    // finiteness check keeps out any infinity or NaN that from_chars reads.
    const auto result = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return LineItem::Number(value);
}

} // namespace

// Commas go only between items, and the line end is always added: Text "Ann", Number 3 and Empty
// give "Ann",3, followed by CR LF, and no items give CR LF alone.
std::string FormatLine(const std::vector<LineItem>& items) {
    std::string line;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += ',';
        line += FormatItem(items[i]);
    }
    line += "\r\n";
    return line;
}

std::optional<std::vector<LineItem>> ParseLine(std::string_view line) {
    std::vector<LineItem> items;
    size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        // A text ends at the next double quote, with no escape for a quote inside it; only blanks
        // may follow it before the comma or the end, so "a"b is refused.
        if (pos < line.size() && line[pos] == '"') {
            const size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            items.push_back(LineItem::Text(std::string(line.substr(pos + 1, close - pos - 1))));
            pos = close + 1;
            while (pos < line.size() && IsBlank(line[pos]))
                ++pos;
            if (pos < line.size() && line[pos] != ',')
                return std::nullopt;
        } else {
            const size_t comma = line.find(',', pos);
            const std::string_view raw = Trim(line.substr(
                pos, comma == std::string_view::npos ? line.size() - pos : comma - pos));
            // An item that is empty or only blanks is Empty. A line ending in a comma loops once
            // more with pos at the end and so adds a last Empty item: "3," gives 3 then Empty, and
            // an empty line gives one Empty.
            if (raw.empty()) {
                items.push_back(LineItem::Empty());
            } else if (raw.size() >= 2 && raw.front() == '#' && raw.back() == '#') {
                auto item = ParseHashItem(raw.substr(1, raw.size() - 2));
                if (!item)
                    return std::nullopt;
                items.push_back(*item);
            } else {
                auto item = ParseNumber(raw);
                if (!item)
                    return std::nullopt;
                items.push_back(*item);
            }
            pos = comma == std::string_view::npos ? line.size() : comma;
        }
        if (pos >= line.size())
            break;
        ++pos; // the comma
    }
    return items;
}

std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        if (content[i] == '\r' || content[i] == '\n') {
            lines.emplace_back(content.substr(start, i - start));
            // The LF of a CR LF is stepped over so that the pair ends one line: "a\r\n\nb" gives
            // "a", "" and "b".
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // A final line end leaves start at the size, so "a\r\n" gives only "a".
    if (start < content.size())
        lines.emplace_back(content.substr(start));
    return lines;
}

} // namespace bw
