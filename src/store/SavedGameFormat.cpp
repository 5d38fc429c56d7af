// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a saved game, written and read back with every check a damaged
// or foreign file needs before it may replace the game in progress.
#include "board/GamePoints.h"
#include "board/Rounding.h"
#include "board/Settings.h"
#include "board/Text.h"
#include "store/LineFormat.h"
#include "store/PlayerName.h"
#include "store/SavedGame.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <vector>

namespace bw {

namespace {

constexpr double MinWindowTwips = -32768;
constexpr double MaxWindowTwips = 32767;
constexpr long long MaxHandTotal = 32767;
constexpr long long MaxSelectedValue = 12;
constexpr long long MaxPoints = 32767;
constexpr int MaxItemsOfALine = 7;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";
// The Master level is saved as Expert's #TRUE# spelt in a case no one types
// by hand (a hand-edited #True# stays Expert): every
// reader takes a truth value in any case, so one that knows only Novice and
// Expert opens the game at Expert.
constexpr std::string_view MasterLevelItem = "#TRUe#";

bool OnTheLine(int16_t status) {
    return status == StatusPlayerTurn || status == StatusComputerTurn;
}

LineItem Whole(long long n) {
    return LineItem::Number(static_cast<double>(n));
}

LineItem Truth(int16_t flag) {
    return LineItem::Truth(flag != False);
}

// Texts are held as UTF-8 and stored as Windows-1252. Only a caption read
// from a damaged file holds a character the code page cannot (a byte it
// leaves undefined reads as U+FFFD): that character is written as "?", as
// Windows writes it. Written as UTF-8 it would read back as other letters,
// and more of them with every save.
LineItem FileText(const std::string& utf8) {
    if (auto bytes = Utf8ToCp1252(utf8))
        return LineItem::Text(std::move(*bytes));
    std::string bytes;
    for (size_t start = 0; start < utf8.size();) {
        size_t end = start + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            ++end;
        bytes += Utf8ToCp1252(utf8.substr(start, end - start)).value_or("?");
        start = end;
    }
    return LineItem::Text(std::move(bytes));
}

// The computer's panel holds its pip total or nothing: a number, or an empty
// item. Anything else is written as the text it is, which the reader refuses.
LineItem ComputerScoreItem(const std::string& caption) {
    if (caption.empty())
        return LineItem::Empty();
    long long value = 0;
    const auto result = std::from_chars(caption.data(), caption.data() + caption.size(), value);
    if (result.ec == std::errc() && result.ptr == caption.data() + caption.size())
        return Whole(value);
    return FileText(caption);
}

// A setting as its item in a saved game.
LineItem SettingItem(const SettingDescriptor& d, const PlayerSettings& s) {
    switch (d.Kind) {
    case SettingKind::Truth:
        return Truth(s.*d.Word);
    case SettingKind::Whole:
        return Whole(s.*d.Word);
    case SettingKind::Delay:
        return LineItem::Number(s.*d.Seconds);
    }
    return LineItem::Empty();
}

// The items of saved line `line`: the line's other items as given, and each
// setting its descriptor places on the line at its item.
std::vector<LineItem> WithSettings(int line, const PlayerSettings& s,
                                   std::vector<LineItem> items = {}) {
    for (const SettingDescriptor& d : SettingDescriptors) {
        if (d.SavedLine != line)
            continue;
        const size_t at = static_cast<size_t>(d.SavedItem - 1);
        if (items.size() <= at)
            items.resize(at + 1);
        items[at] = SettingItem(d, s);
    }
    return items;
}

// "0, 100, 200, 300 or 400".
std::string ChoiceList(std::span<const int16_t> choices) {
    std::string text;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            text += i + 1 == choices.size() ? " or " : ", ";
        text += Str(choices[i]);
    }
    return text;
}

void WriteDominos(std::string& out, const int16_t (&halves)[3][Slots + 1], int count) {
    for (int i = 1; i <= count; ++i)
        out += FormatLine({Whole(halves[1][i]), Whole(halves[2][i])});
}

void WriteBranch(std::string& out, const int16_t (&entries)[4][Slots + 1], int count) {
    for (int i = 1; i <= count; ++i)
        out += FormatLine({Whole(entries[1][i]), Whole(entries[2][i]), Whole(entries[3][i])});
}

// Walks the lines of a file. Every reader stops at the first problem and
// names its line and item.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : lines_(SplitLines(bytes)) {}

