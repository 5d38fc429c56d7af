// Reading a whole file within a bound, and replacing one so that a crash or a
// full disk never leaves a half-written file where a good one stood.
#pragma once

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
// it over the target. The work file is made under a fresh name that no file
// or link holds yet, so nothing else is ever written through; it takes the
// permissions of the file it replaces. The old file stays whole until the
// rename, which replaces it at once. Returns why it failed, or an empty text;
// on failure the work file is removed. beforeRename runs between the write and
// the rename (tests stop there). After a replacement, work files that earlier
// writes left behind when they were killed are removed from the folder.
std::string ReplaceFile(const std::string& path, std::string_view content,
                        const std::function<void()>& beforeRename = {});

// Whether a file name is one of the work files ReplaceFile makes.
bool IsWorkFileName(std::string_view name);
// The random part of the next work file names comes from this source instead
// (an empty one brings back the random names). Tests use it to put a file or
// a link where a work file will be made; the game never does.
void SetWorkFileTagSource(std::function<std::string()> source);

// Holds the folder's advisory lock while it lives: every read, change and
// replace of the game's shared files in a folder happens under it, so that
// two games ending at once both land. A folder that cannot be locked (a file
// system without locks) is worked on without it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

// folder + "/" + name, with one separator when the folder already ends with one.
std::string PathIn(const std::string& folder, const std::string& name);

} // namespace bw
