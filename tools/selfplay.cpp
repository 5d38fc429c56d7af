// SPDX-License-Identifier: GPL-3.0-or-later
// Plays whole rounds of Bonewick headless: the computer against a player who
// follows the computer's novice rules, through the same procedures the
// windows call (clicks on the pick grid, the hand, the end boxes and the
// strip, and "Can't Play"). Prints one "name: value" line per figure.
//
//   selfplay [--rounds N] [--seed S] [--expert] [--target 100|200|300|400]
//            [--winner-starts] [--shift-target] [--check]
//            [--player LEVEL] [--computer LEVEL] [--samples N] [--master-ms MS]
//
// --player and --computer choose the levels of the two sides (novice, expert
// or master; --expert is --computer expert) and add the player's share of
// the rounds (a tie counts half, with its 95% interval) and each side's
// points per round, as a game to a target counts them (going out earns the
// other side's pips). The player plays the level's passes from its own seat,
// reading the computer's hand where the computer's passes read the player's.
// --samples is Master's budget of sampled deals a move (512), --master-ms
// its processor time a move (none: a run from a seed then decides alike);
// when Master plays in the player's seat its decision times are printed.

// --target plays games to that score instead of a game per round;
// --winner-starts lets the winner of a round draw first in the next one;
// --shift-target changes the target between rounds now and then, as the
// settings dialog does in the middle of a game.
// --check tests the state after every move and stops at the first fault.
#include "NullHost.h"
#include "board/Board.h"
#include "board/Game.h"
#include "board/GamePoints.h"
#include "board/Geometry.h"
#include "core/Opening.h"
#include "core/PlayerTurn.h"
#include "core/Startup.h"
#include "opponent/Levels.h"
#include "opponent/MasterSearch.h"
#include "opponent/Playout.h"
#include "round/Round.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace bw {
namespace {

constexpr int MaxTurnsPerRound = 500;
// The opening takes about twenty clicks; far more means it is stuck.
constexpr int MaxOpeningClicks = 500;

struct Options {
    long rounds = 10000;
    uint64_t seed = 1;
    bool expert = false;
    int target = 0; // 0: every round is a game of its own
    bool winnerStarts = false;
    bool shiftTarget = false;
    bool check = false;
    // The player's level; none: the player of the plain run, whose choices
    // are the novice's with a random set domino of its own stream.
    std::optional<Level> player;
    std::optional<Level> computer;
    SearchBudget master{512, 0};
    bool pairing() const { return player || computer; }
    Level computerLevel() const {
        return computer.value_or(expert ? Level::Expert : Level::Novice);
    }
};

struct Figures {
    long rounds = 0;
    long startedByPlayer = 0;
    long playerWins = 0;
    long computerWins = 0;
    long ties = 0;
    long blocked = 0;
    long plays = 0;
    long draws = 0;
    long handLimitPasses = 0;
    long gamesWon = 0; // games to a target score, by the player
    long gamesLost = 0;
    long playerPoints = 0; // as a game to a target counts them
    long computerPoints = 0;
    std::vector<double> masterMs; // the player's Master decisions, processor time
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "selfplay: %s\n", what.c_str());
    std::exit(1);
}

class Driver;

// How many slots each byte of a slot mask holds.
constexpr auto SlotsInByte = [] {
    std::array<uint8_t, 256> counts{};
    for (uint32_t byte = 0; byte < 256; ++byte)
        counts[byte] = static_cast<uint8_t>(CountSlots(byte));
    return counts;
}();

// The lean host, with ears for the two things self-play counts: the result
// of a round and the hand-limit messages.
class SelfPlayHost : public NullHost {
public:
    Driver* driver = nullptr;
    void ShowWinnerWindow(const std::string& message, int widthPx) override;
    void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
};