    const std::string& Problem() const { return problem_; }

    bool Fail(const std::string& what) {
        if (problem_.empty())
            problem_ = "Line " + Str(static_cast<long long>(lineNumber_)) + ": " + what;
        return false;
    }

    // The next line that is not empty, which must hold exactly `count` items.
    bool Next(size_t count) {
        SkipEmptyLines();
        if (next_ >= lines_.size()) {
            lineNumber_ = next_ + 1;
            return Fail("the file ends before this line.");
        }
        lineNumber_ = ++next_;
        auto parsed = ParseLine(lines_[next_ - 1]);
        if (!parsed)
            return Fail("the line is not in the format of a saved game.");
        if (parsed->size() != count)
            return Fail("the line holds " + Str(static_cast<long long>(parsed->size())) +
                        " items instead of " + Str(static_cast<long long>(count)) + ".");
        items_ = std::move(*parsed);
        return true;
    }

    // The text of the line read last.
    std::string_view Text() const { return lines_[next_ - 1]; }

    // Whether a line that is not empty follows.
    bool MoreLines() const {
        for (size_t i = next_; i < lines_.size(); ++i)
            if (lines_[i].find_first_not_of(" \t") != std::string::npos)
                return true;
        return false;
    }

    // A person editing the file may leave empty lines between sections.
    void SkipEmptyLines() {
        while (next_ < lines_.size() && lines_[next_].find_first_not_of(" \t") == std::string::npos)
            ++next_;
    }

    // Nothing but empty lines may follow the last section.
    bool AtEnd() {
        while (next_ < lines_.size()) {
            lineNumber_ = ++next_;
            if (lines_[next_ - 1].find_first_not_of(" \t") != std::string::npos)
                return Fail("the file goes on after the last line its counts allow.");
        }
        return true;
    }

    template <typename T>
    bool WholeItem(size_t i, long long min, long long max, const std::string& what, T& out) {
        const auto value = items_[i].Whole(min, max);
        if (!value)
            return Fail(ItemName(i) + what + " must be a whole number from " + Str(min) + " to " +
                        Str(max) + ".");
        out = static_cast<T>(*value);
        return true;
    }

    // A column of the line of play: an item written as nothing reads as 0.
    template <typename T>
    bool WholeOrNothing(size_t i, long long min, long long max, const std::string& what, T& out) {
        if (items_[i].kind == LineItem::Kind::Empty) {
            out = 0;
            return true;
        }
        return WholeItem(i, min, max, what, out);
    }

    bool TruthItem(size_t i, const std::string& what, int16_t& out) {
        if (items_[i].kind != LineItem::Kind::Truth)
            return Fail(ItemName(i) + what + " must be #TRUE# or #FALSE#.");
        out = Flag(items_[i].truth);
        return true;
    }

    bool DecimalItem(size_t i, double min, double max, const std::string& what, double& out) {
        const LineItem& item = items_[i];
        if (item.kind != LineItem::Kind::Number || item.number < min || item.number > max)
            return Fail(ItemName(i) + what + " must be a number from " +
                        FloatText(static_cast<float>(min)) + " to " +
                        FloatText(static_cast<float>(max)) + ".");
        out = item.number;
        return true;
    }

    bool TextItem(size_t i, const std::string& what, std::string& out) {
        if (items_[i].kind != LineItem::Kind::Text)
            return Fail(ItemName(i) + what + " must be a text in double quotes.");
        out = Cp1252ToUtf8(items_[i].text);
        return true;
    }

    // A setting at the item its descriptor gives, within its range.
    bool SettingItem(const SettingDescriptor& d, PlayerSettings& s) {
        const size_t i = static_cast<size_t>(d.SavedItem - 1);
        const std::string what(d.SavedName);
        switch (d.Kind) {
        case SettingKind::Truth:
            return TruthItem(i, what, s.*d.Word);
        case SettingKind::Whole:
            if (!WholeItem(i, static_cast<long long>(d.Min), static_cast<long long>(d.Max), what,
                           s.*d.Word))
                return false;
            if (!HoldsAllowedValue(d, s))
                return Fail(ItemName(i) + what + " must be " + ChoiceList(d.Choices) + ".");
            return true;
        case SettingKind::Delay: {
            double seconds = 0;
            if (!DecimalItem(i, d.Min, d.Max, what, seconds))
                return false;
            s.*d.Seconds = static_cast<float>(seconds);
            return true;
        }
        }
        return false;
    }

