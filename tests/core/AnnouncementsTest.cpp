// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the game goes: every move and draw a
// sighted player would see happen, said once, when it happens, and never to a
// host no one watches.
#include "FakeHost.h"
#include "OpeningFixture.h"
#include "Positions.h"
#include "ScriptedRandom.h"
#include "board/Game.h"
#include "core/PlayerTurn.h"
#include "opponent/ComputerTurn.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace bw {
namespace {

using namespace test;
using Spoken = std::vector<std::string>;

class UnwatchedHost : public FakeHost {
public:
    bool ShowsNothing() const override { return true; }
};

// A round at the move, the line's ends 1 (left) and 2 (right), an empty
// boneyard and the hands as a case sets them.
void AtTheMove(GameState& s, int status) {
    s.PlayerName = "Ann";
    s.GameStatus = static_cast<int16_t>(status);
    s.BoneyardRowLeft = 850;
    s.StripTop = 92;
    s.BoneyardCount = 14;
    SetLine(s, 1, 2);
    SetBoneyard(s, {});
    SetPlayerHand(s, {{6, 6}, {0, 5}});
    SetComputerHand(s, {{6, 6}});
}

TEST(Announcements, SayEachMoveAndDrawOfATurn) {
    struct Case {
        const char* what;
        int status;
        std::function<void(GameState&)> set;
        std::function<void(Game&)> act;
        Spoken said;
    } cases[] = {
        {"the computer plays on the left end, by the second half",
         StatusComputerTurn,
         [](GameState& s) {
             SetComputerHand(s, {{3, 3}, {5, 1}});
         },
         ComputerTurn,
         {"Computer plays 5-1 on the left end"}},
        {"the computer plays on the right end",
         StatusComputerTurn,
         [](GameState& s) {
             SetComputerHand(s, {{2, 6}, {3, 3}});
         },
         ComputerTurn,
         {"Computer plays 2-6 on the right end"}},
        {"each domino the computer draws is said, but not which it is",
         StatusComputerTurn,
         [](GameState& s) {
             SetBoneyard(s, {{5, {2, 4}}});
         },
         ComputerTurn,
         {"Computer draws a domino", "Computer plays 2-4 on the right end"}},
        {"the computer facing an empty boneyard only passes",
         StatusComputerTurn,
         [](GameState& s) {
             SetPlayerHand(s, {{1, 3}});
         },
         ComputerTurn,
         {}},
        {"the player's draw names the domino",
         StatusPlayerTurn,
         [](GameState& s) {
             SetBoneyard(s, {{3, {4, 4}}});
         },
         [](Game& game) { DrawBoneyardSlot(game, 3); },
         {"You drew 4-4"}},
        {"a draw refused while a domino fits says nothing",
         StatusPlayerTurn,
         [](GameState& s) {
             SetPlayerHand(s, {{1, 3}});
             SetBoneyard(s, {{3, {4, 4}}});
         },
         [](Game& game) { DrawBoneyardSlot(game, 3); },
         {}},
    };
    for (const Case& c : cases) {
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(c.what);
            FakeHost fake;
            UnwatchedHost unwatched;
            FakeHost& host = watched ? fake : unwatched;
            ScriptedRandom random;
            Game game{host, random};
            AtTheMove(game.state, c.status);
            c.set(game.state);
            c.act(game);
            EXPECT_EQ(host.announcements, watched ? c.said : Spoken{})
                << c.what << (watched ? "" : ", unwatched");
        }
    }
}

using OpeningAnnouncements = OpeningFixture;

// The pick names both dominoes; each domino of the player's hand is named as
// it is drawn, so the hand can be learnt by ear.
TEST_F(OpeningAnnouncements, NameBothPicksAndEachDominoDrawn) {
    random.AddSlot(1, 28); // the computer turns up slot 1
    const std::string computerPick = DominoText(s.Boneyard[1][1], s.Boneyard[2][1]);
    const std::string playerPick = DominoText(s.Boneyard[1][28], s.Boneyard[2][28]);
    ScriptIdentityShuffle(random);
    ClickCell(28);
    ASSERT_EQ(host.announcements.size(), 1u);
    EXPECT_EQ(host.announcements[0],
              "You picked " + playerPick + ", the computer picked " + computerPick);
    ASSERT_GT(s.PlayerSelectedValue, s.ComputerSelectedValue);

    host.announcements.clear();
    const std::string drawn = DominoText(s.Boneyard[1][5], s.Boneyard[2][5]);
    ClickCell(5);
    EXPECT_EQ(host.announcements, Spoken{"You drew " + drawn});
    ClickCell(5); // a cell already taken draws nothing and says nothing
    EXPECT_EQ(host.announcements, Spoken{"You drew " + drawn});
}

} // namespace
} // namespace bw
