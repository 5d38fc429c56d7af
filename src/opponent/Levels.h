// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's levels as data: each level is one entry saying which of the
// computer's passes it runs. A new level is a new entry here (and its option
// in the conditions dialog); the turn and the set domino's choice read the
// entry, never the level's name.
#pragma once

#include "board/Settings.h"

#include <optional>
#include <string_view>

namespace bw {

struct LevelEntry {
    Level level;
    // How tools and tests name it: "novice", "expert", "master".
    std::string_view name;
    // Block the end that the player's last domino fits.
    bool blocksLastDomino;
    // Open only values the player does not hold.
    bool keepsPlayerShort;
    // Without a double, lay a set domino that shares no number with the
    // player's hand.
    bool setDominoAvoidsPlayer;
    // Weigh every move by playing it out against sampled hidden hands
    // (MasterSearch.h); it replaces the passes above wherever it has a
    // choice to make, and never reads the player's hand.
    bool searches;
};

inline constexpr LevelEntry LevelEntries[] = {
    {Level::Novice, "novice", false, false, false, false},
    {Level::Expert, "expert", true, true, true, false},
    {Level::Master, "master", false, false, false, true},
};

constexpr const LevelEntry& EntryOf(Level level) {
    for (const LevelEntry& entry : LevelEntries)
        if (entry.level == level)
            return entry;
    return LevelEntries[0];
}

constexpr std::optional<Level> LevelNamed(std::string_view name) {
    for (const LevelEntry& entry : LevelEntries)
        if (entry.name == name)
            return entry.level;
    return std::nullopt;
}

} // namespace bw
