// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Undo.h"
#include "TurnFixture.h"
#include "board/GamePoints.h"
#include "core/Hint.h"
#include "core/KeyboardPlay.h"
#include "render/Views.h"
#include "store/SavedGame.h"

#include <array>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace bw {
namespace {

// Ends 2 and 5 throughout; none of these shows a 2 or a 5.
const Dominos NothingFits = {{3, 3}, {0, 6}};
const Dominos TenNothingFits = {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3},
                                {3, 3}, {0, 4}, {1, 4}, {3, 4}, {4, 4}};

constexpr HandPanel Panels[] = {HandPanel::LBLPlayerSelected, HandPanel::LBLComputerSelected,
                                HandPanel::LBLPlayerScore, HandPanel::LBLComputerScore};

template <typename Array> bool SameArray(const Array& a, const Array& b) {
    return std::memcmp(a, b, sizeof a) == 0;
}

// Everything of a round but the painters' scratch (DrawX, DrawY, ...) and the
// pointer's last places.
void ExpectSameRound(const GameState& a, const GameState& b) {
    EXPECT_TRUE(SameArray(a.PlayerDominos, b.PlayerDominos));
    EXPECT_TRUE(SameArray(a.ComputerDominos, b.ComputerDominos));
    EXPECT_TRUE(SameArray(a.Boneyard, b.Boneyard));
    EXPECT_TRUE(SameArray(a.ShuffleTable, b.ShuffleTable));
    EXPECT_TRUE(SameArray(a.DominoLeft, b.DominoLeft));
    EXPECT_TRUE(SameArray(a.DominoRight, b.DominoRight));
    const auto round = [](const GameState& s) {
        return std::tuple(s.GameStatus, s.PlayerCount, s.ComputerCount, s.BoneyardCount,
                          s.DominoLeftCount, s.DominoRightCount, s.PlayerHandTotal,
                          s.ComputerHandTotal, s.SelectedBone, s.ComputerBoneIndex,
                          s.PlayerHasClicked, s.PlayerHasDrawn, s.ComputerHasDrawn,
                          s.PlayerCantPlay, s.ComputerCantPlay, s.RoundEnding);
    };
    EXPECT_EQ(round(a), round(b));
    const auto points = [](const GameState& s) {
        return std::tuple(s.PlayerSelectedValue, s.ComputerSelectedValue, s.PlayerPoints,
                          s.ComputerPoints, s.PlayerPointsAtRoundStart,
                          s.ComputerPointsAtRoundStart, s.GamesWon, s.GamesLost, s.FaceColor);
    };
    EXPECT_EQ(points(a), points(b));
    const auto line = [](const GameState& s) {
        return std::tuple(s.LeftEndBox.Left, s.LeftEndBox.Top, s.LeftEndBox.Right,
                          s.LeftEndBox.Bottom, s.RightEndBox.Left, s.RightEndBox.Top,
                          s.RightEndBox.Right, s.RightEndBox.Bottom, s.LeftAttachX, s.LeftAttachY,
                          s.RightAttachX, s.RightAttachY);
    };
    EXPECT_EQ(line(a), line(b));
}

class UndoTest : public TurnFixture {
protected:
    struct Seen {
        GameState state;
        std::array<std::string, 3> status;
        std::array<std::string, 4> captions;
        std::string random;
        std::string saved;
    };

    UndoTest() {
        host.SetStatus(1, ClickPrompt());
        host.SetStatus(2, "Ann's Score=12");
        host.SetCaption(HandPanel::LBLComputerSelected, "2-5");
        // The line's boxes as the game lays them out, as after opening a game.
        RedrawGame(game);
    }

    Seen Look() const {
        Seen seen{s, {}, {}, random.SavedState(), {}};
        for (int panel = 1; panel <= 3; ++panel)
            seen.status[static_cast<size_t>(panel - 1)] = host.Status(panel);
        SavedHandWindow hand;
        for (size_t i = 0; i < 4; ++i)
            seen.captions[i] = host.Caption(Panels[i]);
        hand.PlayerSelected = seen.captions[0];
        hand.ComputerSelected = seen.captions[1];
        hand.PlayerScore = seen.captions[2];
        hand.ComputerScore = seen.captions[3];
        seen.saved = WriteSavedGame(s, hand);
        return seen;
    }

    void ExpectBackTo(const Seen& before) {
        const Seen now = Look();
        ExpectSameRound(now.state, before.state);
        EXPECT_EQ(now.status, before.status);
        EXPECT_EQ(now.captions, before.captions);
        EXPECT_EQ(now.random, before.random);
        // The game saved now is the position gone back to.
        EXPECT_EQ(now.saved, before.saved);
        EXPECT_FALSE(game.hintShown);
    }

    void Undo() { PlayKeyPressed(game, PlayKey::Undo); }
};

