// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/SavedGame.h"
#include "FakeHost.h"
#include "board/Text.h"
#include "opponent/ComputerTurn.h"
#include "opponent/RoundEnd.h"
#include "store/LineFormat.h"
#include "store/Roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <utility>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace bw {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A game as it stands at one phase: every domino of the set in exactly one
// place, hands compact, totals and panel captions as the game shows them.
struct Position {
    // The game as the windows would hold it; ExpectSameSavedState compares it member by member
    // with what a save and an open give back.
    GameState state;
    // The hand window's four captions and its place in twips; Start copies them into the fake
    // host, which is where a save takes them from.
    SavedHandWindow hand;
};

// Walks the set row by row: row a holds the 7 - a dominoes from a-a to a-6, so k is cut down by
// one row at a time until it falls inside a row. For k = 10, row 0 takes 7 and leaves 3 in row 1,
// giving 1-4; k = 27 passes six rows and ends at 6-6. The lower half always comes first.
std::pair<int16_t, int16_t> Domino(int k) { // k = 0..27 in the order of the set
    int a = 0;
    while (k > 6 - a) {
        k -= 7 - a;
        ++a;
    }
    return {static_cast<int16_t>(a), static_cast<int16_t>(a + k)};
}

// Adds both halves of slots 1 to count; row 0 and slot 0 are never read, as these arrays are used
// from 1. A hand of 1-3 and 5-6 totals 15.
int Total(const int16_t (&halves)[3][Slots + 1], int count) {
    int total = 0;
    for (int i = 1; i <= count; ++i)
        total += halves[1][i] + halves[2][i];
    return total;
}

// Every phase is built from one shuffle, so each of the 28 dominoes lands in exactly one hand,
// boneyard slot or line-of-play entry, and a reader that refuses a domino held twice accepts every
// phase.
Position MakePosition(int16_t status) {
    Position p;
    GameState& s = p.state;
    s.PlayerName = "Zo\xC3\xAB"; // Zoë
    s.GameStatus = status;
    s.FaceColor = 14;
    s.PlayfieldColor = 2;
    s.SpotColor = 4;
    s.OutlineColor = 1;
    s.PlayAtExpertLevel = True;
    s.WinnerRestartsGame = True;
    s.RecordTodaysGames = False;
    s.GameScore = 200;
    s.GameDelay = 1.2f;
    s.DominoDepth = 2;
    p.hand.Left = 1500;
    p.hand.Top = 3000;

    // A shuffle of the set: 11 is prime to 28.
    std::vector<std::pair<int16_t, int16_t>> order;
    // As 11 and 28 share no factor, k * 11 % 28 visits 0 to 27 once each: k = 1 gives 11, which
    // Domino turns into 1-5, and k = 2 gives 22, that is 4-4.
    for (int k = 0; k < 28; ++k)
        order.push_back(Domino(k * 11 % 28));
    // Row 1 of a slot takes the lower half and row 2 the higher, the order in which the saved file
    // writes each domino's line.
    const auto put = [](int16_t(&halves)[3][Slots + 1], int slot, std::pair<int16_t, int16_t> d) {
        halves[1][slot] = d.first;
        halves[2][slot] = d.second;
    };
    // Both halves EmptyHalf mark a boneyard slot whose domino has left it; the writer puts such a
    // slot down as "7,7".
    const std::pair<int16_t, int16_t> taken{EmptyHalf, EmptyHalf};

    // Until the hands are drawn the boneyard counts all 28 slots, the ones already emptied
    // included.
    if (status <= StatusDrawing) {
        for (int k = 1; k <= 28; ++k)
            put(s.Boneyard, k, order[k - 1]);
        s.BoneyardCount = 28;
    }
    // The selected slot 17 is one of the two emptied ones, and the equal values of 6 are the tie
    // itself, a state the reader must accept in the pick.
    if (status == StatusPick) {
        // A tie has taken two dominoes out of the pick.
        put(s.Boneyard, 3, taken);
        put(s.Boneyard, 17, taken);
        s.SelectedBone = 17;
        s.PlayerSelectedValue = 6;
        s.ComputerSelectedValue = 6;
    } else if (status == StatusDrawing) {
        // The computer picked higher and drew first; the player has drawn 3.
        for (int i = 1; i <= 7; ++i) {
            // Boneyard slots 1 to 7 go to the computer and 8 to 10 to the player, each marked
            // taken, so the hands and the emptied slots hold the same dominoes.
            put(s.ComputerDominos, i, order[i - 1]);
            put(s.Boneyard, i, taken);
        }
        for (int i = 1; i <= 3; ++i) {
            put(s.PlayerDominos, i, order[7 + i - 1]);
            put(s.Boneyard, 7 + i, taken);
        }
        // The computer's 9 beats the player's 4 and the computer has drawn: the one ordering
        // AnOpeningNobodyCanDrawInIsRefused lets open.
        s.ComputerCount = 7;
        s.PlayerCount = 3;
        s.ComputerHasDrawn = True;
        s.SelectedBone = 9;
        s.PlayerSelectedValue = 4;
        s.ComputerSelectedValue = 9;
    } else if (status == StatusSetDomino) {
        // Once the hands are dealt the boneyard is compacted: its 14 dominoes fill slots 1 to 14
        // in turn.
        for (int i = 1; i <= 7; ++i) {
            put(s.PlayerDominos, i, order[i - 1]);
            put(s.ComputerDominos, i, order[7 + i - 1]);
        }
        for (int i = 1; i <= 14; ++i)
            put(s.Boneyard, i, order[14 + i - 1]);
        s.PlayerCount = s.ComputerCount = 7;
        s.BoneyardCount = 14;
        s.PlayerHasClicked = True;
        s.SelectedBone = 3;
        s.PlayerSelectedValue = 10;
        s.ComputerSelectedValue = 2;
    } else {
        // The set domino 3-5; 1-3 and 1-1 on the left, 5-6 on the right.
        const std::set<std::pair<int16_t, int16_t>> line = {{3, 5}, {1, 3}, {1, 1}, {5, 6}};
        // Each line-of-play entry is three numbers, entry n going to rows 1 to 3 of column n. The
        // left side runs 5-3, 3-1, 1-1 out from the set domino and the right side 3-5 then 5-6, so
        // the set domino 3-5 heads both sides.
        const int16_t left[4][3] = {{1, 5, 3}, {2, 3, 1}, {3, 1, 1}};
        for (int n = 1; n <= 3; ++n)
            for (int c = 1; c <= 3; ++c)
                s.DominoLeft[c][n] = left[n - 1][c - 1];
        s.DominoRight[1][1] = 1, s.DominoRight[2][1] = 3, s.DominoRight[3][1] = 5;
        s.DominoRight[1][2] = 2, s.DominoRight[2][2] = 5, s.DominoRight[3][2] = 6;
        s.DominoLeftCount = 3;
        s.DominoRightCount = 2;
        // The 24 dominoes not on the line of play: 5 go to the player, 6 to the computer and 13 to
        // the boneyard.
        std::vector<std::pair<int16_t, int16_t>> rest;
        for (const auto& d : order)
            if (!line.count(d))
                rest.push_back(d);
        for (int i = 1; i <= 5; ++i)
            put(s.PlayerDominos, i, rest[i - 1]);
        for (int i = 1; i <= 6; ++i)
            put(s.ComputerDominos, i, rest[5 + i - 1]);
        // The boneyard's 13 dominoes step over slot 4, which stays taken, so BoneyardCount counts
        // 14 slots.
        for (int i = 1; i <= 13; ++i)
            put(s.Boneyard, i < 4 ? i : i + 1, rest[11 + i - 1]);
        put(s.Boneyard, 4, taken);
        s.PlayerCount = 5;
        s.ComputerCount = 6;
        s.BoneyardCount = 14;
        // Only the player's turn has a click and a selected slot; on the computer's turn both are
        // cleared.
        s.PlayerHasClicked = Flag(status == StatusPlayerTurn);
        s.SelectedBone = status == StatusPlayerTurn ? 2 : 0;
        s.ComputerBoneIndex = 4;
        s.PlayerSelectedValue = 10;
        s.ComputerSelectedValue = 2;
        // The selection captions name the last domino laid on each side, 1-3 on the left and 5-6
        // on the right.
        p.hand.PlayerSelected = "1-3";
        p.hand.ComputerSelected = "5-6";
    }
    // For the player's turn these come to 26 and 39, the totals the first line of the saved file
    // carries.
    s.PlayerHandTotal = Total(s.PlayerDominos, s.PlayerCount);
    s.ComputerHandTotal = static_cast<int16_t>(Total(s.ComputerDominos, s.ComputerCount));
    // Score captions show only once the hands are dealt and only while a hand has pips.
    if (s.PlayerHandTotal > 0 && status >= StatusSetDomino)
        p.hand.PlayerScore = Str(s.PlayerHandTotal);
    if (s.ComputerHandTotal > 0 && status >= StatusSetDomino)
        p.hand.ComputerScore = Str(s.ComputerHandTotal);
    return p;
}

