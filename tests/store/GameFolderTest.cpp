// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameFolder.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "board/Game.h"
#include "store/DailyResults.h"
#include "store/Roster.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bw {
namespace {

namespace fs = std::filesystem;

// A program folder, the folder the game was built in, and a data home.
struct Places {
    TempFolder program, data, elsewhere;
    std::string User() const { return data.File(UserFolderName); }
};

TEST(GameFolder, TheFolderIsChosenByWhereTheGameRunsAndWhatHoldsItsFilesNotByPermissions) {
    struct Case {
        const char* what;
        bool fromBuild;       // run from the folder it was built in
        bool programRoster;   // the program's folder holds a roster
        bool userRoster;      // the user's folder holds a roster
        bool programWritable; // the program's folder can be written
        bool expectProgram;   // the program's folder is chosen, else the user's
    };
    const Case cases[] = {
        {"build folder, fresh", true, false, false, true, true},
        {"build folder with its roster", true, true, false, true, true},
        {"build folder with its roster, made read-only", true, true, false, false, true},
        {"build folder, read-only, no roster", true, false, false, false, false},
        {"build folder without roster, user folder in use", true, false, true, true, false},
        {"installed, writable (as root)", false, false, false, true, false},
        {"installed, holding root's roster", false, true, false, true, false},
        {"installed, read-only", false, true, false, false, false},
        {"installed, user folder in use", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Places at;
        if (c.programRoster)
            at.program.Write(RosterFileName, "");
        if (c.userRoster) {
            fs::create_directory(at.User());
            std::ofstream(at.User() + "/" + RosterFileName) << "";
        }
        // The build folder is the program's folder under another name: a link.
        const std::string built = at.elsewhere.File("build");
        fs::create_directory_symlink(c.fromBuild ? at.program.path() : at.elsewhere.path(), built);
        const bool root = ::geteuid() == 0;
        if (!c.programWritable) {
            if (root)
                continue; // root writes anywhere
            fs::permissions(at.program.path(), fs::perms(0555));
        }
        const GameFolderChoice choice = ChooseGameFolder(at.program.path(), built, at.data.path());
        fs::permissions(at.program.path(), fs::perms(0755));
        EXPECT_EQ(choice.Folder, c.expectProgram ? at.program.path() : at.User());
        const bool readOnlyChosen = c.expectProgram && !c.programWritable;
        EXPECT_EQ(choice.Problem.empty(), !readOnlyChosen) << choice.Problem;
        if (!c.expectProgram) {
            // The user's own roster is copied; none is made before a player
            // is chosen.
            EXPECT_TRUE(fs::is_directory(at.User()));
            EXPECT_EQ(fs::exists(at.User() + "/" + RosterFileName),
                      c.programRoster || c.userRoster);
            EXPECT_EQ(choice.Made, !c.userRoster);
        }
        // Never a file more in the program's folder than it had.
        EXPECT_EQ(at.program.Names().size(), c.programRoster ? 1u : 0u);
    }
}

TEST(GameFolder, TheFirstCopyTakesOnlyTheUsersOwnFilesOnce) {
    Places at;
    at.program.Write(RosterFileName, "roster");
    at.program.Write("Mary.tot", "mary");
    at.program.Write("BONEWI~1.HLP", "help");
    // A results file larger than the game reads (sparse, so no disk is used).
    at.program.Write("Big.tot", "");
    fs::resize_file(at.program.File("Big.tot"), MaxResultsBytes + 1);
    at.program.Write("Other.tot", "someone else's");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(at.program.File("Other.tot").c_str(), 65534, 65534), 0);
    }

    const GameFolderChoice choice = ChooseGameFolder(at.program.path(), "", at.data.path());
    EXPECT_EQ(choice.Folder, at.User());
    EXPECT_EQ(choice.Problem, "");
    // Another user's file is not copied (only root can make one here).
    std::vector<std::string> expected{RosterFileName, "Mary.tot"};
    if (::geteuid() != 0)
        expected.push_back("Other.tot");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(at.User()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    // Later starts keep the user's own files.
    at.program.Write(RosterFileName, "newer");
    at.program.Write("Bob.tot", "bob");
    EXPECT_EQ(ChooseGameFolder(at.program.path(), "", at.data.path()).Folder, at.User());
    std::ifstream in(at.User() + "/" + RosterFileName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "roster");
    EXPECT_FALSE(fs::exists(at.User() + "/Bob.tot"));
    // Nothing is left beside the user's folder.
    EXPECT_EQ(at.data.Names(), std::vector<std::string>{UserFolderName});
}

TEST(GameFolder, ACopyKilledAfterAnyFileLeavesNoFolderAndTheNextStartCopiesAll) {
    const std::vector<std::string> files{RosterFileName, "Ann.tot", "Bob.tot", "Cy.tot", "Di.tot"};
    for (size_t killedAfter = 1; killedAfter <= files.size(); ++killedAfter) {
        SCOPED_TRACE(killedAfter);
        Places at;
        for (const std::string& name : files)
            at.program.Write(name, name + " bytes");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            size_t copied = 0;
            MakeUserGameFolder(at.User(), at.program.path(), [&](const std::string&) {
                if (++copied == killedAfter)
                    ::_exit(0);
            });
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_FALSE(fs::exists(at.User())) << "a part of the copy is in place";

        const GameFolderChoice choice = ChooseGameFolder(at.program.path(), "", at.data.path());
        ASSERT_EQ(choice.Folder, at.User());
        for (const std::string& name : files) {
            std::ifstream in(at.User() + "/" + name);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), name + " bytes") << name;
        }
    }
}

TEST(GameFolder, AFolderThatCannotBeMadeIsAProblemToTellNotAReasonToWriteBesideTheProgram) {
    Places at;
    // A file where the data home should be: nothing can be made there.
    const std::string blocked = at.data.File("file");
    at.data.Write("file", "");
    const GameFolderChoice choice = ChooseGameFolder(at.program.path(), "", blocked);
    EXPECT_EQ(choice.Folder, blocked + "/" + UserFolderName);
    EXPECT_NE(choice.Problem, "");
    EXPECT_TRUE(at.program.Names().empty());

    const GameFolderChoice nowhere = ChooseGameFolder(at.program.path(), "", "");
    EXPECT_EQ(nowhere.Folder, "");
    EXPECT_NE(nowhere.Problem, "");
}

TEST(GameFolder, TheStartTellsOnceWhatTheFolderCannotDo) {
    FakeHost host;
    ScriptedRandom random;
    Game game(host, random);
    TellGameFolderProblems(game, {"/data/bonewick", "", ""});
    EXPECT_TRUE(host.messages.empty());

    TellGameFolderProblems(game,
                           {"/data/bonewick", "the folder \"/data/bonewick\" cannot be made", ""});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("cannot be recorded"), std::string::npos);
    EXPECT_NE(host.messages[0].text.find("/data/bonewick"), std::string::npos);
    EXPECT_FALSE(game.FolderLockProblemTold);

    host.messages.clear();
    TellGameFolderProblems(game, {"/nfs/bonewick", "", "the folder cannot be locked"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("without the folder's lock"), std::string::npos);
    EXPECT_TRUE(game.FolderLockProblemTold) << "the exit need not say it again";
}

} // namespace
} // namespace bw
