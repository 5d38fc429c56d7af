// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStore.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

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

// The inode number a work file name claims, when the name is exactly one that
// WorkName makes: for the target of the given stem, or for any target when
// the stem is empty.
bool ClaimedInode(std::string_view name, const std::string& stem, ino_t& inode) {
    const std::string start = "." + stem + ".";
    if (name.size() <= start.size() + WorkFileEnding.size() ||
        name.substr(name.size() - WorkFileEnding.size()) != WorkFileEnding)
        return false;
    if (stem.empty() ? name.front() != '.' : name.substr(0, start.size()) != start)
        return false;
    std::string_view rest = name.substr(0, name.size() - WorkFileEnding.size());
    // ".<stem>.<inode>.<tag>", read from its end: a stem may hold dots.
    const size_t tagDot = rest.rfind('.');
    if (tagDot == std::string_view::npos)
        return false;
    const std::string_view tag = rest.substr(tagDot + 1);
    rest = rest.substr(0, tagDot);
    const size_t inodeDot = rest.rfind('.');
    // At least one character of stem between the leading dot and this one.
    if (inodeDot == std::string_view::npos || inodeDot < 2 ||
        (!stem.empty() && inodeDot + 1 != start.size()))
        return false;
    const std::string_view digits = rest.substr(inodeDot + 1);
    if (digits.empty() || digits.size() > 20)
        return false;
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

// The name under which a file keeps its access control list.
constexpr const char* AccessAclName = "system.posix_acl_access";
// The entry of an access control list that holds the owning group's rights.
constexpr uint16_t AclGroupObjectTag = 0x04;

// The extended attributes of a file, names and values, as the system lists
// them; empty where the file system keeps none.
std::vector<std::pair<std::string, std::string>> ExtendedAttributes(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> attributes;
    const ssize_t listSize = ::llistxattr(path.c_str(), nullptr, 0);
    if (listSize <= 0)
        return attributes;
    std::string names(static_cast<size_t>(listSize), '\0');
    const ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
    if (got <= 0)
        return attributes;
    names.resize(static_cast<size_t>(got));
    for (size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            continue;
        std::string value(static_cast<size_t>(size), '\0');
        const ssize_t length = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (length < 0)
            continue;
        value.resize(static_cast<size_t>(length));
        attributes.emplace_back(name, std::move(value));
    }
    return attributes;
}

// The rights an access control list gives the file's own group (its mode's
// group bits are the list's mask), or nothing when the list holds none.
std::optional<mode_t> AclGroupRights(std::string_view acl) {
    // A version word, then entries of a tag, the rights and an id, little-endian.
    constexpr size_t HeaderSize = 4, EntrySize = 8;
    for (size_t at = HeaderSize; at + EntrySize <= acl.size(); at += EntrySize) {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(acl[at + i]); };
        if ((byte(0) | byte(1) << 8) == AclGroupObjectTag)
            return static_cast<mode_t>((byte(2) | byte(3) << 8) & 07);
    }
    return std::nullopt;
}

// The replaced file's extended attributes go to its successor: its notes and
// its access control list. Where the list cannot be set, the group keeps no
// more than the list gave it: the mode's group bits would otherwise widen it
// from the list's own entry to its mask.
void KeepExtendedAttributes(int fd, const std::string& oldPath, const struct stat& old) {
    for (const auto& [name, value] : ExtendedAttributes(oldPath)) {
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) == 0 ||
            name != AccessAclName)
            continue; // an attribute this writer may not set is lost, never widened
        if (const auto group = AclGroupRights(value)) {
            const mode_t mask = (old.st_mode >> 3) & 07;
            (void)!::fchmod(fd, (old.st_mode & 0707) | ((*group & mask) << 3));
        }
    }
}

