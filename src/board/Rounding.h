// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one rounding: "rounded to an integer" is half to even, in the
// default rounding mode (62.5 gives 62, 189.5 gives 190).
#pragma once

#include <cmath>
#include <cstdint>

namespace bw {

inline double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

// The 16-bit whole number of the state's integer fields.
inline int16_t RoundToInteger(double value) {
    return static_cast<int16_t>(RoundHalfEven(value));
}

} // namespace bw
