// SPDX-License-Identifier: GPL-3.0-or-later
// The rules side of starting the game: the density check, the strip geometry
// and the start values.
#pragma once

#include "board/Game.h"

#include <string>

namespace bw {

// The game is drawn for 15 twips to the pixel (96 dots per inch).
bool DensityAccepted(double logicalDotsPerInch);
// The "RESET" message shown for any other density, its four pieces each on a
// line of its own.
std::string DensityMessage();
inline constexpr const char* DensityTitle = "RESET";

// Geometry of the boneyard strip, all in twips.
struct StripLabels {
    double InnerHeight = 345; // inside PicBoneyard
    double LblBoneyardWidth = 810;
    double LblComputerLeft = 4200;
    double LblComputerWidth = 810;
};
void SetStripGeometry(GameState& s, const StripLabels& labels);

// Steps 8 to 12 of the play-field window's Load handler: empty score panels,
// the start values and the first round.
void SetStartValues(Game& game);

} // namespace bw
