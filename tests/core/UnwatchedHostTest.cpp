// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"
#include "Positions.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "core/PlayerTurn.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// A host no one watches, as self-play's: it still records what it is given.
class UnwatchedHost : public FakeHost {
public:
    bool ShowsNothing() const override { return true; }
};

// Status texts and score captions are never built for such a host, but the
// last plays are: the result of a round reads them back. The totals the
// scoring needs are still worked out.
TEST(UnwatchedHost, GetsNoStatusTextsOrScoresButKeepsTheLastPlays) {
    UnwatchedHost host;
    ClockRandom random{7};
    Game game{host, random};
    GameState& s = game.state;
    s.PlayerName = "Ann";
    s.GameStatus = StatusPlayerTurn;
    s.BoneyardRowLeft = 850;
    s.StripTop = 92;
    test::SetBoneyard(s, {});
    test::SetLine(s, 2, 5);
    s.LeftEndBox = s.RightEndBox = {300, 150, 360, 180};
    test::SetPlayerHand(s, {{5, 3}, {1, 1}});
    test::SetComputerHand(s, {{3, 6}, {1, 4}});

    // The player plays 5-3 on the right end; the computer answers with 3-6.
    s.HandMouseX = HandSlotX(1) + 15;
    s.HandMouseY = 30;
    PlayerHandClick(game);
    s.MouseX = 330;
    s.MouseY = 151;
    PlayFieldClick(game);

    ASSERT_EQ(s.GameStatus, StatusPlayerTurn);
    EXPECT_EQ(s.RightEnd(), 6);
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerSelected), "5-3");
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected), "3-6");
    EXPECT_EQ(host.captions.count(HandPanel::LBLPlayerScore), 0u);
    EXPECT_EQ(host.captions.count(HandPanel::LBLComputerScore), 0u);
    for (int panel = 1; panel <= 3; ++panel)
        EXPECT_TRUE(host.statusHistory[panel].empty()) << panel;
    EXPECT_EQ(s.PlayerHandTotal, 2);
    EXPECT_EQ(s.ComputerHandTotal, 5);
}

} // namespace
} // namespace bw
