// SPDX-License-Identifier: GPL-3.0-or-later
// What the Master level remembers between its turns: when the other side
// could not play, the ends it faced (nothing it held then fits them), and the
// table as its own last move left it, to tell what the other side did since.
// Plain data; opponent/MasterSearch.h reads and writes it.
#pragma once

#include <cstdint>
#include <random>

namespace bw {

struct OpponentTrace {
    // The other side drew or passed facing left and right: the `held`
    // dominoes it held after that turn lacked both values. `playsSince`
    // counts its plays from the hand since, each of which may have taken
    // one of them away.
    struct NoFit {
        int8_t left;
        int8_t right;
        int8_t held;
        int8_t playsSince;
    };
    static constexpr int MaxEvents = 40;
    NoFit events[MaxEvents] = {};
    int eventCount = 0;

    // The other side's last turn, when it played from its hand without
    // drawing: the domino as it lies (inner half on the end it faced), the
    // branch, the ends it faced and this side's hand then, which has not
    // changed since. What an Expert chooses follows from all of that.
    bool lastPlayKnown = false;
    int8_t lastInner = 0;
    int8_t lastOuter = 0;
    bool lastOnLeft = true;
    int8_t lastLeft = 0;
    int8_t lastRight = 0;

    // The table right after this side's last move; noted false when none is
    // known for the round under way.
    bool noted = false;
    int theirCount = 0;
    int lineEntries = 0;
    int leftEntries = 0;
    int left = 0;
    int right = 0;
    int setFirst = -1;
    int setSecond = -1;
};

// How long Master may think: at most maxSamples sampled deals, and no more
// processor time than maxProcessorMs (0: no limit by time, so that a run
// from a seed always decides alike).
struct SearchBudget {
    int maxSamples = 2048;
    double maxProcessorMs = 30;
};

struct SearchMemory {
    OpponentTrace trace;
    SearchBudget budget;
    // Whether the other side is known to play by Expert's passes, as the
    // computer does for a player who chose Expert. Never assumed of a human.
    bool otherPlaysExpert = false;
    // Master's own stream for its samples and play-outs, apart from the
    // game's: the game's numbers (the deals, the draws) stay the same
    // whichever level plays.
    std::mt19937_64 random{0x6D617374ull};
};

} // namespace bw
