// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/FileStore.h"
#include "HeldLock.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <fcntl.h>
#include <functional>
#include <numeric>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace bw {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

constexpr size_t Bound = 1000;

// What a path is, so that the test can see it was left as it was.
struct Kind {
    bool link;
    fs::file_type type;
    uintmax_t size;
    bool operator==(const Kind&) const = default;
};

Kind KindOf(const std::string& path) {
    const bool link = fs::is_symlink(path);
    const fs::file_type type = fs::status(path).type();
    std::error_code ec;
    const uintmax_t size = type == fs::file_type::regular ? fs::file_size(path, ec) : 0;
    return {link, type, size};
}

TEST(FileStore, TheReaderRefusesWhatIsNoFileOfTheGameAndLeavesItAsItWas) {
    TempFolder folder;
    // Larger than the bound without taking the disk: a sparse file.
    const std::string large = folder.File("large");
    folder.Write("large", "");
    fs::resize_file(large, Bound + 1);
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder.File("folder"));

    const struct {
        const char* name;
        std::string target;
        const char* message;
    } cases[] = {
        {"a file over the bound", large, "larger than 1000 bytes"},
        {"a pipe", fifo, "not a regular file"},
        {"a device that never ends", "/dev/zero", "not a regular file"},
        {"a folder", folder.File("folder"), "not a regular file"},
    };
    for (const auto& c : cases) {
        const std::string link = folder.File(std::string("link to ") + c.name);
        fs::create_symlink(c.target, link);
        for (const std::string& path : {c.target, link}) {
            SCOPED_TRACE(path);
            const Kind before = KindOf(path);
            // A pipe without a writer would keep a blocking open waiting for ever.
            const FileContent read = ReadWholeFile(path, Bound);
            EXPECT_TRUE(read.Exists);
            EXPECT_THAT(read.Error, HasSubstr(c.message));
            EXPECT_THAT(read.Error, HasSubstr(path));
            EXPECT_TRUE(read.Bytes.empty());
            EXPECT_EQ(KindOf(path), before);
        }
    }

    // At the bound, and through a link to a regular file, a file is read.
    folder.Write("fits", std::string(Bound, 'x'));
    fs::create_symlink(folder.File("fits"), folder.File("link to fits"));
    for (const char* name : {"fits", "link to fits"}) {
        const FileContent read = ReadWholeFile(folder.File(name), Bound);
        EXPECT_EQ(read.Error, "") << name;
        EXPECT_EQ(read.Bytes.size(), Bound) << name;
    }
    const FileContent missing = ReadWholeFile(folder.File("missing"), Bound);
    EXPECT_FALSE(missing.Exists);
    EXPECT_EQ(missing.Error, "");
}

class WorkFiles : public ::testing::Test {
protected:
    ~WorkFiles() override {
        SetWorkFileTagSource({});
        SetUnnamedWorkFilesDisabled(false);
    }

    // The next work files are named with these tags, in this order.
    void NextTags(std::vector<std::string> tags) {
        SetWorkFileTagSource([tags, next = size_t{0}]() mutable {
            return next < tags.size() ? tags[next++] : "t" + std::to_string(next++);
        });
    }