class Driver {
public:
    Driver(const Options& options, SelfPlayHost& host, ClockRandom& gameRandom)
        : options_(options), host_(host), gameRandom_(gameRandom), game_(host, gameRandom),
          s_(game_.state), choices_(options.seed * 2654435761u + 97) {
        host.driver = this;
        s_.PlayerName = "Robot";
        SetStripGeometry(s_, StripLabels{});
        SetStartValues(game_);
        SetLevel(s_, options.computerLevel());
        game_.search.budget = options.master;
        game_.search.random.seed(options.seed * 0x9E3779B97F4A7C15ull + 1);
        playerSearch_.budget = options.master;
        game_.search.otherPlaysExpert = options.player == Level::Expert;
        playerSearch_.random.seed(options.seed * 0x9E3779B97F4A7C15ull + 2);
        s_.GameScore = static_cast<int16_t>(options.target);
        s_.WinnerRestartsGame = options.winnerStarts ? True : False;
        s_.GameDelay = 0;
        s_.GameStatus = StatusPick;
    }

    const Figures& figures() const { return figures_; }

    void Play() {
        while (figures_.rounds < options_.rounds) {
            resultsThisRound_ = 0;
            const long roundsBefore = figures_.rounds;
            Step();
            if (options_.shiftTarget && figures_.rounds != roundsBefore)
                ShiftTarget();
            if (options_.check) {
                Check("after a move");
                if (figures_.rounds != roundsBefore) {
                    CheckNextOpening();
                    KeepRoundStart();
                }
            }
        }
    }

    void RoundEnded(const std::string& message) {
        if (options_.check) {
            Check("at the end of the round");
            if (!s_.RoundEnding)
                Violation("a result was shown outside the end of a round");
            if (++resultsThisRound_ > 1)
                Violation("a second result was shown for one round");
            CheckPoints(message);
        }
        ++figures_.rounds;
        if (s_.PlayerSelectedValue > s_.ComputerSelectedValue)
            ++figures_.startedByPlayer;
        const bool blocked = message.find("Nobody has a Domino") != std::string::npos;
        if (blocked)
            ++figures_.blocked;
        if (s_.PlayerCount == 0)
            figures_.playerPoints += s_.ComputerHandTotal;
        else if (s_.ComputerCount == 0)
            figures_.computerPoints += s_.PlayerHandTotal;
        playerSearch_.trace = OpponentTrace{};
        midTurn_ = false;
        // In a pairing every round is dealt from the seed and its number
        // alone, before the next round's shuffle: each pairing plays the
        // same deals, however differently its rounds went.
        if (options_.pairing()) {
            const uint64_t round = static_cast<uint64_t>(figures_.rounds);
            gameRandom_ = ClockRandom(options_.seed * 1000003u + round);
            choices_ = ClockRandom((options_.seed * 1000003u + round) * 2654435761u + 97);
        }
        if (message.rfind("The Game Is Tied", 0) == 0)
            ++figures_.ties;
        else if (message.rfind("The Computer", 0) == 0)
            ++figures_.computerWins;
        else
            ++figures_.playerWins;
        if (s_.DominoLeftCount > 0)
            figures_.plays += s_.DominoLeftCount + s_.DominoRightCount - 1;
        if (s_.BoneyardCount == BoneyardAfterDraw)
            figures_.draws += BoneyardAfterDraw - CountSlots(Untaken(BoneyardAfterDraw));
        if (message.rfind("..You Have Won The Game..", 0) == 0)
            ++figures_.gamesWon;
        if (message.rfind("The Computer Won This Game", 0) == 0)
            ++figures_.gamesLost;
        turns_ = 0;
        openingClicks_ = 0;
    }

    void HandLimitPassed() { ++figures_.handLimitPasses; }

private:
    // One round in four, a new target for the game under way.
    void ShiftTarget() {
        if (RandomSlot(choices_, 4) != 1)
            return;
        static constexpr int16_t Targets[] = {100, 200, 300, 400};
        ChangeGameScore(game_, Targets[RandomSlot(choices_, 4) - 1]);
    }

    // What the next round's result is measured against.
    void KeepRoundStart() {
        playerPointsAtStart_ = s_.PlayerPoints;
        computerPointsAtStart_ = s_.ComputerPoints;
        wonAtStart_ = s_.GamesWon;
        lostAtStart_ = s_.GamesLost;
    }