    // The caption of the computer's panel: its pip total, or nothing.
    bool ComputerScoreItem(size_t i, std::string& out) {
        const LineItem& item = items_[i];
        if (item.kind == LineItem::Kind::Empty ||
            (item.kind == LineItem::Kind::Text && item.text.empty())) {
            out.clear();
            return true;
        }
        long long value = 0;
        if (!WholeItem(i, 0, MaxHandTotal, "the computer's panel", value))
            return false;
        out = Str(value);
        return true;
    }

    // One domino: both halves 0 to 6, or 7,7 for an empty slot.
    bool DominoItems(int16_t& first, int16_t& second) {
        const auto a = items_[0].Whole(0, EmptyHalf);
        const auto b = items_[1].Whole(0, EmptyHalf);
        const bool empty = a == EmptyHalf && b == EmptyHalf;
        if (!a || !b || (!empty && (*a == EmptyHalf || *b == EmptyHalf)))
            return Fail("a domino must have two halves from 0 to 6, or be 7,7 for an empty "
                        "slot.");
        first = static_cast<int16_t>(*a);
        second = static_cast<int16_t>(*b);
        return true;
    }

private:
    std::string ItemName(size_t i) const {
        return "item " + Str(static_cast<long long>(i + 1)) + ", ";
    }

    std::vector<std::string> lines_;
    size_t next_ = 0;
    size_t lineNumber_ = 0;
    std::vector<LineItem> items_;
    std::string problem_;
};

// How many settings saved line `line` holds, after its other items.
size_t SettingsOnLine(int line) {
    return static_cast<size_t>(std::ranges::count_if(
        SettingDescriptors, [line](const SettingDescriptor& d) { return d.SavedLine == line; }));
}

// The settings of the line just read, in the order of their items, after
// the line's other items.
bool ReadSettings(LineReader& in, int line, PlayerSettings& s) {
    for (int item = 1; item <= MaxItemsOfALine; ++item)
        for (const SettingDescriptor& d : SettingDescriptors)
            if (d.SavedLine == line && d.SavedItem == item && !in.SettingItem(d, s))
                return false;
    return true;
}

template <size_t Columns> void ClearArray(int16_t (&array)[Columns][Slots + 1]) {
    for (auto& column : array)
        for (auto& cell : column)
            cell = 0;
}

bool ReadDominos(LineReader& in, int16_t (&halves)[3][Slots + 1], int count) {
    for (int i = 1; i <= count; ++i)
        if (!in.Next(2) || !in.DominoItems(halves[1][i], halves[2][i]))
            return false;
    return true;
}

bool ReadBranch(LineReader& in, int16_t (&entries)[4][Slots + 1], int count) {
    for (int i = 1; i <= count; ++i) {
        if (!in.Next(3) || !in.WholeOrNothing(0, 0, Slots, "the entry's number", entries[1][i]) ||
            !in.WholeOrNothing(1, 0, 6, "the half that matched", entries[2][i]) ||
            !in.WholeOrNothing(2, 0, 6, "the open half", entries[3][i]))
            return false;
    }
    return true;
}

