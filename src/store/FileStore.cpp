#include "store/FileStore.h"

#include <cerrno>
#include <chrono>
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

// Work files are hidden and carry this ending, so that the game can tell its
// own left-overs from anything else in a folder the user chose.
constexpr std::string_view WorkFileEnding = ".bonewick-work";
// A long target name is shortened in its work file's name, which must still
// be a valid file name.
constexpr size_t MaxNameInWorkFile = 64;

std::string Failure(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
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
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 10; ++i)
        tag += Letters[generator() % (sizeof Letters - 1)];
    return tag;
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

// Makes a new work file beside the target: exclusive create, never through a
// link, and locked for as long as it is open, so that another game's clean-up
// can tell it from one a killed game left behind.
int CreateWorkFile(const std::string& folder, const std::string& target, std::string& workPath,
                   std::string& error) {
    const std::string stem = "." + NameOf(target).substr(0, MaxNameInWorkFile) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        workPath = PathIn(folder, stem + RandomTag() + std::string(WorkFileEnding));
        const int fd =
            ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = Failure("Cannot create", workPath);
            return -1;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // Another game's clean-up took it between the create and the lock.
            ::close(fd);
            continue;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0 || info.st_nlink == 0) {
            ::close(fd);
            continue; // removed by a clean-up before it was locked
        }
        return fd;
    }
    error = "No work file could be made beside \"" + target + "\".";
    return -1;
}

// Removes the work files of writes that were killed before they could rename
// them: a work file no live writer holds locked.
void RemoveStaleWorkFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsWorkFileName(name))
            continue;
        Descriptor fd(
            ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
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

} // namespace

FileContent ReadWholeFile(const std::string& path, size_t maxBytes) {
    FileContent result;
    // Without waiting: opening a pipe for reading would wait for a writer.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno != ENOENT)
            result.Error = Failure("Cannot open", path);
        return result;
    }
    result.Exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.Error = Failure("Cannot read", path);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Error = "Cannot read \"" + path + "\": it is not a regular file.";
        return result;
    }
    const std::string tooLarge = "Cannot read \"" + path + "\": it is larger than " +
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
            result.Error = Failure("Cannot read", path);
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
    // The replacement keeps the permissions of the file it replaces; a new
    // file gets the usual ones.
    struct stat old {};
    const bool keepMode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    std::string workPath, error;
    Descriptor fd(CreateWorkFile(folder, path, workPath, error));
    if (fd.get() < 0)
        return error;
    if (keepMode && ::fchmod(fd.get(), old.st_mode & 0777) != 0)
        error = Failure("Cannot set the permissions of", workPath);
    if (error.empty() && !WriteAll(fd.get(), content))
        error = Failure("Cannot write", workPath);
    if (error.empty() && ::fsync(fd.get()) != 0)
        error = Failure("Cannot write", workPath);
    if (!error.empty()) {
        ::unlink(workPath.c_str());
        return error;
    }
    if (beforeRename)
        beforeRename();
    if (std::rename(workPath.c_str(), path.c_str()) != 0) {
        error = Failure("Cannot rename " + workPath + " to", path);
        ::unlink(workPath.c_str());
        return error;
    }
    // The lock on the work file (now the file itself) ends here.
    fd.Close();
    SyncFolder(folder);
    RemoveStaleWorkFiles(folder);
    return {};
}

bool IsWorkFileName(std::string_view name) {
    return name.size() > WorkFileEnding.size() + 1 && name.front() == '.' &&
           name.substr(name.size() - WorkFileEnding.size()) == WorkFileEnding;
}

void SetWorkFileTagSource(std::function<std::string()> source) {
    TagSource() = std::move(source);
}

FolderLock::FolderLock(const std::string& folder) {
    fd_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace bw
