// Sizes of the squares of the boneyard strip, in twips.
#pragma once

namespace bw {

constexpr double StripSquareTwips = 180;
constexpr double StripPitchTwips = 230;
// Fourteen squares: 13 pitches and one square.
constexpr double BoneyardRowTwips = 13 * StripPitchTwips + StripSquareTwips;

} // namespace bw
