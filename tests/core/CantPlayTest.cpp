// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnFixture.h"

namespace bw {
namespace {

using CantPlayTest = TurnFixture;

// The round ended blocked: its one result is a blocked round's text.
bool EndedBlocked(const FakeHost& host, const GameState&) {
    return host.results.size() == 1 &&
           host.results[0].text.find("Nobody has a Domino which can be played.") !=
               std::string::npos;
}

// Ends 2 and 5 throughout; none of these shows a 2 or a 5.
const Dominos NothingFits = {{3, 3}, {0, 6}};
const Dominos TenNothingFits = {{0, 0}, {0, 1}, {1, 1}, {0, 3}, {1, 3},
                                {3, 3}, {0, 4}, {1, 4}, {3, 4}, {4, 4}};

TEST_F(CantPlayTest, RefusedSilentlyWhileThePlayerCanPlayOrDraw) {
    struct Refused {
        const char* what;
        int16_t status;
        Dominos hand;
        Dominos boneyard;
    };
    const Refused cases[] = {
        {"a domino fits", StatusPlayerTurn, {{3, 3}, {1, 5}}, {}},
        {"the boneyard holds a domino", StatusPlayerTurn, NothingFits, {{6, 6}}},
        {"before the set domino", StatusSetDomino, NothingFits, {}},
        {"the computer's turn", StatusComputerTurn, NothingFits, {}},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        s.GameStatus = c.status;
        Hand(c.hand);
        Boneyard(c.boneyard);
        s.ComputerCantPlay = True;
        host.log.clear();
        CantPlay(game);
        EXPECT_EQ(s.PlayerCantPlay, False);
        EXPECT_EQ(s.GameStatus, c.status);
        EXPECT_TRUE(host.log.empty());
        EXPECT_TRUE(host.results.empty());
        // Outside the player's turn the command touches nothing at all.
        EXPECT_EQ(s.ComputerCantPlay, c.status == StatusPlayerTurn ? False : True);
    }
}

// A fresh round at the player's move for each case of a table.
class FreshTurn : public TurnFixture {
public:
    using TurnFixture::Boneyard;
    using TurnFixture::ComputerHand;
    using TurnFixture::game;
    using TurnFixture::Hand;
    using TurnFixture::host;
    using TurnFixture::s;
    using TurnFixture::UntakenInBoneyard;
    void TestBody() override {}
};

// The player can neither play nor draw: an empty boneyard, or a full hand
// (which cannot draw, so with nothing to play it is in the position of a hand
// facing an empty boneyard). The pass is taken and the computer moves; when
// it cannot move either, the round ends blocked.
TEST(CantPlayAccepted, TheComputerMovesOrTheRoundEndsBlocked) {
    struct Accepted {
        const char* what;
        Dominos hand;
        Dominos boneyard;
        Dominos computer;
        bool blocked;
        int untakenAfter;         // -1: the boneyard is not looked at
        bool checkStatus;         // the turn is back with the player
        bool textNamesNoBoneyard; // a blocked round's text says nothing of the boneyard
    };
    const Accepted cases[] = {
        {"empty boneyard, the computer plays",
         NothingFits,
         {},
         {{2, 6}, {3, 6}, {0, 4}},
         false,
         -1,
         true,
         false},
        {"empty boneyard, nobody can play",
         NothingFits,
         {},
         {{1, 6}, {0, 4}},
         true,
         -1,
         false,
         false},
        {"a full hand may pass although the boneyard holds dominoes",
         TenNothingFits,
         {{6, 6}, {2, 4}},
         {{2, 6}, {3, 6}, {0, 4}},
         false,
         2,
         false,
         false},
        // The computer holds nothing that fits but may draw the 2-4 that does.
        {"after a full hand passes, a computer that can draw moves",
         TenNothingFits,
         {{2, 4}},
         {{1, 6}, {0, 6}, {6, 6}},
         false,
         -1,
         true,
         false},
        // The 2-4 is still in the boneyard: the text does not say it is empty.
        {"a full hand and a computer that can neither play nor draw",
         TenNothingFits,
         {{2, 4}},
         {{1, 6}, {0, 6}, {6, 6}, {3, 6}, {4, 6}, {1, 1}, {0, 0}, {6, 6}, {1, 6}, {0, 6}},
         true,
         -1,
         false,
         true},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.what);
        FreshTurn t;
        t.Hand(c.hand);
        t.Boneyard(c.boneyard);
        t.ComputerHand(c.computer);
        CantPlay(t.game);
        if (c.blocked) {
            ASSERT_TRUE(EndedBlocked(t.host, t.s));
            if (c.textNamesNoBoneyard) {
                EXPECT_EQ(t.host.results[0].text.find("Boneyard"), std::string::npos);
            }
            continue;
        }
        EXPECT_EQ(t.s.PlayerCantPlay, True);
        EXPECT_EQ(t.s.ComputerCantPlay, False);
        EXPECT_TRUE(t.host.results.empty());
        if (c.checkStatus) {
            EXPECT_EQ(t.s.GameStatus, StatusPlayerTurn);
        }
        if (c.untakenAfter >= 0) {
            EXPECT_EQ(t.UntakenInBoneyard(), c.untakenAfter);
        }
    }
}

} // namespace
} // namespace bw
