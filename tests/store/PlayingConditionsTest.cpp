// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/PlayingConditions.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(PlayingConditions, OnlyTheOfferedScoresNameAnOption) {
    const struct {
        int16_t score;
        int choice;
    } cases[] = {{0, 0}, {100, 1}, {200, 2}, {300, 3}, {400, 4}, {250, -1}, {-100, -1}, {500, -1}};
    // Only 0, 100, 200, 300 and 400 map to options 0 to 4; any other score, such as 250 or 500,
    // gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(ScoreChoiceOf(c.score), c.choice) << c.score;
}

TEST(PlayingConditions, TheSliderStandsAtFiveTimesTheDelayRoundedHalfToEven) {
    const struct {
        float delay;
        int position;
    } cases[] = {{0.0f, 0},
                 {0.6f, 3},
                 {5.0f, 25},
                 // Between two positions: 3.5 goes up to the even 4, 2.5 down to 2.
                 {0.7f, 4},
                 {0.5f, 2},
                 // Worked out in single precision: 5 x 0.3f is 1.5 exactly there.
                 {0.3f, 2}};
    // The position is five times the delay, rounded half to even: 0.6f gives 3 and 5.0f gives 25.
    for (const auto& c : cases)
        EXPECT_EQ(DelaySliderPosition(c.delay), c.position) << c.delay;
}

TEST(PlayingConditions, EachSliderPositionIsAFifthOfASecond) {
    EXPECT_EQ(DelayOfSliderPosition(0), 0.0f);
    EXPECT_EQ(DelayOfSliderPosition(3), 0.6f);
    EXPECT_EQ(DelayOfSliderPosition(25), 5.0f);
    // Position p stands for p fifths of a second. Each of the 26 positions from 0 to 25 survives
    // the trip to a delay and back.
    for (int position = 0; position <= 25; ++position)
        EXPECT_EQ(DelaySliderPosition(DelayOfSliderPosition(position)), position);
}

TEST(PlayingConditions, EachCancelRestoresOnlyItsOwnPage) {
    GameState s;
    s.GameDelay = 1.2f;
    s.PlayfieldColor = 9;
    s.FaceColor = 7;
    s.OutlineColor = 0;
    s.SpotColor = 4;
    // The snapshot holds the delay and the four colours as they stood when it was taken.
    const ConditionsAtOpening opening = TakeConditionsAtOpening(s);

    s.GameDelay = 5.0f;
    s.PlayfieldColor = 1;
    s.FaceColor = 2;
    s.OutlineColor = 3;
    s.SpotColor = 5;
    // The snapshot is not used up: it serves the delay's Cancel here and the colours' Cancel
    // after.
    RestoreDelay(s, opening);
    EXPECT_EQ(s.GameDelay, 1.2f);
    EXPECT_EQ(s.PlayfieldColor, 1) << "the colours stay until their own Cancel";

    s.GameDelay = 3.0f;
    // RestoreColors puts back all four colours from the snapshot, whatever was done to the delay
    // in between.
    RestoreColors(s, opening);
    EXPECT_EQ(s.PlayfieldColor, 9);
    EXPECT_EQ(s.FaceColor, 7);
    EXPECT_EQ(s.OutlineColor, 0);
    EXPECT_EQ(s.SpotColor, 4);
    EXPECT_EQ(s.GameDelay, 3.0f) << "the delay stays until its own Cancel";
}

} // namespace
} // namespace bw
