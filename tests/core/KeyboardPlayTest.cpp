// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/KeyboardPlay.h"
#include "OpeningFixture.h"
#include "RasterHost.h"
#include "TurnFixture.h"
#include "board/Geometry.h"
#include "render/Views.h"

namespace bw {
namespace {

using KeyboardPlayTest = TurnFixture;

void Key(Game& game, PlayKey key, int place = 0) {
    PlayKeyPressed(game, key, place);
}

TEST_F(KeyboardPlayTest, ADigitChoosesThatPlaceOfTheHandAsAClickDoes) {
    Hand({{3, 3}, {0, 6}, {1, 4}, {2, 2}, {0, 1}, {1, 1}, {3, 4}, {4, 4}, {6, 6}, {0, 3}});
    const int places[] = {1, 2, 9, 10};
    for (int place : places) {
        SCOPED_TRACE(place);
        Key(game, PlayKey::ChooseDomino, place);
        EXPECT_EQ(s.SelectedBone, place);
        EXPECT_EQ(s.PlayerHasClicked, True);
        const int a = s.PlayerDominos[1][place], b = s.PlayerDominos[2][place];
        EXPECT_EQ(host.status[1], "Ann, Click on a " + std::to_string(a) + " Domino or a " +
                                      std::to_string(b) + " Domino in the Playfield.");
    }
    // A place past the hand is no domino: the choice stays.
    Hand({{3, 3}, {0, 6}});
    Key(game, PlayKey::ChooseDomino, 2);
    host.log.clear();
    Key(game, PlayKey::ChooseDomino, 3);
    EXPECT_EQ(s.SelectedBone, 2);
    EXPECT_EQ(s.PlayerHasClicked, True);
    EXPECT_TRUE(host.log.empty());
}

TEST(KeyboardPlay, TheChosenDominoIsDrawnExactlyAsAClickedOne) {
    struct Table {
        RasterHost host;
        ClockRandom random{3};
        Game game{host, random};
        Table() {
            GameState& s = game.state;
            s.PlayerName = "Ann";
            s.GameStatus = StatusPlayerTurn;
            const int hand[][2] = {{3, 3}, {0, 6}, {1, 4}, {5, 2}, {6, 6}};
            for (const auto& d : hand) {
                ++s.PlayerCount;
                s.PlayerDominos[1][s.PlayerCount] = static_cast<int16_t>(d[0]);
                s.PlayerDominos[2][s.PlayerCount] = static_cast<int16_t>(d[1]);
            }
        }
    };
    for (int place = 1; place <= 5; ++place) {
        SCOPED_TRACE(place);
        Table clicked, keyed;
        clicked.game.state.HandMouseX = HandLeft + HandPitchPx * (place - 1) + 3;
        clicked.game.state.HandMouseY = 50;
        PlayerHandClick(clicked.game);
        Key(keyed.game, PlayKey::ChooseDomino, place);

        const RasterSurface& a = clicked.host.hand;
        const RasterSurface& b = keyed.host.hand;
        ASSERT_EQ(a.WidthPx(), b.WidthPx());
        ASSERT_EQ(a.HeightPx(), b.HeightPx());
        EXPECT_EQ(a.Pixels(), b.Pixels());
        // And the domino is really drawn pressed in: the picture differs
        // from the hand drawn with nothing chosen.
        Table plain;
        DrawPlayerHand(plain.game);
        EXPECT_NE(plain.host.hand.Pixels(), b.Pixels());
        EXPECT_EQ(clicked.host.status[1], keyed.host.status[1]);
    }
}

TEST_F(KeyboardPlayTest, ArrowsMoveTheChoiceAlongTheHandAndStopAtItsEnds) {
    Hand({{3, 3}, {0, 6}, {1, 4}});
    struct Step {
        PlayKey key;
        int chosen;
    };
    // Nothing chosen: right starts at the first domino, left at the last.
    const Step steps[] = {
        {PlayKey::NextDomino, 1},     {PlayKey::NextDomino, 2},     {PlayKey::NextDomino, 3},
        {PlayKey::NextDomino, 3},     {PlayKey::PreviousDomino, 2}, {PlayKey::PreviousDomino, 1},
        {PlayKey::PreviousDomino, 1},
    };
    for (const Step& step : steps) {
        PlayKeyPressed(game, step.key, 0, /*autoRepeat=*/true); // a held arrow moves on
        EXPECT_EQ(s.SelectedBone, step.chosen);
        EXPECT_EQ(s.PlayerHasClicked, True);
    }
    s.PlayerHasClicked = False;
    Key(game, PlayKey::PreviousDomino);
    EXPECT_EQ(s.SelectedBone, 3);
}

TEST_F(KeyboardPlayTest, LeftAndRightPlayAtTheEndTheyName) {
    // Left end 3, right end 6, the boxes apart; 3-6 fits both.
    test::SetLine(s, 2, 5, {{2, 3}}, {{5, 6}});
    const EndBox leftBox{238, 150, 298, 180};
    const EndBox rightBox{361, 150, 421, 180};
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        s.GameStatus = StatusPlayerTurn;
        s.DominoLeftCount = 2;
        s.DominoRightCount = 2;
        s.LeftEndBox = leftBox;
        s.RightEndBox = rightBox;
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}});
        Hand({{0, 0}, {3, 6}});
        Key(game, PlayKey::ChooseDomino, 2);
        Key(game, left ? PlayKey::PlayLeft : PlayKey::PlayRight);
        EXPECT_FALSE(HandHolds(3, 6));
        if (left) {
            EXPECT_EQ(s.DominoLeft[2][3], 3);
            EXPECT_EQ(s.DominoLeft[3][3], 6);
        } else {
            EXPECT_EQ(s.DominoRight[2][3], 6);
            EXPECT_EQ(s.DominoRight[3][3], 3);
        }
    }
}