    // One action of the player, as the windows would deliver it.
    void Step() {
        switch (s_.GameStatus) {
        case StatusPick:
        case StatusDrawing:
            if (++openingClicks_ > MaxOpeningClicks)
                Violation("the opening is stuck: " + std::to_string(MaxOpeningClicks) +
                          " clicks on the pick grid did not lay the set domino");
            ClickGridCell();
            break;
        case StatusSetDomino:
            LaySetDomino();
            break;
        case StatusPlayerTurn:
            if (++turns_ > MaxTurnsPerRound)
                Violation("the round is still going after " + std::to_string(MaxTurnsPerRound) +
                          " turns");
            PlayTurn();
            break;
        default:
            Violation("the player's move left GameStatus " + std::to_string(s_.GameStatus));
        }
        if (host_.locked)
            Violation("input is still locked after the player's move");
    }

    int Choose(int n) { return RandomSlot(choices_, n); }

    // The untaken slots among Boneyard slots 1..last, a bit for each.
    uint32_t Untaken(int last) const { return UntakenBoneyardMask(s_) & SlotsUpTo(last); }

    // The nth (from 1) of the slots in `untaken`, or 0: whole bytes of the
    // mask are passed over by their counts, then the byte that holds it is
    // searched bit by bit.
    static int NthSlot(uint32_t untaken, int n) {
        for (int base = 0; base < Slots; base += 8) {
            uint32_t byte = (untaken >> base) & 0xFFu;
            const int inByte = SlotsInByte[byte];
            if (n > inByte) {
                n -= inByte;
                continue;
            }
            if (n < 1)
                return 0;
            for (; n > 1; --n)
                byte &= byte - 1;
            return base + std::countr_zero(byte) + 1;
        }
        return 0;
    }

    // A random cell of the pick grid that still holds a domino.
    void ClickGridCell() {
        const uint32_t slots = Untaken(Slots);
        if (slots == 0)
            Violation("the pick grid is empty at GameStatus " + std::to_string(s_.GameStatus));
        const int k = NthSlot(slots, Choose(CountSlots(slots)));
        s_.MouseX = GridCellX(s_, k) + 15;
        s_.MouseY = static_cast<float>(GridCellY(k) + 30);
        PlayFieldClick(game_);
    }

    void SelectHandSlot(int slot) {
        s_.HandMouseX = 2 + 34 * (slot - 1) + 15;
        s_.HandMouseY = 30;
        PlayerHandClick(game_);
        if (options_.check && (s_.PlayerHasClicked != True || s_.SelectedBone != slot))
            Violation("a click on hand slot " + std::to_string(slot) + " did not select it");
    }

    // The player's hand, or the computer's, as the passes read it.
    static PlainHand Plain(const int16_t (&hand)[3][Slots + 1], int count) {
        PlainHand plain;
        for (int i = 1; i <= count && i <= HandLimit; ++i)
            plain.Add(hand[1][i], hand[2][i]);
        return plain;
    }

    Move MasterChoice() {
        const SearchView view = ViewOf(s_, Seat::Player, playerSearch_.trace,
                                       options_.computerLevel() == Level::Expert);
        const std::clock_t start = std::clock();
        const Move move = MasterMove(view, playerSearch_.budget, playerSearch_.random);
        figures_.masterMs.push_back(1000.0 * static_cast<double>(std::clock() - start) /
                                    CLOCKS_PER_SEC);
        return move;
    }

    // The set domino by the level's rule: Master searches; the others lay
    // the highest double, and without one Expert lays the first domino that
    // shares no number with the computer's hand.
    int ChooseSetDomino() {
        if (options_.player == Level::Master)
            return MasterChoice().slot + 1;
        int chosen = 0, best = -1;
        for (int i = 1; i <= s_.PlayerCount; ++i) {
            const int a = s_.PlayerDominos[1][i];
            if (a == s_.PlayerDominos[2][i] && 2 * a >= best) {
                best = 2 * a;
                chosen = i;
            }
        }
        if (chosen != 0 || !options_.player || !EntryOf(*options_.player).setDominoAvoidsPlayer)
            return chosen;
        const PlainHand computer = Plain(s_.ComputerDominos, s_.ComputerCount);
        for (int i = 1; i <= s_.PlayerCount; ++i)
            if (!computer.Shows(s_.PlayerDominos[1][i]) && !computer.Shows(s_.PlayerDominos[2][i]))
                return i;
        return 0;
    }

