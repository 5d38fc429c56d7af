// SPDX-License-Identifier: GPL-3.0-or-later
// The roster of players, "Characteristics.tat" in the game's folder: fixed
// records of 55 bytes, record 1 reserved, one record per player from record 2
// on, each holding the name and the eleven settings the player last used
// (PlayerSettings, board/Settings.h).
#pragma once

#include "board/GameState.h"
#include "store/FileStore.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

inline constexpr const char* RosterFileName = "Characteristics.tat";
inline constexpr size_t RecordLength = 55;
// A roster larger than this is not one: about 300,000 players. The writer
// never makes one larger, so that every roster it writes reads back.
inline constexpr size_t MaxRosterBytes = 16u << 20;
inline constexpr size_t MaxRosterPlayers = MaxRosterBytes / RecordLength - 1;
inline constexpr size_t NameFieldWidth = 23;

struct PlayerRecord {
    // The name field as stored (Windows-1252), spaces at both ends trimmed.
    std::string Name;
    // Not used for players; carried unchanged whenever the record is rewritten.
    double RecordDate = 0;
    PlayerSettings Settings;
};

// Little-endian fields at fixed offsets, the name filled with spaces to 23.
std::string EncodeRecord(const PlayerRecord& record);
// Reads the first 55 bytes.
PlayerRecord DecodeRecord(std::string_view bytes);
// The record's name in UTF-8, as the game holds names.
std::string RecordName(const PlayerRecord& record);

struct Roster {
    std::string Reserved;              // record 1 as read; empty when the file was empty
    std::vector<PlayerRecord> Players; // records 2 on
    std::string Partial;               // the bytes of a last record that is not whole
};

// Takes every whole record; a damaged file never fails to parse.
Roster ParseRoster(std::string_view bytes);
// Record 1 (zero bytes where the file held none), the players, then any
// partial record left as it was.
std::string FormatRoster(const Roster& roster);

// The settings of the game, as a record keeps them.
PlayerSettings SettingsOf(const GameState& s);
// Puts a record's settings into the game. A stored value outside its range
// (a damaged or foreign record) brings back the start-up value of that setting.
void ApplyStoredSettings(GameState& s, const PlayerSettings& stored);

// The roster operations on the folder's files. Each returns why it failed,
// or an empty text.
struct PlayerList {
    std::vector<std::string> Names; // trimmed, one per record, in the order of the file
    std::string Error;
};
// A roster that does not exist lists no player. Reading needs no lock:
// every writer replaces the roster whole.
PlayerList ListPlayers(const std::string& folder);
// Makes an empty roster in the folder when it holds none, once a player has
// been chosen: from then on later starts keep using this folder. Listing
// the players writes nothing, so that a start cancelled at the chooser
// leaves no file behind.
void KeepRosterFolder(const std::string& folder);

struct PlayerLookup {
    std::optional<PlayerSettings> Settings; // nothing: a new player
    std::string Error;
};
// The first record whose trimmed name equals the name exactly.
PlayerLookup LookUpPlayer(const std::string& folder, const std::string& name);

// The changes below read, change and replace the roster under the folder's
// lock, so that two games changing it at once both land. They wait for the
// lock only as long as `wait` allows; a lock still held then is a failure
// and nothing is changed.

// Removes every record whose trimmed name equals the name exactly; the others
// keep their order. The roster is written to a work file and renamed over
// the old one, so it is never missing or half-written.
std::string DeletePlayer(const std::string& folder, const std::string& name, LockWait& wait);

// Rewrites the first record of the name in place (its date unchanged), or
// adds a record after the last one (dated newRecordDate); every other byte of
// the roster stays as it was. A roster that cannot be read is left alone
// rather than replaced by this record alone, and a new player is refused
// when the roster already holds MaxRosterPlayers.
std::string WritePlayerRecord(const std::string& folder, const std::string& name,
                              const PlayerSettings& settings, double newRecordDate, LockWait& wait);

} // namespace bw
