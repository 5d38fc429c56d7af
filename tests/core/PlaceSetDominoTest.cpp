// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpeningFixture.h"

namespace bw {
namespace {

using PlaceSetDominoTest = OpeningFixture;

// Boneyard slots 15..28 are the dominoes 2-3 .. 6-6 of the generated order.
void ExpectCompactedToTheLast14(const GameState& s) {
    // After both hands took 14, the rest closes up into slots 1..14 in their order, 2-3 first and
    // 6-6 last.
    EXPECT_EQ(s.BoneyardCount, 14);
    EXPECT_EQ(s.Boneyard[1][1], 2);
    EXPECT_EQ(s.Boneyard[2][1], 3);
    EXPECT_EQ(s.Boneyard[1][14], 6);
    EXPECT_EQ(s.Boneyard[2][14], 6);
    for (int k = 1; k <= 14; ++k)
        EXPECT_LT(s.Boneyard[1][k], 7) << "slot " << k;
    // The vacated slots 15..28 are zeroed.
    for (int k = 15; k <= 28; ++k)
        EXPECT_TRUE(s.Boneyard[1][k] == 0 && s.Boneyard[2][k] == 0) << "slot " << k;
}

// The player's 12 beats 0, so the player draws first.
TEST_F(PlaceSetDominoTest, ThePlayerDrawsFirstThenTheComputerThenThePlayerLaysTheSetDomino) {
    s.GameStatus = StatusDrawing;
    s.PlayerSelectedValue = 12;
    s.ComputerSelectedValue = 0;

    // Beside the grid, then the seven clicks, one of them on a taken cell.
    s.MouseX = 5;
    s.MouseY = 300;
    // A click outside the grid takes nothing.
    PlayFieldClick(game);
    EXPECT_EQ(s.PlayerCount, 0);
    // The player image stays disabled while the hand is still being drawn.
    for (int k = 1; k <= 6; ++k)
        ClickCell(k);
    EXPECT_FALSE(host.picPlayerEnabled);
    // Slot 6 is already taken, so this click adds nothing and the count stays 6.
    ClickCell(6);
    EXPECT_EQ(s.PlayerCount, 6);
    EXPECT_EQ(s.Boneyard[1][6], EmptyHalf);

    // The computer draws as soon as the seventh domino is taken, so its slots 8..14 are scripted
    // before that click.
    for (int k = 8; k <= 14; ++k)
        random.AddSlot(k, 28); // the computer's draw follows at once
    ClickCell(7);

    // Each countdown message appears exactly once, from 6 down to 1.
    const std::vector<std::string> countdown = {
        "Ann, Select 6 more Dominos..", "Ann, Select 5 more Dominos..",
        "Ann, Select 4 more Dominos..", "Ann, Select 3 more Dominos..",
        "Ann, Select 2 more Dominos..", "Ann, Select 1 more Dominos..",
    };
    auto& said = host.statusHistory[1];
    for (const auto& text : countdown)
        EXPECT_EQ(std::count(said.begin(), said.end(), text), 1) << text;
    EXPECT_TRUE(Said("The Computer's Turn to Play...."));
    EXPECT_TRUE(host.picPlayerEnabled);
    EXPECT_EQ(s.PlayerCount, 7);
    EXPECT_EQ(s.PlayerDominos[2][7], 6);
    // The hand is 0-0 .. 0-6, so its pips total 0+1+...+6 = 21.
    EXPECT_EQ(host.Caption(HandPanel::LBLPlayerScore), "21");
    EXPECT_EQ(s.ComputerCount, 7);

    ExpectCompactedToTheLast14(s);
    EXPECT_EQ(s.GameStatus, StatusSetDomino);
    EXPECT_EQ(host.status[1], "Ann, Click on any Bone to be used as the Set Domino");
    EXPECT_EQ(s.PlayerHasDrawn, False);
    EXPECT_EQ(s.ComputerHasDrawn, False);
    EXPECT_EQ(s.PlayerHasClicked, False);
    EXPECT_EQ(s.DominoLeftCount, 0);
    // The player's window is placed at 150 pixels down, 15 twips per pixel, and centred across 640
    // pixels.
    const RectTwips window = host.rects[HandControl::FrmPlayer];
    EXPECT_EQ(window.Top, 150 * 15);
    EXPECT_EQ(window.Left, (640 * 15 - window.Width) / 2);
    EXPECT_FALSE(host.locked);
    EXPECT_EQ(random.Remaining(), 0u);
}

// The computer's 5 beats the player's 3, so calling PlaceSetDomino directly makes it draw first.
TEST_F(PlaceSetDominoTest, TheComputerDrawsFirstThenThePlayerThenTheComputerLaysTheSetDomino) {
    // As a round opened by the computer's win: the values 3 and 5, the
    // computer's draw done.
    s.GameStatus = StatusDrawing;
    s.PlayerSelectedValue = 3;
    s.ComputerSelectedValue = 5;
    for (int k = 1; k <= 7; ++k)
        random.AddSlot(k, 28); // 0-0 .. 0-6: its only double is the double blank
    PlaceSetDomino(game);
    ASSERT_EQ(s.ComputerCount, 7);
    // Cleared so that Said sees only what follows the player's draw.
    host.statusHistory[1].clear();

    for (int k = 8; k <= 14; ++k)
        ClickCell(k);

    ExpectCompactedToTheLast14(s);
    EXPECT_TRUE(Said("The Computer will Place the Set Domino"));
    EXPECT_TRUE(Said("The Computer will now select a Domino to be used as the Set Domino.."));
    EXPECT_EQ(s.DominoLeftCount, 1);
    EXPECT_EQ(s.DominoRightCount, 1);
    EXPECT_EQ(s.LeftEnd(), 0);
    EXPECT_EQ(s.RightEnd(), 0);
    EXPECT_EQ(s.ComputerBoneIndex, 1);
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected), "0-0");
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
    EXPECT_EQ(host.status[1], "Ann, Click the Left Mouse on One of your Dominos.");
    EXPECT_FALSE(host.locked);
    EXPECT_EQ(s.PlayerHasDrawn, False);
    EXPECT_EQ(s.ComputerHasDrawn, False);
    EXPECT_EQ(random.Remaining(), 0u);
}

