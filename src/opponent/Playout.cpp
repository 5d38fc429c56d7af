// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/Playout.h"

namespace bw {

// Sums both halves of every held slot. For example, 3-4 and 1-1 give 9, and an empty hand gives 0.
int PlainHand::Total() const {
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += first[i] + second[i];
    return total;
}

// True when either half of any held domino equals value. KeepShort uses it to ask whether the
// other hand could answer the end a move would open.
bool PlainHand::Shows(int value) const {
    for (int i = 0; i < count; ++i)
        if (first[i] == value || second[i] == value)
            return true;
    return false;
}

// Appends at slot `count` with no bound check of its own; PlayOut draws only while mine.count <
// HandLimit.
void PlainHand::Add(int a, int b) {
    first[count] = static_cast<int8_t>(a);
    second[count] = static_cast<int8_t>(b);
    ++count;
}

// Later slots move down by one, so order is kept. Removing slot 1 of four moves slots 2 and 3 to 1
// and 2.
void PlainHand::Remove(int slot) {
    for (int i = slot + 1; i < count; ++i) {
        first[i - 1] = first[i];
        second[i - 1] = second[i];
    }
    --count;
}

namespace {

Move Placed(int slot, bool onLeft, bool firstHalfTouches) {
    return Move{slot, onLeft, firstHalfTouches};
}

// Covers `end` with a non-double whose new open value is not `other`.
Move CoverEnd(const PlainHand& mine, int end, int other, bool onLeft) {
    // A double is skipped because it would leave `end` open. firstHalfTouches records which half
    // meets the end, so the other half becomes the new open value, and that value must not be
    // `other`.
    for (int i = 0; i < mine.count; ++i) {
        const int a = mine.first[i], b = mine.second[i];
        if (a == end && b != end && b != other)
            return Placed(i, onLeft, true);
        if (b == end && a != end && a != other)
            return Placed(i, onLeft, false);
    }
    return {};
}

// Acts only when the other hand holds exactly one domino p-q. For example, with theirs 2-5, left 2
// and right 4, it covers left with some 2-x where x is neither 2 nor 5, so 2-5 fits neither end
// afterwards.
Move BlockLastDomino(const PlainHand& mine, const PlainHand& theirs, int left, int right) {
    if (theirs.count != 1)
        return {};
    const int p = theirs.first[0], q = theirs.second[0];
    Move move;
    if (left == p && (move = CoverEnd(mine, left, q, true)).slot >= 0)
        return move;
    if (left == q && (move = CoverEnd(mine, left, p, true)).slot >= 0)
        return move;
    if (right == p && (move = CoverEnd(mine, right, q, false)).slot >= 0)
        return move;
    if (right == q && (move = CoverEnd(mine, right, p, false)).slot >= 0)
        return move;
    return {};
}

// Only the first placement of a slot that fits is weighed.
Move KeepShort(const PlainHand& mine, const PlainHand& theirs, int left, int right) {
    // For each slot, only the first matching end and half is weighed, in the order left then
    // right, first half then second. For example, with left 3 and 3-6 in hand, the move opens 6
    // and is returned only if the other hand shows no 6.
    for (int i = 0; i < mine.count; ++i) {
        const int a = mine.first[i], b = mine.second[i];
        Move move;
        int opens;
        if (a == left) {
            move = Placed(i, true, true);
            opens = b;
        } else if (b == left) {
            move = Placed(i, true, false);
            opens = a;
        } else if (a == right) {
            move = Placed(i, false, true);
            opens = b;
        } else if (b == right) {
            move = Placed(i, false, false);
            opens = a;
        } else {
            continue;
        }
        if (!theirs.Shows(opens))
            return move;
    }
    return {};
}

Move DoublesFirst(const PlainHand& mine, int left, int right) {
    // The first double in slot order that matches an end wins, and a match on the left is
    // preferred over one on the right.
    for (int i = 0; i < mine.count; ++i) {
        const int a = mine.first[i];
        if (a != mine.second[i])
            continue;
        if (a == left)
            return Placed(i, true, true);
        if (a == right)
            return Placed(i, false, true);
    }
    return {};
}

} // namespace

Move FirstFitMove(const PlainHand& mine, int left, int right) {
    // Slot order comes before end order, so slot 0 fitting only the right end is chosen over slot
    // 1 fitting the left.
    for (int i = 0; i < mine.count; ++i) {
        const int a = mine.first[i], b = mine.second[i];
        if (a == left)
            return Placed(i, true, true);
        if (b == left)
            return Placed(i, true, false);
        if (a == right)
            return Placed(i, false, true);
        if (b == right)
            return Placed(i, false, false);
    }
    return {};
}

Move PassesMove(const PlainHand& mine, const PlainHand& theirs, int left, int right,
                bool blocksLastDomino, bool keepsPlayerShort) {
    Move move;
    if (blocksLastDomino && (move = BlockLastDomino(mine, theirs, left, right)).slot >= 0)
        return move;
    if (keepsPlayerShort && (move = KeepShort(mine, theirs, left, right)).slot >= 0)
        return move;
    if ((move = DoublesFirst(mine, left, right)).slot >= 0)
        return move;
    return FirstFitMove(mine, left, right);
}

void Apply(Table& table, const Move& move) {
    PlainHand& hand = table.hands[table.toMove];
    const int a = hand.first[move.slot], b = hand.second[move.slot];
    // The half that does not touch becomes the end's new value. The touching half is not compared
    // with the end here, and toMove is left unchanged.
    const int open = move.firstHalfTouches ? b : a;
    (move.onLeft ? table.left : table.right) = open;
    hand.Remove(move.slot);
}

// The table is taken by value, so each play-out starts from the caller's table untouched.
int PlayOut(Table table, int side, PlayoutRandom& random, int winBonus) {
    // Two passes in a row block the round; a round cannot outlast every
    // domino being drawn and laid, but the bound keeps a fault from hanging.
    int passes = 0;
    // 4 * Slots turns is the hard cap; a capped loop is scored as a blocked round below.
    for (int turn = 0; turn < 4 * Slots; ++turn) {
        PlainHand& mine = table.hands[table.toMove];
        const PlainHand& theirs = table.hands[1 - table.toMove];
        Move move = PassesMove(mine, theirs, table.left, table.right, true, true);
        // Draws continue until a domino fits, the pool is empty, or the hand holds HandLimit. Each
        // draw is uniform over the pool, and the last entry moves into the taken place so the pool
        // stays packed. After a draw only FirstFitMove is tried.
        while (move.slot < 0 && table.poolCount > 0 && mine.count < HandLimit) {
            const int k = random.Below(table.poolCount);
            mine.Add(table.poolFirst[k], table.poolSecond[k]);
            --table.poolCount;
            table.poolFirst[k] = table.poolFirst[table.poolCount];
            table.poolSecond[k] = table.poolSecond[table.poolCount];
            move = FirstFitMove(mine, table.left, table.right);
        }
        // One pass by each side in a row ends the round; a play resets the count.
        if (move.slot < 0) {
            if (++passes >= 2)
                break;
        } else {
            passes = 0;
            Apply(table, move);
            // Going out earns the other hand's pip total plus winBonus, negated when the mover is
            // not `side`. For example, if the other hand holds 3-4 and 1-1 and winBonus is 20,
            // side going out gets 29 and side losing this way gets -29.
            if (mine.count == 0) {
                const int points = theirs.Total() + winBonus;
                return table.toMove == side ? points : -points;
            }
        }
        table.toMove = 1 - table.toMove;
    }
    // Blocked: the lower pip total takes the round, and no points move.
    const int mineTotal = table.hands[side].Total();
    const int theirTotal = table.hands[1 - side].Total();
    return mineTotal < theirTotal ? winBonus : mineTotal > theirTotal ? -winBonus : 0;
}

} // namespace bw
