#include "store/FileStore.h"
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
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
    ~WorkFiles() override { SetWorkFileTagSource({}); }

    // The next work files are named with these tags, in this order.
    void NextTags(std::vector<std::string> tags) {
        SetWorkFileTagSource([tags, next = size_t{0}]() mutable {
            return next < tags.size() ? tags[next++] : "t" + std::to_string(next++);
        });
    }

    TempFolder folder;
};

TEST_F(WorkFiles, ANameThatIsAlreadyTakenIsNeverWrittenThrough) {
    folder.Write("other", "someone else's file");
    folder.Write("target", "old");
    // The first two names the writer would take: a link to another file and
    // a link to nowhere (which writing would create).
    fs::create_symlink(folder.File("other"), folder.File(".target.aaa.bonewick-work"));
    fs::create_symlink(folder.File("created"), folder.File(".target.bbb.bonewick-work"));
    NextTags({"aaa", "bbb", "ccc"});

    EXPECT_EQ(ReplaceFile(folder.File("target"), "new"), "");
    EXPECT_EQ(folder.Read("target"), "new");
    EXPECT_FALSE(fs::is_symlink(folder.File("target")));
    EXPECT_EQ(folder.Read("other"), "someone else's file");
    EXPECT_FALSE(folder.Exists("created"));
    // The links are not the game's own files: they stay.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{".target.aaa.bonewick-work", ".target.bbb.bonewick-work",
                                        "other", "target"}));
}

TEST_F(WorkFiles, AReplacedFileKeepsItsPermissions) {
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
        folder.Write("results", "old");
        fs::permissions(folder.File("results"), mode);
        EXPECT_EQ(ReplaceFile(folder.File("results"), "new"), "");
        EXPECT_EQ(folder.Read("results"), "new");
        EXPECT_EQ(fs::status(folder.File("results")).permissions(), mode);
    }
}

TEST_F(WorkFiles, AWorkFileLeftByAKilledWriteGoesWithTheNextWriteButALiveOneStays) {
    folder.Write("roster", "old");
    // A write killed after its work file was written, before the rename.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplaceFile(folder.File("roster"), "half-done", [] { ::_exit(0); });
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_EQ(folder.Names().size(), 2u) << "the killed write left its work file";
    EXPECT_EQ(folder.Read("roster"), "old");

    // Another write to the folder, while a third one is under way: the
    // left-over goes, the work file of the write under way stays.
    std::vector<std::string> during;
    EXPECT_EQ(ReplaceFile(folder.File("game.txt"), "game",
                          [&] {
                              EXPECT_EQ(ReplaceFile(folder.File("roster"), "new"), "");
                              during = folder.Names();
                          }),
              "");
    ASSERT_EQ(during.size(), 2u);
    EXPECT_TRUE(IsWorkFileName(during[0])) << during[0];
    EXPECT_THAT(during[0], HasSubstr("game.txt"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"game.txt", "roster"}));
    EXPECT_EQ(folder.Read("roster"), "new");
    EXPECT_EQ(folder.Read("game.txt"), "game");
}

} // namespace
} // namespace bw