// One case: the hands, whether expert play is on, the scripted random slot if any, and the 1-based
// hand slot expected as the set domino.
struct SetCase {
    const char* what;
    bool expert;
    std::vector<std::pair<int, int>> computer, player;
    int randomSlot; // 0: no random pick expected
    int chosen;     // slot of the computer's hand
};

class ComputersSetDomino : public OpeningFixture, public ::testing::WithParamInterface<SetCase> {};

TEST_P(ComputersSetDomino, IsChosenFromItsHand) {
    const SetCase& c = GetParam();
    // Both hands drawn from the grid; 14 dominoes left in it.
    s.GameStatus = StatusDrawing;
    s.PlayerSelectedValue = 3;
    s.ComputerSelectedValue = 5;
    // Both draws are marked done and grid slots 1..14 emptied, so PlaceSetDomino goes straight to
    // laying the set domino.
    s.PlayerHasDrawn = True;
    s.ComputerHasDrawn = True;
    s.PlayAtExpertLevel = c.expert ? True : False;
    for (int k = 1; k <= 14; ++k)
        s.Boneyard[1][k] = s.Boneyard[2][k] = EmptyHalf;
    s.ComputerCount = static_cast<int>(c.computer.size());
    for (int i = 1; i <= s.ComputerCount; ++i) {
        s.ComputerDominos[1][i] = static_cast<int16_t>(c.computer[i - 1].first);
        s.ComputerDominos[2][i] = static_cast<int16_t>(c.computer[i - 1].second);
    }
    s.PlayerCount = static_cast<int>(c.player.size());
    for (int i = 1; i <= s.PlayerCount; ++i) {
        s.PlayerDominos[1][i] = static_cast<int16_t>(c.player[i - 1].first);
        s.PlayerDominos[2][i] = static_cast<int16_t>(c.player[i - 1].second);
    }
    // The random pick is scripted over the size of the computer's hand.
    if (c.randomSlot != 0)
        random.AddSlot(c.randomSlot, s.ComputerCount);
    // The expected domino is read before the call, because laying it takes it out of the hand.
    const auto [a, b] = c.computer[c.chosen - 1];

    PlaceSetDomino(game);

    EXPECT_EQ(s.ComputerBoneIndex, c.chosen);
    // The set domino is entry 1 of both lines: the right line holds it as a then b, the left line
    // as b then a, so the left end is a and the right end is b.
    EXPECT_EQ(s.DominoRight[1][1], 1);
    EXPECT_EQ(s.DominoRight[2][1], a);
    EXPECT_EQ(s.DominoRight[3][1], b);
    EXPECT_EQ(s.DominoLeft[1][1], 1);
    EXPECT_EQ(s.DominoLeft[2][1], b);
    EXPECT_EQ(s.DominoLeft[3][1], a);
    EXPECT_EQ(s.LeftEnd(), a);
    EXPECT_EQ(s.RightEnd(), b);
    EXPECT_EQ(host.Caption(HandPanel::LBLComputerSelected),
              std::to_string(a) + "-" + std::to_string(b));
    for (int i = 1; i <= s.ComputerCount; ++i)
        EXPECT_FALSE(s.ComputerDominos[1][i] == a && s.ComputerDominos[2][i] == b);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
}

// Case 4: the player holds 0..4, so 1-5 and 2-6 share a number and 5-6 at slot 3 is the first that
// shares none. Case 5: the player holds every number from 0 to 6.
INSTANTIATE_TEST_SUITE_P(
    Opening, ComputersSetDomino,
    ::testing::Values(SetCase{"highest double wherever it stands",
                              false,
                              {{1, 2}, {3, 3}, {0, 5}, {5, 5}, {2, 4}, {1, 1}, {4, 6}},
                              {{0, 1}},
                              0,
                              4},
                      SetCase{"the double blank counts",
                              false,
                              {{1, 2}, {0, 0}, {3, 5}, {2, 6}, {1, 4}, {0, 3}, {4, 5}},
                              {{0, 1}},
                              0,
                              2},
                      SetCase{"a double before the expert's choice",
                              true,
                              {{5, 6}, {2, 2}, {1, 3}, {0, 4}, {1, 6}, {3, 4}, {0, 5}},
                              {{0, 1}},
                              0,
                              2},
                      SetCase{"expert: first sharing no number with the player",
                              true,
                              {{1, 5}, {2, 6}, {5, 6}, {0, 5}, {1, 3}, {2, 5}, {0, 6}},
                              {{1, 2}, {3, 4}, {0, 1}},
                              0,
                              3},
                      SetCase{"expert: everything shares a number, random",
                              true,
                              {{1, 5}, {2, 6}, {3, 5}, {0, 5}, {1, 3}, {2, 5}, {0, 6}},
                              {{1, 2}, {3, 4}, {0, 5}, {6, 6}},
                              6,
                              6},
                      SetCase{"novice: random although one shares nothing",
                              false,
                              {{1, 5}, {5, 6}, {3, 5}, {0, 5}, {1, 3}, {2, 5}, {0, 6}},
                              {{1, 2}},
                              1,
                              1}),
    [](const ::testing::TestParamInfo<SetCase>& info) {
        // The test name keeps only the letters and digits of the case description.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

} // namespace
} // namespace bw