    // The slot of the player's highest double (the double blank counts), or 0.
    int HighestDouble() const {
        int chosen = 0, best = -1;
        for (int i = 1; i <= s_.PlayerCount; ++i) {
            const int a = s_.PlayerDominos[1][i];
            if (a == s_.PlayerDominos[2][i] && 2 * a >= best) {
                best = 2 * a;
                chosen = i;
            }
        }
        return chosen;
    }

    // The level's choice (Master's search, else the highest double), otherwise
    // a random domino of the hand.
    void LaySetDomino() {
        int chosen = options_.player ? ChooseSetDomino() : HighestDouble();
        if (chosen == 0) {
            if (s_.PlayerCount == 0)
                Violation("the player is to lay the set domino with an empty hand");
            chosen = Choose(s_.PlayerCount);
        }
        SelectHandSlot(chosen);
        s_.MouseX = 320;
        s_.MouseY = 200;
        PlayFieldClick(game_);
        if (options_.check && s_.DominoLeftCount == 0 && s_.GameStatus != StatusPick &&
            s_.GameStatus != StatusDrawing)
            Violation("the set domino was not laid");
    }

    void ClickEndBox(const EndBox& box) {
        s_.MouseX = (box.Left + box.Right) / 2;
        s_.MouseY = static_cast<float>((box.Top + box.Bottom) / 2);
        PlayFieldClick(game_);
    }

    // A turn by the player's level, from its own seat. After a draw only the
    // first fit is tried, as the computer does.
    void PlayLevelTurn() {
        if (!midTurn_) {
            midTurn_ = true;
            drewThisTurn_ = false;
            ObserveOtherSide(playerSearch_.trace, s_, Seat::Player);
        }
        const int left = s_.LeftEnd();
        const int right = s_.RightEnd();
        const PlainHand mine = Plain(s_.PlayerDominos, s_.PlayerCount);
        const LevelEntry& level = EntryOf(*options_.player);
        Move move;
        if (drewThisTurn_)
            move = FirstFitMove(mine, left, right);
        else if (level.searches)
            move = MasterChoice();
        else
            move = PassesMove(mine, Plain(s_.ComputerDominos, s_.ComputerCount), left, right,
                              level.blocksLastDomino, level.keepsPlayerShort);
        if (move.slot >= 0) {
            // What the computer faces after this move, noted before its
            // turn runs inside the click.
            NoteOwnMove(playerSearch_.trace, s_, Seat::Player);
            ++playerSearch_.trace.lineEntries;
            playerSearch_.trace.leftEntries += move.onLeft ? 1 : 0;
            (move.onLeft ? playerSearch_.trace.left : playerSearch_.trace.right) =
                move.firstHalfTouches ? mine.second[move.slot] : mine.first[move.slot];
            midTurn_ = false;
            SelectHandSlot(move.slot + 1);
            ClickEndBox(move.onLeft ? s_.LeftEndBox : s_.RightEndBox);
            return;
        }
        const uint32_t slots = Untaken(s_.BoneyardCount);
        if (slots == 0 || s_.PlayerCount >= HandLimit) {
            NoteOwnMove(playerSearch_.trace, s_, Seat::Player);
            midTurn_ = false;
            if (slots == 0) {
                CantPlay(game_);
                return;
            }
        }
        drewThisTurn_ = true;
        const int i = NthSlot(slots, Choose(CountSlots(slots)));
        s_.BoneyardMouseX = s_.BoneyardRowLeft + 230 * (i - 1) + 90;
        BoneyardClick(game_);
    }

