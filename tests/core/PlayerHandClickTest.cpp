// SPDX-License-Identifier: GPL-3.0-or-later
#include "TurnFixture.h"

namespace bw {
namespace {

using PlayerHandClickTest = TurnFixture;

// Selecting clears a claimed pass and names both halves of the domino in the prompt.
TEST_F(PlayerHandClickTest, SelectsTheDominoAndPromptsWithBothHalves) {
    Hand({{1, 4}, {2, 6}, {0, 3}});
    s.PlayerCantPlay = True;
    Select(2);
    EXPECT_EQ(s.SelectedBone, 2);
    EXPECT_EQ(s.PlayerHasClicked, True);
    EXPECT_EQ(s.PlayerCantPlay, False);
    EXPECT_EQ(host.status[1], "Ann, Click on a 2 Domino or a 6 Domino in the Playfield.");
    EXPECT_EQ(s.DrawTarget, SurfaceId::None);
}

struct HandHit {
    double x, y;
    // 0 means the click fell inside the row but on no domino.
    int slot;     // the slot selected; 0 drops the selection
    bool ignored; // outside the row: the click changes nothing
};

TEST_F(PlayerHandClickTest, FindsTheSlotUnderThePointerEdgesIncluded) {
    // Slot s spans x 2 + 34 (s - 1) .. + 30 and y 2 .. 62; the hand holds 3.
    const HandHit cases[] = {
        {2, 2, 1, false},   {32, 62, 1, false},  {33, 30, 0, false},
        {36, 30, 2, false}, {100, 30, 3, false}, {104, 30, 0, false}, // where a 4th would stand
        {50, 1.9, 0, true}, {50, 62.1, 0, true},
    };
    // Each case starts with slot 3 selected and a pass claimed, so any change the click makes
    // shows.
    for (const HandHit& c : cases) {
        Hand({{1, 4}, {2, 6}, {0, 3}});
        s.SelectedBone = 3;
        s.PlayerHasClicked = True;
        s.PlayerCantPlay = True;
        host.status[1] = "before";
        s.HandMouseX = c.x;
        s.HandMouseY = static_cast<float>(c.y);
        PlayerHandClick(game);
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        // A y just outside 2..62 leaves the selection and the pass claim as they were.
        if (c.ignored) {
            EXPECT_EQ(s.PlayerHasClicked, True);
            EXPECT_EQ(s.PlayerCantPlay, True);
        } else if (c.slot == 0) {
            EXPECT_EQ(s.PlayerHasClicked, False);
            EXPECT_EQ(s.PlayerCantPlay, False);
            EXPECT_EQ(host.status[1], "before");
        } else {
            EXPECT_EQ(s.PlayerHasClicked, True);
            EXPECT_EQ(s.SelectedBone, c.slot);
        }
    }
}

} // namespace
} // namespace bw
