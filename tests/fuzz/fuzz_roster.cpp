// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as the roster "Characteristics.tat": parsing keeps every byte
// it does not own, a record reads back from what it writes, a record's
// settings come into the game only within their ranges, and listing, looking
// up, rewriting and deleting players on the file agree with the parsed roster.
#include "board/GameState.h"
#include "store/FileStore.h"
#include "store/Roster.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace bw;

// Nothing else holds the fuzzer's folder: the lock is tried once.
LockWait tryOnce;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Bit for bit, not PlayerSettings' ==: a record may hold any delay, not a
// number too, and must read back exactly as it was stored.
bool SameSettings(const PlayerSettings& a, const PlayerSettings& b) {
    return a.WinnerRestartsGame == b.WinnerRestartsGame &&
           a.RecordTodaysGames == b.RecordTodaysGames &&
           a.PlayAtExpertLevel == b.PlayAtExpertLevel && a.GameScore == b.GameScore &&
           SameBits(a.GameDelay, b.GameDelay) && a.DominoDepth == b.DominoDepth &&
           a.PlayfieldColor == b.PlayfieldColor && a.FaceColor == b.FaceColor &&
           a.OutlineColor == b.OutlineColor && a.SpotColor == b.SpotColor &&
           a.ToolbarVisible == b.ToolbarVisible;
}

bool SameRecord(const PlayerRecord& a, const PlayerRecord& b) {
    return a.Name == b.Name && SameBits(a.RecordDate, b.RecordDate) &&
           SameSettings(a.Settings, b.Settings);
}

bool SameRecords(const std::vector<PlayerRecord>& a, const std::vector<PlayerRecord>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameRecord(a[i], b[i]))
            return false;
    return true;
}

bool IsFlag(int v) {
    return v == True || v == False;
}

bool IsColor(int v) {
    return v >= 0 && v <= 15;
}

// The settings in the game are always within their ranges; a stored value
// within its range is taken as it stands.
void CheckAppliedSettings(const PlayerSettings& stored) {
    GameState s;
    ApplyStoredSettings(s, stored);
    Check(IsFlag(s.WinnerRestartsGame) && IsFlag(s.RecordTodaysGames) &&
          IsFlag(s.PlayAtExpertLevel) && IsFlag(s.ToolbarVisible));
    Check(s.GameScore == 0 || s.GameScore == 100 || s.GameScore == 200 || s.GameScore == 300 ||
          s.GameScore == 400);
    Check(std::isfinite(s.GameDelay) && s.GameDelay >= 0.0f && s.GameDelay <= 5.0f);
    Check(s.DominoDepth == 1 || s.DominoDepth == 2);
    Check(IsColor(s.PlayfieldColor) && IsColor(s.FaceColor) && IsColor(s.OutlineColor) &&
          IsColor(s.SpotColor));
    if (IsColor(stored.FaceColor))
        Check(s.FaceColor == stored.FaceColor);
    if (IsFlag(stored.PlayAtExpertLevel))
        Check(s.PlayAtExpertLevel == stored.PlayAtExpertLevel);
    if (stored.GameDelay >= 0.0f && stored.GameDelay <= 5.0f)
        Check(SameBits(s.GameDelay, stored.GameDelay));
    // What the game stores is what it applies again.
    const PlayerSettings kept = SettingsOf(s);
    GameState again;
    ApplyStoredSettings(again, kept);
    Check(SameSettings(SettingsOf(again), kept));
}

