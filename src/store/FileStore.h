// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a whole file within a bound, replacing one so that a crash or a
// full disk never leaves a half-written file where a good one stood, and the
// folder's lock that keeps two games from changing the same file at once.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bw {

struct FileContent {
    bool Exists = false; // false: there is no such file (nothing else went wrong)
    std::string Bytes;
    std::string Error; // why the file could not be read; empty when it could
};

// Reads the file only when it is a regular file (a link to one is followed)
// of at most maxBytes bytes. Anything else (a pipe, a device, a folder, a
// file larger than any the game writes) is refused with a message before a
// byte of it is read, and the open never waits for a writer.
FileContent ReadWholeFile(const std::string& path, size_t maxBytes);

// Writes the content to a work file of its own beside the target and renames
// it over the target. The old file stays whole until the rename, which
// replaces it at once; the new one keeps the old one's permissions, its
// extended attributes and access control list where the file system keeps
// them (never giving anyone more than the old one did) and, where the writer
// may set them, its owner and group. A link to a plain file is written
// through, the link left as it is. A target the writer may not write (a
// read-only file) or that is no plain file (a folder, a device, a pipe) is
// left alone and the write refused.
//
// The work file is made unnamed where the file system allows it, and named
// only for the moment before the rename: its name holds the target's name
// and the work file's own inode number, so that a work file left by a write
// killed in that moment can be told from anything else. A write removes such
// left-overs of its own target only (of the same owner, proven by their
// inode, and not held by a live write); nothing else in the folder is ever
// touched. Returns why it failed, or an empty text. beforeRename runs when
// the work file has its name, just before the rename (tests stop there).
std::string ReplaceFile(const std::string& path, std::string_view content,
                        const std::function<void()>& beforeRename = {});

// Removes from the folder the left-overs of every write killed before its
// rename that the game can prove its own, as ReplaceFile does for its target
// (the start of the game calls it: a file may not be written again for long).
void RemoveWorkFileLeftovers(const std::string& folder);

// Makes an empty file under the name unless a file of that name exists.
// Returns why it failed (an existing file is no failure).
std::string CreateEmptyFile(const std::string& path);

// Whether a file name could be one of the work files ReplaceFile names.
bool IsWorkFileName(std::string_view name);
// The random part of the next work file names comes from this source instead
// (an empty one brings back the random names). Tests use it to put a file or
// a link where a work file will be named; the game never does.
void SetWorkFileTagSource(std::function<std::string()> source);
// Makes the next writes take the path of file systems without unnamed files
// (true) or the usual one (false). For tests.
void SetUnnamedWorkFilesDisabled(bool disabled);

// How long the game waits for the folder's lock while another game holds it,
// and how it passes that time: in pauses that keep its windows live. One
// budget serves a whole operation, however many files it locks for.
class LockWait {
public:
    using PauseFunction = std::function<void(float seconds)>;
    static constexpr double DefaultBoundSeconds = 5;
    static constexpr float StepSeconds = 0.1f;

    // No pause: the lock is tried once.
    LockWait() = default;
    explicit LockWait(PauseFunction pause, double boundSeconds = DefaultBoundSeconds);

    // Pauses one step; false once the bound is spent (by the pauses asked
    // for or by the clock, whichever is further).
    bool PauseAStep();
    double BoundSeconds() const { return bound_; }

    // Why the last lock could not be taken at all (no lock on the folder's
    // file system, no right to read the folder); the files were then worked
    // on without it. Empty when every lock was taken.
    const std::string& Unlocked() const { return unlocked_; }
    void NoteUnlocked(std::string why) { unlocked_ = std::move(why); }

private:
    PauseFunction pause_;
    double bound_ = 0;
    double asked_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::string unlocked_;
};

// The file in the game's folder that its lock is taken on. It holds nothing
// and stays once made: a lock file removed while another game waits on it
// would let two games in at once.
inline constexpr const char* FolderLockFileName = ".bonewick-lock";

// Holds the folder's advisory lock while it lives: every read, change and
// replace of the game's shared files in a folder happens under it, so that
// two games ending at once both land. It waits for another holder only as
// long as the LockWait allows, then gives up (Busy). A folder that cannot be
// locked at all is worked on without the lock, and the LockWait says why.
class FolderLock {
public:
    FolderLock(const std::string& folder, LockWait& wait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Another program held the lock for the whole wait: nothing may be changed.
    bool Busy() const { return busy_; }
    // What a change refused for a busy lock tells the player.
    std::string BusyReason(const std::string& folder, const LockWait& wait) const;

private:
    int fd_ = -1;
    bool busy_ = false;
};

// Whether the folder's lock can be taken at all (it may be held just now),
// tried as the changes take it. Returns why not, or an empty text.
std::string FolderLockProblem(const std::string& folder);

// folder + "/" + name, with one separator when the folder already ends with one.
std::string PathIn(const std::string& folder, const std::string& name);

// The reason of a failed system call, said for a player: "permission was
// refused", "the disk is full", ... with the system's own words after it.
std::string SystemReason(int error);

} // namespace bw
