// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw {

namespace {

// Work files are hidden and carry this ending.
constexpr std::string_view WorkFileEnding = ".bonewick-work";
// A long target name is shortened in its work file's name, which must still
// be a valid file name; a digest of the whole name keeps it the target's own.
constexpr size_t MaxNameInWorkFile = 100;
constexpr size_t TagLength = 10;
constexpr char TagLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void Reset(int fd) {
        Close();
        fd_ = fd;
    }
    // Hands the descriptor over, open, to the caller.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now; false when the close reported a failure.
    bool Close() {
        if (fd_ < 0)
            return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

private:
    int fd_;
};

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::function<std::string()>& TagSource() {
    static std::function<std::string()> source;
    return source;
}

bool& UnnamedDisabled() {
    static bool disabled = false;
    return disabled;
}

std::string RandomTag() {
    if (TagSource())
        return TagSource()();
    static std::mt19937_64 generator = [] {
        const auto now = static_cast<unsigned long long>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{now, static_cast<unsigned long long>(::getpid()),
                           static_cast<unsigned long long>(
                               std::chrono::system_clock::now().time_since_epoch().count())};
        return std::mt19937_64(seed);
    }();
    std::string tag;
    for (size_t i = 0; i < TagLength; ++i)
        tag += TagLetters[generator() % (sizeof TagLetters - 1)];
    return tag;
}

// The target's part of its work files' names: the name itself, or a long
// name's beginning and a digest of the whole.
std::string Stem(const std::string& name) {
    if (name.size() <= MaxNameInWorkFile)
        return name;
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, hash);
    return name.substr(0, MaxNameInWorkFile) + "~" + digest;
}

// ".<stem>.<inode>.<tag>.bonewick-work": a named work file that carries
// its own inode number.
std::string WorkName(const std::string& stem, ino_t inode, const std::string& tag) {
    return "." + stem + "." + std::to_string(inode) + "." + tag + std::string(WorkFileEnding);
}

// The inode number a work file name of the target claims, when the name is
// exactly one that WorkName makes for that target.
bool ClaimedInode(std::string_view name, const std::string& stem, ino_t& inode) {
    const std::string start = "." + stem + ".";
    if (name.size() <= start.size() + WorkFileEnding.size() ||
        name.substr(0, start.size()) != start ||
        name.substr(name.size() - WorkFileEnding.size()) != WorkFileEnding)
        return false;
    std::string_view middle = name.substr(start.size());
    middle.remove_suffix(WorkFileEnding.size());
    const size_t dot = middle.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 20)
        return false;
    const std::string_view digits = middle.substr(0, dot);
    const std::string_view tag = middle.substr(dot + 1);
    if (tag.size() != TagLength ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        !std::all_of(tag.begin(), tag.end(), [](char c) {
            return std::string_view(TagLetters).find(c) != std::string_view::npos;
        }))
        return false;
    unsigned long long value = 0;
    for (const char c : digits) {
        if (value > (~0ull - 9) / 10)
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    inode = static_cast<ino_t>(value);
    return static_cast<unsigned long long>(inode) == value;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string CannotWriteIn(const std::string& folder, int error) {
    return "the folder " + Quoted(folder) + " cannot be written: " + SystemReason(error);
}

// The content, the permissions, owner and group of the file it replaces,
// all on disk.
std::string FillWorkFile(int fd, const std::string& folder, std::string_view content,
                         const struct stat* old) {
    if (old) {
        // The owner and group where the writer may set them, else the group
        // alone: a group-shared file must stay the group's.
        struct stat mine {};
        if (::fstat(fd, &mine) == 0 && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        if (::fchmod(fd, old->st_mode & 0777) != 0)
            return CannotWriteIn(folder, errno);
    }
    if (!WriteAll(fd, content) || ::fsync(fd) != 0)
        return CannotWriteIn(folder, errno);
    return {};
}

// An unnamed work file, filled and then given its provable name. Returns
// the descriptor (locked for as long as it is open) or -1; `fallBack` says
// that the file system has no unnamed files and nothing was done.
int MakeUnnamedWorkFile(const std::string& folder, const std::string& stem,
                        std::string_view content, const struct stat* old, std::string& workPath,
                        std::string& error, bool& fallBack) {
    fallBack = false;
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            fallBack = true;
        else
            error = CannotWriteIn(folder, errno);
        return -1;
    }
    // Held for as long as the file is open: another game's clean-up sees
    // that this work file is alive.
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
    }
    error = FillWorkFile(fd.get(), folder, content, old);
    if (!error.empty())
        return -1;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = CannotWriteIn(folder, errno);
        return -1;
    }
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        workPath = PathIn(folder, WorkName(stem, info.st_ino, RandomTag()));
        // linkat never follows a link at the new name: a name already taken,
        // by a file or a link, is simply passed over.
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, workPath.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
            return fd.Release();
        if (errno != EEXIST) {
            // No /proc to link through: the named way instead.
            fallBack = errno == ENOENT;
            if (!fallBack)
                error = CannotWriteIn(folder, errno);
            return -1;
        }
    }
    error = "no work file could be named in the folder " + Quoted(folder);
    return -1;
}

