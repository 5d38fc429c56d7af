// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/MasterSearch.h"

#include <algorithm>
#include <bit>
#include <ctime>
#include <vector>

namespace bw {

namespace {

// A won or lost round is worth this much besides its points: a blocked round
// moves no points, but it is still won or lost.
constexpr int RoundWonWorth = 2;
constexpr int SamplesPerBatch = 16;
// Tries to deal the other hand before the sum of its pips is let go, then
// before what it lacks is let go as well: a human may have passed in a way
// the game's rules did not oblige, or an undo may have left the trace behind.
constexpr int TriesWithEverything = 200;
constexpr int TriesWithLacks = 220;
constexpr int Tries = 230;

struct Domino {
    int8_t a;
    int8_t b;
};

int CountOf(const GameState& s, Seat seat) {
    return seat == Seat::Computer ? s.ComputerCount : s.PlayerCount;
}

int OtherCount(const GameState& s, Seat seat) {
    return seat == Seat::Computer ? s.PlayerCount : s.ComputerCount;
}

bool LineLaid(const GameState& s) {
    return s.DominoLeftCount > 0 && s.DominoRightCount > 0;
}

int LineEntries(const GameState& s) {
    return s.DominoLeftCount + s.DominoRightCount;
}

uint8_t ValueBits(int a, int b) {
    return static_cast<uint8_t>((1u << a) | (1u << b));
}

std::vector<Domino> Unseen(uint32_t unseen) {
    std::vector<Domino> dominoes;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            if (unseen & DominoBit(a, b))
                dominoes.push_back({static_cast<int8_t>(a), static_cast<int8_t>(b)});
    return dominoes;
}

// Whether an Expert holding `theirs` and the played domino in some slot,
// facing this side's hand, would have made the play it made.
bool ExpertWouldPlay(const SearchView& view, const PlainHand& theirs) {
    const int inner = view.lastInner, outer = view.lastOuter;
    for (int slot = 0; slot <= theirs.count; ++slot) {
        for (int turn = 0; turn < (inner == outer ? 1 : 2); ++turn) {
            PlainHand before;
            for (int i = 0; i < theirs.count; ++i) {
                if (i == slot)
                    before.Add(turn == 0 ? inner : outer, turn == 0 ? outer : inner);
                before.Add(theirs.first[i], theirs.second[i]);
            }
            if (slot == theirs.count)
                before.Add(turn == 0 ? inner : outer, turn == 0 ? outer : inner);
            const Move move =
                PassesMove(before, view.mine, view.lastLeft, view.lastRight, true, true);
            if (move.slot == slot && move.onLeft == view.lastOnLeft)
                return true;
        }
    }
    return false;
}

// Deals the other hand, slot by slot, from the unseen dominoes: each slot
// avoids what it is known to lack, and the last one makes up the pip total
// shown. What is left goes to the Boneyard.
bool Deal(const SearchView& view, std::vector<Domino>& unseen, std::mt19937_64& random,
          Table& table) {
    const int count = view.theirCount;
    const int n = static_cast<int>(unseen.size());
    if (count < 0 || count > HandLimit || count > n)
        return false;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const bool useLacks = attempt < TriesWithLacks;
        const bool useTotal = attempt < TriesWithEverything;
        for (int i = n - 1; i > 0; --i)
            std::swap(unseen[i], unseen[random() % static_cast<uint64_t>(i + 1)]);
        bool used[Slots] = {};
        PlainHand& theirs = table.hands[1];
        theirs.count = 0;
        int total = 0;
        bool dealt = true;
        for (int j = 0; j < count && dealt; ++j) {
            const uint8_t lacks = useLacks ? view.lacks[j] : 0;
            const bool last = useTotal && j == count - 1;
            dealt = false;
            for (int k = 0; k < n; ++k) {
                const Domino d = unseen[k];
                if (used[k] || (lacks & ValueBits(d.a, d.b)) != 0 ||
                    (last && total + d.a + d.b != view.theirTotal))
                    continue;
                used[k] = true;
                theirs.Add(d.a, d.b);
                total += d.a + d.b;
                dealt = true;
                break;
            }
        }
        if (!dealt || (useTotal && view.checkLastPlay && !ExpertWouldPlay(view, theirs)))
            continue;
        table.poolCount = 0;
        for (int k = 0; k < n; ++k) {
            if (used[k])
                continue;
            table.poolFirst[table.poolCount] = unseen[k].a;
            table.poolSecond[table.poolCount] = unseen[k].b;
            ++table.poolCount;
        }
        return true;
    }
    return false;
}

// Every move worth weighing, in the order of the first fit: a domino that
// fits both ends alike is weighed once.
std::vector<Move> Candidates(const SearchView& view) {
    std::vector<Move> moves;
    const PlainHand& mine = view.mine;
    for (int i = 0; i < mine.count; ++i) {
        if (!view.lineLaid) {
            moves.push_back({i, true, true});
            continue;
        }
        const int a = mine.first[i], b = mine.second[i];
        if (a == view.left)
            moves.push_back({i, true, true});
        else if (b == view.left)
            moves.push_back({i, true, false});
        if (view.right == view.left)
            continue;
        if (a == view.right)
            moves.push_back({i, false, true});
        else if (b == view.right)
            moves.push_back({i, false, false});
    }
    return moves;
}

// The result of one move against one deal: side 0 is Master.
int Weigh(const SearchView& view, const Table& dealt, const Move& move, uint64_t seed) {
    Table table = dealt;
    table.hands[0] = view.mine;
    table.toMove = 0;
    if (view.lineLaid) {
        table.left = view.left;
        table.right = view.right;
        Apply(table, move);
    } else {
        table.left = view.mine.first[move.slot];
        table.right = view.mine.second[move.slot];
        table.hands[0].Remove(move.slot);
    }
    if (table.hands[0].count == 0)
        return table.hands[1].Total() + RoundWonWorth;
    table.toMove = 1;
    PlayoutRandom random(seed);
    return PlayOut(table, 0, random, RoundWonWorth);
}

double ProcessorMs(std::clock_t since) {
    return 1000.0 * static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC;
}

} // namespace

