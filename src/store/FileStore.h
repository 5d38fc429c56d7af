// Reading a whole file, and replacing one so that a crash or a full disk never
// leaves a half-written file where a good one stood.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bw {

struct FileContent {
    bool Exists = false; // false: there is no such file (nothing else went wrong)
    std::string Bytes;
    std::string Error; // why the file could not be read; empty when it could
};

FileContent ReadWholeFile(const std::string& path);

// Writes the content to workPath, flushes it to the disk and renames it over
// path. The old file stays whole until the rename, which replaces it at once.
// Returns why it failed, or an empty text; on failure the work file is removed.
// beforeRename runs between the write and the rename (tests stop there).
std::string ReplaceFile(const std::string& path, std::string_view content,
                        const std::string& workPath,
                        const std::function<void()>& beforeRename = {});

// folder + "/" + name, with one separator when the folder already ends with one.
std::string PathIn(const std::string& folder, const std::string& name);

} // namespace bw