    // Doubles first, then the first fit, the left end before the right.
    void PlayTurn() {
        if (options_.player) {
            PlayLevelTurn();
            return;
        }
        const int left = s_.LeftEnd();
        const int right = s_.RightEnd();
        int slot = 0;
        bool onLeft = true;
        for (int i = 1; i <= s_.PlayerCount && slot == 0; ++i) {
            const int a = s_.PlayerDominos[1][i];
            if (a != s_.PlayerDominos[2][i])
                continue;
            if (a == left || a == right) {
                slot = i;
                onLeft = a == left;
            }
        }
        for (int i = 1; i <= s_.PlayerCount && slot == 0; ++i) {
            const int a = s_.PlayerDominos[1][i];
            const int b = s_.PlayerDominos[2][i];
            if (a == left || b == left || a == right || b == right) {
                slot = i;
                onLeft = a == left || b == left;
            }
        }

        if (slot != 0) {
            const int countBefore = s_.PlayerCount;
            const long roundsBefore = figures_.rounds;
            SelectHandSlot(slot);
            ClickEndBox(onLeft ? s_.LeftEndBox : s_.RightEndBox);
            if (options_.check && figures_.rounds == roundsBefore &&
                s_.PlayerCount != countBefore - 1)
                Violation(std::string("a legal play on the ") + (onLeft ? "left" : "right") +
                          " end box was refused");
            return;
        }

        // Nothing fits: draw one domino, or pass at the limit or when the
        // Boneyard is empty.
        const uint32_t slots = Untaken(s_.BoneyardCount);
        if (slots == 0) {
            CantPlay(game_);
            return;
        }
        const int i = NthSlot(slots, Choose(CountSlots(slots)));
        s_.BoneyardMouseX = s_.BoneyardRowLeft + 230 * (i - 1) + 90;
        const int countBefore = s_.PlayerCount;
        BoneyardClick(game_);
        if (options_.check && countBefore < HandLimit && s_.PlayerCount != countBefore + 1 &&
            s_.GameStatus == StatusPlayerTurn && s_.BoneyardCount == BoneyardAfterDraw &&
            !IsEmptyHalf(s_.Boneyard[1][i]))
            Violation("a click on boneyard slot " + std::to_string(i) + " drew nothing");
    }

    [[noreturn]] void Violation(const std::string& what) {
        Fail("round " + std::to_string(figures_.rounds + 1) + ", turn " + std::to_string(turns_) +
             ", GameStatus " + std::to_string(s_.GameStatus) + ": " + what);
    }

    static bool ValidHalf(int v) { return v >= 0 && v <= 6; }

    // The score of a game to a target, as the result of a round leaves it:
    // points only for going out, a won game starts again from nothing, and
    // the round's start copies follow the points.
    void CheckPoints(const std::string& message) {
        // The target in force: the settings may have moved it during the game.
        const int target = s_.GameScore;
        if (target == 0) {
            if (s_.PlayerPoints != 0 || s_.ComputerPoints != 0)
                Violation("points were counted with every round a game of its own");
            return;
        }
        const bool gameWon = message.rfind("..You Have Won The Game..", 0) == 0;
        const bool gameLost = message.rfind("The Computer Won This Game", 0) == 0;
        if (gameWon != (s_.PlayerPoints >= target) || gameLost != (s_.ComputerPoints >= target))
            Violation("the game's end and the points " + std::to_string(s_.PlayerPoints) + "/" +
                      std::to_string(s_.ComputerPoints) + " disagree");
        if (s_.PlayerPoints < 0 || s_.ComputerPoints < 0)
            Violation("negative points");
        if (s_.PlayerPointsAtRoundStart != s_.PlayerPoints ||
            s_.ComputerPointsAtRoundStart != s_.ComputerPoints)
            Violation("the round-start points do not follow the points");

        // A game goes to the side whose points reached the target in this
        // round; the other side's points did not move and stay below it. The
        // game is counted by the time its result is shown.
        if (gameWon || gameLost) {
            const int winnerBefore = gameWon ? playerPointsAtStart_ : computerPointsAtStart_;
            const int winnerNow = gameWon ? s_.PlayerPoints : s_.ComputerPoints;
            const int loserBefore = gameWon ? computerPointsAtStart_ : playerPointsAtStart_;
            const int loserNow = gameWon ? s_.ComputerPoints : s_.PlayerPoints;
            if (winnerBefore >= target || winnerNow < target)
                Violation("the game went to a side that did not reach the target of " +
                          std::to_string(target) + " in this round (" +
                          std::to_string(winnerBefore) + " to " + std::to_string(winnerNow) + ")");
            if (loserNow != loserBefore || loserNow >= target)
                Violation("the side that lost the game holds " + std::to_string(loserNow) +
                          " points");
        }
        if (s_.GamesWon != wonAtStart_ + (gameWon ? 1 : 0) ||
            s_.GamesLost != lostAtStart_ + (gameLost ? 1 : 0))
            Violation("the games counted when the result is shown are " +
                      std::to_string(s_.GamesWon) + "/" + std::to_string(s_.GamesLost));
    }

