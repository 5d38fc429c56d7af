// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/GameFolder.h"
#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "TempFolder.h"
#include "board/Game.h"
#include "store/DailyResults.h"
#include "store/Roster.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/file.h>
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
        // Never a file more in the program's folder than it had, but for
        // the lock of the folder chosen.
        std::vector<std::string> names = at.program.Names();
        std::erase(names, std::string(FolderLockFileName));
        EXPECT_EQ(names.size(), c.programRoster ? 1u : 0u);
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
    std::vector<std::string> expected{FolderLockFileName, RosterFileName, "Mary.tot"};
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

// What the function gives back in a child process, which may change its own
// environment or user without touching the tests'.
std::string InChild(const std::function<std::string()>& run) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string answer = run();
        (void)!::write(pipeFds[1], answer.data(), answer.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return answer;
}

// Runs as the user nobody when the tests run as root (root may write
// anywhere); as the test's own user otherwise.
bool BecomeAnotherUser() {
    return ::geteuid() != 0 || (::setgid(65534) == 0 && ::setuid(65534) == 0);
}

TEST(GameFolder, TheDataHomeFollowsTheBaseDirectoryRules) {
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    const std::string own = std::string(entry->pw_dir) + "/.local/share";
    const struct {
        const char* home;
        const char* xdg; // nullptr: unset
        std::string expected;
    } cases[] = {
        {"/h", nullptr, "/h/.local/share"},
        {"/h", "/x/data", "/x/data"},
        {"/h", "rel", "/h/.local/share"}, // a relative path is ignored
        {"/h", "", "/h/.local/share"},    // so is an empty one
        {nullptr, nullptr, own},          // no HOME: the password database's home
        {"", "rel", own},
        {"games", nullptr, own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.home ? c.home : "(unset)") + " " + (c.xdg ? c.xdg : "(unset)"));
        const std::string got = InChild([&c] {
            using Variable = std::pair<const char*, const char*>;
            for (const auto& [name, value] :
                 {Variable{"HOME", c.home}, Variable{"XDG_DATA_HOME", c.xdg}})
                if (value)
                    ::setenv(name, value, 1);
                else
                    ::unsetenv(name);
            return UserDataHome();
        });
        EXPECT_EQ(got, c.expected);
    }
}

TEST(GameFolder, AHomeThatCannotBeWrittenIsToldSo) {
    Places at;
    // A home the user may enter but not write: its data folder cannot be made.
    fs::permissions(at.data.path(), fs::perms(0555));
    const std::string dataHome = at.data.File(".local/share");
    const std::string problem = InChild([&] {
        if (!BecomeAnotherUser())
            return std::string("no other user");
        return ChooseGameFolder(at.program.path(), "", dataHome).Problem;
    });
    fs::permissions(at.data.path(), fs::perms(0755));
    EXPECT_NE(problem.find("permission was refused"), std::string::npos) << problem;
    EXPECT_EQ(problem.find("does not exist"), std::string::npos) << problem;
}

TEST(GameFolder, AFailedFirstCopyNamesTheFileAsThePlayerWillFindIt) {
    Places at;
    at.program.Write("Mary.tot", "mary");
    at.program.Write("Zoe.tot", "zoe");
    // After the first file, a file in the copy's way of the second, whichever
    // of the two the folder listing gives first.
    const std::string problem =
        MakeUserGameFolder(at.User(), at.program.path(), [&](const std::string& copied) {
            const std::string other = copied == "Mary.tot" ? "Zoe.tot" : "Mary.tot";
            for (const auto& entry : fs::directory_iterator(at.data.path()))
                std::ofstream(entry.path() / other) << "in the way";
        });
    const bool named = problem.find(at.User() + "/Mary.tot") != std::string::npos ||
                       problem.find(at.User() + "/Zoe.tot") != std::string::npos;
    EXPECT_TRUE(named) << problem;
    EXPECT_EQ(problem.find(".bonewick-new"), std::string::npos) << problem;
}

TEST(GameFolder, TheStartRemovesWhatAKilledFirstCopyLeftAndNothingElse) {
    Places at;
    auto folderWith = [&](const std::string& name, std::vector<std::string> files) {
        fs::create_directory(at.data.File(name));
        for (const std::string& file : files)
            std::ofstream(at.data.File(name) + "/" + file) << file;
    };
    folderWith(".bonewick-new-a1B2c3", {RosterFileName, "Mary.tot"}); // a killed copy
    folderWith(".bonewick-new-d4E5f6", {});                           // killed at once
    folderWith(".bonewick-new-notes1", {"notes.txt"});                // not the game's files
    folderWith(".bonewick-new-longer1", {RosterFileName});            // not the copy's name
    folderWith(".bonewick-new-live12", {RosterFileName});             // a copy under way
    const int live = ::open(at.data.File(".bonewick-new-live12").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);

    const GameFolderChoice choice = ChooseGameFolder(at.program.path(), "", at.data.path());
    ::close(live);
    EXPECT_EQ(choice.Problem, "");
    EXPECT_EQ(at.data.Names(),
              (std::vector<std::string>{".bonewick-new-live12", ".bonewick-new-longer1",
                                        ".bonewick-new-notes1", UserFolderName}));
}

TEST(GameFolder, ABuildFolderHoldingAnotherUsersRosterIsPassedOverForTheUsersOwn) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder that holds another user's roster";
    Places at;
    at.program.Write(RosterFileName, "");
    fs::permissions(at.program.path(), fs::perms(0755));
    ASSERT_EQ(::chown(at.data.path().c_str(), 65534, 65534), 0);
    const std::string folder = InChild([&] {
        if (!BecomeAnotherUser())
            return std::string("no other user");
        const GameFolderChoice choice =
            ChooseGameFolder(at.program.path(), at.program.path(), at.data.path());
        return choice.Problem.empty() ? choice.Folder : choice.Problem;
    });
    EXPECT_EQ(folder, at.User());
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
