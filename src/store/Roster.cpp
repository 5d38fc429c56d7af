// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/Roster.h"
#include "store/FileStore.h"
#include "store/PlayerName.h"

#include <bit>
#include <cstdint>

namespace bw {

namespace {

// The date follows the name; each setting's place is in its descriptor.
constexpr size_t DateOffset = 23;

template <typename Unsigned> void PutLittleEndian(std::string& out, size_t at, Unsigned value) {
    for (size_t i = 0; i < sizeof(Unsigned); ++i)
        out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

template <typename Unsigned> Unsigned GetLittleEndian(std::string_view in, size_t at) {
    Unsigned value = 0;
    for (size_t i = 0; i < sizeof(Unsigned); ++i)
        value |= static_cast<Unsigned>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

void PutInt16(std::string& out, size_t at, int16_t value) {
    PutLittleEndian(out, at, static_cast<uint16_t>(value));
}

int16_t GetInt16(std::string_view in, size_t at) {
    return static_cast<int16_t>(GetLittleEndian<uint16_t>(in, at));
}

void PutSetting(std::string& out, const SettingDescriptor& d, const PlayerSettings& s) {
    if (d.Kind == SettingKind::Delay)
        PutLittleEndian(out, d.RosterOffset, std::bit_cast<uint32_t>(s.*d.Seconds));
    else
        PutInt16(out, d.RosterOffset, s.*d.Word);
}

void GetSetting(std::string_view in, const SettingDescriptor& d, PlayerSettings& s) {
    if (d.Kind == SettingKind::Delay)
        s.*d.Seconds = std::bit_cast<float>(GetLittleEndian<uint32_t>(in, d.RosterOffset));
    else
        s.*d.Word = GetInt16(in, d.RosterOffset);
}

// The Master level is kept as Expert's flag and the lowest bit of the
// record's date, a field no reader uses: the game writes whole day counts,
// whose lowest bit is always clear, so a Novice or Expert record keeps its
// bytes, and a reader that knows only two levels takes Master for Expert.
// Read as Master, the bit is taken off the date; any other record's date,
// whatever wrote it, is carried bit for bit.
constexpr uint64_t MasterLevelBit = 1;

uint64_t DateBits(const PlayerRecord& record) {
    const uint64_t bits = std::bit_cast<uint64_t>(record.RecordDate);
    return LevelOf(record.Settings) == Level::Master ? bits | MasterLevelBit : bits;
}

std::string TrimmedField(std::string_view field) {
    return TrimSpaces(field);
}

std::string RosterPath(const std::string& folder) {
    return PathIn(folder, RosterFileName);
}

struct LoadedRoster {
    std::string Bytes;
    Roster Contents;
    bool Exists = false;
    std::string Error;
};

LoadedRoster LoadRoster(const std::string& folder) {
    LoadedRoster loaded;
    FileContent file = ReadWholeFile(RosterPath(folder), MaxRosterBytes);
    loaded.Exists = file.Exists;
    loaded.Error = file.Error;
    if (file.Error.empty()) {
        loaded.Contents = ParseRoster(file.Bytes);
        loaded.Bytes = std::move(file.Bytes);
    }
    return loaded;
}

std::string SaveRoster(const std::string& folder, const Roster& roster) {
    return ReplaceFile(RosterPath(folder), FormatRoster(roster));
}

bool Matches(const PlayerRecord& record, const std::string& name) {
    return RecordName(record) == name;
}

} // namespace

std::string EncodeRecord(const PlayerRecord& record) {
    std::string out(RecordLength, '\0');
    std::string name = record.Name.substr(0, NameFieldWidth);
    name.resize(NameFieldWidth, ' ');
    out.replace(0, NameFieldWidth, name);
    PutLittleEndian(out, DateOffset, DateBits(record));
    for (const SettingDescriptor& d : SettingDescriptors)
        PutSetting(out, d, record.Settings);
    return out;
}

PlayerRecord DecodeRecord(std::string_view bytes) {
    PlayerRecord record;
    record.Name = TrimmedField(bytes.substr(0, NameFieldWidth));
    const uint64_t date = GetLittleEndian<uint64_t>(bytes, DateOffset);
    PlayerSettings& s = record.Settings;
    for (const SettingDescriptor& d : SettingDescriptors)
        GetSetting(bytes, d, s);
    s.PlayAtMasterLevel = Flag(s.PlayAtExpertLevel == True && (date & MasterLevelBit) != 0);
    record.RecordDate =
        std::bit_cast<double>(s.PlayAtMasterLevel == True ? date & ~MasterLevelBit : date);
    return record;
}

std::string RecordName(const PlayerRecord& record) {
    return Cp1252ToUtf8(record.Name);
}

Roster ParseRoster(std::string_view bytes) {
    Roster roster;
    if (bytes.empty())
        return roster;
    roster.Reserved = std::string(bytes.substr(0, RecordLength));
    if (bytes.size() < RecordLength)
        return roster; // record 1 itself is not whole: it is kept, padded when written
    size_t at = RecordLength;
    for (; at + RecordLength <= bytes.size(); at += RecordLength)
        roster.Players.push_back(DecodeRecord(bytes.substr(at, RecordLength)));
    roster.Partial = std::string(bytes.substr(at));
    return roster;
}

std::string FormatRoster(const Roster& roster) {
    if (roster.Reserved.empty() && roster.Players.empty())
        return roster.Partial;
    std::string out = roster.Reserved.substr(0, RecordLength);
    out.resize(RecordLength, '\0');
    for (const PlayerRecord& record : roster.Players)
        out += EncodeRecord(record);
    out += roster.Partial;
    return out;
}

PlayerSettings SettingsOf(const GameState& s) {
    return s;
}

void ApplyStoredSettings(GameState& s, const PlayerSettings& stored) {
    for (const SettingDescriptor& d : SettingDescriptors) {
        if (HoldsAllowedValue(d, stored))
            CopySetting(d, stored, s);
        else
            SetDefault(d, s); // the value the game starts with
    }
    s.PlayAtMasterLevel = Flag(s.PlayAtExpertLevel == True && stored.PlayAtMasterLevel == True);
}

PlayerList ListPlayers(const std::string& folder) {
    PlayerList list;
    if (folder.empty())
        return list; // no folder for the game's files: every name is new
    LoadedRoster loaded = LoadRoster(folder);
    if (!loaded.Error.empty()) {
        list.Error = loaded.Error;
        return list;
    }
    if (!loaded.Exists)
        return list; // made when a player is chosen (KeepRosterFolder)
    for (const PlayerRecord& record : loaded.Contents.Players)
        list.Names.push_back(RecordName(record));
    return list;
}

void KeepRosterFolder(const std::string& folder) {
    // Made empty, and only where no roster is: another game may be writing
    // its own just now. A folder that cannot be written was told at
    // start-up; the exit tries again.
    if (!folder.empty())
        (void)CreateEmptyFile(RosterPath(folder));
}

PlayerLookup LookUpPlayer(const std::string& folder, const std::string& name) {
    PlayerLookup lookup;
    if (folder.empty())
        return lookup;
    LoadedRoster loaded = LoadRoster(folder);
    if (!loaded.Error.empty()) {
        lookup.Error = loaded.Error;
        return lookup;
    }
    for (const PlayerRecord& record : loaded.Contents.Players) {
        if (Matches(record, name)) {
            lookup.Settings = record.Settings;
            break;
        }
    }
    return lookup;
}

std::string DeletePlayer(const std::string& folder, const std::string& name, LockWait& wait) {
    if (folder.empty())
        return "there is no folder for the game's files.";
    const FolderLock lock(folder, wait);
    if (lock.Busy())
        return lock.BusyReason(folder, wait);
    LoadedRoster loaded = LoadRoster(folder);
    if (!loaded.Error.empty())
        return loaded.Error;
    Roster kept;
    kept.Reserved = loaded.Contents.Reserved;
    kept.Reserved.resize(RecordLength, '\0');
    for (const PlayerRecord& record : loaded.Contents.Players)
        if (!Matches(record, name))
            kept.Players.push_back(record);
    // A partial last record is not a record: the work file takes whole records only.
    return SaveRoster(folder, kept);
}

std::string WritePlayerRecord(const std::string& folder, const std::string& name,
                              const PlayerSettings& settings, double newRecordDate,
                              LockWait& wait) {
    const auto stored = Utf8ToCp1252(name);
    if (!stored)
        return "the name \"" + name + "\" cannot be stored in the roster.";
    if (folder.empty())
        return "there is no folder for the game's files.";
    const FolderLock lock(folder, wait);
    if (lock.Busy())
        return lock.BusyReason(folder, wait);
    LoadedRoster loaded = LoadRoster(folder);
    if (!loaded.Error.empty())
        return loaded.Error;
    // Only the player's own record changes: the bytes of every other record,
    // however it was written, stay exactly as they were.
    std::string bytes = std::move(loaded.Bytes);
    const std::vector<PlayerRecord>& players = loaded.Contents.Players;
    for (size_t i = 0; i < players.size(); ++i) {
        if (Matches(players[i], name)) {
            PlayerRecord record = players[i];
            record.Name = *stored;
            record.Settings = settings;
            bytes.replace((i + 1) * RecordLength, RecordLength, EncodeRecord(record));
            return ReplaceFile(RosterPath(folder), bytes);
        }
    }
    // A roster the reader would refuse would end the game for every player.
    if (players.size() >= MaxRosterPlayers)
        return "the roster already holds " + std::to_string(players.size()) +
               " players, as many as it can.";
    PlayerRecord added;
    added.Name = *stored;
    added.RecordDate = newRecordDate;
    added.Settings = settings;
    // The new record takes the place where a partial last record began; a
    // record 1 that is missing or not whole is filled up with zero bytes.
    bytes.resize((players.size() + 1) * RecordLength, '\0');
    bytes += EncodeRecord(added);
    return ReplaceFile(RosterPath(folder), bytes);
}

} // namespace bw