// The content, the permissions, owner, group and extended attributes of the
// file it replaces, all on disk.
std::string FillWorkFile(int fd, const std::string& folder, std::string_view content,
                         const struct stat* old, const std::string& oldPath) {
    if (old) {
        // The owner and group where the writer may set them, else the group
        // alone: a group-shared file must stay the group's.
        struct stat mine {};
        if (::fstat(fd, &mine) == 0 && (mine.st_uid != old->st_uid || mine.st_gid != old->st_gid) &&
            ::fchown(fd, old->st_uid, old->st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
        if (::fchmod(fd, old->st_mode & 0777) != 0)
            return CannotWriteIn(folder, errno);
        KeepExtendedAttributes(fd, oldPath, *old);
    }
    if (!WriteAll(fd, content) || ::fsync(fd) != 0)
        return CannotWriteIn(folder, errno);
    return {};
}

// An unnamed work file, filled and then given its provable name. Returns
// the descriptor (locked for as long as it is open) or -1; `fallBack` says
// that the file system has no unnamed files and nothing was done.
int MakeUnnamedWorkFile(const std::string& folder, const std::string& stem,
                        std::string_view content, const struct stat* old,
                        const std::string& oldPath, std::string& workPath, std::string& error,
                        bool& fallBack) {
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
    error = FillWorkFile(fd.get(), folder, content, old, oldPath);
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
// link, then given the name that carries its inode before anything is
// written to it, so that a write killed later leaves a left-over the game can
// prove its own. Only file systems without unnamed files take this way.
int MakeNamedWorkFile(const std::string& folder, const std::string& stem, std::string_view content,
                      const struct stat* old, const std::string& oldPath, std::string& workPath,
                      std::string& error) {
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
        // Held for as long as the file is open, as an unnamed one's.
        while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) == 0) {
            // A second name never replaces a file; where the file system
            // has no second names the first one stays.
            for (int tries = 0; tries < 100; ++tries) {
                const std::string provable =
                    PathIn(folder, WorkName(stem, info.st_ino, RandomTag()));
                if (::link(workPath.c_str(), provable.c_str()) == 0) {
                    ::unlink(workPath.c_str());
                    workPath = provable;
                    break;
                }
                if (errno != EEXIST)
                    break;
            }
        }
        error = FillWorkFile(fd.get(), folder, content, old, oldPath);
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
        struct stat seen {};
        if (!ClaimedInode(entry->d_name, stem, claimed) ||
            ::fstatat(dirFd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(seen.st_mode))
            continue; // nothing but a plain file is even opened
        // Open for writing where it may be: a network file system grants an
        // exclusive lock only on such a descriptor.
        Descriptor fd(::openat(dirFd, entry->d_name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0)
            fd.Reset(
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
    // A link to a plain file is written through: the file it names changes,
    // with its owner and rights, and the link stays a link.
    std::string target = path;
    struct stat named {};
    if (::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            return Quoted(path) +
                   " is a link to a file that cannot be written: " + SystemReason(errno);
        target = resolved;
        std::free(resolved);
    }
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces && S_ISDIR(old.st_mode))
        return Quoted(path) + " is a folder.";
    // A device or a pipe must never become a plain file of the same name.
    if (replaces && !S_ISREG(old.st_mode))
        return Quoted(path) + " is not a plain file but a device, a pipe or a socket, and the "
                              "game leaves it so.";
    if (replaces && ReadOnlyFor(target, old))
        return "the file " + Quoted(path) + " is read-only, and the game leaves it so.";
    const std::string folder = FolderOf(target);
    const std::string stem = Stem(NameOf(target));

    std::string workPath, error;
    bool fallBack = true;
    Descriptor fd;
    const struct stat* kept = replaces ? &old : nullptr;
    if (!UnnamedDisabled())
        fd.Reset(
            MakeUnnamedWorkFile(folder, stem, content, kept, target, workPath, error, fallBack));
    if (fd.get() < 0 && fallBack && error.empty())
        fd.Reset(MakeNamedWorkFile(folder, stem, content, kept, target, workPath, error));
    if (fd.get() < 0)
        return error;
    if (beforeRename)
        beforeRename();
    if (std::rename(workPath.c_str(), target.c_str()) != 0) {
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

void RemoveWorkFileLeftovers(const std::string& folder) {
    RemoveLeftovers(folder, {});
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

namespace {

// The descriptor the folder's lock is taken on: the lock file, opened for
// reading and writing, since a network file system grants an exclusive lock
// only on a descriptor open for writing. A lock file this user may only read
// is locked as it is (on a local disk that works), and a folder where none
// can be made, where nothing can be written either, is locked itself.
// Returns -1 with the reason in errno.
int OpenFolderLock(const std::string& folder) {
    const std::string lockFile = PathIn(folder, FolderLockFileName);
    for (const int mode : {O_RDWR | O_CREAT, O_RDONLY}) {
        Descriptor fd(::open(lockFile.c_str(), mode | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        struct stat info {};
        if (fd.get() >= 0 && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode))
            return fd.Release();
    }
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::string CannotLock(const std::string& folder, int error) {
    return "the folder " + Quoted(folder) + " cannot be locked: " + SystemReason(error);
}

} // namespace

FolderLock::FolderLock(const std::string& folder, LockWait& wait) {
    const std::string name = folder.empty() ? "." : folder;
    fd_ = OpenFolderLock(name);
    if (fd_ < 0) {
        wait.NoteUnlocked(CannotLock(name, errno));
        return;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK) {
            wait.NoteUnlocked(CannotLock(name, errno));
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
    // The very lock the changes take, taken and let go at once: a weaker
    // one could be granted where theirs is refused.
    Descriptor fd(OpenFolderLock(folder));
    if (fd.get() < 0)
        return CannotLock(folder, errno);
    while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return {};
        return CannotLock(folder, errno);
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
