#include "store/GameFolder.h"
#include "TempFolder.h"
#include "store/DailyResults.h"
#include "store/Roster.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(GameFolder, AWritableProgramFolderKeepsTheGamesFiles) {
    TempFolder program, data;
    EXPECT_EQ(ChooseGameFolder(program.path(), data.path()), program.path());
    EXPECT_FALSE(std::filesystem::exists(data.File("bonewick")));
}

TEST(GameFolder, TheUsersFolderGetsTheProgramFoldersFilesTheFirstTimeOnly) {
    TempFolder program, data;
    program.Write(RosterFileName, "roster");
    program.Write("Mary.tot", "mary");
    program.Write("BONEWI~1.HLP", "help");
    // A results file larger than the game reads (sparse, so no disk is used).
    program.Write("Big.tot", "");
    std::filesystem::resize_file(program.File("Big.tot"), MaxResultsBytes + 1);
    const std::string user = UserGameFolder(program.path(), data.path());
    EXPECT_EQ(user, data.File("bonewick"));
    auto read = [&](const std::string& name) {
        std::ifstream in(user + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(RosterFileName), "roster");
    EXPECT_EQ(read("Mary.tot"), "mary");
    EXPECT_FALSE(std::filesystem::exists(user + "/BONEWI~1.HLP"));
    EXPECT_FALSE(std::filesystem::exists(user + "/Big.tot"));

    // Later runs keep the user's own files.
    program.Write(RosterFileName, "newer");
    program.Write("Bob.tot", "bob");
    EXPECT_EQ(UserGameFolder(program.path(), data.path()), user);
    EXPECT_EQ(read(RosterFileName), "roster");
    EXPECT_FALSE(std::filesystem::exists(user + "/Bob.tot"));
}

TEST(GameFolder, AProgramFolderThatCannotBeWrittenSendsTheFilesToTheUsersFolder) {
    TempFolder data;
    const std::string missing = data.File("no-such-folder");
    EXPECT_EQ(ChooseGameFolder(missing, data.path()), data.File("bonewick"));
    EXPECT_EQ(ChooseGameFolder(missing, ""), missing) << "nowhere better to go";
}

} // namespace
} // namespace bw