// A folder of this process for the roster operations on files.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/bonewick-fuzz-roster-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    static const bool removedAtExit = [] {
        std::atexit([] {
            ::unlink(PathIn(Folder(), RosterFileName).c_str());
            ::rmdir(Folder().c_str());
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

void PutRoster(std::string_view bytes) {
    Check(ReplaceFile(PathIn(Folder(), RosterFileName), bytes).empty());
}

Roster GetRoster() {
    const FileContent file = ReadWholeFile(PathIn(Folder(), RosterFileName), MaxRosterBytes);
    Check(file.Exists && file.Error.empty());
    return ParseRoster(file.Bytes);
}

// The first 55 bytes of record 1 as a rewrite leaves them.
std::string ReservedAfterRewrite(const Roster& roster) {
    std::string reserved = roster.Reserved.substr(0, RecordLength);
    reserved.resize(RecordLength, '\0');
    return reserved;
}

void CheckFileOperations(std::string_view bytes, const Roster& parsed) {
    PutRoster(bytes);

    // Listing: one name per whole record, in the order of the file.
    const PlayerList list = ListPlayers(Folder());
    Check(list.Error.empty());
    Check(list.Names.size() == parsed.Players.size());
    for (size_t i = 0; i < list.Names.size(); ++i)
        Check(list.Names[i] == RecordName(parsed.Players[i]));

    // Looking up: the first record of a name, and nothing for a name that is
    // in no record.
    std::string name = "Nobody";
    std::string absent = "Nobody";
    const PlayerRecord* first = nullptr;
    if (!parsed.Players.empty()) {
        name = list.Names[parsed.Players.size() / 2];
        for (const PlayerRecord& record : parsed.Players) {
            if (RecordName(record) == name) {
                first = &record;
                break;
            }
        }
        Check(first != nullptr);
    }
    for (const std::string& n : list.Names)
        if (n == absent)
            absent += "x";
    const PlayerLookup found = LookUpPlayer(Folder(), name);
    Check(found.Error.empty());
    Check(first ? found.Settings && SameSettings(*found.Settings, first->Settings)
                : !found.Settings);
    const PlayerLookup notFound = LookUpPlayer(Folder(), absent);
    Check(notFound.Error.empty() && !notFound.Settings);

    // Rewriting a known player changes that record's settings alone.
    PlayerSettings changed;
    changed.GameScore = 300;
    changed.FaceColor = 12;
    const std::string written = WritePlayerRecord(Folder(), name, changed, 35371, tryOnce);
    if (first) {
        // A name read from the roster is always one it can store again,
        // unless its bytes hold one that Windows-1252 leaves undefined.
        if (written.empty()) {
            const Roster after = GetRoster();
            Check(after.Players.size() == parsed.Players.size());
            Check(after.Reserved == ReservedAfterRewrite(parsed));
            Check(after.Partial == parsed.Partial);
            bool seen = false;
            for (size_t i = 0; i < after.Players.size(); ++i) {
                PlayerRecord expected = parsed.Players[i];
                if (!seen && RecordName(expected) == name) {
                    seen = true;
                    expected.Settings = changed;
                }
                Check(SameRecord(after.Players[i], expected));
            }
            Check(seen);
            // Every byte outside that record is as it was.
            size_t index = 0;
            while (RecordName(parsed.Players[index]) != name)
                ++index;
            const FileContent raw = ReadWholeFile(PathIn(Folder(), RosterFileName), MaxRosterBytes);
            Check(raw.Error.empty() && raw.Bytes.size() == bytes.size());
            const size_t from = (index + 1) * RecordLength, to = from + RecordLength;
            Check(raw.Bytes.compare(0, from, bytes.substr(0, from)) == 0);
            Check(raw.Bytes.compare(to, std::string::npos, bytes.substr(to)) == 0);
        } else {
            Check(first->Name.find_first_of("\x81\x8d\x8f\x90\x9d") != std::string::npos);
        }
    }

    // Adding a new player puts one record after the last whole one.
    PutRoster(bytes);
    Check(WritePlayerRecord(Folder(), absent, changed, 35371, tryOnce).empty());
    {
        const Roster after = GetRoster();
        Check(after.Players.size() == parsed.Players.size() + 1);
        Check(after.Reserved == ReservedAfterRewrite(parsed));
        Check(after.Partial.empty());
        Check(SameRecords(std::vector<PlayerRecord>(after.Players.begin(), after.Players.end() - 1),
                          parsed.Players));
        Check(RecordName(after.Players.back()) == absent);
        Check(SameSettings(after.Players.back().Settings, changed));
        Check(after.Players.back().RecordDate == 35371);
    }

    // Deleting removes every record of the name and keeps the others in order.
    PutRoster(bytes);
    Check(DeletePlayer(Folder(), name, tryOnce).empty());
    {
        const Roster after = GetRoster();
        std::vector<PlayerRecord> kept;
        for (const PlayerRecord& record : parsed.Players)
            if (RecordName(record) != name)
                kept.push_back(record);
        Check(SameRecords(after.Players, kept));
        Check(after.Reserved == ReservedAfterRewrite(parsed));
        Check(after.Partial.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Roster roster = ParseRoster(bytes);

    // Every byte is accounted for: record 1, the whole records, the rest.
    if (bytes.empty()) {
        Check(roster.Reserved.empty() && roster.Players.empty() && roster.Partial.empty());
    } else if (size < RecordLength) {
        Check(roster.Reserved == bytes && roster.Players.empty() && roster.Partial.empty());
    } else {
        Check(roster.Reserved == bytes.substr(0, RecordLength));
        Check(roster.Players.size() == size / RecordLength - 1);
        Check(roster.Partial == bytes.substr(size - size % RecordLength));
    }

    for (size_t i = 0; i < roster.Players.size(); ++i) {
        const PlayerRecord& record = roster.Players[i];
        const std::string_view stored = bytes.substr((i + 1) * RecordLength, RecordLength);
        // A record writes back its own bytes, the name trimmed and filled again.
        const std::string encoded = EncodeRecord(record);
        Check(encoded.size() == RecordLength);
        Check(encoded.substr(NameFieldWidth) == stored.substr(NameFieldWidth));
        std::string name = record.Name;
        name.resize(NameFieldWidth, ' ');
        Check(encoded.substr(0, NameFieldWidth) == name);
        Check(record.Name.size() <= NameFieldWidth);
        Check(record.Name.empty() || (record.Name.front() != ' ' && record.Name.back() != ' '));
        Check(SameRecord(DecodeRecord(encoded), record));
        CheckAppliedSettings(record.Settings);
    }

    // The roster written out reads back the same, and writes the same bytes.
    const std::string formatted = FormatRoster(roster);
    if (size >= RecordLength)
        Check(formatted.size() == size);
    const Roster again = ParseRoster(formatted);
    Check(SameRecords(again.Players, roster.Players));
    Check(again.Partial == roster.Partial);
    Check(FormatRoster(again) == formatted);

    CheckFileOperations(bytes, roster);
    return 0;
}