bool ReadFile(LineReader& in, GameState& s, SavedHandWindow& hand,
              const std::function<bool(const std::string&)>& inRoster) {
    // Line 1: the player, the phase and the counts.
    std::string name;
    if (!in.Next(7) || !in.TextItem(0, "the player's name", name))
        return false;
    // The name becomes the player's as the chooser takes it: as it stands
    // when the roster holds it so, otherwise as if typed (the same case,
    // length and trimming), so that it meets its own record and file.
    const std::string asItIs = TrimSpaces(name);
    const bool kept = !asItIs.empty() && !NameProblem(asItIs) && inRoster && inRoster(asItIs);
    const std::string chosen = kept ? asItIs : ChooserName(name);
    if (const auto problem = NameProblem(chosen))
        return in.Fail("the player's name \"" + name + "\" cannot be used. " + *problem);
    s.PlayerName = chosen;
    if (!in.WholeItem(1, StatusPick, StatusComputerTurn, "the phase of the game", s.GameStatus) ||
        !in.WholeItem(2, 0, HandLimit, "the number of the player's dominoes", s.PlayerCount) ||
        !in.WholeItem(3, 0, HandLimit, "the number of the computer's dominoes", s.ComputerCount) ||
        !in.WholeItem(4, BoneyardAfterDraw, Slots, "the size of the boneyard", s.BoneyardCount) ||
        !in.WholeItem(5, 0, MaxHandTotal, "the player's pip total", s.PlayerHandTotal) ||
        !in.WholeItem(6, 0, MaxHandTotal, "the computer's pip total", s.ComputerHandTotal))
        return false;
    if (s.BoneyardCount != BoneyardAfterDraw && s.BoneyardCount != Slots)
        return in.Fail("item 5, the size of the boneyard must be 14 or 28.");

    // Line 2: the colours.
    if (!in.Next(SettingsOnLine(2)) || !ReadSettings(in, 2, s))
        return false;

    // Line 3: the level, the restart rule, the record setting and the score.
    if (!in.Next(SettingsOnLine(3)) || !ReadSettings(in, 3, s))
        return false;
    const std::string_view levelLine = in.Text();
    const size_t levelItem = levelLine.find_first_not_of(" \t");
    s.PlayAtMasterLevel = Flag(s.PlayAtExpertLevel == True && levelItem != std::string_view::npos &&
                               levelLine.substr(levelItem).starts_with(MasterLevelItem));

    // Line 4: who could not play and who has drawn.
    if (!in.Next(4) || !in.TruthItem(0, "the player's \"Can't Play\"", s.PlayerCantPlay) ||
        !in.TruthItem(1, "the computer's \"Can't Play\"", s.ComputerCantPlay) ||
        !in.TruthItem(2, "the computer's draw", s.ComputerHasDrawn) ||
        !in.TruthItem(3, "the player's draw", s.PlayerHasDrawn))
        return false;

    // Line 5: the selection and the delay.
    if (!in.Next(3 + SettingsOnLine(5)) ||
        !in.WholeItem(0, 0, Slots, "the selected domino", s.SelectedBone) ||
        !in.WholeItem(1, 0, Slots, "the computer's domino", s.ComputerBoneIndex) ||
        !in.TruthItem(2, "the selection", s.PlayerHasClicked) || !ReadSettings(in, 5, s))
        return false;
    // Once the hands are drawn a selection names a domino of the hand; one
    // past it would play a domino that is not there.
    if (s.GameStatus >= StatusSetDomino && s.PlayerHasClicked != False &&
        (s.SelectedBone < 1 || s.SelectedBone > s.PlayerCount))
        return in.Fail("item 1, the selected domino is not in the player's hand.");

    // Line 6: the captions of the four panels and the two picks.
    if (!in.Next(6) || !in.TextItem(0, "the player's domino", hand.PlayerSelected) ||
        !in.TextItem(1, "the computer's domino", hand.ComputerSelected) ||
        !in.TextItem(2, "the player's panel", hand.PlayerScore) ||
        !in.ComputerScoreItem(3, hand.ComputerScore) ||
        !in.WholeItem(4, 0, MaxSelectedValue, "the player's pick", s.PlayerSelectedValue) ||
        !in.WholeItem(5, 0, MaxSelectedValue, "the computer's pick", s.ComputerSelectedValue))
        return false;
    // While the hands are drawn the higher pick draws first. Equal picks, or
    // the lower pick drawn before the higher, leave nobody to draw and no
    // click that could move the game on.
    if (s.GameStatus == StatusDrawing) {
        if (s.PlayerSelectedValue == s.ComputerSelectedValue)
            return in.Fail("items 5 and 6, the two picks must differ while the hands are drawn.");
        const bool playerFirst = s.PlayerSelectedValue > s.ComputerSelectedValue;
        if ((playerFirst ? s.ComputerHasDrawn : s.PlayerHasDrawn) != False &&
            (playerFirst ? s.PlayerHasDrawn : s.ComputerHasDrawn) == False)
            return in.Fail("items 5 and 6, the lower pick has drawn before the higher one.");
    }

    // Line 7: the branches and the depth.
    if (!in.Next(2 + SettingsOnLine(7)) ||
        !in.WholeItem(0, 0, Slots, "the left branch", s.DominoLeftCount) ||
        !in.WholeItem(1, 0, Slots, "the right branch", s.DominoRightCount) ||
        !ReadSettings(in, 7, s))
        return false;
    // The set domino starts both branches: there is none before the player's
    // turn, and there is always one from then on.
    if (OnTheLine(s.GameStatus) && (s.DominoLeftCount < 1 || s.DominoRightCount < 1))
        return in.Fail("on a turn of play both branches must hold the set domino.");
    if (!OnTheLine(s.GameStatus) && (s.DominoLeftCount != 0 || s.DominoRightCount != 0))
        return in.Fail("before the first turn of play the line of play must be empty.");

    // Line 8: the hand window's place in twips; its left is a whole number.
    if (!in.Next(2) ||
        !in.DecimalItem(0, MinWindowTwips, MaxWindowTwips, "the hand window's left", hand.Left) ||
        !in.DecimalItem(1, MinWindowTwips, MaxWindowTwips, "the hand window's top", hand.Top))
        return false;
    hand.Left = RoundHalfEven(hand.Left);

    // The dominoes, each section exactly as long as its count says.
    ClearArray(s.PlayerDominos);
    ClearArray(s.ComputerDominos);
    ClearArray(s.Boneyard);
    ClearArray(s.DominoLeft);
    ClearArray(s.DominoRight);
    if (!ReadDominos(in, s.PlayerDominos, s.PlayerCount) ||
        !ReadDominos(in, s.ComputerDominos, s.ComputerCount) ||
        !ReadDominos(in, s.Boneyard, s.BoneyardCount))
        return false;
    if (OnTheLine(s.GameStatus) && (!ReadBranch(in, s.DominoLeft, s.DominoLeftCount) ||
                                    !ReadBranch(in, s.DominoRight, s.DominoRightCount)))
        return false;

    // The points of a game played to a target score, on a line after all
    // the others; a file written before there was one keeps the running
    // game's points, unless they already reach this game's target: then its
    // points start afresh.
    if (!in.MoreLines()) {
        if (PointsReachTarget(s))
            ClearPoints(s);
        return true;
    }
    if (!in.Next(4) || !in.WholeItem(0, 0, MaxPoints, "the player's points", s.PlayerPoints) ||
        !in.WholeItem(1, 0, MaxPoints, "the computer's points", s.ComputerPoints) ||
        !in.WholeItem(2, 0, MaxPoints, "the player's points at the start of the round",
                      s.PlayerPointsAtRoundStart) ||
        !in.WholeItem(3, 0, MaxPoints, "the computer's points at the start of the round",
                      s.ComputerPointsAtRoundStart))
        return false;
    // Points at the target end a game before it could be saved.
    if (PointsReachTarget(s))
        return in.Fail("the points must be below the score of the game, which they would have "
                       "ended.");
    return in.AtEnd();
}

