#include "store/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw {

namespace {

std::string Failure(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

} // namespace

FileContent ReadWholeFile(const std::string& path) {
    FileContent result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            result.Error = Failure("Cannot open", path);
        return result;
    }
    result.Exists = true;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EISDIR;
        result.Error = Failure("Cannot read", path);
        ::close(fd);
        return result;
    }
    char buffer[8192];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.Error = Failure("Cannot read", path);
            break;
        }
        if (n == 0)
            break;
        result.Bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

std::string ReplaceFile(const std::string& path, std::string_view content,
                        const std::string& workPath, const std::function<void()>& beforeRename) {
    const int fd = ::open(workPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Failure("Cannot create", workPath);
    std::string error;
    size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = Failure("Cannot write", workPath);
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (error.empty() && ::fsync(fd) != 0)
        error = Failure("Cannot write", workPath);
    if (::close(fd) != 0 && error.empty())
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
    }
    return error;
}

std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace bw
