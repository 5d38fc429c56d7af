// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the hand window off the line of play while a round is played.
#pragma once

#include "board/Game.h"

#include <vector>

namespace bw {

// Where the hand window stands while a round is played, on a screen of the
// given size (twips) over a line whose dominoes lie at `line` (pixels of the
// field; the last two are its open ends). It takes the playing place
// (HandWindowPlayingPlace) when that covers no domino; else the place
// nearest to it, above the strip, that covers none; else the nearest that
// leaves both open ends in sight; else the playing place.
RectTwips HandWindowPlaceOffLine(double screenWidthTwips, double screenHeightTwips,
                                 RectTwips window, const std::vector<EndBox>& line,
                                 const EndBox& leftEnd, const EndBox& rightEnd);

// Puts the hand window where it stands for the game's phase: centred under
// the pick grid before the set domino, else off the line as laid. Called
// when the window's width or the game window's size changes and when the
// set domino is laid.
void PlaceHandWindowForPhase(Game& game);

// Moves the hand window off the line only where the line now reaches under
// it; a window the player has put elsewhere is left there otherwise.
void KeepHandWindowOffLine(Game& game);

} // namespace bw