// A domino that the hands, the boneyard and the line of play hold more than
// once between them, as "a-b"; nothing when they hold a part of one set.
std::optional<std::string> DominoHeldTwice(const GameState& s) {
    bool seen[7][7] = {};
    std::optional<std::string> twice;
    auto take = [&](int a, int b) {
        if (a == EmptyHalf && b == EmptyHalf)
            return;
        const int low = std::min(a, b), high = std::max(a, b);
        if (low < 0 || high > 6)
            return; // the reader has refused these already
        if (seen[low][high] && !twice)
            twice = Str(low) + "-" + Str(high);
        seen[low][high] = true;
    };
    for (int i = 1; i <= s.PlayerCount; ++i)
        take(s.PlayerDominos[1][i], s.PlayerDominos[2][i]);
    for (int i = 1; i <= s.ComputerCount; ++i)
        take(s.ComputerDominos[1][i], s.ComputerDominos[2][i]);
    for (int i = 1; i <= s.BoneyardCount; ++i)
        take(s.Boneyard[1][i], s.Boneyard[2][i]);
    if (OnTheLine(s.GameStatus)) {
        // The set domino is entry 1 of both branches: it is counted once.
        for (int i = 1; i <= s.DominoRightCount; ++i)
            take(s.DominoRight[2][i], s.DominoRight[3][i]);
        for (int i = 2; i <= s.DominoLeftCount; ++i)
            take(s.DominoLeft[2][i], s.DominoLeft[3][i]);
    }
    return twice;
}

} // namespace