    // Where the last result left the next round: who draws first.
    void CheckNextOpening() {
        if (s_.RoundEnding)
            Violation("the end of the round is still marked after it");
        if (s_.PlayerPoints >= std::max<int>(s_.GameScore, 1) ||
            s_.ComputerPoints >= std::max<int>(s_.GameScore, 1))
            Violation("a score at the target outlived the end of its game");
        if (!options_.winnerStarts) {
            if (s_.GameStatus != StatusPick)
                Violation("a round opened without the pick");
            return;
        }
        if (s_.GameStatus != StatusDrawing)
            Violation("with the winner starting, a round opened without its draw");
        const bool playerFirst = s_.PlayerSelectedValue == 5 && s_.ComputerSelectedValue == 3;
        const bool computerFirst = s_.PlayerSelectedValue == 3 && s_.ComputerSelectedValue == 5;
        if (!playerFirst && !computerFirst)
            Violation("pick values " + std::to_string(s_.PlayerSelectedValue) + "/" +
                      std::to_string(s_.ComputerSelectedValue) + " name no starter");
        if (computerFirst != (s_.ComputerCount == 7))
            Violation("the side drawing first is not the side that drew");
    }

    // Checks a hand: compact, within the limit, nothing past its count.
    void CheckHand(const char* name, const int16_t (&hand)[3][Slots + 1], int count, long total,
                   int seen[7][7], const char* when) {
        if (count < 0 || count > HandLimit)
            Violation(std::string(name) + " holds " + std::to_string(count) + " dominoes " + when);
        long sum = 0;
        for (int i = 1; i <= count; ++i) {
            const int a = hand[1][i], b = hand[2][i];
            if (!ValidHalf(a) || !ValidHalf(b))
                Violation(std::string(name) + " slot " + std::to_string(i) + " holds " +
                          std::to_string(a) + "," + std::to_string(b) + " " + when);
            ++seen[std::min(a, b)][std::max(a, b)];
            sum += a + b;
        }
        for (int i = count + 1; i <= Slots; ++i)
            if (hand[1][i] != 0 || hand[2][i] != 0)
                Violation(std::string(name) + " slot " + std::to_string(i) +
                          " past the count is not cleared " + when);
        if (s_.GameStatus >= StatusPlayerTurn && sum != total)
            Violation(std::string(name) + " pip total " + std::to_string(total) +
                      " differs from the hand's " + std::to_string(sum) + " " + when);
    }

    void CheckBranch(const char* name, const int16_t (&branch)[4][Slots + 1], int count,
                     int seen[7][7], const char* when) {
        for (int k = 1; k <= count; ++k) {
            if (branch[1][k] != k)
                Violation(std::string(name) + " entry " + std::to_string(k) + " is numbered " +
                          std::to_string(branch[1][k]) + " " + when);
            const int inner = branch[2][k], outer = branch[3][k];
            if (!ValidHalf(inner) || !ValidHalf(outer))
                Violation(std::string(name) + " entry " + std::to_string(k) + " is not a domino " +
                          when);
            if (k >= 2) {
                if (inner != branch[3][k - 1])
                    Violation(std::string(name) + " entry " + std::to_string(k) +
                              " does not match the open end before it " + when);
                ++seen[std::min(inner, outer)][std::max(inner, outer)];
            }
        }
    }

