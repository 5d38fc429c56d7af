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

TEST_F(CantPlayTest, AcceptedWithAnEmptyBoneyardTheComputerPlays) {
    Hand(NothingFits);
    Boneyard({});
    ComputerHand({{2, 6}, {3, 6}, {0, 4}});
    CantPlay(game);
    EXPECT_EQ(s.PlayerCantPlay, True);
    EXPECT_EQ(s.ComputerCantPlay, False);
    EXPECT_TRUE(host.results.empty());
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

TEST_F(CantPlayTest, AcceptedWhenNobodyCanPlayTheRoundEndsBlocked) {
    Hand(NothingFits);
    Boneyard({});
    ComputerHand({{1, 6}, {0, 4}});
    CantPlay(game);
    EXPECT_TRUE(EndedBlocked(host, s));
}

// A full hand cannot draw, so with nothing to play it is in the position of a
// hand facing an empty boneyard.
TEST_F(CantPlayTest, AFullHandMayPassAlthoughTheBoneyardHoldsDominoes) {
    Hand(TenNothingFits);
    Boneyard({{6, 6}, {2, 4}});
    ComputerHand({{2, 6}, {3, 6}, {0, 4}});
    CantPlay(game);
    EXPECT_EQ(s.PlayerCantPlay, True);
    EXPECT_EQ(s.ComputerCantPlay, False);
    EXPECT_TRUE(host.results.empty());
    EXPECT_EQ(UntakenInBoneyard(), 2);
}

TEST_F(CantPlayTest, AfterAFullHandPassesAComputerThatCanDrawMoves) {
    // The computer holds nothing that fits but may draw the 2-4 that does.
    Hand(TenNothingFits);
    Boneyard({{2, 4}});
    ComputerHand({{1, 6}, {0, 6}, {6, 6}});
    CantPlay(game);
    EXPECT_EQ(s.PlayerCantPlay, True);
    EXPECT_EQ(s.ComputerCantPlay, False);
    EXPECT_TRUE(host.results.empty());
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

TEST_F(CantPlayTest, AFullHandAndAComputerThatCanNeitherPlayNorDrawEndTheRound) {
    Hand(TenNothingFits);
    Boneyard({{2, 4}});
    ComputerHand({{1, 6}, {0, 6}, {6, 6}, {3, 6}, {4, 6}, {1, 1}, {0, 0}, {6, 6}, {1, 6}, {0, 6}});
    CantPlay(game);
    ASSERT_TRUE(EndedBlocked(host, s));
    // The 2-4 is still in the boneyard: the text does not say it is empty.
    EXPECT_EQ(host.results[0].text.find("Boneyard"), std::string::npos);
}

} // namespace
} // namespace bw