uint32_t DominoBit(int a, int b) {
    const int low = std::min(a, b), high = std::max(a, b);
    // The dominoes in order 0-0, 0-1, .., 0-6, 1-1, .., 6-6.
    const int index = low * 7 - low * (low - 1) / 2 + (high - low);
    return 1u << index;
}

SearchView ViewOf(const GameState& s, Seat seat, const OpponentTrace& trace,
                  bool otherPlaysExpert) {
    SearchView view;
    const auto& hand = seat == Seat::Computer ? s.ComputerDominos : s.PlayerDominos;
    const int count = std::min(CountOf(s, seat), HandLimit);
    view.unseen = (1u << 28) - 1;
    for (int i = 1; i <= count; ++i) {
        view.mine.Add(hand[1][i], hand[2][i]);
        view.unseen &= ~DominoBit(hand[1][i], hand[2][i]);
    }
    view.theirCount = OtherCount(s, seat);
    view.theirTotal = seat == Seat::Computer ? s.PlayerHandTotal : s.ComputerHandTotal;
    view.lineLaid = LineLaid(s);
    if (view.lineLaid) {
        view.left = s.LeftEnd();
        view.right = s.RightEnd();
        // The set domino is entry 1 of both branches.
        view.unseen &= ~DominoBit(s.DominoRight[2][1], s.DominoRight[3][1]);
        for (int k = 2; k <= s.DominoLeftCount && k <= Slots; ++k)
            view.unseen &= ~DominoBit(s.DominoLeft[2][k], s.DominoLeft[3][k]);
        for (int k = 2; k <= s.DominoRightCount && k <= Slots; ++k)
            view.unseen &= ~DominoBit(s.DominoRight[2][k], s.DominoRight[3][k]);
    }
    if (otherPlaysExpert && trace.lastPlayKnown && view.lineLaid) {
        view.checkLastPlay = true;
        view.lastInner = trace.lastInner;
        view.lastOuter = trace.lastOuter;
        view.lastOnLeft = trace.lastOnLeft;
        view.lastLeft = trace.lastLeft;
        view.lastRight = trace.lastRight;
    }
    // The slots that were in the other hand at a draw or a pass are its
    // first ones: a hand keeps its order, and drawn dominoes join at the end.
    for (int j = 0; j < std::min(view.theirCount, HandLimit); ++j)
        for (int e = 0; e < trace.eventCount; ++e) {
            const OpponentTrace::NoFit& event = trace.events[e];
            if (j < event.held - event.playsSince)
                view.lacks[j] |= ValueBits(event.left, event.right);
        }
    return view;
}