TEST_F(UndoTest, APlayIsTakenBackWithTheComputersAnswer) {
    Hand({{2, 6}, {3, 3}});
    Boneyard({{1, 1}, {0, 2}});
    EXPECT_FALSE(CanUndo(game));
    PlayKeyPressed(game, PlayKey::ChooseDomino, 1);
    const Seen before = Look();

    PlayKeyPressed(game, PlayKey::Hint);
    PlayKeyPressed(game, PlayKey::PlayLeft);
    ASSERT_EQ(s.PlayerCount, 1);
    ASSERT_EQ(s.ComputerCount, 3); // the computer answered
    ASSERT_EQ(s.GameStatus, StatusPlayerTurn);
    // Settings changed since are the player's choice, not part of the move.
    PlayerSettings chosen = s;
    chosen.FaceColor = 3;
    chosen.GameScore = 200;
    chosen.GameDelay = 1.2f;
    chosen.ToolbarVisible = False;
    static_cast<PlayerSettings&>(s) = chosen;
    ASSERT_TRUE(CanUndo(game));
    host.announcements.clear();

    Undo();
    EXPECT_EQ(s.FaceColor, 3);
    EXPECT_EQ(static_cast<const PlayerSettings&>(s), chosen);
    static_cast<PlayerSettings&>(s) = before.state;
    ExpectBackTo(before);
    EXPECT_EQ(host.announcements.size(), 1u);
    EXPECT_FALSE(CanUndo(game));
    // The same move again meets the same answer.
    PlayKeyPressed(game, PlayKey::PlayLeft);
    EXPECT_EQ(s.PlayerCount, 1);
    EXPECT_EQ(s.ComputerCount, 3);
}

TEST_F(UndoTest, DrawsAreTakenBackOneByOneAndTheBoneyardKeepsItsOrder) {
    Hand(NothingFits);
    Boneyard({{6, 1}, {4, 2}, {0, 0}});
    const Seen start = Look();

    PlayKeyPressed(game, PlayKey::Draw);
    ASSERT_TRUE(HandHolds(6, 1));
    const Seen afterFirst = Look();
    PlayKeyPressed(game, PlayKey::Draw);
    ASSERT_TRUE(HandHolds(4, 2));
    PlayKeyPressed(game, PlayKey::ChooseDomino, 4);
    PlayKeyPressed(game, PlayKey::PlayLeft);
    ASSERT_FALSE(HandHolds(4, 2));

    Undo(); // the play and the computer's answer
    EXPECT_TRUE(HandHolds(4, 2));
    EXPECT_EQ(s.PlayerHasClicked, True);
    Undo(); // the second draw
    ExpectBackTo(afterFirst);
    Undo(); // the first draw
    ExpectBackTo(start);
    EXPECT_FALSE(CanUndo(game));

    // Drawn again, the first domino of the row is the one drawn before.
    PlayKeyPressed(game, PlayKey::Draw);
    EXPECT_TRUE(HandHolds(6, 1));
    EXPECT_EQ(s.PlayerCount, 3);
}

// Undo must not let the player look under the boneyard: after a draw taken
// back, the next draw gives the same domino whichever square is clicked, and
// draws taken back come again in the order they were made.
TEST_F(UndoTest, AfterAnUndoneDrawAnySquareGivesTheSameDomino) {
    Hand(NothingFits);
    // None of these fits the ends 2 and 5, so each draw leaves another to make.
    Boneyard({{6, 1}, {0, 0}, {3, 4}, {1, 1}, {6, 6}});
    const auto drawFrom = [&](int square) {
        if (square == 0)
            PlayKeyPressed(game, PlayKey::Draw);
        else
            DrawBoneyardSlot(game, square);
        return std::pair(s.PlayerDominos[1][s.PlayerCount], s.PlayerDominos[2][s.PlayerCount]);
    };
    const auto first = drawFrom(3);
    using Pair = std::pair<int16_t, int16_t>;
    ASSERT_EQ(first, Pair(3, 4));
    Undo();
    for (int square : {1, 5, 0, 4, 3}) {
        SCOPED_TRACE(square == 0 ? "the D key" : "square " + std::to_string(square));
        EXPECT_EQ(drawFrom(square), first);
        // The square clicked is the one that goes from the strip.
        if (square != 0) {
            EXPECT_TRUE(IsEmptyHalf(s.Boneyard[1][square]));
        }
        EXPECT_EQ(UntakenInBoneyard(), 4);
        Undo();
        ASSERT_EQ(s.PlayerCount, 2);
    }

    // Two draws taken back come again in their order, from any squares; the
    // boneyard keeps the rest.
    const auto second = drawFrom(1);
    const auto third = drawFrom(5);
    Undo();
    Undo();
    EXPECT_EQ(drawFrom(4), second);
    EXPECT_EQ(drawFrom(2), third);
    std::multiset<Pair> left;
    for (int k = 1; k <= s.BoneyardCount; ++k)
        if (!IsEmptyHalf(s.Boneyard[1][k]))
            left.emplace(s.Boneyard[1][k], s.Boneyard[2][k]);
    std::multiset<Pair> all{{6, 1}, {0, 0}, {3, 4}, {1, 1}, {6, 6}};
    all.erase(all.find(second));
    all.erase(all.find(third));
    EXPECT_EQ(left, all);
}

