// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameFolder.h"
#include "board/Game.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/Roster.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace bw {

namespace fs = std::filesystem;

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool HoldsRoster(const std::string& folder) {
    struct stat info {};
    return ::lstat(PathIn(folder, RosterFileName).c_str(), &info) == 0;
}

// Why nothing can be made in the folder, or an empty text; no file is made
// to find out.
std::string WriteProblem(const std::string& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return "the folder \"" + folder + "\" cannot be written: " + SystemReason(errno);
    return {};
}

bool IsGameFile(const std::string& name) {
    return name == RosterFileName ||
           (name.size() > 4 && name.compare(name.size() - 4, 4, ".tot") == 0);
}

std::string WriteNewFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return "\"" + path + "\" cannot be made: " + SystemReason(errno);
    std::string_view rest = bytes;
    bool ok = true;
    while (ok && !rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            rest.remove_prefix(static_cast<size_t>(n));
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        return "\"" + path + "\" cannot be written: " + SystemReason(error);
    return {};
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool EmptyFolder(const std::string& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec) && !ec;
}

} // namespace

std::string MakeUserGameFolder(const std::string& folder, const std::string& programFolder,
                               const std::function<void(const std::string&)>& afterEachFile) {
    std::error_code ec;
    if (fs::exists(folder, ec) && !EmptyFolder(folder))
        return {};
    const std::string parent = fs::path(folder).parent_path().string();
    fs::create_directories(parent, ec);
    std::string fresh = PathIn(parent, ".bonewick-new-XXXXXX");
    if (!::mkdtemp(fresh.data()))
        return "the folder \"" + folder + "\" cannot be made: " + SystemReason(errno);

    std::string problem;
    // Only this user's own files: the program's folder of a shared
    // installation may hold another user's players.
    if (DIR* dir = ::opendir(programFolder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            struct stat info {};
            if (!IsGameFile(name) ||
                ::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
                continue;
            const FileContent content =
                ReadWholeFile(PathIn(programFolder, name),
                              name == RosterFileName ? MaxRosterBytes : MaxResultsBytes);
            if (!content.Exists || !content.Error.empty())
                continue;
            problem = WriteNewFile(PathIn(fresh, name), content.Bytes);
            if (!problem.empty())
                break;
            if (afterEachFile)
                afterEachFile(name);
        }
        ::closedir(dir);
    }
    // With nothing to copy the folder is made empty: the roster is made when
    // a player is chosen, so that a start cancelled at the name chooser
    // leaves nothing behind (the folder goes again then, see
    // GameFolderChoice::Made).
    if (problem.empty()) {
        SyncFolder(fresh);
        // In one step: the folder is there whole, or not at all. An empty
        // folder of that name is replaced; a folder another game has just
        // filled is kept, and this copy goes.
        if (::rename(fresh.c_str(), folder.c_str()) == 0) {
            SyncFolder(parent);
            return {};
        }
        if (errno != ENOTEMPTY && errno != EEXIST)
            problem = "the folder \"" + folder + "\" cannot be made: " + SystemReason(errno);
    }
    fs::remove_all(fresh, ec);
    return problem;
}

GameFolderChoice ChooseGameFolder(const std::string& programFolder,
                                  const std::string& builtInFolder, const std::string& dataHome) {
    const std::string user = dataHome.empty() ? std::string() : PathIn(dataHome, UserFolderName);
    const bool fromBuild = !builtInFolder.empty() && SameFolder(programFolder, builtInFolder);
    GameFolderChoice choice;
    if (fromBuild && HoldsRoster(programFolder)) {
        choice.Folder = programFolder;
    } else if (!user.empty() && HoldsRoster(user)) {
        choice.Folder = user;
    } else if (fromBuild && WriteProblem(programFolder).empty()) {
        choice.Folder = programFolder;
    } else if (user.empty()) {
        choice.Problem = "there is no folder for the game's files: the user's home folder is "
                         "not known.";
        return choice;
    } else {
        std::error_code ec;
        const bool there = fs::exists(user, ec);
        choice.Folder = user;
        choice.Problem = MakeUserGameFolder(user, programFolder);
        choice.Made = !there && choice.Problem.empty();
    }
    if (choice.Problem.empty())
        choice.Problem = WriteProblem(choice.Folder);
    if (choice.Problem.empty())
        choice.LockProblem = FolderLockProblem(choice.Folder);
    return choice;
}

void TellGameFolderProblems(Game& game, const GameFolderChoice& choice) {
    std::string text;
    if (!choice.Problem.empty())
        text = std::string("The players' settings and daily results cannot be recorded: ") +
               choice.Problem + CR + CR +
               "You can play, but nothing of this session is kept unless the folder can be "
               "written when you leave the game.";
    else if (!choice.LockProblem.empty())
        text = std::string("The players' settings and daily results are recorded without "
                           "the folder's lock: ") +
               choice.LockProblem + CR + CR +
               "Two games that end at the same moment may then lose one's record.";
    if (text.empty())
        return;
    game.FolderLockProblemTold = !choice.LockProblem.empty();
    game.host.MessageBox(text, ProgramTitle, MessageIcon::Critical);
}

} // namespace bw