    // A write of the target killed between naming its work file and the
    // rename, in a child process; the name of the work file it left.
    std::string KilledWrite(const std::string& target) {
        const auto before = folder.Names();
        const pid_t child = ::fork();
        if (child == 0) {
            ReplaceFile(folder.File(target), "half-done", [] { ::_exit(0); });
            ::_exit(1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        for (const std::string& name : folder.Names())
            if (std::find(before.begin(), before.end(), name) == before.end())
                return name;
        ADD_FAILURE() << "the killed write left nothing";
        return {};
    }

    ino_t Inode(const std::string& name) const {
        struct stat info {};
        ::lstat(folder.File(name).c_str(), &info);
        return info.st_ino;
    }

    TempFolder folder;
};

TEST_F(WorkFiles, ANameThatIsAlreadyTakenIsNeverWrittenThrough) {
    // Only a file system without unnamed files names the work file first.
    SetUnnamedWorkFilesDisabled(true);
    folder.Write("other", "someone else's file");
    folder.Write("target", "old");
    // The first two names the writer would take: a link to another file and
    // a link to nowhere (which writing would create).
    fs::create_symlink(folder.File("other"), folder.File(".target.aaaaaaaaaa.bonewick-work"));
    fs::create_symlink(folder.File("created"), folder.File(".target.bbbbbbbbbb.bonewick-work"));
    NextTags({"aaaaaaaaaa", "bbbbbbbbbb", "cccccccccc"});

    EXPECT_EQ(ReplaceFile(folder.File("target"), "new"), "");
    EXPECT_EQ(folder.Read("target"), "new");
    EXPECT_FALSE(fs::is_symlink(folder.File("target")));
    EXPECT_EQ(folder.Read("other"), "someone else's file");
    EXPECT_FALSE(folder.Exists("created"));
    // The links are not the game's own files: they stay.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{".target.aaaaaaaaaa.bonewick-work",
                                        ".target.bbbbbbbbbb.bonewick-work", "other", "target"}));
}

TEST_F(WorkFiles, AReplacedFileKeepsItsPermissionsAndWhereAllowedItsOwnerAndGroup) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0660)}) {
        folder.Write("results", "old");
        fs::permissions(folder.File("results"), mode);
        // As root the game may set any owner: a group-shared file written by
        // another member stays the group's.
        const bool root = ::geteuid() == 0;
        if (root) {
            ASSERT_EQ(::chown(folder.File("results").c_str(), 2, 60), 0);
        }
        EXPECT_EQ(ReplaceFile(folder.File("results"), "new"), "");
        EXPECT_EQ(folder.Read("results"), "new");
        EXPECT_EQ(fs::status(folder.File("results")).permissions(), mode);
        struct stat info {};
        ASSERT_EQ(::stat(folder.File("results").c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, root ? 2u : ::geteuid());
        EXPECT_EQ(info.st_gid, root ? 60u : ::getegid());
    }
}

TEST_F(WorkFiles, AReadOnlyFileIsNotReplaced) {
    folder.Write("Characteristics.tat", "the roster");
    fs::permissions(folder.File("Characteristics.tat"), fs::perms(0444));
    const std::string error = ReplaceFile(folder.File("Characteristics.tat"), "new");
    EXPECT_THAT(error, HasSubstr("read-only"));
    EXPECT_EQ(folder.Read("Characteristics.tat"), "the roster");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Characteristics.tat"});
}

TEST_F(WorkFiles, AKilledWritesLeftoverGoesWithTheNextWriteOfItsTargetAlone) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed work files" : "named work files");
        SetUnnamedWorkFilesDisabled(!unnamed);
        folder.Write("roster", "old");
        const std::string leftover = KilledWrite("roster");
        EXPECT_TRUE(IsWorkFileName(leftover)) << leftover;
        EXPECT_EQ(folder.Read("roster"), "old");

        // A write of another file leaves it; a write of the same file takes
        // it: both ways name a work file with its own inode, which proves
        // it the game's.
        EXPECT_EQ(ReplaceFile(folder.File("game.txt"), "game"), "");
        EXPECT_TRUE(folder.Exists(leftover));
        EXPECT_EQ(ReplaceFile(folder.File("roster"), "new"), "");
        EXPECT_FALSE(folder.Exists(leftover));
        EXPECT_EQ(folder.Read("roster"), "new");
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.txt", "roster"}));
}

TEST_F(WorkFiles, ALiveWritesWorkFileIsNeverTakenForALeftover) {
    std::vector<std::string> during;
    EXPECT_EQ(ReplaceFile(folder.File("roster"), "first",
                          [&] {
                              EXPECT_EQ(ReplaceFile(folder.File("roster"), "second"), "");
                              during = folder.Names();
                          }),
              "");
    ASSERT_EQ(during.size(), 2u) << "the work file under way was removed";
    EXPECT_EQ(folder.Read("roster"), "first");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"roster"});
}

