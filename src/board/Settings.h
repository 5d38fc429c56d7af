// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven settings a player keeps from game to game, each described once:
// the value a new player starts with, the values it may take, where the
// roster and a saved game keep it and how the diagnostic view names it.
//
// The running game holds them as members of its state (GameState derives
// from PlayerSettings, so the rules keep writing s.GameDelay); the roster
// stores a copy per player, and the conditions dialog offers the values
// allowed here.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace bw {

// Truth values are stored and saved as 16-bit -1/0, never as C++ bool, so a
// test against -1 behaves as the stored files expect.
constexpr int16_t True = -1;
constexpr int16_t False = 0;
constexpr int16_t Flag(bool b) {
    return b ? True : False;
}
constexpr bool IsTruthValue(int v) {
    return v == True || v == False;
}

// The scores a game can be played to, in the order the dialog offers them:
// 0 makes each round a game of its own.
inline constexpr int16_t GameScoreChoices[] = {0, 100, 200, 300, 400};
inline constexpr int16_t HighestGameScore = GameScoreChoices[std::size(GameScoreChoices) - 1];

// The pause the game makes between its steps: from none to five seconds,
// set in fifths of a second.
inline constexpr int LongestGameDelaySeconds = 5;
inline constexpr int DelayStepsPerSecond = 5;

// How thick the dominoes are drawn: 1 narrow, 2 wide.
inline constexpr int16_t NarrowDominoDepth = 1;
inline constexpr int16_t WideDominoDepth = 2;

// A colour is an index into the sixteen standard colours.
inline constexpr int16_t HighestColorIndex = 15;

// Each member starts at the default its descriptor below gives.
struct PlayerSettings {
    PlayerSettings();

    int16_t PlayAtExpertLevel = 0;
    // Master is Expert with this mark beside it (LevelOf): the files keep the
    // Expert flag where they always did and the mark where readers that know
    // only two levels never look, so such a reader takes Master for Expert.
    // No row of its own below: it rides on the level's row.
    int16_t PlayAtMasterLevel = False;
    int16_t WinnerRestartsGame = 0;
    int16_t RecordTodaysGames = 0;
    int16_t GameScore = 0;
    float GameDelay = 0; // seconds
    int16_t DominoDepth = 0;
    int16_t PlayfieldColor = 0;
    int16_t FaceColor = 0;
    int16_t OutlineColor = 0;
    int16_t SpotColor = 0;
    int16_t ToolbarVisible = 0;