// A named work file, made exclusively under a fresh name, never through a
// link. Its name does not prove it the game's, so a left-over of it is never
// removed; only file systems without unnamed files take this way.
int MakeNamedWorkFile(const std::string& folder, const std::string& stem, std::string_view content,
                      const struct stat* old, std::string& workPath, std::string& error) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        workPath = PathIn(folder, "." + stem + "." + RandomTag() + std::string(WorkFileEnding));
        Descriptor fd(
            ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue;
            error = CannotWriteIn(folder, errno);
            return -1;
        }
        error = FillWorkFile(fd.get(), folder, content, old);
        if (!error.empty()) {
            ::unlink(workPath.c_str());
            return -1;
        }
        return fd.Release();
    }
    error = "no work file could be named in the folder " + Quoted(folder);
    return -1;
}

// Removes the work files of earlier writes of the same target that were
// killed between naming their work file and renaming it: a file of this
// writer's owner, whose name is exactly the target's work file name with the
// file's own inode number in it, and that no live write holds.
void RemoveLeftovers(const std::string& folder, const std::string& stem) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        ino_t claimed = 0;
        if (!ClaimedInode(entry->d_name, stem, claimed))
            continue;
        Descriptor fd(
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
            opened.st_ino != claimed || opened.st_uid != ::geteuid() || opened.st_nlink != 1)
            continue;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // a live write holds it, or the folder has no locks
        struct stat named {};
        if (::fstatat(dirFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Whether this writer may not write the existing file: its permissions, not
// the folder's, say whether it may be replaced.
bool ReadOnlyFor(const std::string& path, const struct stat& info) {
    if (::geteuid() == 0)
        return (info.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

std::string SystemReason(int error) {
    const std::string system = std::strerror(error);
    switch (error) {
    case EACCES:
    case EPERM:
        return "permission was refused (" + system + ")";
    case ENOSPC:
    case EDQUOT:
        return "the disk is full (" + system + ")";
    case EROFS:
        return "the disk can only be read (" + system + ")";
    case ENOENT:
        return "it does not exist (" + system + ")";
    default:
        return system;
    }
}

FileContent ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileContent result;
    // Without waiting: opening a pipe for reading would wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return result;
        result.Exists = true;
        result.Error = Quoted(path) + " cannot be read: " + SystemReason(errno);
        return result;
    }
    result.Exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.Error = Quoted(path) + " cannot be read: " + SystemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = Quoted(path) + " cannot be read: it is not a regular file" +
                       (S_ISDIR(info.st_mode) ? " but a folder." : ".");
        return result;
    }
    const std::string tooLarge = Quoted(path) + " cannot be read: it is larger than " +
                                 std::to_string(maxBytes) +
                                 " bytes, more than any file of the game holds.";
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        result.Error = tooLarge;
        return result;
    }
    result.Bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[8192];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.Error = Quoted(path) + " cannot be read: " + SystemReason(errno);
            break;
        }
        if (n == 0)
            break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (result.Bytes.size() > maxBytes) {
            result.Error = tooLarge;
            break;
        }
    }
    if (!result.Error.empty())
        result.Bytes.clear();
    return result;
}

