// SPDX-License-Identifier: GPL-3.0-or-later
// Every setting through every place its descriptor sends it: the roster's
// record, a saved game, the start-up values that replace a damaged one.
#include "board/Settings.h"
#include "board/Text.h"
#include "store/Roster.h"
#include "store/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace bw {
namespace {

// The values each setting may take that a fault would most likely lose: both
// ends of its range, its default, every choice, and a delay between steps.
std::vector<double> AllowedValues(const SettingDescriptor& d) {
    std::vector<double> values = {d.Min, d.Max, d.Default};
    for (int16_t choice : d.Choices)
        values.push_back(choice);
    if (d.Kind == SettingKind::Whole && d.Choices.empty())
        values.push_back(std::floor((d.Min + d.Max) / 2));
    if (d.Kind == SettingKind::Delay)
        values.push_back(2.2);
    return values;
}

// Values just outside what each setting allows.
std::vector<double> RefusedValues(const SettingDescriptor& d) {
    switch (d.Kind) {
    case SettingKind::Truth:
        return {1, -2};
    case SettingKind::Whole:
        if (!d.Choices.empty())
            return {d.Choices[0] + 1.0, d.Max + 100};
        return {d.Min - 1, d.Max + 1};
    case SettingKind::Delay:
        return {-0.2, d.Max + 0.2, std::numeric_limits<double>::quiet_NaN()};
    }
    return {};
}

// Every setting away from its default, so a value taken from the wrong
// setting shows.
PlayerSettings Unusual() {
    PlayerSettings s;
    s.PlayAtExpertLevel = True;
    s.WinnerRestartsGame = True;
    s.RecordTodaysGames = True;
    s.GameScore = 300;
    s.GameDelay = 3.4f;
    s.DominoDepth = WideDominoDepth;
    s.PlayfieldColor = 3;
    s.FaceColor = 12;
    s.OutlineColor = 5;
    s.SpotColor = 6;
    s.ToolbarVisible = False;
    return s;
}

// A game at the pick, all 28 dominoes in the boneyard: a saved game the
// reader takes whatever the settings.
GameState GameAtThePick(const PlayerSettings& settings) {
    GameState s;
    static_cast<PlayerSettings&>(s) = settings;
    s.PlayerName = "Ann";
    s.GameStatus = StatusPick;
    s.BoneyardCount = Slots;
    int slot = 1;
    for (int16_t a = 0; a <= 6; ++a)
        for (int16_t b = a; b <= 6; ++b, ++slot) {
            s.Boneyard[1][slot] = a;
            s.Boneyard[2][slot] = b;
        }
    return s;
}

std::string Bytes(const SettingDescriptor& d, const PlayerSettings& s) {
    if (d.Kind == SettingKind::Delay) {
        const uint32_t bits = std::bit_cast<uint32_t>(s.*d.Seconds);
        return std::string{static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
                           static_cast<char>((bits >> 16) & 0xFF),
                           static_cast<char>((bits >> 24) & 0xFF)};
    }
    const auto word = static_cast<uint16_t>(s.*d.Word);
    return std::string{static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

size_t Width(const SettingDescriptor& d) {
    return d.Kind == SettingKind::Delay ? sizeof(float) : sizeof(int16_t);
}

TEST(SettingDescriptors, EachRowDescribesTheSettingOfItsIdAndNoTwoShareAPlace) {
    const std::pair<SettingId, const char*> ids[] = {
        {SettingId::PlayAtExpertLevel, "PlayAtExpertLevel"},
        {SettingId::WinnerRestartsGame, "WinnerRestartsGame"},
        {SettingId::RecordTodaysGames, "RecordTodaysGames"},
        {SettingId::GameScore, "GameScore"},
        {SettingId::GameDelay, "GameDelay"},
        {SettingId::DominoDepth, "DominoDepth"},
        {SettingId::PlayfieldColor, "PlayfieldColor"},
        {SettingId::FaceColor, "FaceColor"},
        {SettingId::OutlineColor, "OutlineColor"},
        {SettingId::SpotColor, "SpotColor"},
        {SettingId::ToolbarVisible, "ToolbarVisible"},
    };
    ASSERT_EQ(std::size(ids), std::size(SettingDescriptors));
    for (const auto& [id, name] : ids)
        EXPECT_EQ(Setting(id).Name, name);

    // The name and the date fill the record's first 31 bytes.
    std::vector<bool> taken(RecordLength, false);
    std::fill(taken.begin(), taken.begin() + 31, true);
    std::set<std::pair<int, int>> items;
    for (const SettingDescriptor& d : SettingDescriptors) {
        SCOPED_TRACE(std::string(d.Name));
        ASSERT_LE(d.RosterOffset + Width(d), RecordLength);
        for (size_t at = d.RosterOffset; at < d.RosterOffset + Width(d); ++at) {
            EXPECT_FALSE(taken[at]) << "byte " << at;
            taken[at] = true;
        }
        if (d.SavedLine != 0) {
            EXPECT_TRUE(items.insert({d.SavedLine, d.SavedItem}).second);
        }
        PlayerSettings byDefault;
        EXPECT_EQ(SettingValue(d, byDefault), static_cast<double>(static_cast<float>(d.Default)));
        EXPECT_TRUE(HoldsAllowedValue(d, byDefault));
    }
}

TEST(SettingDescriptors, EveryAllowedValueComesBackFromTheRosterAndASavedGame) {
    for (const SettingDescriptor& d : SettingDescriptors) {
        for (double value : AllowedValues(d)) {
            SCOPED_TRACE(std::string(d.Name) + " = " + FloatText(static_cast<float>(value)));
            PlayerSettings s = Unusual();
            SetSettingValue(d, s, value);
            ASSERT_TRUE(HoldsAllowedValue(d, s));

            PlayerRecord record;
            record.Name = "Ann";
            record.Settings = s;
            const std::string bytes = EncodeRecord(record);
            EXPECT_EQ(bytes.substr(d.RosterOffset, Width(d)), Bytes(d, s));
            EXPECT_EQ(DecodeRecord(bytes).Settings, s);
            GameState applied;
            ApplyStoredSettings(applied, s);
            EXPECT_EQ(SettingsOf(applied), s);

            const SavedGameRead read =
                ReadSavedGame(WriteSavedGame(GameAtThePick(s), {}), GameState{});
            ASSERT_TRUE(read.game) << read.problem;
            if (d.SavedLine != 0)
                EXPECT_EQ(SettingValue(d, read.game->state), SettingValue(d, s));
            else // not in the file: the running game's value stays
                EXPECT_EQ(SettingValue(d, read.game->state), SettingValue(d, GameState{}));
        }
    }
}

TEST(SettingDescriptors, AValueOutsideItsRangeTakesTheDefaultFromTheRosterAndRefusesASavedGame) {
    for (const SettingDescriptor& d : SettingDescriptors) {
        for (double value : RefusedValues(d)) {
            SCOPED_TRACE(std::string(d.Name) + " = " + FloatText(static_cast<float>(value)));
            PlayerSettings stored = Unusual();
            SetSettingValue(d, stored, value);
            EXPECT_FALSE(HoldsAllowedValue(d, stored));

            GameState applied;
            ApplyStoredSettings(applied, stored);
            PlayerSettings expected = Unusual();
            SetDefault(d, expected);
            EXPECT_EQ(SettingsOf(applied), expected);

            // A truth value is written as #TRUE# or #FALSE# whatever it
            // holds, and a delay that is not a number has no place in a file.
            if (d.SavedLine == 0 || d.Kind == SettingKind::Truth || std::isnan(value))
                continue;
            const SavedGameRead read =
                ReadSavedGame(WriteSavedGame(GameAtThePick(stored), {}), GameState{});
            EXPECT_FALSE(read.game);
            EXPECT_NE(read.problem.find("Line " + Str(d.SavedLine) + ": item " + Str(d.SavedItem) +
                                        ", " + std::string(d.SavedName)),
                      std::string::npos)
                << read.problem;
        }
    }
}

} // namespace
} // namespace bw
