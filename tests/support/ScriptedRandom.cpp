// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

namespace bw {

double ScriptedRandom::Next() {
    ++drawn;
    if (script_.empty()) {
        ADD_FAILURE() << "the scripted random source ran out after " << drawn - 1 << " numbers";
        return 0;
    }
    const double u = script_.front();
    script_.pop_front();
    return u;
}

void ScriptIdentityShuffle(ScriptedRandom& random) {
    // Swapping each position with itself keeps the permutation the identity.
    for (int k = 1; k <= 28; ++k)
        random.AddSlot(k, 28);
}

} // namespace bw
