// SPDX-License-Identifier: GPL-3.0-or-later
// A random source that plays back a script of numbers in [0, 1), so every
// shuffle, pick and probe of a test is known in advance.
#pragma once

#include "board/Random.h"

#include <deque>
#include <initializer_list>

namespace bw {

class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> script) : script_(script) {}

    void Add(double u) { script_.push_back(u); }
    // The u that makes RandomSlot(n) give this slot (1..n).
    static double ForSlot(int slot, int n) { return (slot - 0.5) / n; }
    void AddSlot(int slot, int n) { Add(ForSlot(slot, n)); }

    // Once the script runs out the source fails the test and gives 0.
    double Next() override;
    void SeedFromClock() override { ++reseeds; }

    size_t Remaining() const { return script_.size(); }
    int reseeds = 0;
    int drawn = 0;

private:
    std::deque<double> script_;
};

// Scripts the 28 swaps of a shuffle that leaves the set in its generated
// order: (0,0), (0,1) .. (6,6) in Boneyard slots 1..28.
void ScriptIdentityShuffle(ScriptedRandom& random);

} // namespace bw