TEST_F(WorkFiles, TheCleanUpLeavesEveryFileOfASimilarNameThatTheGameDidNotLeave) {
    const std::string target = "game1.txt";
    // A name that holds a file's own inode, as a leftover's does.
    auto withOwnInode = [&](const std::string& scratch) {
        const std::string name =
            "." + target + "." + std::to_string(Inode(scratch)) + ".abcdefghij.bonewick-work";
        fs::rename(folder.File(scratch), folder.File(name));
        return name;
    };
    folder.Write(".notes.bonewick-work", "notes");
    folder.Write(".game1.txt.bonewick-work", "mine");
    folder.Write(".game1.txt.abcdefghij.bonewick-work", "mine");
    folder.Write(".game1.txt.12.abcdefghij.bonewick-work", "an inode not its own");
    folder.Write(".game1.txt.1.2.abcdefghij.bonewick-work", "mine");
    folder.Write(".game1.txt.x.abcdefghij.bonewick-work", "mine");
    folder.Write(".game1.txt.12.ABCDEFGHIJ.bonewick-work", "mine");
    folder.Write(".game1.txt.12.abcdefghij.bonewick-work.txt", "mine");
    folder.Write("hard", "a file with a second name");
    fs::create_hard_link(folder.File("hard"), folder.File("hard link"));
    withOwnInode("hard");
    folder.Write("linked", "a file the link points to");
    fs::create_symlink(folder.File("linked"), folder.File("link"));
    withOwnInode("link");
    fs::create_directory(folder.File("dir"));
    withOwnInode("dir");
    if (::geteuid() == 0) {
        folder.Write("theirs", "another user's");
        ASSERT_EQ(::chown(folder.File("theirs").c_str(), 65534, 65534), 0);
        withOwnInode("theirs");
    }
    // A game saved under a name like a work file's is a file like any other.
    EXPECT_EQ(ReplaceFile(folder.File(".mine.bonewick-work"), "a saved game"), "");
    const auto before = folder.Names();

    for (const std::string& name :
         {target, target, std::string(".mine.bonewick-work"), std::string("notes")})
        EXPECT_EQ(ReplaceFile(folder.File(name), "written"), "");
    auto after = folder.Names();
    after.erase(std::remove_if(after.begin(), after.end(),
                               [&](const std::string& n) { return n == target || n == "notes"; }),
                after.end());
    EXPECT_EQ(after, before);
    EXPECT_EQ(folder.Read(".notes.bonewick-work"), "notes");
}

TEST_F(WorkFiles, TheStartRemovesLeftoversOfEveryTargetThatItCanProveItsOwn) {
    for (const bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed work files" : "named work files");
        SetUnnamedWorkFilesDisabled(!unnamed);
        folder.Write("Alice.tot", "old");
        const std::string leftover = KilledWrite("Alice.tot");
        folder.Write(".notes.bonewick-work", "not the game's");
        RemoveWorkFileLeftovers(folder.path());
        EXPECT_FALSE(folder.Exists(leftover)) << leftover;
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{".notes.bonewick-work", "Alice.tot"}));
        EXPECT_EQ(folder.Read("Alice.tot"), "old");
    }
}

// An access control list as the file system keeps it in an extended
// attribute: a version, then each entry's tag, rights and id.
std::string AccessControlList(std::initializer_list<std::array<uint32_t, 3>> entries) {
    std::string bytes;
    auto put = [&bytes](uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(2, 4);
    for (const auto& [tag, rights, id] : entries) {
        put(tag, 2);
        put(rights, 2);
        put(id, 4);
    }
    return bytes;
}

std::string Attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    value.resize(size < 0 ? 0 : static_cast<size_t>(size));
    return value;
}