TEST_F(KeyboardPlayTest, OnTheSetDominoAloneAnEndKeyActsAsAClickOnIt) {
    // Set domino 2-5: both ends are one box, so the left end is tried first.
    Hand({{1, 5}, {2, 5}});
    Key(game, PlayKey::ChooseDomino, 1);
    Key(game, PlayKey::PlayLeft); // fits the right end only: played there
    EXPECT_EQ(s.DominoRight[2][2], 5);
    EXPECT_EQ(s.DominoRight[3][2], 1);
    EXPECT_FALSE(HandHolds(1, 5));

    SetDomino(2, 5);
    for (int n = 2; n <= Slots; ++n)
        s.DominoLeft[1][n] = s.DominoRight[1][n] = 0;
    s.GameStatus = StatusPlayerTurn;
    Hand({{2, 5}, {0, 0}});
    Key(game, PlayKey::ChooseDomino, 1);
    Key(game, PlayKey::PlayRight); // fits both: the left end, as a click there
    EXPECT_EQ(s.DominoLeft[2][2], 2);
    EXPECT_EQ(s.DominoLeft[3][2], 5);
    EXPECT_FALSE(HandHolds(2, 5));
}

TEST_F(KeyboardPlayTest, AnEndKeyWithNothingChosenIsAWrongSelection) {
    Hand({{2, 6}});
    Key(game, PlayKey::PlayRight);
    EXPECT_EQ(host.statusHistory[1], (std::vector<std::string>{WrongText(), ClickPrompt()}));
    EXPECT_EQ(host.Calls("Pause"), (std::vector<std::string>{"Pause 1.5"}));
    EXPECT_TRUE(HandHolds(2, 6));
}

TEST_F(KeyboardPlayTest, EitherEndKeyLaysTheSetDomino) {
    for (PlayKey key : {PlayKey::PlayLeft, PlayKey::PlayRight}) {
        s.GameStatus = StatusSetDomino;
        s.DominoLeftCount = 0;
        s.DominoRightCount = 0;
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}, {6, 6}});
        Hand({{1, 4}, {3, 6}, {0, 2}});
        Key(game, PlayKey::ChooseDomino, 2);
        Key(game, key);
        EXPECT_EQ(s.DominoLeft[3][1], 3);
        EXPECT_EQ(s.DominoRight[3][1], 6);
        EXPECT_FALSE(HandHolds(3, 6));
    }
}

TEST_F(KeyboardPlayTest, DrawTakesTheFirstDominoLeftInTheBoneyardOnlyWhenNothingFits) {
    Boneyard({{1, 1}, {4, 4}, {1, 3}});
    s.Boneyard[1][1] = s.Boneyard[2][1] = EmptyHalf; // drawn already
    Hand({{3, 3}, {0, 6}});
    Key(game, PlayKey::Draw);
    ASSERT_EQ(s.PlayerCount, 3);
    EXPECT_EQ(s.PlayerDominos[1][3], 4);
    EXPECT_EQ(s.Boneyard[1][2], EmptyHalf);
    // A held key draws once.
    PlayKeyPressed(game, PlayKey::Draw, 0, /*autoRepeat=*/true);
    EXPECT_EQ(s.PlayerCount, 3);
    // Once a domino fits, the key does nothing, as a click on the strip.
    Hand({{3, 3}, {2, 6}});
    Key(game, PlayKey::Draw);
    EXPECT_EQ(s.PlayerCount, 2);
    EXPECT_EQ(UntakenInBoneyard(), 1);
}