    // Compares the delay as a number: 0 and -0 are the same delay.
    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// How a setting is held and kept.
enum class SettingKind {
    Truth, // -1/0: a 16-bit word in the roster, #TRUE#/#FALSE# in a saved game
    Whole, // a 16-bit whole number from Min to Max, or one of Choices
    Delay, // seconds as a 4-byte float, from Min to Max
};

// Everything the roster, the saved game, the diagnostic view and the
// settings dialog need to know of one setting. Adding a setting is adding
// its member above and its row below; the readers and writers follow.
struct SettingDescriptor {
    std::string_view Name; // the code's name, as the diagnostic view shows it
    SettingKind Kind;
    int16_t PlayerSettings::*Word;  // Truth and Whole
    float PlayerSettings::*Seconds; // Delay
    double Default;
    double Min;
    double Max;
    std::span<const int16_t> Choices; // when not empty, the only values allowed
    size_t RosterOffset;              // of its bytes in a roster record
    int SavedLine;                    // in a saved game, 1-based; 0 when not saved
    int SavedItem;                    // on that line, 1-based
    std::string_view SavedName;       // how a refusal of a saved game names it
};

// The rows, one per setting, indexed by SettingId.
enum class SettingId {
    PlayAtExpertLevel,
    WinnerRestartsGame,
    RecordTodaysGames,
    GameScore,
    GameDelay,
    DominoDepth,
    PlayfieldColor,
    FaceColor,
    OutlineColor,
    SpotColor,
    ToolbarVisible,
};

namespace setting_rows {
using S = PlayerSettings;
constexpr SettingDescriptor Truth(std::string_view name, int16_t S::*member, int16_t byDefault,
                                  size_t offset, int line, int item, std::string_view saved) {
    return {name,
            SettingKind::Truth,
            member,
            nullptr,
            static_cast<double>(byDefault),
            True,
            False,
            {},
            offset,
            line,
            item,
            saved};
}
constexpr SettingDescriptor Whole(std::string_view name, int16_t S::*member, int16_t byDefault,
                                  int16_t min, int16_t max, size_t offset, int line, int item,
                                  std::string_view saved) {
    return {name,
            SettingKind::Whole,
            member,
            nullptr,
            static_cast<double>(byDefault),
            static_cast<double>(min),
            static_cast<double>(max),
            {},
            offset,
            line,
            item,
            saved};
}
constexpr SettingDescriptor Color(std::string_view name, int16_t S::*member, int16_t byDefault,
                                  size_t offset, int item, std::string_view saved) {
    return Whole(name, member, byDefault, 0, HighestColorIndex, offset, 2, item, saved);
}
} // namespace setting_rows

inline constexpr SettingDescriptor SettingDescriptors[] = {
    // The level: False plays as a novice, True as an expert.
    setting_rows::Truth("PlayAtExpertLevel", &PlayerSettings::PlayAtExpertLevel, False, 35, 3, 1,
                        "the level"),
    setting_rows::Truth("WinnerRestartsGame", &PlayerSettings::WinnerRestartsGame, False, 31, 3, 2,
                        "who starts the next game"),
    setting_rows::Truth("RecordTodaysGames", &PlayerSettings::RecordTodaysGames, False, 33, 3, 3,
                        "recording the day's games"),
    {"GameScore", SettingKind::Whole, &PlayerSettings::GameScore, nullptr, 0, 0, HighestGameScore,
     GameScoreChoices, 37, 3, 4, "the score of a game"},
    {"GameDelay",
     SettingKind::Delay,
     nullptr,
     &PlayerSettings::GameDelay,
     0.6,
     0,
     LongestGameDelaySeconds,
     {},
     39,
     5,
     4,
     "the delay"},
    setting_rows::Whole("DominoDepth", &PlayerSettings::DominoDepth, NarrowDominoDepth,
                        NarrowDominoDepth, WideDominoDepth, 43, 7, 3, "the depth of the dominoes"),
    setting_rows::Color("PlayfieldColor", &PlayerSettings::PlayfieldColor, 9 /* light blue */, 45,
                        2, "the colour of the play field"),
    setting_rows::Color("FaceColor", &PlayerSettings::FaceColor, 7 /* light grey */, 47, 1,
                        "the colour of the faces"),
    setting_rows::Color("OutlineColor", &PlayerSettings::OutlineColor, 0 /* black */, 49, 4,
                        "the colour of the outlines"),
    setting_rows::Color("SpotColor", &PlayerSettings::SpotColor, 0 /* black */, 51, 3,
                        "the colour of the pips"),
    // Kept in the roster only: a saved game leaves the toolbar as it is.
    setting_rows::Truth("ToolbarVisible", &PlayerSettings::ToolbarVisible, True, 53, 0, 0, ""),
};

constexpr const SettingDescriptor& Setting(SettingId id) {
    return SettingDescriptors[static_cast<size_t>(id)];
}

// Whether `s` holds a value the setting allows.
bool HoldsAllowedValue(const SettingDescriptor& d, const PlayerSettings& s);
// The setting's value in `from` given to `to`.
void CopySetting(const SettingDescriptor& d, const PlayerSettings& from, PlayerSettings& to);
// The setting back to its default.
void SetDefault(const SettingDescriptor& d, PlayerSettings& s);
// The setting's value as a number (a truth value is -1 or 0).
double SettingValue(const SettingDescriptor& d, const PlayerSettings& s);
// Sets the value, converted to the setting's type.
void SetSettingValue(const SettingDescriptor& d, PlayerSettings& s, double value);

// The computer's strength. What each level does on its turn is in the
// level's entry (opponent/Levels.h).
enum class Level : int16_t { Novice, Expert, Master };

constexpr Level LevelOf(const PlayerSettings& s) {
    if (s.PlayAtExpertLevel != True)
        return Level::Novice;
    return s.PlayAtMasterLevel == True ? Level::Master : Level::Expert;
}

constexpr void SetLevel(PlayerSettings& s, Level level) {
    s.PlayAtExpertLevel = Flag(level != Level::Novice);
    s.PlayAtMasterLevel = Flag(level == Level::Master);
}

} // namespace bw