// Every value a saved game holds, compared one by one.
void ExpectSameSavedState(const GameState& a, const GameState& b) {
// Each check names its field, so a failed comparison says which value a save or an open lost.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(PlayerName);
    SAME(GameStatus);
    SAME(PlayerCount);
    SAME(ComputerCount);
    SAME(BoneyardCount);
    SAME(PlayerHandTotal);
    SAME(ComputerHandTotal);
    SAME(FaceColor);
    SAME(PlayfieldColor);
    SAME(SpotColor);
    SAME(OutlineColor);
    SAME(PlayAtExpertLevel);
    SAME(WinnerRestartsGame);
    SAME(RecordTodaysGames);
    SAME(GameScore);
    SAME(PlayerCantPlay);
    SAME(ComputerCantPlay);
    SAME(ComputerHasDrawn);
    SAME(PlayerHasDrawn);
    SAME(SelectedBone);
    SAME(ComputerBoneIndex);
    SAME(PlayerHasClicked);
    SAME(GameDelay);
    SAME(PlayerSelectedValue);
    SAME(ComputerSelectedValue);
    SAME(DominoLeftCount);
    SAME(DominoRightCount);
    SAME(DominoDepth);
#undef SAME
    // Every slot from 0 is compared, row 0 and slots past the counts included, so an open that
    // leaves old values where the file has none shows up.
    for (int slot = 0; slot <= Slots; ++slot) {
        for (int c = 0; c <= 2; ++c) {
            EXPECT_EQ(a.PlayerDominos[c][slot], b.PlayerDominos[c][slot]) << c << "," << slot;
            EXPECT_EQ(a.ComputerDominos[c][slot], b.ComputerDominos[c][slot]) << c << "," << slot;
            EXPECT_EQ(a.Boneyard[c][slot], b.Boneyard[c][slot]) << c << "," << slot;
        }
        // The line-of-play arrays reach row 3, one row more than the hands and the boneyard.
        for (int c = 0; c <= 3; ++c) {
            EXPECT_EQ(a.DominoLeft[c][slot], b.DominoLeft[c][slot]) << c << "," << slot;
            EXPECT_EQ(a.DominoRight[c][slot], b.DominoRight[c][slot]) << c << "," << slot;
        }
    }
}

// The counts below take the lines as the file writes them, with no empty line after the last CR
// LF.
std::vector<std::string> Lines(const std::string& bytes) {
    return SplitLines(bytes);
}

// Ends every line, the last included, with CR LF, so edited lines join back into bytes laid out as
// the game writes them.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

// A host whose file dialogs also keep what they were asked with.
class DialogHost : public FakeHost {
public:
    // One record for each dialog shown, save or open alike, in the order they were asked.
    struct Asked {
        std::string title, ext, filter, folder;
    };
    std::vector<Asked> asked;

    // Records what the dialog was asked with before FakeHost answers, so the tests can check
    // title, extension, filter and starting folder.
    std::string AskSaveFileName(const std::string& title, const std::string& ext,
                                const std::string& filter, const std::string& folder) override {
        asked.push_back({title, ext, filter, folder});
        return FakeHost::AskSaveFileName(title, ext, filter, folder);
    }
    std::string AskOpenFileName(const std::string& title, const std::string& ext,
                                const std::string& filter, const std::string& folder) override {
        asked.push_back({title, ext, filter, folder});
        return FakeHost::AskOpenFileName(title, ext, filter, folder);
    }
};

// Each test gets a folder of its own, removed in TearDown with whatever the test left in it.
class SavedGameTest : public ::testing::Test {
protected:
    // mkdtemp fills in the X's of the pattern in place, hence the writable buffer; the folder it
    // names did not exist before.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bonewick-saved-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A running game showing the position, as the windows would hold it.
    struct Running {
        // Declared before game, as members are built in order and the game is built on the host
        // and the random source.
        DialogHost host;
        ClockRandom random{7};
        Game game{host, random};
    };
    // Both folders point at the test's folder, so the roster a name is looked up in and the
    // dialogs' starting folder are the same place.
    std::unique_ptr<Running> Start(const Position& p) {
        auto r = std::make_unique<Running>();
        r->game.state = p.state;
        r->game.ProgramFolder = folder.string();
        r->game.SavedGamesFolder = folder.string();
        r->host.captions[HandPanel::LBLPlayerSelected] = p.hand.PlayerSelected;
        r->host.captions[HandPanel::LBLComputerSelected] = p.hand.ComputerSelected;
        r->host.captions[HandPanel::LBLPlayerScore] = p.hand.PlayerScore;
        r->host.captions[HandPanel::LBLComputerScore] = p.hand.ComputerScore;
        r->host.rects[HandControl::FrmPlayer].Left = p.hand.Left;
        r->host.rects[HandControl::FrmPlayer].Top = p.hand.Top;
        // The hand window starts shown, so the tests can check that an open hides it and always
        // shows it again.
        r->host.handVisible = true;
        return r;
    }
    // Another program: another player, default settings, its own day.
    std::unique_ptr<Running> StartOther() {
        // Every slot of its arrays filled, so an open must clear what the
        // file does not fill.
        Position other;
        // slot % 7 puts nonzero values in most slots, values no MakePosition phase leaves, so an
        // open that does not clear them is caught.
        for (int c = 1; c <= 2; ++c)
            for (int slot = 1; slot <= Slots; ++slot)
                other.state.PlayerDominos[c][slot] = other.state.ComputerDominos[c][slot] =
                    other.state.Boneyard[c][slot] = other.state.DominoLeft[c][slot] =
                        other.state.DominoRight[c][slot] = static_cast<int16_t>(slot % 7);
        // The tests check that an open takes the name from the file but keeps this toolbar setting
        // and these counters of the day.
        other.state.PlayerName = "Ann";
        other.state.ToolbarVisible = False;
        other.state.GamesWon = 3;
        other.state.GamesLost = 2;
        other.hand.Left = 2250;
        other.hand.Top = 4065;
        auto r = Start(other);
        // Toolbar hidden and hand picture disabled, to see which of them an open changes.
        r->host.toolbarShown = false;
        r->host.picPlayerEnabled = false;
        return r;
    }

