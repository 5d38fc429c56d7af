// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/LineFormat.h"
#include "board/Text.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using Items = std::vector<LineItem>;

// ParseLine takes a line without its end, while FormatLine adds CR LF; truth values are written in
// capitals between hashes.
TEST(LineFormat, ReadsAndWritesTheSavedGameExampleLines) {
    const Items line3 = {LineItem::Truth(false), LineItem::Truth(true), LineItem::Truth(false),
                         LineItem::Number(100)};
    EXPECT_EQ(ParseLine("#FALSE#,#TRUE#,#FALSE#,100"), line3);
    EXPECT_EQ(FormatLine(line3), "#FALSE#,#TRUE#,#FALSE#,100\r\n");

    // The delay is a single-precision number: 1.2f is written as 1.2.
    const Items line5 = {LineItem::Number(3), LineItem::Number(2), LineItem::Truth(false),
                         LineItem::Number(1.2f)};
    // The single-precision value is written in its shortest form that reads back to the same
    // float, not as a longer double expansion.
    EXPECT_EQ(FormatLine(line5), "3,2,#FALSE#,1.2\r\n");
    const auto read = ParseLine("3,2,#FALSE#,1.2");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 4u);
    // Whole gives the value only when it is a whole number inside the inclusive range, here 0 to
    // 28.
    EXPECT_EQ((*read)[0].Whole(0, 28), 3);
    EXPECT_EQ((*read)[2], LineItem::Truth(false));
    // Numbers are held as double, so the check narrows to float before comparing with 1.2f.
    EXPECT_EQ(static_cast<float>((*read)[3].number), 1.2f);
}

TEST(LineFormat, WritesEachKindAndReadsItBack) {
    const Items items = {
        LineItem::Text("Bob"),    LineItem::Empty(),           LineItem::Text(""),
        LineItem::Text(" a, b "), LineItem::Number(-32768),    LineItem::Number(0.6f),
        LineItem::Number(2250),   LineItem::Date(2024, 2, 29), LineItem::Date(1999, 12, 31),
        LineItem::Truth(true),    LineItem::Empty(),
    };
    const std::string written = FormatLine(items);
    // Text is quoted, and a comma inside quotes stays text. An Empty item writes nothing between
    // commas, while empty text writes two quotes. Dates are written year-month-day with
    // zero-padded parts, and 0.6f loses its leading zero.
    EXPECT_EQ(written,
              "\"Bob\",,\"\",\" a, b \",-32768,.6,2250,#2024-02-29#,#1999-12-31#,#TRUE#,\r\n");
    // The last two characters, CR LF, are cut off before reading back, since ParseLine takes a
    // line without its end.
    const auto read = ParseLine(written.substr(0, written.size() - 2));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), items.size());
    // Numbers are compared in single precision, as they were given as floats; every other kind
    // must come back equal.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == LineItem::Kind::Number)
            EXPECT_EQ(static_cast<float>((*read)[i].number), static_cast<float>(items[i].number));
        else
            EXPECT_EQ((*read)[i], items[i]) << "item " << i;
    }
}

TEST(LineFormat, NumbersAreNeverWrittenInExponentForm) {
    // In the files: the shortest decimal form without a leading zero; on the
    // screen (the delay display): with it.
    const struct {
        float value;
        const char* inFile;
        const char* onScreen;
    } cases[] = {
        {0.00001f, ".00001", "0.00001"},
        {0.6f, ".6", "0.6"},
        {-0.5f, "-.5", "-0.5"},
        {1.2f, "1.2", "1.2"},
        {5.0f, "5", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inFile);
        EXPECT_EQ(FormatLine({LineItem::Number(c.value)}), std::string(c.inFile) + "\r\n");
        // FloatText, used for the screen, keeps the zero before the point that the file form
        // drops.
        EXPECT_EQ(FloatText(c.value), c.onScreen);
        const auto read = ParseLine(c.inFile);
        ASSERT_TRUE(read);
        // The file form must read back to exactly the same float.
        EXPECT_EQ(static_cast<float>((*read)[0].number), c.value);
    }
}

