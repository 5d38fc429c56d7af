// SPDX-License-Identifier: GPL-3.0-or-later
// The Master level: it sees what a player sees (its own hand, the line, the
// other side's count and the pip total the hand window shows, and when the
// other side drew or passed), deals the unseen dominoes again and again in
// every way that agrees with all of that, plays each of its possible moves
// to the round's end with Expert's passes for both sides, and keeps the move
// with the best average result.
#pragma once

#include "board/GameState.h"
#include "board/SearchMemory.h"
#include "opponent/Playout.h"

#include <cstdint>
#include <functional>
#include <random>

namespace bw {

enum class Seat { Player, Computer };

// What a side sees when it is to move.
struct SearchView {
    PlainHand mine;
    int theirCount = 0;
    int theirTotal = 0;
    // Whether the set domino lies: before it, the move is the set domino.
    bool lineLaid = false;
    int left = 0;
    int right = 0;
    // A bit per domino (DominoBit) that is neither in this hand nor on the
    // line: the other hand and the Boneyard hold these.
    uint32_t unseen = 0;
    // Per slot of the other hand, the values it surely lacks, a bit each.
    uint8_t lacks[HandLimit] = {};
    // When the other side plays by Expert's passes and its last turn was a
    // play from its hand: that play, which a dealt hand must reproduce.
    bool checkLastPlay = false;
    int lastInner = 0;
    int lastOuter = 0;
    bool lastOnLeft = true;
    int lastLeft = 0;
    int lastRight = 0;
};

uint32_t DominoBit(int a, int b);

// What `seat` sees in s, with what the trace tells of the other hand. Reads
// nothing of the other hand but its count and its pip total, and nothing of
// the Boneyard.
SearchView ViewOf(const GameState& s, Seat seat, const OpponentTrace& trace,
                  bool otherPlaysExpert = false);

// At the start of seat's turn: what the other side did since seat's last
// move, and what that tells of its hand.
void ObserveOtherSide(OpponentTrace& trace, const GameState& s, Seat seat);
// Right after seat's move (a play, or a pass).
void NoteOwnMove(OpponentTrace& trace, const GameState& s, Seat seat);

// The move Master chooses: with the line laid, a placement (slot -1 when
// nothing fits); before it, the slot of the set domino. Samples until the
// budget is spent and calls `between` after each batch of samples, so a
// host can keep its windows painted while it thinks.
Move MasterMove(const SearchView& view, const SearchBudget& budget, std::mt19937_64& random,
                const std::function<void()>& between = {});

} // namespace bw