    // The save dialog answers with the given name; the bytes read back are empty if no file was
    // written.
    std::string Save(Running& r, const std::string& name) {
        r.host.nextSaveFile = (folder / name).string();
        SaveGame(r.game);
        return ReadBytes(folder / name);
    }
    // Opens as the menu command does: the open hands back, and a game saved
    // on the computer's turn then goes on with that turn.
    void Open(Running& r, const std::string& name) {
        if (OpenOnly(r, name) == AfterOpen::ComputerPlays)
            ComputerTurn(r.game);
    }
    // For the tests that must see what the open returns before the computer moves.
    AfterOpen OpenOnly(Running& r, const std::string& name) {
        r.host.nextOpenFile = (folder / name).string();
        return OpenGame(r.game);
    }
    static std::string ReadBytes(const fs::path& path) {
        // Read in binary, so CR LF line ends come back as written.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        // The stream is a temporary closed at the end of the statement, so the bytes are on disk
        // before the next step reads them.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Sorted, so comparisons do not depend on the order in which the directory lists its
        // entries.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder;
};

TEST_F(SavedGameTest, EveryPhaseSavesOpensAndSavesAgainToTheSameBytes) {
    // Every phase from the pick to the computer's turn is saved, read, opened and saved again.
    for (int16_t status = StatusPick; status <= StatusComputerTurn; ++status) {
        SCOPED_TRACE("GameStatus " + Str(status));
        const Position p = MakePosition(status);
        auto saver = Start(p);
        const std::string bytes = Save(*saver, "game.txt");
        EXPECT_TRUE(saver->host.messages.empty());
        ExpectSameSavedState(saver->game.state, p.state); // saving changes nothing

        // The line of play is in the file only on a turn of play.
        const size_t lineOfPlay =
            status >= StatusPlayerTurn ? p.state.DominoLeftCount + p.state.DominoRightCount : 0;
        // Eight fixed lines, one line per domino of each hand and per boneyard slot, the line of
        // play, then one line of points: on the player's turn 8 + 5 + 6 + 14 + 3 + 2 + 1 = 39
        // lines.
        EXPECT_EQ(Lines(bytes).size(), 8u + p.state.PlayerCount + p.state.ComputerCount +
                                           p.state.BoneyardCount + lineOfPlay + 1);

        // Read back over another program's game, as the open does.
        auto other = StartOther();
        // ReadSavedGame is handed the other game's state and returns its result apart from it; the
        // other game changes only in the open below.
        const SavedGameRead read = ReadSavedGame(bytes, other->game.state);
        ASSERT_TRUE(read.game) << read.problem;
        ExpectSameSavedState(read.game->state, p.state);
        EXPECT_EQ(read.game->hand.PlayerSelected, p.hand.PlayerSelected);
        EXPECT_EQ(read.game->hand.ComputerSelected, p.hand.ComputerSelected);
        EXPECT_EQ(read.game->hand.PlayerScore, p.hand.PlayerScore);
        EXPECT_EQ(read.game->hand.ComputerScore, p.hand.ComputerScore);
        EXPECT_EQ(read.game->hand.Left, p.hand.Left);
        EXPECT_EQ(read.game->hand.Top, p.hand.Top);
        // Written again from what was read, the bytes are the same, so the reader keeps everything
        // the writer puts down.
        EXPECT_EQ(WriteSavedGame(read.game->state, read.game->hand), bytes);

        // The same through the commands. The open hands a game saved on the
        // computer's turn back at that turn, before the computer moves.
        EXPECT_EQ(OpenOnly(*other, "game.txt"), status == StatusComputerTurn
                                                    ? AfterOpen::ComputerPlays
                                                    : AfterOpen::WaitForInput);
        EXPECT_TRUE(other->host.messages.empty());
        ExpectSameSavedState(other->game.state, p.state);
        EXPECT_EQ(other->host.Caption(HandPanel::LBLComputerScore), p.hand.ComputerScore);
        EXPECT_EQ(other->host.Caption(HandPanel::LBLPlayerSelected), p.hand.PlayerSelected);
        // Saving from the other program gives the same bytes, so the open also put the captions
        // and the window's place back on the host.
        EXPECT_EQ(Save(*other, "again.txt"), bytes);
        EXPECT_TRUE(other->host.messages.empty());
    }
}

// A game saved at Master differs from one saved at Expert only in the case
// of the level's #TRUE#, which every reader takes in any case: a reader that
// knows only Novice and Expert opens it at Expert.
TEST_F(SavedGameTest, AGameSavedAtMasterOpensAtExpertWhereOnlyTwoLevelsAreKnown) {
    Position p = MakePosition(StatusPlayerTurn);
    SetLevel(p.state, Level::Expert);
    const std::string expert = WriteSavedGame(p.state, p.hand);
    SetLevel(p.state, Level::Master);
    const std::string master = WriteSavedGame(p.state, p.hand);

    const std::vector<std::string> expertLines = Lines(expert);
    std::vector<std::string> lines = Lines(master);
    ASSERT_EQ(lines.size(), expertLines.size());
    // Master's only mark is a lower-case e in the level's truth value at the head of the third
    // line; ParseLine still reads it as true.
    EXPECT_EQ(lines[2].substr(0, 7), "#TRUe#,");
    const auto items = ParseLine(lines[2]);
    ASSERT_TRUE(items);
    EXPECT_EQ((*items)[0].kind, LineItem::Kind::Truth);
    EXPECT_TRUE((*items)[0].truth);
    // With that letter put back in upper case, the files are line for line the same.
    lines[2].replace(0, 6, "#TRUE#");
    EXPECT_EQ(lines, expertLines);

    for (Level level : {Level::Novice, Level::Expert, Level::Master}) {
        SetLevel(p.state, level);
        const std::string bytes = WriteSavedGame(p.state, p.hand);
        const SavedGameRead read = ReadSavedGame(bytes, GameState{});
        ASSERT_TRUE(read.game) << read.problem;
        EXPECT_EQ(LevelOf(read.game->state), level);
    }
    // A running Master game opens an Expert file at Expert.
    GameState running;
    // The file's level replaces the running game's: a Master game that opens an Expert file goes
    // to Expert rather than keeping Master.
    SetLevel(running, Level::Master);
    const SavedGameRead read = ReadSavedGame(expert, running);
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(LevelOf(read.game->state), Level::Expert);
}

TEST_F(SavedGameTest, WritesEachLineInItsOrder) {
    auto r = Start(MakePosition(StatusPlayerTurn));
    const std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
    // Name, phase 3, the counts 5, 6 and 14 and the pip totals 26 and 39; the four colours; two
    // flags, a third and the score 200; four flags; the selected slot 2, ComputerBoneIndex 4, the
    // click and the delay; the captions, the computer's score written as a bare number, and the
    // picks 10 and 2; the line-of-play counts 3 and 2 and the depth 2; the window's place.
    const std::vector<std::string> head = {
        "\"Zo\xEB\",3,5,6,14,26,39", // the name in Windows-1252
        "14,2,4,1",
        "#TRUE#,#TRUE#,#FALSE#,200",
        "#FALSE#,#FALSE#,#FALSE#,#FALSE#",
        "2,4,#TRUE#,1.2",
        "\"1-3\",\"5-6\",\"26\",39,10,2",
        "3,2,2",
        "1500,3000",
    };
    ASSERT_EQ(lines.size(), 8u + 5 + 6 + 14 + 3 + 2 + 1);
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    const auto& s = r->game.state;
    // The hands start at the ninth line, one domino a line, the two rows of a slot in order.
    EXPECT_EQ(lines[8], Str(s.PlayerDominos[1][1]) + "," + Str(s.PlayerDominos[2][1]));
    EXPECT_EQ(lines[8 + 5], Str(s.ComputerDominos[1][1]) + "," + Str(s.ComputerDominos[2][1]));
    // Index 8 + 5 + 6 + 3 is the boneyard's fourth slot, the one MakePosition left taken.
    EXPECT_EQ(lines[8 + 5 + 6 + 3], "7,7"); // a taken boneyard slot
    // The line of play starts after the boneyard: the three left entries, then the two right ones,
    // each as its three numbers.
    EXPECT_EQ(lines[8 + 5 + 6 + 14], "1,5,3");
    EXPECT_EQ(lines[8 + 5 + 6 + 14 + 2], "3,1,1");
    EXPECT_EQ(lines[8 + 5 + 6 + 14 + 3], "1,3,5");
    EXPECT_EQ(lines[8 + 5 + 6 + 14 + 4], "2,5,6");
}

TEST_F(SavedGameTest, AnEmptyComputerPanelIsWrittenAsAnEmptyItem) {
    auto r = Start(MakePosition(StatusDrawing));
    r->game.state.GameDelay = 0.6f;
    const std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
    ASSERT_GE(lines.size(), 8u);
    // While drawing the selected slot is 9 and ComputerBoneIndex 0, and a delay of 0.6 is written
    // without its leading zero.
    EXPECT_EQ(lines[4], "9,0,#FALSE#,.6");
    // Empty captions are written as quoted empty texts, but the computer's score panel, written as
    // a number, is left as nothing between two commas.
    EXPECT_EQ(lines[5], "\"\",\"\",\"\",,4,9");
    EXPECT_TRUE(r->host.messages.empty());
}

TEST_F(SavedGameTest, DialogsStartInTheSavedGamesFolderAndReplaceTheOldFileWhole) {
    auto r = Start(MakePosition(StatusSetDomino));
    // Not the game's own folder, whose files a saved game must not replace.
    r->game.ProgramFolder = "/nowhere/bonewick";
    // An older file stands at the chosen name, so the save must replace it whole rather than write
    // over part of it.
    WriteBytes("game.txt", "an older game\r\n");
    const std::string bytes = Save(*r, "game.txt");
    Open(*r, "game.txt");
    ASSERT_EQ(r->host.asked.size(), 2u);
    EXPECT_EQ(r->host.asked[0].title, "Save the Present Game...");
    EXPECT_EQ(r->host.asked[1].title, "Open The Previous Game..");
    for (const auto& asked : r->host.asked) {
        EXPECT_EQ(asked.ext, "txt");
        EXPECT_EQ(asked.filter, "All Files (*.txt) | *.txt");
        EXPECT_EQ(asked.folder, folder.string());
    }
    // The first line begins with the name and phase 2, StatusSetDomino.
    EXPECT_EQ(Lines(bytes)[0].substr(0, 7), "\"Zo\xEB\",2");
    // The temporary file is gone: renamed over the old game.
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"game.txt"});
}