TEST(LineFormat, ReadsEmptyItemsWhereverTheyStand) {
    // An empty line still holds one Empty item, and each comma adds one more, so n commas give n
    // plus one items.
    EXPECT_EQ(ParseLine(""), Items{LineItem::Empty()});
    EXPECT_EQ(ParseLine(","), (Items{LineItem::Empty(), LineItem::Empty()}));
    EXPECT_EQ(ParseLine(",5,"), (Items{LineItem::Empty(), LineItem::Number(5), LineItem::Empty()}));
    // Blanks around an item are ignored, and an item of blanks alone counts as Empty.
    EXPECT_EQ(ParseLine(" 1 , \"x\" ,  "),
              (Items{LineItem::Number(1), LineItem::Text("x"), LineItem::Empty()}));
}

TEST(LineFormat, ReadsDecimalsAsTheOldFilesWroteThem) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{".6", 0.6}, {"-.5", -0.5}, {"0.6", 0.6}, {"+3", 3}, {"6.", 6}, {"-0", 0}};
    // A leading plus, a trailing point, a present or missing leading zero and minus zero are all
    // read as numbers.
    for (const auto& c : cases) {
        const auto read = ParseLine(c.text);
        ASSERT_TRUE(read) << c.text;
        ASSERT_EQ(read->size(), 1u);
        EXPECT_EQ((*read)[0].kind, LineItem::Kind::Number) << c.text;
        EXPECT_DOUBLE_EQ((*read)[0].number, c.value) << c.text;
    }
}

// A file edited by hand may spell the truth values in any case.
TEST(LineFormat, ReadsTruthValuesInAnyCase) {
    const Items read = {LineItem::Truth(true), LineItem::Truth(false), LineItem::Truth(true),
                        LineItem::Truth(false)};
    EXPECT_EQ(ParseLine("#true#,#False#,#tRUE#,#FALSE#"), read);
}

TEST(LineFormat, RefusesLinesThatAreNotInTheFormat) {
    // Refused are an unclosed or misplaced quote, unquoted words, exponent and hex forms, doubled
    // signs, two numbers in one item, and nan and inf. So are unknown truth words, impossible
    // dates such as 30 February or 29 February 2023, one-digit months, signs inside a date and an
    // unclosed hash.
    const char* bad[] = {
        "\"open",       "\"ab\"c",      "1,\"ab\" x,2", "abc",          "1e5",
        "0x10",         "+-5",          "--5",          "5 6",          "nan",
        "inf",          "#MAYBE#",      "#TRUEE#",      "##",           "#2024-02-30#",
        "#2023-02-29#", "#2024-13-01#", "#2024-1-05#",  "#+024-01-05#", "#2024-01--1#",
        "1,#TRUE",
    };
    for (const char* line : bad)
        EXPECT_FALSE(ParseLine(line)) << line;
}

TEST(LineFormat, WholeTakesOnlyWholeNumbersInRange) {
    EXPECT_EQ(LineItem::Number(28).Whole(0, 28), 28);
    // Both ends of the range are inclusive, so -1 is accepted in the range -1 to 0.
    EXPECT_EQ(LineItem::Number(-1).Whole(-1, 0), -1);
    EXPECT_FALSE(LineItem::Number(29).Whole(0, 28));
    // A fraction, text that looks like a number, Empty and a truth value are all refused.
    EXPECT_FALSE(LineItem::Number(2.5).Whole(0, 28));
    EXPECT_FALSE(LineItem::Text("3").Whole(0, 28));
    EXPECT_FALSE(LineItem::Empty().Whole(0, 28));
    EXPECT_FALSE(LineItem::Truth(true).Whole(-1, 0));
}

TEST(LineFormat, SplitsLinesAtEveryKindOfLineEnd) {
    // Empty input has no lines at all, and a final line end does not add an empty line after it.
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string>{"a", "", "b"}));
    // A lone CR LF is one empty line.
    EXPECT_EQ(SplitLines("\r\n"), (std::vector<std::string>{""}));
    // CR then LF is one line end; LF then CR are two.
    EXPECT_EQ(SplitLines("a\n\rb"), (std::vector<std::string>{"a", "", "b"}));
}

} // namespace
} // namespace bw
