// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven settings a player keeps from game to game: the values a new
// player starts with and the values each setting may take, in one place.
//
// The running game holds them as members of its state (GameState derives
// from PlayerSettings, so the rules keep writing s.GameDelay); the roster
// stores a copy per player, and the conditions dialog offers the values
// allowed here.
#pragma once

#include <cstdint>
#include <iterator>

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
constexpr bool IsGameScore(int v) {
    for (int16_t choice : GameScoreChoices)
        if (v == choice)
            return true;
    return false;
}

// The pause the game makes between its steps: from none to five seconds,
// set in fifths of a second.
inline constexpr int LongestGameDelaySeconds = 5;
inline constexpr int DelayStepsPerSecond = 5;
// Not a number is outside the range, as is either infinity.
constexpr bool IsGameDelay(float seconds) {
    return seconds >= 0.0f && seconds <= static_cast<float>(LongestGameDelaySeconds);
}

// How thick the dominoes are drawn: 1 narrow, 2 wide.
inline constexpr int16_t NarrowDominoDepth = 1;
inline constexpr int16_t WideDominoDepth = 2;
constexpr bool IsDominoDepth(int v) {
    return v == NarrowDominoDepth || v == WideDominoDepth;
}

// A colour is an index into the sixteen standard colours.
inline constexpr int16_t HighestColorIndex = 15;
constexpr bool IsColorIndex(int v) {
    return v >= 0 && v <= HighestColorIndex;
}

struct PlayerSettings {
    int16_t PlayAtExpertLevel = False;
    // Master is Expert with this mark beside it (LevelOf): the files keep the
    // Expert flag where they always did and the mark where readers that know
    // only two levels never look, so such a reader takes Master for Expert.
    int16_t PlayAtMasterLevel = False;
    int16_t WinnerRestartsGame = False;
    int16_t RecordTodaysGames = False;
    int16_t GameScore = 0;
    float GameDelay = 0.6f; // seconds
    int16_t DominoDepth = NarrowDominoDepth;
    int16_t PlayfieldColor = 9; // light blue
    int16_t FaceColor = 7;      // light grey
    int16_t OutlineColor = 0;   // black
    int16_t SpotColor = 0;      // black
    int16_t ToolbarVisible = True;

    // Compares the delay as a number: 0 and -0 are the same delay.
    friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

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
