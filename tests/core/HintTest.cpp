// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Hint.h"
#include "TurnFixture.h"
#include "core/KeyboardPlay.h"

#include <vector>

namespace bw {
namespace {

// The host says each new prompt as the game's window does, so that a text
// told twice (once as a prompt, once again by the hint) shows.
class HintTest : public TurnFixture {
protected:
    HintTest() { host.saysNewPrompts = true; }
};

const Dominos TenNothingFits = {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3},
                                {3, 3}, {0, 4}, {1, 4}, {3, 4}, {4, 4}};

std::string DrawText() {
    return std::string("Ann") + DrawAdvice;
}
std::string CantPlayText() {
    return std::string("Ann") + CantPlayAdvice;
}

TEST_F(HintTest, NamesTheEndsEachDominoFitsOrWhatToDoInstead) {
    struct Case {
        const char* what;
        int left, right; // the set domino: its halves are the open ends
        Dominos hand;
        Dominos boneyard;
        std::vector<EndsFitted> ends; // per slot of the hand
        std::string told;
    };
    const Case cases[] = {
        {"fits the left end",
         2,
         5,
         {{3, 3}, {6, 2}},
         {{1, 1}},
         {FitsNeither, FitsLeft},
         "Hint: domino 2, 6-2, fits the left end."},
        {"fits the right end",
         2,
         5,
         {{5, 0}, {3, 3}},
         {},
         {FitsRight, FitsNeither},
         "Hint: domino 1, 5-0, fits the right end."},
        {"one of each, and the domino that makes both ends",
         2,
         5,
         {{1, 2}, {5, 5}, {2, 5}},
         {},
         {FitsLeft, FitsRight, FitsBoth},
         "Hint: domino 1, 1-2, fits the left end; domino 2, 5-5, fits the right end; "
         "domino 3, 2-5, fits either end."},
        {"two ends of the same number",
         4,
         4,
         {{1, 4}},
         {},
         {FitsBoth},
         "Hint: domino 1, 1-4, fits either end."},
        {"nothing fits, the boneyard holds a domino",
         2,
         5,
         {{3, 3}, {0, 6}},
         {{6, 6}},
         {FitsNeither, FitsNeither},
         DrawText()},
        {"nothing fits, the boneyard is empty",
         2,
         5,
         {{3, 3}, {0, 6}},
         {},
         {FitsNeither, FitsNeither},
         CantPlayText()},
        {"nothing fits, the hand is full although the boneyard is not",
         2,
         5,
         TenNothingFits,
         {{6, 6}},
         std::vector<EndsFitted>(10, FitsNeither),
         CantPlayText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetDomino(c.left, c.right);
        Hand(c.hand);
        Boneyard(c.boneyard);
        game.hintShown = false;
        host.SetStatus(1, ClickPrompt());
        host.announcements.clear();

        std::vector<EndsFitted> ends;
        for (int i = 1; i <= s.PlayerCount; ++i)
            ends.push_back(EndsFittedBy(s, i));
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(HintText(s), c.told);

        ShowHint(game);
        EXPECT_EQ(host.announcements, std::vector<std::string>{c.told});
        const bool fits = c.told.rfind("Hint:", 0) == 0;
        // The marks go on the hand only where there is something to mark; the
        // advice takes the prompt's place only where nothing fits.
        EXPECT_EQ(game.hintShown, fits);
        EXPECT_EQ(host.Status(1), fits ? ClickPrompt() : c.told);
        // The hint changes nothing of the game.
        EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
        EXPECT_EQ(s.PlayerCount, static_cast<int>(c.hand.size()));
    }
}

TEST_F(HintTest, AdviceIsSaidOnceEachTimeItIsAskedFor) {
    Hand({{3, 3}});
    Boneyard({{6, 6}});
    host.SetStatus(1, ClickPrompt());
    host.announcements.clear();
    PlayKeyPressed(game, PlayKey::Hint);
    EXPECT_EQ(host.announcements, std::vector<std::string>{DrawText()});
    // Asked again, the advice standing in panel 1 is said again.
    PlayKeyPressed(game, PlayKey::Hint);
    EXPECT_EQ(host.announcements, (std::vector<std::string>{DrawText(), DrawText()}));
    EXPECT_EQ(host.Status(1), DrawText());
}

TEST_F(HintTest, GivenOnlyOnThePlayersTurnWhileTheGameGoesOn) {
    Hand({{2, 6}});
    EXPECT_TRUE(CanHint(game));
    struct Case {
        const char* what;
        int16_t status;
        bool ending;
        int pausing;
    };
    const Case cases[] = {
        {"before the set domino", StatusSetDomino, false, 0},
        {"the computer's turn", StatusComputerTurn, false, 0},
        {"a round being ended", StatusPlayerTurn, true, 0},
        {"a pause", StatusPlayerTurn, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.GameStatus = c.status;
        s.RoundEnding = c.ending;
        game.pausing = c.pausing;
        EXPECT_FALSE(CanHint(game));
        PlayKeyPressed(game, PlayKey::Hint);
        EXPECT_TRUE(host.announcements.empty());
        EXPECT_FALSE(game.hintShown);
    }
}

TEST_F(HintTest, TheMarksLastUntilTheNextMove) {
    Hand({{2, 6}, {3, 3}});
    PlayKeyPressed(game, PlayKey::Hint);
    ASSERT_TRUE(game.hintShown);
    // Choosing a domino is not a move.
    PlayKeyPressed(game, PlayKey::ChooseDomino, 1);
    EXPECT_TRUE(game.hintShown);
    PlayKeyPressed(game, PlayKey::PlayLeft);
    ASSERT_EQ(s.PlayerCount, 1);
    EXPECT_FALSE(game.hintShown);
}

TEST_F(HintTest, AnUnfollowablePromptIsFollowedByTheAdvice) {
    struct Case {
        const char* what;
        Dominos hand;
        Dominos boneyard;
        std::string shown; // panel 1 when the while is up
        std::string after; // panel 1 after the advice would come
    };
    const Case cases[] = {
        {"nothing fits", {{3, 3}}, {{6, 6}}, ClickPrompt(), DrawText()},
        {"nothing fits, nothing to draw", {{3, 3}}, {}, ClickPrompt(), CantPlayText()},
        {"a domino fits: the prompt can be followed", {{3, 2}}, {}, ClickPrompt(), ClickPrompt()},
        {"a domino chosen that fits nowhere",
         {{3, 3}},
         {{6, 6}},
         "Ann, Click on a 3 Domino or a 3 Domino in the Playfield.",
         DrawText()},
        {"a game opened", {{3, 3}}, {{6, 6}}, "Ann, Select A Domino..", DrawText()},
        {"the computer could not play",
         {{3, 3}},
         {},
         "Ann, It's Your Turn, The Computer Can't Play..",
         CantPlayText()},
        {"the computer's hand was full",
         {{3, 3}},
         {{6, 6}},
         "Ann, The Computer is Thinking..",
         DrawText()},
        {"the advice already stands", {{3, 3}}, {}, CantPlayText(), CantPlayText()},
        {"the wrong selection's wait", {{3, 3}}, {}, WrongText(), WrongText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hand(c.hand);
        Boneyard(c.boneyard);
        host.SetStatus(1, c.shown);
        host.announcements.clear();
        // The wrong selection's text stands only while its pause lasts.
        game.pausing = c.shown == WrongText() ? 1 : 0;
        AdviseIfStuck(game);
        game.pausing = 0;
        EXPECT_EQ(host.Status(1), c.after);
        EXPECT_EQ(host.announcements.size(), c.after == c.shown ? 0u : 1u);
    }
}

TEST_F(HintTest, ADrawUpdatesTheAdviceOnShow) {
    // A draw that brings a domino that fits puts the prompt back; one that
    // empties the boneyard without one turns the advice to "Can't Play".
    Hand({{3, 3}});
    Boneyard({{6, 6}, {2, 1}});
    host.SetStatus(1, ClickPrompt());
    AdviseIfStuck(game);
    ASSERT_EQ(host.Status(1), DrawText());
    DrawBoneyardSlot(game, 1);
    EXPECT_EQ(host.Status(1), DrawText());
    DrawBoneyardSlot(game, 2);
    EXPECT_EQ(host.Status(1), ClickPrompt());

    Hand({{3, 3}});
    Boneyard({{6, 6}});
    host.SetStatus(1, ClickPrompt());
    AdviseIfStuck(game);
    DrawBoneyardSlot(game, 1);
    EXPECT_EQ(host.Status(1), CantPlayText());
    EXPECT_EQ(host.announcements.back(), CantPlayText());
}

} // namespace
} // namespace bw