    void Check(const char* when) {
        const int status = s_.GameStatus;
        if (status == StatusPick)
            return; // picked dominoes are out of play until the pick is decided
        int seen[7][7] = {};
        CheckHand("the player's hand", s_.PlayerDominos, s_.PlayerCount, s_.PlayerHandTotal, seen,
                  when);
        CheckHand("the computer's hand", s_.ComputerDominos, s_.ComputerCount, s_.ComputerHandTotal,
                  seen, when);

        const int expectedBoneyard = status >= StatusSetDomino ? BoneyardAfterDraw : Slots;
        if (s_.BoneyardCount != expectedBoneyard)
            Violation("BoneyardCount is " + std::to_string(s_.BoneyardCount) + " " + when);
        for (int k = 1; k <= s_.BoneyardCount; ++k) {
            const int a = s_.Boneyard[1][k], b = s_.Boneyard[2][k];
            if (IsEmptyHalf(a))
                continue;
            if (!ValidHalf(a) || !ValidHalf(b))
                Violation("boneyard slot " + std::to_string(k) + " is not a domino " + when);
            ++seen[std::min(a, b)][std::max(a, b)];
        }

        if ((s_.DominoLeftCount == 0) != (s_.DominoRightCount == 0))
            Violation("one branch of the line is empty and the other is not " + std::string(when));
        if (status == StatusPlayerTurn && s_.DominoLeftCount == 0)
            Violation("the player's turn without a set domino " + std::string(when));
        if (s_.DominoLeftCount > 0) {
            if (s_.DominoLeft[2][1] != s_.DominoRight[3][1] ||
                s_.DominoLeft[3][1] != s_.DominoRight[2][1])
                Violation("the two entries of the set domino differ " + std::string(when));
            const int a = s_.DominoRight[2][1], b = s_.DominoRight[3][1];
            if (!ValidHalf(a) || !ValidHalf(b))
                Violation("the set domino is not a domino " + std::string(when));
            ++seen[std::min(a, b)][std::max(a, b)]; // the set domino, once
            CheckBranch("the left branch", s_.DominoLeft, s_.DominoLeftCount, seen, when);
            CheckBranch("the right branch", s_.DominoRight, s_.DominoRightCount, seen, when);
        }

        for (int a = 0; a <= 6; ++a)
            for (int b = a; b <= 6; ++b)
                if (seen[a][b] != 1)
                    Violation("domino " + std::to_string(a) + "-" + std::to_string(b) +
                              " is seen " + std::to_string(seen[a][b]) + " times " + when);
    }

    const Options& options_;
    SelfPlayHost& host_;
    ClockRandom& gameRandom_;
    Game game_;
    GameState& s_;
    ClockRandom choices_;       // the player's own choices, apart from the game's
    SearchMemory playerSearch_; // the player's Master, when it plays one
    bool midTurn_ = false;      // the player's turn has begun (a draw keeps it)
    bool drewThisTurn_ = false;
    Figures figures_;
    int turns_ = 0;
    int openingClicks_ = 0;
    int resultsThisRound_ = 0;
    int playerPointsAtStart_ = 0;
    int computerPointsAtStart_ = 0;
    int wonAtStart_ = 0;
    int lostAtStart_ = 0;
};

void SelfPlayHost::ShowWinnerWindow(const std::string& message, int) {
    driver->RoundEnded(message);
}

void SelfPlayHost::MessageBox(const std::string&, const std::string& title, MessageIcon) {
    if (title.rfind("You Have Exceed", 0) == 0 || title.rfind("The Computer Exceeded", 0) == 0)
        driver->HandLimitPassed();
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Fail(arg + " needs a value");
            return argv[++i];
        };
        try {
            if (arg == "--rounds") {
                options.rounds = std::stol(value());
                if (options.rounds < 1)
                    Fail("--rounds must be at least 1");
            } else if (arg == "--seed") {
                options.seed = std::stoull(value());
            } else if (arg == "--expert") {
                options.expert = true;
            } else if (arg == "--target") {
                options.target = std::stoi(value());
                if (options.target != 100 && options.target != 200 && options.target != 300 &&
                    options.target != 400)
                    Fail("--target must be 100, 200, 300 or 400");
            } else if (arg == "--winner-starts") {
                options.winnerStarts = true;
            } else if (arg == "--shift-target") {
                options.shiftTarget = true;
            } else if (arg == "--check") {
                options.check = true;
            } else if (arg == "--player" || arg == "--computer") {
                const std::string name = value();
                const std::optional<Level> level = LevelNamed(name);
                if (!level)
                    Fail(arg + " must be novice, expert or master");
                (arg == "--player" ? options.player : options.computer) = level;
            } else if (arg == "--samples") {
                options.master.maxSamples = std::stoi(value());
                if (options.master.maxSamples < 1)
                    Fail("--samples must be at least 1");
            } else if (arg == "--master-ms") {
                options.master.maxProcessorMs = std::stod(value());
                if (!(options.master.maxProcessorMs > 0))
                    Fail("--master-ms must be above 0");
            } else {
                Fail("unknown option " + arg +
                     " (use --rounds N, --seed S, --expert, --target T, --winner-starts, "
                     "--shift-target, --check, --player LEVEL, --computer LEVEL, --samples N, "
                     "--master-ms MS)");
            }
        } catch (const std::logic_error&) {
            Fail("not a number after " + arg);
        }
    }
    if (options.shiftTarget && options.target == 0)
        Fail("--shift-target needs --target");
    if (options.expert && options.computer && *options.computer != Level::Expert)
        Fail("--expert and --computer " + std::string(EntryOf(*options.computer).name) +
             " disagree");
    return options;
}

} // namespace
} // namespace bw