// A reader hears the news first, then the prompt that comes back, once: the
// game's window says a prompt as it changes, the undo one that stands.
TEST_F(UndoTest, TheNewsIsSaidOnceWithThePromptThatComesBack) {
    host.saysNewPrompts = true;
    const std::string news = "Your last move is taken back.";
    struct Case {
        const char* what;
        std::string shownBeforeUndo;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"the prompt stands", ClickPrompt(), {news, ClickPrompt()}},
        {"the prompt comes back", "Ann, something else", {news, ClickPrompt()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hand(NothingFits);
        Boneyard({{6, 1}, {4, 2}});
        host.SetStatus(1, ClickPrompt());
        PlayKeyPressed(game, PlayKey::Draw);
        ASSERT_TRUE(HandHolds(6, 1));
        host.SetStatus(1, c.shownBeforeUndo);
        host.announcements.clear();
        Undo();
        EXPECT_EQ(host.Status(1), ClickPrompt());
        EXPECT_EQ(host.announcements, c.said);
    }
}

TEST_F(UndoTest, ADrawRefusedAtTheHandLimitAndAPassAreTakenBack) {
    struct Case {
        const char* what;
        Dominos hand;
        Dominos boneyard;
        bool draw; // a draw refused, else "Can't Play"
    };
    const Case cases[] = {
        {"a draw refused at the limit", TenNothingFits, {{6, 6}, {2, 4}}, true},
        {"a pass with an empty boneyard", NothingFits, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hand(c.hand);
        Boneyard(c.boneyard);
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}});
        host.SetStatus(1, ClickPrompt());
        const Seen before = Look();
        const size_t messages = host.messages.size();
        if (c.draw)
            PlayKeyPressed(game, PlayKey::Draw);
        else
            PlayKeyPressed(game, PlayKey::CantPlay);
        ASSERT_EQ(host.messages.size(), messages + (c.draw ? 1 : 0));
        ASSERT_EQ(s.ComputerCount, 3); // the computer played
        ASSERT_EQ(s.PlayerCantPlay, True);
        Undo();
        ExpectBackTo(before);
    }
}