void NoteOwnMove(OpponentTrace& trace, const GameState& s, Seat seat) {
    if (!LineLaid(s)) {
        trace.noted = false;
        return;
    }
    if (s.DominoRight[2][1] != trace.setFirst || s.DominoRight[3][1] != trace.setSecond) {
        trace.eventCount = 0; // a new round
        trace.setFirst = s.DominoRight[2][1];
        trace.setSecond = s.DominoRight[3][1];
    }
    trace.noted = true;
    trace.theirCount = OtherCount(s, seat);
    trace.lineEntries = LineEntries(s);
    trace.leftEntries = s.DominoLeftCount;
    trace.left = s.LeftEnd();
    trace.right = s.RightEnd();
}

void ObserveOtherSide(OpponentTrace& trace, const GameState& s, Seat seat) {
    const bool sameRound = LineLaid(s) && s.DominoRight[2][1] == trace.setFirst &&
                           s.DominoRight[3][1] == trace.setSecond;
    if (!sameRound) {
        trace = OpponentTrace{};
        if (LineLaid(s)) {
            trace.setFirst = s.DominoRight[2][1];
            trace.setSecond = s.DominoRight[3][1];
        }
        return;
    }
    trace.lastPlayKnown = false;
    if (!trace.noted)
        return;
    trace.noted = false;
    const int added = LineEntries(s) - trace.lineEntries;
    const int count = OtherCount(s, seat);
    const int drew = count - trace.theirCount + added;
    // Anything but one turn of the other side since (an undo, an opened
    // game) leaves nothing certain.
    if (added < 0 || added > 1 || drew < 0 ||
        (added == 0 && (s.LeftEnd() != trace.left || s.RightEnd() != trace.right))) {
        trace.eventCount = 0;
        return;
    }
    if (added == 1 && drew == 0) {
        // A play from the hand: one of the dominoes held before may be gone.
        for (int e = 0; e < trace.eventCount; ++e)
            ++trace.events[e].playsSince;
        const bool onLeft = s.DominoLeftCount > trace.leftEntries;
        const auto& branch = onLeft ? s.DominoLeft : s.DominoRight;
        const int entry = onLeft ? s.DominoLeftCount : s.DominoRightCount;
        trace.lastPlayKnown = true;
        trace.lastInner = static_cast<int8_t>(branch[2][entry]);
        trace.lastOuter = static_cast<int8_t>(branch[3][entry]);
        trace.lastOnLeft = onLeft;
        trace.lastLeft = static_cast<int8_t>(trace.left);
        trace.lastRight = static_cast<int8_t>(trace.right);
        return;
    }
    // It drew, or passed: nothing it kept fit the ends it faced (a domino
    // drawn and played at once was the last one drawn).
    if (trace.eventCount == OpponentTrace::MaxEvents)
        return;
    trace.events[trace.eventCount++] = {static_cast<int8_t>(trace.left),
                                        static_cast<int8_t>(trace.right),
                                        static_cast<int8_t>(count), 0};
}

Move MasterMove(const SearchView& view, const SearchBudget& budget, std::mt19937_64& random,
                const std::function<void()>& between) {
    const std::vector<Move> moves = Candidates(view);
    if (moves.size() <= 1)
        return moves.empty() ? Move{} : moves.front();

    std::vector<Domino> unseen = Unseen(view.unseen);
    std::vector<long long> sums(moves.size(), 0);
    const std::clock_t start = std::clock();
    int samples = 0;
    Table dealt;
    while (samples < budget.maxSamples) {
        for (int i = 0; i < SamplesPerBatch && samples < budget.maxSamples; ++i, ++samples) {
            if (!Deal(view, unseen, random, dealt))
                return moves.front(); // what it knows contradicts itself: the first fit
            const uint64_t seed = random();
            for (size_t m = 0; m < moves.size(); ++m)
                sums[m] += Weigh(view, dealt, moves[m], seed);
        }
        if (budget.maxProcessorMs > 0 && ProcessorMs(start) >= budget.maxProcessorMs)
            break;
        if (between)
            between();
    }
    const size_t best =
        static_cast<size_t>(std::max_element(sums.begin(), sums.end()) - sums.begin());
    return moves[best];
}

} // namespace bw