TEST_F(WorkFiles, AReplacedFileKeepsItsAccessControlListAndExtendedAttributes) {
    const std::string path = folder.File("Alice.tot");
    folder.Write("Alice.tot", "old");
    fs::permissions(path, fs::perms(0600));
    // Another user may read and write it, the owning group may not: the
    // mode's group bits are the list's mask (rw), not the group's rights.
    const uint32_t none = ~0u;
    const std::string acl = AccessControlList(
        {{0x01, 6, none}, {0x02, 6, 65534}, {0x04, 0, none}, {0x10, 6, none}, {0x20, 0, none}});
    if (::setxattr(path.c_str(), "user.note", "kept", 4, 0) != 0 ||
        ::setxattr(path.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the test folder's file system keeps no extended attributes or access "
                        "control lists";
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    EXPECT_EQ(ReplaceFile(path, "new"), "");
    EXPECT_EQ(folder.Read("Alice.tot"), "new");
    EXPECT_EQ(Attribute(path, "user.note"), "kept");
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), acl);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
}

TEST_F(WorkFiles, ALinkIsWrittenThroughAndWhatIsNoPlainFileIsLeftAlone) {
    TempFolder elsewhere;
    elsewhere.Write("roster", "old");
    fs::create_symlink(elsewhere.File("roster"), folder.File("roster"));
    EXPECT_EQ(ReplaceFile(folder.File("roster"), "new"), "");
    EXPECT_TRUE(fs::is_symlink(folder.File("roster")));
    EXPECT_EQ(elsewhere.Read("roster"), "new");
    EXPECT_EQ(elsewhere.Names(), std::vector<std::string>{"roster"});

    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
    fs::create_symlink(folder.File("pipe"), folder.File("to pipe"));
    fs::create_symlink(folder.File("nothing"), folder.File("to nothing"));
    for (const char* name : {"pipe", "to pipe", "to nothing"}) {
        SCOPED_TRACE(name);
        const Kind before = KindOf(folder.File(name));
        EXPECT_NE(ReplaceFile(folder.File(name), "new"), "");
        EXPECT_EQ(KindOf(folder.File(name)), before);
    }
    EXPECT_FALSE(folder.Exists("nothing"));
}

TEST(FolderLock, AHeldLockIsWaitedForWithinTheBoundInPausesAndThenGivenUp) {
    TempFolder folder;
    HeldLock other(folder.path()); // as another program would hold it
    std::vector<float> pauses;
    LockWait wait([&](float seconds) { pauses.push_back(seconds); }, 2);
    {
        const FolderLock lock(folder.path(), wait);
        EXPECT_TRUE(lock.Busy());
        EXPECT_THAT(lock.BusyReason(folder.path(), wait), HasSubstr("2 seconds"));
    }
    EXPECT_EQ(pauses.size(), 20u);
    EXPECT_NEAR(std::accumulate(pauses.begin(), pauses.end(), 0.0), 2.0, 1e-5);
    // The budget is spent: a second lock of the same operation waits no more.
    const FolderLock again(folder.path(), wait);
    EXPECT_TRUE(again.Busy());
    EXPECT_EQ(pauses.size(), 20u);
    EXPECT_EQ(wait.Unlocked(), "");
}

TEST(FolderLock, ALockLetGoDuringTheWaitIsTaken) {
    TempFolder folder;
    HeldLock other(folder.path());
    int pauses = 0;
    LockWait wait([&](float) {
        if (++pauses == 3)
            other.Release();
    });
    const FolderLock lock(folder.path(), wait);
    EXPECT_FALSE(lock.Busy());
    EXPECT_EQ(pauses, 3);
    // Taken: another program now finds it held.
    LockWait tryOnce;
    EXPECT_TRUE(FolderLock(folder.path(), tryOnce).Busy());
}

TEST(FolderLock, AFolderThatCannotBeLockedIsWorkedOnUnlockedAndSaysWhy) {
    TempFolder folder;
    LockWait wait;
    const std::string missing = folder.File("missing");
    const FolderLock lock(missing, wait);
    EXPECT_FALSE(lock.Busy());
    EXPECT_THAT(wait.Unlocked(), HasSubstr("cannot be locked"));
    EXPECT_THAT(FolderLockProblem(missing), HasSubstr("cannot be locked"));
    EXPECT_EQ(FolderLockProblem(folder.path()), "");
    HeldLock other(folder.path());
    EXPECT_EQ(FolderLockProblem(folder.path()), "") << "held is not unlockable";
}

} // namespace
} // namespace bw