// A target lowered under the points starts them afresh; an undo after it
// must not bring them back, which would make a game that should have ended,
// one a saved game cannot hold. A target raised keeps the points either way.
TEST_F(UndoTest, AnUndoKeepsThePointsATargetChangeLeft) {
    struct Case {
        const char* what;
        int16_t newTarget;
        int player, computer; // after the undo
    };
    const Case cases[] = {
        {"a target the points reach", 100, 0, 0},
        {"a higher target", 300, 150, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.GameScore = 200;
        s.PlayerPoints = s.PlayerPointsAtRoundStart = 150;
        s.ComputerPoints = s.ComputerPointsAtRoundStart = 20;
        host.SetStatus(2, "Ann's Score=150");
        host.SetStatus(3, "Computer's Score=20");
        Hand(NothingFits);
        Boneyard({{6, 1}, {4, 2}});
        PlayKeyPressed(game, PlayKey::Draw);
        ASSERT_TRUE(HandHolds(6, 1));
        ChangeGameScore(game, c.newTarget);

        Undo();
        ASSERT_FALSE(HandHolds(6, 1));
        EXPECT_EQ(s.GameScore, c.newTarget);
        EXPECT_EQ(std::tuple(s.PlayerPoints, s.ComputerPoints),
                  std::tuple(c.player, int16_t(c.computer)));
        EXPECT_EQ(std::tuple(s.PlayerPointsAtRoundStart, s.ComputerPointsAtRoundStart),
                  std::tuple(c.player, int16_t(c.computer)));
        EXPECT_EQ(host.Status(2), c.player ? "Ann's Score=150" : "");
        EXPECT_EQ(host.Status(3), c.computer ? "Computer's Score=20" : "");
        EXPECT_TRUE(ReadSavedGame(Look().saved, s).game.has_value())
            << ReadSavedGame(Look().saved, s).problem;
    }
}

// The wrong selection's pause leaves the input live. Nothing is taken back
// while it lasts, but a hint or an undo asked for then is done when it ends,
// in the order asked; a move made meanwhile drops them.
TEST_F(UndoTest, HintAndUndoAskedDuringAWrongSelectionAreDoneWhenItEnds) {
    struct Case {
        const char* what;
        std::vector<PlayKey> keys;
        int count; // the player's dominoes after the pause
        bool hintShown;
        std::string prompt; // empty: not checked
        size_t positions;   // kept for undo after the pause
    };
    const std::string cantPlayAdvice = "Ann" + std::string(CantPlayAdvice);
    const Case cases[] = {
        {"nothing", {}, 2, false, ClickPrompt(), 1},
        {"Hint", {PlayKey::Hint}, 2, false, cantPlayAdvice, 1},
        {"Undo", {PlayKey::Undo}, 3, false, "", 0},
        {"Undo, then Hint", {PlayKey::Undo, PlayKey::Hint}, 3, true, "", 0},
        {"Hint, then Undo", {PlayKey::Hint, PlayKey::Undo}, 3, false, "", 0},
        {"Undo, then a pass", {PlayKey::Undo, PlayKey::CantPlay}, 2, false, "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetUndoPoints(game);
        SetDomino(2, 5);
        RedrawGame(game);
        Hand({{2, 6}, {3, 3}, {0, 0}});
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}});
        PlayKeyPressed(game, PlayKey::ChooseDomino, 1);
        PlayKeyPressed(game, PlayKey::PlayLeft);
        ASSERT_EQ(s.PlayerCount, 2);
        ASSERT_TRUE(CanUndo(game));
        int pauses = 0;
        host.duringPause = [&] {
            if (pauses++ > 0)
                return; // the computer's, after a pass
            EXPECT_FALSE(CanUndo(game));
            for (const PlayKey key : c.keys) {
                PlayKeyPressed(game, key);
                if (key == PlayKey::CantPlay)
                    break;
                EXPECT_EQ(s.PlayerCount, 2);
                EXPECT_FALSE(game.hintShown);
                EXPECT_EQ(host.Status(1), WrongText());
            }
        };
        PlayKeyPressed(game, PlayKey::ChooseDomino, 1);
        PlayKeyPressed(game, PlayKey::PlayLeft); // 3-3 fits neither end
        host.duringPause = nullptr;
        EXPECT_GE(pauses, 1);
        EXPECT_EQ(s.PlayerCount, c.count);
        EXPECT_EQ(game.hintShown, c.hintShown);
        if (!c.prompt.empty()) {
            EXPECT_EQ(host.Status(1), c.prompt);
        }
        EXPECT_EQ(game.undo.points.size(), c.positions);
        EXPECT_TRUE(game.heldRequests.empty());
    }
}

TEST_F(UndoTest, NothingIsTakenBackOnceTheRoundHasEnded) {
    struct Case {
        const char* what;
        Dominos hand;
        Dominos computer;
        int16_t target;
        int points;
    };
    const Case cases[] = {
        // Nobody can play: "Can't Play" ends the round blocked.
        {"a blocked end", NothingFits, {{1, 6}, {0, 4}}, 0, 0},
        // The last domino reaches the game's target.
        {"the target reached", {{2, 3}}, {{6, 6}, {1, 1}}, 100, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnFixture::SetDomino(2, 5);
        RedrawGame(game);
        Hand(c.hand);
        Boneyard({});
        ComputerHand(c.computer);
        s.GameScore = c.target;
        s.PlayerPoints = c.points;
        host.results.clear();
        host.duringResult = [&] {
            EXPECT_FALSE(CanUndo(game));
            Undo();
        };
        if (c.hand.size() == 1) {
            PlayKeyPressed(game, PlayKey::ChooseDomino, 1);
            PlayKeyPressed(game, PlayKey::PlayLeft);
        } else {
            PlayKeyPressed(game, PlayKey::CantPlay);
        }
        host.duringResult = nullptr;
        ASSERT_EQ(host.results.size(), 1u);
        // A new round is open, and nothing of the old one can be taken back.
        EXPECT_FALSE(CanUndo(game));
        EXPECT_TRUE(game.undo.points.empty());
        const int16_t status = s.GameStatus;
        Undo();
        EXPECT_EQ(s.GameStatus, status);
        EXPECT_LE(s.GameStatus, StatusDrawing);
        s.GameStatus = StatusPlayerTurn;
    }
}

TEST(UndoUnwatched, AHostNoOneWatchesKeepsNoPosition) {
    HeadlessHost host(true);
    ClockRandom random{7};
    Game game{host, random};
    GameState& s = game.state;
    s.GameStatus = StatusPlayerTurn;
    test::SetLine(s, 2, 5);
    test::SetPlayerHand(s, {{3, 3}, {0, 6}});
    test::SetBoneyard(s, {{1, {1, 1}}});
    DrawBoneyardSlot(game, 1);
    ASSERT_EQ(s.PlayerCount, 3);
    EXPECT_TRUE(game.undo.points.empty());
    EXPECT_FALSE(CanUndo(game));
}

} // namespace
} // namespace bw