std::string ReplaceFile(const std::string& path, std::string_view content,
                        const std::function<void()>& beforeRename) {
    const std::string folder = FolderOf(path);
    const std::string stem = Stem(NameOf(path));
    struct stat old {};
    const bool replaces = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    if (replaces && ReadOnlyFor(path, old))
        return "the file " + Quoted(path) + " is read-only, and the game leaves it so.";

    std::string workPath, error;
    bool fallBack = true;
    Descriptor fd;
    if (!UnnamedDisabled())
        fd.Reset(MakeUnnamedWorkFile(folder, stem, content, replaces ? &old : nullptr, workPath,
                                     error, fallBack));
    if (fd.get() < 0 && fallBack && error.empty())
        fd.Reset(
            MakeNamedWorkFile(folder, stem, content, replaces ? &old : nullptr, workPath, error));
    if (fd.get() < 0)
        return error;
    if (beforeRename)
        beforeRename();
    if (std::rename(workPath.c_str(), path.c_str()) != 0) {
        error = errno == EISDIR ? Quoted(path) + " is a folder." : CannotWriteIn(folder, errno);
        ::unlink(workPath.c_str());
        return error;
    }
    // The lock on the work file (now the file itself) ends here.
    fd.Close();
    SyncFolder(folder);
    RemoveLeftovers(folder, stem);
    return {};
}

std::string CreateEmptyFile(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (fd.get() < 0 && errno != EEXIST)
        return CannotWriteIn(FolderOf(path), errno);
    return {};
}

bool IsWorkFileName(std::string_view name) {
    return name.size() > WorkFileEnding.size() + 1 && name.front() == '.' &&
           name.substr(name.size() - WorkFileEnding.size()) == WorkFileEnding;
}

void SetWorkFileTagSource(std::function<std::string()> source) {
    TagSource() = std::move(source);
}

void SetUnnamedWorkFilesDisabled(bool disabled) {
    UnnamedDisabled() = disabled;
}

LockWait::LockWait(PauseFunction pause, double boundSeconds)
    : pause_(std::move(pause)), bound_(boundSeconds) {}

bool LockWait::PauseAStep() {
    const double clock =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const double spent = std::max(asked_, clock);
    if (!pause_ || spent >= bound_)
        return false;
    const float step = static_cast<float>(std::min<double>(StepSeconds, bound_ - spent));
    pause_(step);
    asked_ += step;
    return true;
}

FolderLock::FolderLock(const std::string& folder, LockWait& wait) {
    const std::string name = folder.empty() ? "." : folder;
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        wait.NoteUnlocked("the folder " + Quoted(name) +
                          " cannot be locked: " + SystemReason(errno));
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            wait.NoteUnlocked("the folder " + Quoted(name) +
                              " cannot be locked: " + SystemReason(errno));
            break;
        }
        if (!wait.PauseAStep()) {
            busy_ = true;
            break;
        }
    }
    if (busy_ || !wait.Unlocked().empty()) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string FolderLock::BusyReason(const std::string& folder, const LockWait& wait) const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", wait.BoundSeconds());
    return "another program kept the folder " + Quoted(folder) + " locked for more than " +
           seconds + " seconds";
}

std::string FolderLockProblem(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0)
        return "the folder " + Quoted(folder) + " cannot be locked: " + SystemReason(errno);
    while (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return {};
        return "the folder " + Quoted(folder) + " cannot be locked: " + SystemReason(errno);
    }
    return {};
}

std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace bw