std::string WriteSavedGame(const GameState& s, const SavedHandWindow& hand) {
    std::string out;
    out += FormatLine({FileText(s.PlayerName), Whole(s.GameStatus), Whole(s.PlayerCount),
                       Whole(s.ComputerCount), Whole(s.BoneyardCount), Whole(s.PlayerHandTotal),
                       Whole(s.ComputerHandTotal)});
    out += FormatLine(WithSettings(2, s));
    std::string levelLine = FormatLine(WithSettings(3, s));
    if (LevelOf(s) == Level::Master)
        levelLine.replace(0, MasterLevelItem.size(), MasterLevelItem);
    out += levelLine;
    out += FormatLine({Truth(s.PlayerCantPlay), Truth(s.ComputerCantPlay),
                       Truth(s.ComputerHasDrawn), Truth(s.PlayerHasDrawn)});
    out += FormatLine(WithSettings(
        5, s, {Whole(s.SelectedBone), Whole(s.ComputerBoneIndex), Truth(s.PlayerHasClicked)}));
    out += FormatLine({FileText(hand.PlayerSelected), FileText(hand.ComputerSelected),
                       FileText(hand.PlayerScore), ComputerScoreItem(hand.ComputerScore),
                       Whole(s.PlayerSelectedValue), Whole(s.ComputerSelectedValue)});
    out += FormatLine(WithSettings(7, s, {Whole(s.DominoLeftCount), Whole(s.DominoRightCount)}));
    // A window far out on a wide screen is written at the edge of the range a
    // saved game holds: the open puts it back on the screen in any case.
    const auto place = [](double twips) {
        return LineItem::Number(std::clamp(twips, MinWindowTwips, MaxWindowTwips));
    };
    out += FormatLine({place(hand.Left), place(hand.Top)});
    // Counts are written as they stand; a count past its array would have
    // no lines to match and the file would not read back.
    WriteDominos(out, s.PlayerDominos, std::min(s.PlayerCount, Slots));
    WriteDominos(out, s.ComputerDominos, std::min(s.ComputerCount, Slots));
    WriteDominos(out, s.Boneyard, std::min<int>(s.BoneyardCount, Slots));
    if (OnTheLine(s.GameStatus)) {
        WriteBranch(out, s.DominoLeft, std::min(s.DominoLeftCount, Slots));
        WriteBranch(out, s.DominoRight, std::min<int>(s.DominoRightCount, Slots));
    }
    // Last, where a reader that stops after the line of play never meets it.
    out += FormatLine({Whole(s.PlayerPoints), Whole(s.ComputerPoints),
                       Whole(s.PlayerPointsAtRoundStart), Whole(s.ComputerPointsAtRoundStart)});
    return out;
}

SavedGameRead ReadSavedGame(std::string_view bytes, const GameState& running,
                            const std::function<bool(const std::string&)>& inRoster) {
    // A file saved again by an editor that writes UTF-8 starts with its
    // byte-order mark; its text is taken back into the file's code page.
    std::string fromUtf8;
    if (bytes.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) {
        auto converted = Utf8ToCp1252(bytes.substr(Utf8ByteOrderMark.size()));
        if (!converted)
            return {std::nullopt, "The file is written in UTF-8 and holds a character the game "
                                  "cannot read."};
        fromUtf8 = std::move(*converted);
        bytes = fromUtf8;
    }
    if (bytes.empty())
        return {std::nullopt, "The file is empty."};
    // The game ends every line it writes: a last line without its end is
    // the file cut short, and its last item may be cut too (40 read as 4).
    if (bytes.back() != '\n' && bytes.back() != '\r')
        return {std::nullopt, "The file is cut short: its last line has no end."};
    LineReader in(bytes);
    OpenedGame opened{running, {}};
    if (!ReadFile(in, opened.state, opened.hand, inRoster))
        return {std::nullopt, in.Problem()};
    const GameState& s = opened.state;
    if (OnTheLine(s.GameStatus) &&
        (s.DominoLeft[2][1] != s.DominoRight[3][1] || s.DominoLeft[3][1] != s.DominoRight[2][1]))
        return {std::nullopt, "The two branches of the line of play do not start with the same "
                              "set domino."};
    if (const auto twice = DominoHeldTwice(s))
        return {std::nullopt, "The domino " + *twice +
                                  " is in the game more than once: the game has one set of 28."};
    return {std::move(opened), {}};
}

} // namespace bw