TEST_F(SavedGameTest, CancelledDialogsReadAndWriteNothing) {
    const Position p = MakePosition(StatusPlayerTurn);
    auto r = Start(p);
    // With no file prepared for either dialog both are cancelled: nothing is written or read, no
    // message is shown, the state stays and the status bar is not touched.
    SaveGame(r->game);
    EXPECT_EQ(OpenGame(r->game), AfterOpen::WaitForInput);
    EXPECT_TRUE(FolderFiles().empty());
    EXPECT_TRUE(r->host.messages.empty());
    ExpectSameSavedState(r->game.state, p.state);
    EXPECT_TRUE(r->host.Calls("Status").empty());
    // The open hides the hand window for its dialog and always shows it again.
    EXPECT_EQ(r->host.Calls("HideHandWindow").size(), 1u);
    EXPECT_TRUE(r->host.handVisible);
}

TEST_F(SavedGameTest, AFailedSaveSaysSoAndLeavesNoFileBehind) {
    // Each case makes the save fail another way: no such folder, a folder where the file would go,
    // a computer's panel caption that is no number, and a caption holding a double quote, which a
    // quoted text in the file cannot hold.
    const struct {
        const char* name;
        std::function<void(Running&)> arrange;
        const char* target;
    } cases[] = {
        {"a folder that does not exist", nullptr, "missing/game.txt"},
        {"a folder in the way of the file",
         [this](Running&) {
             fs::create_directory(folder / "game.txt");
             WriteBytes("game.txt/keep", "kept");
         },
         "game.txt"},
        {"a computer's panel that holds no number",
         [](Running& r) { r.host.captions[HandPanel::LBLComputerScore] = "x"; }, "game.txt"},
        {"a caption the file cannot hold",
         [](Running& r) { r.host.captions[HandPanel::LBLPlayerSelected] = "\""; }, "game.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is made afresh for each case, so what one case leaves cannot make the next
        // one fail.
        fs::remove_all(folder);
        fs::create_directory(folder);
        auto r = Start(MakePosition(StatusPlayerTurn));
        if (c.arrange)
            c.arrange(*r);
        // Taken after the case is arranged, so the check below means the failed save added no
        // file, a work file included.
        const auto before = FolderFiles();
        r->host.nextSaveFile = (folder / c.target).string();
        SaveGame(r->game);
        ASSERT_EQ(r->host.messages.size(), 1u);
        EXPECT_EQ(r->host.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(r->host.messages[0].title, "Save the Present Game...");
        // The message names the path that was chosen.
        EXPECT_THAT(r->host.messages[0].text, HasSubstr(c.target));
        EXPECT_EQ(FolderFiles(), before);
        // A failed save also shows the hand window again.
        EXPECT_TRUE(r->host.handVisible);
    }
}

TEST_F(SavedGameTest, SaveRefusesTheGamesOwnFilesInItsFolder) {
    auto r = Start(MakePosition(StatusPlayerTurn));
    // A roster holding only its first record, all zeros.
    const std::string roster = std::string(RecordLength, '\0');
    WriteBytes(RosterFileName, roster);
    WriteBytes("Alice.tot", "#1996-11-02#,1,0\r\n");
    fs::create_directory(folder / "saves");
    fs::create_symlink(folder / "Alice.tot", folder / "saves" / "link.txt");
    // Each path reaches the roster or a results file in the game's own folder, directly, through
    // "..", through a link, or as a results name not yet made; every one is refused.
    for (const fs::path& file :
         {folder / RosterFileName, folder / "Alice.tot", folder / "New.tot",
          folder / "saves" / ".." / "Alice.tot", folder / "saves" / "link.txt"}) {
        SCOPED_TRACE(file.string());
        r->host.messages.clear();
        r->host.nextSaveFile = file.string();
        SaveGame(r->game);
        ASSERT_EQ(r->host.messages.size(), 1u);
        EXPECT_THAT(r->host.messages[0].text, HasSubstr("one of the game's own files"));
    }
    // After the refusals the game's own files are unchanged and no new results file exists.
    EXPECT_EQ(ReadBytes(folder / RosterFileName), roster);
    EXPECT_EQ(ReadBytes(folder / "Alice.tot"), "#1996-11-02#,1,0\r\n");
    EXPECT_FALSE(fs::exists(folder / "New.tot"));
    // Elsewhere a name like a player's results is the player's to choose.
    r->host.messages.clear();
    // In a folder below it the same name is saved like any other file.
    EXPECT_FALSE(Save(*r, "saves/Alice.tot").empty());
    EXPECT_TRUE(r->host.messages.empty());
}

TEST_F(SavedGameTest, SaveWritesThroughALinkAndNeverReplacesWhatIsNoPlainFile) {
    auto r = Start(MakePosition(StatusPlayerTurn));
    fs::create_directory(folder / "saves");
    WriteBytes("saves/target.txt", "an older game\r\n");
    // A link to an existing file: the save writes the target's bytes and leaves the link itself a
    // link.
    fs::create_symlink(folder / "saves" / "target.txt", folder / "saves" / "link.txt");
    const std::string bytes = Save(*r, "saves/link.txt");
    EXPECT_TRUE(r->host.messages.empty());
    EXPECT_TRUE(fs::is_symlink(folder / "saves" / "link.txt"));
    EXPECT_EQ(ReadBytes(folder / "saves" / "target.txt"), bytes);
    EXPECT_EQ(bytes.substr(0, 5), "\"Zo\xEB\"");

    // A named pipe, and a link to it: both are refused and the pipe is still a pipe afterwards.
    ASSERT_EQ(::mkfifo((folder / "saves" / "pipe.txt").c_str(), 0600), 0);
    fs::create_symlink(folder / "saves" / "pipe.txt", folder / "saves" / "to pipe.txt");
    for (const char* name : {"pipe.txt", "to pipe.txt"}) {
        SCOPED_TRACE(name);
        r->host.messages.clear();
        r->host.nextSaveFile = (folder / "saves" / name).string();
        SaveGame(r->game);
        ASSERT_EQ(r->host.messages.size(), 1u);
        EXPECT_THAT(r->host.messages[0].text, HasSubstr("not a plain file"));
        EXPECT_TRUE(fs::is_fifo(folder / "saves" / "pipe.txt"));
    }
    EXPECT_TRUE(fs::is_symlink(folder / "saves" / "to pipe.txt"));
}

TEST_F(SavedGameTest, SaveNeverReplacesADeviceNode) {
    // Only root can make a device node, so without root the check is skipped rather than failed.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root: run the tests as root to check it";
    auto r = Start(MakePosition(StatusPlayerTurn));
    const fs::path device = folder / "null.txt"; // what /dev/null is
    // The save must refuse the node as not a plain file and leave it a character device.
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    r->host.nextSaveFile = device.string();
    SaveGame(r->game);
    ASSERT_EQ(r->host.messages.size(), 1u);
    EXPECT_THAT(r->host.messages[0].text, HasSubstr("not a plain file"));
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST_F(SavedGameTest, ANameThatStandsInTheRosterIsKeptThroughSaveAndOpen) {
    // A record written before names were put in proper case and cut.
    PlayerRecord record;
    record.Name = "alexandra";
    // A roster of its zero-filled first record and one record for the lower-case nine-letter name.
    WriteBytes(RosterFileName, std::string(RecordLength, '\0') + EncodeRecord(record));
    Position p = MakePosition(StatusPlayerTurn);
    p.state.PlayerName = "alexandra";
    auto r = Start(p);
    Save(*r, "game.txt");
    auto other = StartOther();
    Open(*other, "game.txt");
    EXPECT_TRUE(other->host.messages.empty());
    // As the roster holds the name as written, the open keeps it so, lower case and nine letters.
    EXPECT_EQ(other->game.state.PlayerName, "alexandra");
    // A name the roster does not hold is taken as the chooser takes it.
    fs::remove(folder / RosterFileName);
    auto third = StartOther();
    Open(*third, "game.txt");
    // Without the roster the name is taken as a typed one: proper case, cut to eight letters.
    EXPECT_EQ(third->game.state.PlayerName, "Alexandr");
}

// One line of the good file replaced, removed or added.
struct Damage {
    const char* name;
    // Edits the good file's lines in place before they are joined again.
    std::function<void(std::vector<std::string>&)> change;
    const char* where; // the line the message names
};

TEST_F(SavedGameTest, ADamagedFileLeavesTheRunningGameExactlyAsItWas) {
    auto source = Start(MakePosition(StatusPlayerTurn));
    const std::string good = Save(*source, "good.txt");
    const std::vector<std::string> lines = Lines(good);
    const size_t firstDomino = 8, firstBoneyard = 8 + 5 + 6, firstLine = 8 + 5 + 6 + 14;
    // set replaces a whole line; replace changes the first place a text occurs within one line.
    const auto set = [](size_t i, std::string text) {
        return [i, text](std::vector<std::string>& l) { l[i] = text; };
    };
    const auto replace = [](size_t i, std::string from, std::string to) {
        return [=](std::vector<std::string>& l) { l[i].replace(l[i].find(from), from.size(), to); };
    };
    // Each case breaks one rule the reader keeps: counts within their arrays, a boneyard of 28 or
    // 14 slots, halves of 0 to 6 with 7 only for a taken slot, values in range, items of the right
    // kind, quoted names that are not blank and hold no path characters, as many lines as the
    // counts call for, points short of the game's score, and every domino held once.
    const Damage cases[] = {
        {"a hand past its array", set(0, "\"Zo\xEB\",3,11,6,14,26,39"), "Line 1:"},
        {"a computer's hand past its array", set(0, "\"Zo\xEB\",3,5,11,14,26,39"), "Line 1:"},
        {"a boneyard of neither 28 nor 14", set(0, "\"Zo\xEB\",3,5,6,20,26,39"), "Line 1:"},
        {"a branch past its array", set(6, "29,2,2"), "Line 7:"},
        {"a phase past 4", set(0, "\"Zo\xEB\",5,5,6,14,26,39"), "Line 1:"},
        {"a negative pip total", set(0, "\"Zo\xEB\",3,5,6,14,26,-1"), "Line 1:"},
        {"a half of 9", set(firstDomino, "9,2"), "Line 9:"},
        {"a half of 7 beside a real half", set(firstBoneyard, "7,3"), "Line 20:"},
        {"a half of 7 on the line of play", set(firstLine + 1, "2,3,7"), "Line 35:"},
        {"a missing line", [](auto& l) { l.erase(l.begin() + 4); }, "Line 5:"},
        {"a missing domino line", [](auto& l) { l.erase(l.begin() + firstDomino); }, ""},
        {"a text where a number stands", set(1, "\"red\",2,4,1"), "Line 2:"},
        {"a number where a truth value stands", set(3, "0,#FALSE#,#FALSE#,#FALSE#"), "Line 4:"},
        {"a decimal where a whole number stands", set(6, "3,2.5,2"), "Line 7:"},
        {"a colour past 15", set(1, "16,2,4,1"), "Line 2:"},
        {"a depth of 3", set(6, "3,2,3"), "Line 7:"},
        {"a score of 150", set(2, "#TRUE#,#TRUE#,#FALSE#,150"), "Line 3:"},
        {"a delay past 5", set(4, "2,4,#TRUE#,5.2"), "Line 5:"},
        {"a selection past 28", set(4, "29,4,#TRUE#,1.2"), "Line 5:"},
        {"a selection outside the hand", set(4, "6,4,#TRUE#,1.2"), "Line 5:"},
        {"a pick past 12", set(5, "\"1-3\",\"5-6\",\"26\",39,13,2"), "Line 6:"},
        {"a computer's panel of text", set(5, "\"1-3\",\"5-6\",\"26\",\"x\",10,2"), "Line 6:"},
        {"a window left past 32767", set(7, "32768,3000"), "Line 8:"},
        {"a window top below -32768", set(7, "1500,-32769"), "Line 8:"},
        {"a turn of play without the set domino", set(6, "0,2,2"), "Line 7:"},
        {"an unsafe name", replace(0, "\"Zo\xEB\"", "\"../x\""), "Line 1:"},
        {"a name with a colon", replace(0, "\"Zo\xEB\"", "\"a:b\""), "Line 1:"},
        {"an empty name", replace(0, "\"Zo\xEB\"", "\"\""), "Line 1:"},
        {"a name of spaces", replace(0, "\"Zo\xEB\"", "\"   \""), "Line 1:"},
        {"a name without quotes", replace(0, "\"Zo\xEB\"", "Zoe"), "Line 1:"},
        {"an unterminated text", set(5, "\"1-3,\"5-6\",\"26\",39,10,2"), "Line 6:"},
        {"a line too many", [](auto& l) { l.push_back("1,2"); }, "Line 40:"},
        {"the line of play cut short", [](auto& l) { l.erase(l.end() - 2, l.end()); }, "Line 38:"},
        {"points of another kind", set(38, "80,95,#TRUE#,0"), "Line 39:"},
        {"negative points", set(38, "80,-95,0,0"), "Line 39:"},
        {"points at the score of the game", set(38, "200,95,0,0"), "Line 39:"},
        // Sets no game holds: a domino twice, seven double sixes in a hand.
        {"a hand's domino also in the boneyard",
         [&](auto& l) { l[firstDomino] = l[firstBoneyard]; }, "more than once"},
        {"seven double sixes",
         [&](auto& l) {
             // The player's five hand lines all become 6-6, and the message names that domino as
             // held more than once.
             for (size_t i = firstDomino; i < firstDomino + 5; ++i)
                 l[i] = "6,6";
         },
         "The domino 6-6 is in the game more than once"},
        {"two different set dominoes", set(firstLine, "1,0,0"), "same set domino"},
    };
    // Each damaged file is opened over a dealt position under another name; afterwards exactly one
    // critical message names the place, and state, captions, window place, status bar, the
    // disabled hand picture and the shown hand window are all as before.
    auto check = [&](const std::string& name, const std::string& bytes, const std::string& where) {
        SCOPED_TRACE(name);
        WriteBytes("damaged.txt", bytes);
        auto r = StartOther();
        // The running game takes the set-domino position, so its arrays and counts hold values a
        // partial open would change.
        r->game.state = MakePosition(StatusSetDomino).state;
        // Put back after the copy, so a name taken from the file would show.
        r->game.state.PlayerName = "Ann";
        const GameState before = r->game.state;
        const auto captions = r->host.captions;
        const auto rects = r->host.rects;
        Open(*r, "damaged.txt");
        ASSERT_EQ(r->host.messages.size(), 1u);
        EXPECT_EQ(r->host.messages[0].icon, MessageIcon::Critical);
        EXPECT_EQ(r->host.messages[0].title, "Open The Previous Game..");
        EXPECT_THAT(r->host.messages[0].text, HasSubstr(where));
        ExpectSameSavedState(r->game.state, before);
        EXPECT_EQ(r->game.state.ToolbarVisible, before.ToolbarVisible);
        EXPECT_EQ(r->host.captions, captions);
        EXPECT_EQ(r->host.rects.at(HandControl::FrmPlayer), rects.at(HandControl::FrmPlayer));
        EXPECT_TRUE(r->host.Calls("Status").empty());
        EXPECT_FALSE(r->host.picPlayerEnabled);
        EXPECT_TRUE(r->host.handVisible);
    };
    for (const auto& c : cases) {
        std::vector<std::string> damaged = lines;
        c.change(damaged);
        check(c.name, JoinLines(damaged), c.where);
    }
    // Whole-file damage: a file cut in half, one cut inside a line, an empty file, a byte-order
    // mark promising UTF-8 before the name's single Windows-1252 byte, and text that is no saved
    // game at all.
    check("a truncated file", good.substr(0, good.size() / 2), "cut short");
    check("a file cut inside a line", good.substr(0, good.find("39,10,2")), "cut short");
    check("an empty file", "", "The file is empty.");
    check("a byte-order mark before text that is not UTF-8", "\xEF\xBB\xBF" + good, "UTF-8");
    check("a file of other text", "Dear diary,\r\ntoday I played dominoes.\r\n", "Line 1:");

    // A file that cannot be read at all.
    auto r = StartOther();
    // A file that does not exist gives a critical message and the running player stays.
    Open(*r, "no such file.txt");
    ASSERT_EQ(r->host.messages.size(), 1u);
    EXPECT_EQ(r->host.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(r->game.state.PlayerName, "Ann");
    EXPECT_TRUE(r->host.handVisible);
}

TEST_F(SavedGameTest, ACaptionWithAByteTheCodePageLeavesUndefinedSavesAsAQuestionMark) {
    // A damaged file, found by fuzzing the reader: the computer's domino
    // caption holds 0x90, which Windows-1252 leaves undefined, and an I acute.
    // (Its dominoes made one set: as found, it held some twice.)
    const std::string damaged =
        "\"n\",4,7,7,14,21,3\n7,9,0,0\r#FALSE#,#TRUE#,#FALSE#,00\r#FALSE#,#FALSE#,#FALSE#,#FALSE#"
        "\r0,7,#FALSE#,0.\r\"\",\"\x90\xcd\",\"\",,5,3\n2,2,1\r2,4\n0,0\n0,1\r5,5\r0,3\n0,4\n0,"
        "5\r0,6\r\n1,1\n1,2\r1,3\r1,4\n1,5\r1,6\r2,2\r2,3\n2,4\n2,5\n2,6\r3,3\r\n3,4\r3,5\n3,6\r4,"
        "4\n4,5\r7,7\r7,7\r7,7\r7,7\r,6,6\n,6,5\n1,6,6\n,6,4\r";
    // The reader takes this file, its mixed line ends included.
    const SavedGameRead read = ReadSavedGame(damaged, GameState{});
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(read.game->hand.ComputerSelected, "\xEF\xBF\xBD\xC3\x8D"); // U+FFFD, I acute

    // Saved, the undefined byte becomes "?" and the rest stays in the code
    // page; opened and saved again, the file is the same to the byte.
    const std::string saved = WriteSavedGame(read.game->state, read.game->hand);
    EXPECT_THAT(saved, HasSubstr("\"\",\"?\xCD\",\"\","));
    const SavedGameRead again = ReadSavedGame(saved, GameState{});
    ASSERT_TRUE(again.game) << again.problem;
    EXPECT_EQ(again.game->hand.ComputerSelected, "?\xC3\x8D");
    EXPECT_EQ(WriteSavedGame(again.game->state, again.game->hand), saved);
}

TEST_F(SavedGameTest, ALineOfPlayItemWrittenAsNothingReadsAsZero) {
    auto r = Start(MakePosition(StatusPlayerTurn));
    std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
    const size_t firstLine = 8 + 5 + 6 + 14;
    // The third left entry, whose first number is blanked below.
    const std::string entry = lines[firstLine + 2];
    // The entry's number written as nothing.
    lines[firstLine + 2] = entry.substr(entry.find(','));
    const SavedGameRead read = ReadSavedGame(JoinLines(lines), GameState{});
    ASSERT_TRUE(read.game) << read.problem;
    // The empty item reads as 0 and the two halves after it are kept.
    EXPECT_EQ(read.game->state.DominoLeft[1][3], 0);
    EXPECT_EQ(read.game->state.DominoLeft[2][3], r->game.state.DominoLeft[2][3]);
    EXPECT_EQ(read.game->state.DominoLeft[3][3], r->game.state.DominoLeft[3][3]);
}

TEST_F(SavedGameTest, ReadsTheDelayAndPlaceAsTheOldFilesWroteThem) {
    auto r = Start(MakePosition(StatusPick));
    std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
    // ".6", with no leading zero, as the delay.
    lines[4] = "17,0,#FALSE#,.6";
    // A decimal left and a negative top, as older files could hold them.
    lines[7] = "1500.5,-15";
    const SavedGameRead read = ReadSavedGame(JoinLines(lines), GameState{});
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(read.game->state.GameDelay, 0.6f);
    EXPECT_EQ(read.game->hand.Left, 1500); // a whole number, half to even
    EXPECT_EQ(read.game->hand.Top, -15);
    // Empty lines after the last section are no damage.
    lines.push_back("");
    // A trailing empty line and an extra CR LF after the last line still read.
    EXPECT_TRUE(ReadSavedGame(JoinLines(lines) + "\r\n", GameState{}).game);
}

TEST_F(SavedGameTest, AfterOpeningTheSavedPlayerIsPromptedWhateverThePhase) {
    for (int16_t status = StatusPick; status <= StatusComputerTurn; ++status) {
        SCOPED_TRACE("GameStatus " + Str(status));
        const Position p = MakePosition(status);
        auto saver = Start(p);
        Save(*saver, "game.txt");
        auto r = StartOther();
        Open(*r, "game.txt");
        ASSERT_TRUE(r->host.messages.empty());
        // The player of the file is the current player now.
        EXPECT_EQ(r->game.state.PlayerName, "Zo\xC3\xAB");
        const std::string prompt = "Zo\xC3\xAB, Select A Domino..";
        // statusHistory keeps every text panel 1 showed, so the prompt is found even where the
        // computer's turn replaced it afterwards.
        const auto& panel1 = r->host.statusHistory[1];
        EXPECT_NE(std::find(panel1.begin(), panel1.end(), prompt), panel1.end());
        if (status != StatusComputerTurn) {
            EXPECT_EQ(r->host.Status(1), prompt);
        } else { // the computer's turn goes on from where it was saved
            EXPECT_NE(r->game.state.GameStatus, StatusComputerTurn);
        }
        // A game played to a target shows the game's points, none yet here,
        // not the pip totals of the hands.
        EXPECT_EQ(r->host.Status(2), "");
        EXPECT_EQ(r->host.Status(3), "");
        // In the pick no score text is shown at any moment, not only at the end.
        if (status == StatusPick) {
            for (int panel : {2, 3})
                for (const auto& text : r->host.statusHistory[panel])
                    EXPECT_THAT(text, ::testing::Not(HasSubstr("Score=")));
        }
        // The toolbar and the day's counters are the running program's.
        EXPECT_EQ(r->game.state.ToolbarVisible, False);
        EXPECT_FALSE(r->host.toolbarShown);
        EXPECT_EQ(r->game.state.GamesWon, 3);
        EXPECT_EQ(r->game.state.GamesLost, 2);
        // The hand can be played whenever it is drawn.
        EXPECT_EQ(r->host.picPlayerEnabled, status >= StatusSetDomino);
        // Hidden for the dialog, shown again at the saved place; where the
        // computer's move goes on and lays a domino under it, it steps aside
        // from the new end.
        EXPECT_EQ(r->host.Calls("HideHandWindow").size(), 1u);
        EXPECT_TRUE(r->host.handVisible);
        // The window's place after the open, which differs by phase below.
        const RectTwips w = r->host.rects[HandControl::FrmPlayer];
        if (status != StatusComputerTurn) {
            EXPECT_EQ(w.Left, 1500);
            EXPECT_EQ(w.Top, 3000);
        } else {
            // The window's twips divided by 15 are compared with the end boxes; the four tests
            // together mean the two rectangles overlap, which must not happen at either end.
            for (const EndBox& end : {r->game.state.LeftEndBox, r->game.state.RightEndBox})
                EXPECT_FALSE(w.Left / 15 < end.Right && end.Left < (w.Left + w.Width) / 15 &&
                             w.Top / 15 < end.Bottom && end.Top < (w.Top + w.Height) / 15);
        }
    }
}

TEST_F(SavedGameTest, AHandWindowSavedOffTheScreenComesBackOnIt) {
    Position p = MakePosition(StatusSetDomino);
    p.hand.Left = 40000; // past what a saved game holds: written at its edge
    p.hand.Top = -600;
    auto saver = Start(p);
    // 40000 is past the largest int16 and is written as 32767; -600 fits and is written as it is.
    EXPECT_EQ(Lines(Save(*saver, "game.txt"))[7], "32767,-600");
    EXPECT_TRUE(saver->host.messages.empty());
    auto r = StartOther();
    Open(*r, "game.txt");
    ASSERT_TRUE(r->host.messages.empty());
    const RectTwips window = r->host.rects[HandControl::FrmPlayer];
    // On open the window is brought fully onto the screen: top at 0, right edge at the screen's
    // width.
    EXPECT_EQ(window.Top, 0);
    EXPECT_EQ(window.Left + window.Width, r->host.screenWidthTwips);
}

TEST_F(SavedGameTest, ATargetGameKeepsItsPointsAndAFileWithoutThemOpensAsBefore) {
    Position p = MakePosition(StatusPlayerTurn); // a game to 200 points
    p.state.PlayerPoints = 80;
    p.state.ComputerPoints = 95;
    p.state.PlayerPointsAtRoundStart = 62;
    p.state.ComputerPointsAtRoundStart = 90;
    auto saver = Start(p);
    std::vector<std::string> lines = Lines(Save(*saver, "game.txt"));
    // The points line comes last: the player's points, the computer's, then the same two at the
    // round's start.
    EXPECT_EQ(lines.back(), "80,95,62,90");

    auto other = StartOther();
    Open(*other, "game.txt");
    EXPECT_TRUE(other->host.messages.empty());
    EXPECT_EQ(other->game.state.PlayerPoints, 80);
    EXPECT_EQ(other->game.state.ComputerPoints, 95);
    EXPECT_EQ(other->game.state.PlayerPointsAtRoundStart, 62);
    EXPECT_EQ(other->game.state.ComputerPointsAtRoundStart, 90);

    // A file written before the points had their line opens as it always
    // did: the whole game, and the running game's points.
    lines.pop_back();
    WriteBytes("older.txt", JoinLines(lines));
    auto third = StartOther();
    third->game.state.PlayerPoints = 7;
    third->game.state.ComputerPoints = 9;
    Open(*third, "older.txt");
    EXPECT_TRUE(third->host.messages.empty());
    // The older file gives the same game, and the points stay the running game's 7 and 9.
    ExpectSameSavedState(third->game.state, p.state);
    EXPECT_EQ(third->game.state.PlayerPoints, 7);
    EXPECT_EQ(third->game.state.ComputerPoints, 9);

    // Points of the running game that already reach this file's target
    // would hand the game to whoever scores next: they start afresh.
    auto fourth = StartOther();
    // 350 already passes the file's target of 200, so all four counts go back to 0 and both score
    // panels are blank.
    fourth->game.state.PlayerPoints = 350;
    fourth->game.state.ComputerPoints = 90;
    fourth->game.state.PlayerPointsAtRoundStart = 330;
    fourth->game.state.ComputerPointsAtRoundStart = 90;
    Open(*fourth, "older.txt");
    EXPECT_TRUE(fourth->host.messages.empty());
    EXPECT_EQ(fourth->game.state.GameScore, 200);
    EXPECT_EQ(fourth->game.state.PlayerPoints, 0);
    EXPECT_EQ(fourth->game.state.ComputerPoints, 0);
    EXPECT_EQ(fourth->game.state.PlayerPointsAtRoundStart, 0);
    EXPECT_EQ(fourth->game.state.ComputerPointsAtRoundStart, 0);
    EXPECT_EQ(fourth->host.Status(2), "");
    EXPECT_EQ(fourth->host.Status(3), "");
}

// After an open the score panels show what they show everywhere else: the
// game's points in a game played to a target, the pip totals of the hands in
// a game of one round.
TEST_F(SavedGameTest, AfterOpeningTheScorePanelsShowTheGamesPointsInATargetGame) {
    // With a target of 200 the panels show the points 95 and 20; with 0, a game of one round, they
    // show the same captions followed by the hands' pip totals.
    const struct {
        int16_t target;
        const char* player;
        const char* computer;
    } cases[] = {
        {200, "Zo\xC3\xAB's Score=95", "Computer's Score=20"},
        {0, "Zo\xC3\xAB's Score=", "Computer's Score="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Position p = MakePosition(StatusPlayerTurn);
        p.state.GameScore = c.target;
        p.state.PlayerPoints = c.target ? 95 : 0;
        p.state.ComputerPoints = c.target ? 20 : 0;
        auto saver = Start(p);
        Save(*saver, "game.txt");
        auto r = StartOther();
        Open(*r, "game.txt");
        ASSERT_TRUE(r->host.messages.empty());
        const std::string playerPips = Str(p.state.PlayerHandTotal);
        const std::string computerPips = Str(p.state.ComputerHandTotal);
        // The pip total is added after the caption only when the target is 0.
        EXPECT_EQ(r->host.Status(2), c.player + (c.target ? "" : playerPips));
        EXPECT_EQ(r->host.Status(3), c.computer + (c.target ? "" : computerPips));
    }
}

// What a person editing a saved game by hand may leave in it: an editor's
// byte-order mark, truth values in another case, an empty line before the
// points. The game reads the same.
TEST_F(SavedGameTest, AHandEditedFileStillOpens) {
    Position p = MakePosition(StatusPlayerTurn);
    p.state.PlayerPoints = 80;
    p.state.ComputerPoints = 95;
    auto saver = Start(p);
    const std::string bytes = Save(*saver, "game.txt");
    // Replaces the first place the text occurs in a copy of the saved bytes; a text not found is
    // reported and the copy comes back unchanged.
    const auto edit = [&bytes](const std::string& from, const std::string& to) {
        std::string edited = bytes;
        const size_t at = edited.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            edited.replace(at, from.size(), to);
        return edited;
    };
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // Saved again as UTF-8, the name's letter with it.
        {"a byte-order mark", "\xEF\xBB\xBF" + edit("\"Zo\xEB\"", "\"Zo\xC3\xAB\"")},
        {"truth values in mixed case",
         edit("#TRUE#,#TRUE#,#FALSE#,200", "#True#,#tRuE#,#False#,200")},
        {"an empty line before the points", edit("\r\n80,95,", "\r\n\r\n80,95,")},
        {"empty lines between every two lines",
         [&bytes] {
             // Each LF becomes LF CR LF, so every CR LF of the file is followed by an empty line.
             std::string spaced;
             for (const char c : bytes)
                 spaced += c == '\n' ? std::string("\n\r\n") : std::string(1, c);
             return spaced;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedGameRead read = ReadSavedGame(c.bytes, GameState{});
        ASSERT_TRUE(read.game) << read.problem;
        ExpectSameSavedState(read.game->state, p.state);
        EXPECT_EQ(read.game->state.PlayerPoints, 80);
        EXPECT_EQ(read.game->state.ComputerPoints, 95);
        // Written again as the game writes every file.
        EXPECT_EQ(WriteSavedGame(read.game->state, read.game->hand), bytes);
    }
}

// While the hands are drawn the higher pick draws first. Equal picks, or the
// lower pick drawn before the higher, leave nobody to draw: no click could
// move such a game on, so it is not opened.
TEST_F(SavedGameTest, AnOpeningNobodyCanDrawInIsRefused) {
    const struct {
        const char* name;
        int16_t player, computer;
        int16_t playerDrawn, computerDrawn;
        bool opens;
    } cases[] = {
        {"the computer picked higher and has drawn", 4, 9, False, True, true},
        {"equal picks", 7, 7, False, True, false},
        {"equal picks, nobody drawn", 7, 7, False, False, false},
        {"the player picked higher, the computer has drawn", 9, 4, False, True, false},
        {"the computer picked higher, the player has drawn", 4, 9, True, False, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Position p = MakePosition(StatusDrawing);
        p.state.PlayerSelectedValue = c.player;
        p.state.ComputerSelectedValue = c.computer;
        p.state.PlayerHasDrawn = c.playerDrawn;
        p.state.ComputerHasDrawn = c.computerDrawn;
        WriteBytes("drawing.txt", WriteSavedGame(p.state, p.hand));
        auto r = StartOther();
        Open(*r, "drawing.txt");
        if (c.opens) {
            EXPECT_TRUE(r->host.messages.empty());
            EXPECT_EQ(r->game.state.PlayerName, "Zo\xC3\xAB");
        } else {
            ASSERT_EQ(r->host.messages.size(), 1u);
            EXPECT_THAT(r->host.messages[0].text, HasSubstr("Line 6:"));
            EXPECT_EQ(r->game.state.PlayerName, "Ann");
        }
    }
    // In the pick the values are only the last picks shown: a tie is normal.
    const Position pick = MakePosition(StatusPick);
    // In the pick the same kind of tie opens.
    EXPECT_TRUE(ReadSavedGame(WriteSavedGame(pick.state, pick.hand), GameState{}).game);
}

// Opening a game while a round is being ended would put a game in place
// under the result being worked out.
TEST_F(SavedGameTest, NoGameOpensWhileARoundIsEnding) {
    Position p = MakePosition(StatusPlayerTurn);
    auto saver = Start(p);
    Save(*saver, "game.txt");

    auto r = StartOther();
    GameState& s = r->game.state;
    s.GameStatus = StatusPlayerTurn;
    // One domino on each side and an empty player's hand: CheckRoundEnd finds the player out and
    // ends the round.
    s.DominoLeftCount = s.DominoRightCount = 1;
    s.PlayerCount = 0; // the player has gone out
    s.ComputerCount = 2;
    r->host.nextOpenFile = (folder / "game.txt").string();
    int tries = 0;
    // The host calls this in each pause; the first time RoundEnding is set it tries an open, which
    // must return WaitForInput at once. tries rises only on pauses with RoundEnding set, so 1
    // means exactly one such pause.
    r->host.duringPause = [&] {
        if (s.RoundEnding && tries++ == 0) {
            EXPECT_EQ(OpenGame(r->game), AfterOpen::WaitForInput);
        }
    };
    CheckRoundEnd(r->game);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(r->host.asked.empty()) << "the open dialog was shown";
    EXPECT_EQ(s.PlayerName, "Ann");
    EXPECT_EQ(s.GamesWon, 4); // the round's win, on the running game's count
    // The round's one result is recorded on the running game.
    EXPECT_EQ(r->host.results.size(), 1u);
}

TEST_F(SavedGameTest, EveryDelayIsWrittenSoThatTheGameReadsItBack) {
    const struct {
        float delay;
        const char* written;
    } cases[] = {{0.0f, "0"}, {0.00001f, ".00001"}, {0.6f, ".6"}, {1.2f, "1.2"}, {5.0f, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        Position p = MakePosition(StatusPick);
        p.state.GameDelay = c.delay;
        auto r = Start(p);
        const std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
        EXPECT_TRUE(r->host.messages.empty());
        ASSERT_GE(lines.size(), 5u);
        // The delay is the last item of the fifth line.
        EXPECT_EQ(lines[4].substr(lines[4].rfind(',') + 1), c.written);
        auto other = StartOther();
        Open(*other, "game.txt");
        EXPECT_TRUE(other->host.messages.empty());
        EXPECT_EQ(other->game.state.GameDelay, c.delay);
    }
}

TEST_F(SavedGameTest, TheNameInTheFileIsTakenAsTheChooserTakesATypedName) {
    auto r = Start(MakePosition(StatusPick));
    std::vector<std::string> lines = Lines(Save(*r, "game.txt"));
    // Everything from the first comma on is kept, so only the quoted name changes between cases.
    const std::string rest = lines[0].substr(lines[0].find(','));
    // Spaces around the name go, each word takes an upper-case first letter and the rest lower
    // case, and the name is cut to eight: "jOHN smith" gives "John Smi", and "abcdefg hij" cut to
    // eight ends in a space that is dropped, leaving "Abcdefg". The byte 0xEB comes back as its
    // UTF-8 form.
    const struct {
        const char* written;
        const char* taken;
    } cases[] = {
        {" bob ", "Bob"},
        {"jOHN smith", "John Smi"},
        {"abcdefg hij", "Abcdefg"},
        {"Zo\xEB", "Zo\xC3\xAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        lines[0] = std::string("\"") + c.written + "\"" + rest;
        const SavedGameRead read = ReadSavedGame(JoinLines(lines), GameState{});
        ASSERT_TRUE(read.game) << read.problem;
        EXPECT_EQ(read.game->state.PlayerName, c.taken);
    }
}

TEST_F(SavedGameTest, AFileCutAtAnyByteIsRefusedOrReadsAsWhatItHolds) {
    for (const int16_t status : {StatusDrawing, StatusPlayerTurn}) {
        SCOPED_TRACE("GameStatus " + Str(status));
        auto r = Start(MakePosition(status));
        const std::string whole = Save(*r, "game.txt");
        const SavedGameRead full = ReadSavedGame(whole, GameState{});
        ASSERT_TRUE(full.game) << full.problem;
        // The points line is the one a file may lack (files written before
        // there was one): cut just before it, the file reads as such a file.
        const std::string withoutPoints =
            whole.substr(0, whole.rfind("\r\n", whole.size() - 3) + 2);
        // rfind starts at size - 3, past the final CR LF, so it finds the line end before the
        // points line, and + 2 keeps that end; cut there, the file reads as one written without
        // points.
        const SavedGameRead older = ReadSavedGame(withoutPoints, GameState{});
        ASSERT_TRUE(older.game) << older.problem;
        const std::string asFull = WriteSavedGame(full.game->state, full.game->hand);
        const std::string asOlder = WriteSavedGame(older.game->state, older.game->hand);
        // Every length short of the whole file is read; a refusal must say why.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            const SavedGameRead read = ReadSavedGame(whole.substr(0, cut), GameState{});
            if (!read.game) {
                EXPECT_NE(read.problem, "") << cut;
                continue;
            }
            // Never other values than the file's: the whole game, less the
            // line a cut between CR and LF leaves unended, or the older file.
            const std::string got = WriteSavedGame(read.game->state, read.game->hand);
            // A cut one byte short of the older file's length leaves its last line ended by CR
            // alone, which still reads as that older file.
            EXPECT_TRUE(got == asFull || (cut == withoutPoints.size() && got == asOlder) ||
                        (cut + 1 == withoutPoints.size() && got == asOlder))
                << "cut at byte " << cut << " of " << whole.size();
        }
    }
}

} // namespace
} // namespace bw
