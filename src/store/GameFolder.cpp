#include "store/GameFolder.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/Roster.h"

#include <filesystem>
#include <unistd.h>

namespace bw {

namespace fs = std::filesystem;

bool FolderWritable(const std::string& folder) {
    std::string probe = PathIn(folder, ".bonewick-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

namespace {

void CopyFirstTime(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (fs::exists(to / RosterFileName, ec))
        return;
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        const fs::path name = entry.path().filename();
        const bool gameFile = name == RosterFileName || name.extension() == ".tot";
        std::error_code entryError;
        if (!gameFile || !entry.is_regular_file(entryError))
            continue;
        // A file larger than the game would read is not copied either.
        const size_t bound = name == RosterFileName ? MaxRosterBytes : MaxResultsBytes;
        const auto size = entry.file_size(entryError);
        if (entryError || size > bound)
            continue;
        fs::copy_file(entry.path(), to / name, fs::copy_options::skip_existing, entryError);
    }
}

} // namespace

std::string UserGameFolder(const std::string& programFolder, const std::string& dataHome) {
    if (dataHome.empty())
        return {};
    const fs::path folder = fs::path(dataHome) / "bonewick";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!FolderWritable(folder.string()))
        return {};
    CopyFirstTime(programFolder, folder);
    return folder.string();
}

std::string ChooseGameFolder(const std::string& programFolder, const std::string& dataHome) {
    if (FolderWritable(programFolder))
        return programFolder;
    const std::string user = UserGameFolder(programFolder, dataHome);
    return user.empty() ? programFolder : user;
}

} // namespace bw
