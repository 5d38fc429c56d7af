// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameFolder.h"
#include "board/Game.h"
#include "store/DailyResults.h"
#include "store/FileStore.h"
#include "store/Roster.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

bool OwnsRoster(const std::string& folder) {
    struct stat info {};
    return ::lstat(PathIn(folder, RosterFileName).c_str(), &info) == 0 &&
           info.st_uid == ::geteuid();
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

// Writes a new file; a failure names the file as the player will know it
// (shownPath), not by the copy's passing folder.
std::string WriteNewFile(const std::string& path, const std::string& shownPath,
                         const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return "\"" + shownPath + "\" cannot be made: " + SystemReason(errno);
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
        return "\"" + shownPath + "\" cannot be written: " + SystemReason(error);
    return {};
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The start of the name of the folder a first copy is made in.
constexpr std::string_view FreshFolderStart = ".bonewick-new-";

// A folder a first copy killed half-way left, when the game can prove it its
// own: named as the copy names it, this user's, holding nothing but plain
// files of the game's names of this user, and held by no live copy (a copy
// keeps its folder locked). Returns the files to remove, or nothing.
std::optional<std::vector<std::string>> FirstCopyLeftover(int parentFd, const char* name) {
    const std::string_view n = name;
    if (n.size() != FreshFolderStart.size() + 6 ||
        n.substr(0, FreshFolderStart.size()) != FreshFolderStart)
        return std::nullopt;
    struct stat info {};
    if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return std::nullopt;
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<std::string> files;
    bool own = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    while (own) {
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        const std::string file = entry->d_name;
        if (file == "." || file == "..")
            continue;
        struct stat held {};
        own = IsGameFile(file) && ::fstatat(fd, entry->d_name, &held, AT_SYMLINK_NOFOLLOW) == 0 &&
              S_ISREG(held.st_mode) && held.st_uid == ::geteuid() && held.st_nlink == 1;
        files.push_back(file);
    }
    ::closedir(dir);
    if (!own)
        return std::nullopt;
    return files;
}

// Removes the folders of first copies killed half-way, and nothing else.
void RemoveFirstCopyLeftovers(const std::string& parent) {
    DIR* dir = ::opendir(parent.c_str());
    if (!dir)
        return;
    const int parentFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const auto files = FirstCopyLeftover(parentFd, entry->d_name);
        if (!files)
            continue;
        const std::string folder = PathIn(parent, entry->d_name);
        for (const std::string& file : *files)
            ::unlink(PathIn(folder, file).c_str());
        ::rmdir(folder.c_str());
    }
    ::closedir(dir);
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
    const std::string cannotMake = "the folder \"" + folder + "\" cannot be made: ";
    // Why the folders above cannot be made (a read-only home) is the reason
    // to tell, not what follows from it.
    if (!fs::create_directories(parent, ec) && ec)
        return cannotMake + SystemReason(ec.value());
    std::string fresh = PathIn(parent, std::string(FreshFolderStart) + "XXXXXX");
    if (!::mkdtemp(fresh.data()))
        return cannotMake + SystemReason(errno);
    // Locked while the copy is under way: another start's clean-up leaves a
    // live copy alone.
    const int freshLock = ::open(fresh.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (freshLock >= 0)
        (void)!::flock(freshLock, LOCK_EX | LOCK_NB);
    struct CloseAtEnd {
        int fd;
        ~CloseAtEnd() {
            if (fd >= 0)
                ::close(fd);
        }
    } closeLock{freshLock};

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
            problem = WriteNewFile(PathIn(fresh, name), PathIn(folder, name), content.Bytes);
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
    if (!dataHome.empty())
        RemoveFirstCopyLeftovers(dataHome);
    GameFolderChoice choice;
    // A build folder holding another user's roster, where this user cannot
    // write, would record nothing: this user's own folder is used then.
    if (fromBuild && HoldsRoster(programFolder) &&
        (OwnsRoster(programFolder) || WriteProblem(programFolder).empty())) {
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
    if (choice.Problem.empty()) {
        choice.LockProblem = FolderLockProblem(choice.Folder);
        // A write killed before its rename leaves its work file; the file
        // may not be written again for long (a player who never comes
        // back), so the start clears what it can prove the game's own.
        RemoveWorkFileLeftovers(choice.Folder);
    }
    return choice;
}

std::string UserDataHome() {
    // The base-directory rules take only an absolute path; a relative one
    // would put the files wherever the game was started from.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && variable[0] == '/')
        home = variable;
    else if (const passwd* entry = ::getpwuid(::geteuid());
             entry && entry->pw_dir && entry->pw_dir[0] == '/')
        home = entry->pw_dir;
    if (home.empty())
        return {};
    return PathIn(home, ".local/share");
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
