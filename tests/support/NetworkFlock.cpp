// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded before the C library (LD_PRELOAD), this makes flock behave as it
// does on an NFS client: an exclusive lock is granted only on a descriptor
// open for writing, and asked for on one open only for reading it fails
// with EBADF. Every other lock goes to the system as usual.
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int flock(int fd, int operation) noexcept {
    if (operation & LOCK_EX) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0 && (flags & O_ACCMODE) == O_RDONLY) {
            errno = EBADF;
            return -1;
        }
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}
