// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/GamePoints.h"
#include "FakeHost.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

// Each case lowers the target from 400. Whenever either side's points are at or above the new
// target, all four counters and both score texts are expected to clear: 350 ≥ 100 and 200 = 200
// clear, while 299 and 120 stay under 300 and remain. A target of 0 keeps everything, even 350.
TEST(GamePoints, ATargetTheGameHasReachedStartsItsPointsAfresh) {
    struct Case {
        const char* name;
        int16_t target;
        int player, computer;
        bool afresh;
    } cases[] = {
        {"the player past the new target", 100, 350, 90, true},
        {"the computer exactly at it", 200, 20, 200, true},
        {"both below it", 300, 299, 120, false},
        {"a game of one round keeps whatever it holds", 0, 350, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        ClockRandom random{1};
        Game game{host, random};
        GameState& s = game.state;
        s.PlayerName = "Ann";
        s.GameScore = 400;
        // Setting the round-start points equal to the current points lets one expectation check
        // both.
        s.PlayerPoints = s.PlayerPointsAtRoundStart = c.player;
        s.ComputerPoints = s.ComputerPointsAtRoundStart = static_cast<int16_t>(c.computer);
        // The status texts are seeded so that clearing them shows up as empty strings.
        host.SetStatus(2, "Ann's Score=" + std::to_string(c.player));
        host.SetStatus(3, "Computer's Score=" + std::to_string(c.computer));

        ChangeGameScore(game, c.target);
        EXPECT_EQ(s.GameScore, c.target);
        EXPECT_EQ(s.PlayerPoints, c.afresh ? 0 : c.player);
        EXPECT_EQ(s.ComputerPoints, c.afresh ? 0 : c.computer);
        EXPECT_EQ(s.PlayerPointsAtRoundStart, c.afresh ? 0 : c.player);
        EXPECT_EQ(s.ComputerPointsAtRoundStart, c.afresh ? 0 : c.computer);
        EXPECT_EQ(host.Status(2), c.afresh ? "" : "Ann's Score=" + std::to_string(c.player));
        EXPECT_EQ(host.Status(3), c.afresh ? "" : "Computer's Score=" + std::to_string(c.computer));
    }
}

} // namespace
} // namespace bw