int main(int argc, char** argv) {
    using namespace bw;
    const Options options = ParseOptions(argc, argv);
    SelfPlayHost host;
    ClockRandom random(options.seed);
    Driver driver(options, host, random);

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t startProcessor = std::clock();
    driver.Play();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One thread: the processor time is the time on one core, whatever else
    // the machine is doing.
    const double processorSeconds =
        static_cast<double>(std::clock() - startProcessor) / CLOCKS_PER_SEC;

    const Figures& f = driver.figures();
    const double rounds = static_cast<double>(f.rounds);
    std::printf("level: %s\n", std::string(EntryOf(options.computerLevel()).name).c_str());
    std::printf("seed: %llu\n", static_cast<unsigned long long>(options.seed));
    std::printf("rounds: %ld\n", f.rounds);
    std::printf("rounds started by the player: %ld\n", f.startedByPlayer);
    std::printf("player wins: %ld\n", f.playerWins);
    std::printf("computer wins: %ld\n", f.computerWins);
    std::printf("ties: %ld\n", f.ties);
    std::printf("blocked rounds: %ld\n", f.blocked);
    std::printf("mean plays per round: %.2f\n", f.plays / rounds);
    std::printf("mean draws per round: %.2f\n", f.draws / rounds);
    std::printf("hand-limit passes: %ld\n", f.handLimitPasses);
    // Only the settings that are not the defaults add lines, so the figures of
    // a plain run keep their shape.
    if (options.target != 0) {
        std::printf("target score: %d\n", options.target);
        std::printf("games won by the player: %ld\n", f.gamesWon);
        std::printf("games won by the computer: %ld\n", f.gamesLost);
    }
    if (options.pairing()) {
        // A round scores 1 for the player, 0 for the computer, a half for a tie.
        const double share = (f.playerWins + 0.5 * f.ties) / rounds;
        const double square = (f.playerWins + 0.25 * f.ties) / rounds;
        const double half = 1.96 * std::sqrt(std::max(0.0, square - share * share) / rounds);
        std::printf("player level: %s\n",
                    options.player ? std::string(EntryOf(*options.player).name).c_str() : "novice");
        std::printf("player share of rounds: %.3f +- %.3f\n", share, half);
        std::printf("player points per round: %.2f\n", f.playerPoints / rounds);
        std::printf("computer points per round: %.2f\n", f.computerPoints / rounds);
        if (!f.masterMs.empty()) {
            std::vector<double> ms = f.masterMs;
            std::sort(ms.begin(), ms.end());
            const auto at = [&ms](double q) {
                return ms[std::min(ms.size() - 1, static_cast<size_t>(q * ms.size()))];
            };
            std::printf("master decisions: %zu\n", ms.size());
            std::printf("master decision median ms: %.2f\n", at(0.5));
            std::printf("master decision 99th percentile ms: %.2f\n", at(0.99));
        }
    }
    if (options.winnerStarts)
        std::printf("winner starts: yes\n");
    if (options.shiftTarget)
        std::printf("target shifted between rounds: yes\n");
    std::printf("rounds per second: %.0f\n", seconds > 0 ? rounds / seconds : 0.0);
    std::printf("rounds per processor second: %.0f\n",
                processorSeconds > 0 ? rounds / processorSeconds : 0.0);
    if (options.check)
        std::printf("check: no violation\n");
    return 0;
}
