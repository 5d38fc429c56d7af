// SPDX-License-Identifier: GPL-3.0-or-later
// The game folder's lock as another game holds it: taken on a descriptor of
// its own, so that the game's own attempt meets it as a stranger's.
#pragma once

#include "store/FileStore.h"

#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bw {

class HeldLock {
public:
    explicit HeldLock(const std::string& folder)
        : fd_(::open(PathIn(folder, FolderLockFileName).c_str(), O_RDWR | O_CREAT, 0666)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { Release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void Release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

} // namespace bw