TEST_F(KeyboardPlayTest, CantPlayIsTheCommandItself) {
    Hand({{3, 3}, {0, 6}});
    Key(game, PlayKey::CantPlay); // the boneyard is empty and nothing fits
    EXPECT_EQ(s.PlayerCantPlay, True);
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn); // the computer played and handed back
    EXPECT_EQ(s.DominoLeftCount + s.DominoRightCount, 3);
}

TEST_F(KeyboardPlayTest, KeysThatDoNotApplyInThePhaseDoNothing) {
    struct Case {
        int16_t status;
        PlayKey key;
    };
    // The hand takes no choice before both hands are drawn nor on the
    // computer's turn; no end is played and nothing passed outside the
    // player's move; nothing is drawn on the computer's turn; "Can't Play"
    // waits for the line.
    const Case cases[] = {
        {StatusPick, PlayKey::ChooseDomino},       {StatusPick, PlayKey::NextDomino},
        {StatusPick, PlayKey::PlayLeft},           {StatusPick, PlayKey::CantPlay},
        {StatusDrawing, PlayKey::ChooseDomino},    {StatusDrawing, PlayKey::PreviousDomino},
        {StatusDrawing, PlayKey::PlayRight},       {StatusDrawing, PlayKey::CantPlay},
        {StatusSetDomino, PlayKey::CantPlay},      {StatusComputerTurn, PlayKey::ChooseDomino},
        {StatusComputerTurn, PlayKey::NextDomino}, {StatusComputerTurn, PlayKey::PlayLeft},
        {StatusComputerTurn, PlayKey::PlayRight},  {StatusComputerTurn, PlayKey::Draw},
        {StatusComputerTurn, PlayKey::CantPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << " key " << int(c.key));
        Hand({{3, 3}, {0, 6}, {1, 1}});
        Boneyard({{4, 4}});
        s.GameStatus = c.status;
        s.PlayerHasClicked = False;
        s.SelectedBone = 0;
        host.log.clear();
        Key(game, c.key, 2);
        EXPECT_TRUE(host.log.empty()) << host.log.front();
        EXPECT_EQ(s.GameStatus, c.status);
        EXPECT_EQ(s.PlayerHasClicked, False);
        EXPECT_EQ(s.PlayerCount, 3);
        EXPECT_EQ(UntakenInBoneyard(), 1);
        EXPECT_EQ(s.PlayerCantPlay, False);
        EXPECT_EQ(s.DominoLeftCount + s.DominoRightCount, 2);
    }
}

using KeyboardOpeningTest = OpeningFixture;

TEST_F(KeyboardOpeningTest, DrawPicksAndThenDrawsTheFirstFaceDownDominoesOfTheGrid) {
    // The pick: slot 1 (0-0) against the computer's 6-6; the computer draws
    // first and the player's seven follow, one key each.
    random.AddSlot(28, 28);
    ScriptIdentityShuffle(random);
    for (int k : {1, 2, 3, 4, 5, 6, 7})
        random.AddSlot(k, 28); // the computer's seven: slots 1..7
    Key(game, PlayKey::Draw);
    EXPECT_EQ(s.PlayerSelectedValue, 0);
    EXPECT_EQ(s.ComputerSelectedValue, 12);
    ASSERT_EQ(s.GameStatus, StatusDrawing);
    ASSERT_EQ(s.ComputerCount, 7);

    // The computer took slots 1..7: the player's keys take 8, 9, ...
    for (int n = 1; n <= 6; ++n) {
        PlayKeyPressed(game, PlayKey::Draw, 0, /*autoRepeat=*/true); // held: no draw
        Key(game, PlayKey::Draw);
        ASSERT_EQ(s.PlayerCount, n);
        EXPECT_EQ(s.Boneyard[1][7 + n], EmptyHalf);
    }
    // The seventh ends the opening: the computer lays its set domino (its
    // highest double) and the player moves.
    Key(game, PlayKey::Draw);
    EXPECT_EQ(s.PlayerCount, 7);
    EXPECT_EQ(s.GameStatus, StatusPlayerTurn);
    EXPECT_EQ(s.DominoLeftCount, 1);
}

} // namespace
} // namespace bw
