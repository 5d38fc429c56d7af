// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ComputerTurn.h"
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/Random.h"
#include "board/Text.h"
#include "opponent/Levels.h"
#include "opponent/MasterSearch.h"
#include "opponent/RoundEnd.h"
#include "render/Surface.h"
#include "render/Views.h"

#include <algorithm>
#include <exception>

namespace bw {

namespace {

constexpr float ProbePause = 0.04f;      // before each probed boneyard cell blinks out
constexpr float DrawnDominoPause = 0.4f; // after each drawn domino shows in the row

using Placement = void (*)(Game&);

// Every scan of the hand keeps ComputerBoneIndex on the slot it examines, so
// after a turn it names the last domino looked at, whether the turn played,
// drew or passed; when a scan chooses, it names the domino to play.
bool PlaySlot(Game& game, int slot, Placement placement) {
    game.state.ComputerBoneIndex = static_cast<int16_t>(slot);
    placement(game);
    return true;
}

bool PlayerShows(const GameState& s, int value) {
    for (int i = 1; i <= s.PlayerCount; ++i)
        if (s.PlayerDominos[1][i] == value || s.PlayerDominos[2][i] == value)
            return true;
    return false;
}

// One block of the expert's first pass: cover the end that the player's last
// domino (p, q) fits with a non-double whose new open value is not `other`,
// the other half of the player's domino.
bool CoverEnd(Game& game, int end, int other, Placement byFirst, Placement bySecond) {
    GameState& s = game.state;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        s.ComputerBoneIndex = static_cast<int16_t>(i); // the slot under examination
        const int a = s.ComputerDominos[1][i];
        const int b = s.ComputerDominos[2][i];
        if (a == end && b != end && b != other)
            return PlaySlot(game, i, byFirst);
        if (b == end && a != end && a != other)
            return PlaySlot(game, i, bySecond);
    }
    return false;
}

// Pass E1: the player holds one domino; block the end it fits.
bool BlockLastDomino(Game& game, int left, int right) {
    const GameState& s = game.state;
    if (s.PlayerCount != 1)
        return false;
    const int p = s.PlayerDominos[1][1];
    const int q = s.PlayerDominos[2][1];
    if (left == p && CoverEnd(game, left, q, PlayLeftByFirstHalf, PlayLeftBySecondHalf))
        return true;
    if (left == q && CoverEnd(game, left, p, PlayLeftByFirstHalf, PlayLeftBySecondHalf))
        return true;
    if (right == p && CoverEnd(game, right, q, PlayRightByFirstHalf, PlayRightBySecondHalf))
        return true;
    if (right == q && CoverEnd(game, right, p, PlayRightByFirstHalf, PlayRightBySecondHalf))
        return true;
    return false;
}

// Pass E2: open only values the player does not hold. Once a placement of a
// slot would open a value the player holds, the slot is passed over whole.
bool KeepPlayerShort(Game& game, int left, int right) {
    GameState& s = game.state;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        s.ComputerBoneIndex = static_cast<int16_t>(i); // the slot under examination
        const int a = s.ComputerDominos[1][i];
        const int b = s.ComputerDominos[2][i];
        // Only the first placement that fits is weighed: left before right,
        // first half before second.
        int opens;
        Placement placement;
        if (a == left) {
            opens = b;
            placement = PlayLeftByFirstHalf;
        } else if (b == left) {
            opens = a;
            placement = PlayLeftBySecondHalf;
        } else if (a == right) {
            opens = b;
            placement = PlayRightByFirstHalf;
        } else if (b == right) {
            opens = a;
            placement = PlayRightBySecondHalf;
        } else {
            continue;
        }
        if (!PlayerShows(s, opens))
            return PlaySlot(game, i, placement);
    }
    return false;
}

// Pass D: a double goes before every other domino, left before right.
bool DoublesFirst(Game& game, int left, int right) {
    GameState& s = game.state;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        s.ComputerBoneIndex = static_cast<int16_t>(i); // the slot under examination
        const int a = s.ComputerDominos[1][i];
        if (a != s.ComputerDominos[2][i])
            continue;
        if (a == left)
            return PlaySlot(game, i, PlayLeftByFirstHalf);
        if (a == right)
            return PlaySlot(game, i, PlayRightByFirstHalf);
    }
    return false;
}

// Pass F: the first domino that fits, left before right, first half first.
bool FirstFit(Game& game, int left, int right) {
    GameState& s = game.state;
    for (int i = 1; i <= s.ComputerCount; ++i) {
        s.ComputerBoneIndex = static_cast<int16_t>(i); // the slot under examination
        const int a = s.ComputerDominos[1][i];
        const int b = s.ComputerDominos[2][i];
        if (a == left)
            return PlaySlot(game, i, PlayLeftByFirstHalf);
        if (b == left)
            return PlaySlot(game, i, PlayLeftBySecondHalf);
        if (a == right)
            return PlaySlot(game, i, PlayRightByFirstHalf);
        if (b == right)
            return PlaySlot(game, i, PlayRightBySecondHalf);
    }
    return false;
}

// Master's choice, made with the windows kept painted between its batches of
// samples; false when nothing fits.
Move MasterChoice(Game& game) {
    const SearchView view =
        ViewOf(game.state, Seat::Computer, game.search.trace, game.search.otherPlaysExpert);
    return MasterMove(view, game.search.budget, game.search.random, [&game] {
        if (SurfacesShown(game))
            Pause(game, 0.0f);
    });
}

bool MasterPlays(Game& game) {
    const Move move = MasterChoice(game);
    if (move.slot < 0)
        return false;
    const Placement placement =
        move.onLeft ? (move.firstHalfTouches ? PlayLeftByFirstHalf : PlayLeftBySecondHalf)
                    : (move.firstHalfTouches ? PlayRightByFirstHalf : PlayRightBySecondHalf);
    return PlaySlot(game, move.slot + 1, placement);
}

// The probed cell of the strip blinks out, so the search shows.
void EraseStripCell(Game& game, int slot) {
    const GameState& s = game.state;
    if (!SurfacesShown(game))
        return;
    Surface& strip = game.host.GetSurface(SurfaceId::PicBoneyard);
    const double x = s.BoneyardRowLeft + (slot - 1) * StripPitchTwips;
    strip.FilledBox(x, s.StripTop, x + StripSquareTwips, s.StripTop + StripSquareTwips,
                    strip.BackColor());
}

std::string HandFullMessage(const std::string& playerName) {
    std::string text = playerName;
    text += CR;
    text += CR;
    text += "The Computer has exceeded the mazimum of ";
    text += Str(HandLimit);
    text += CR;
    text += "Dominos and does not have one equal to either";
    text += CR;
    text += "of the two target Dominos on the Screen.  It is now";
    text += CR;
    text += "your turn to Play...";
    text += CR;
    return text;
}

// Whatever ends the turn before it hands back (a failure in a drawing or a
// window call), the windows are enabled again and the player has the turn:
// the game must never be left with both windows disabled.
class HandBack {
public:
    explicit HandBack(Game& game) : game_(game) {}
    HandBack(const HandBack&) = delete;
    HandBack& operator=(const HandBack&) = delete;
    ~HandBack() {
        if (done_)
            return;
        try {
            UnlockInput(game_);
            GameState& s = game_.state;
            if (s.GameStatus == StatusComputerTurn) {
                s.GameStatus = StatusPlayerTurn;
                if (StatusShown(game_))
                    game_.host.SetStatus(1, YourTurnPrompt(s.PlayerName));
            }
        } catch (...) {
            // Nothing more can be done from here.
        }
    }
    void Done() { done_ = true; }

private:
    Game& game_;
    bool done_ = false;
};

enum class DrawEnd { Placed, HandedBack };

DrawEnd DrawFromBoneyard(Game& game, int left, int right) {
    GameState& s = game.state;
    for (;;) {
        const int untaken = UntakenBoneyardSlots(s);

        if (untaken == 0) {
            s.ComputerCantPlay = True;
            if (StatusShown(game))
                game.host.SetStatus(1,
                                    s.PlayerName + ", It's Your Turn, The Computer Can't Play..");
            UnlockInput(game);
            s.GameStatus = StatusPlayerTurn;
            CheckRoundEnd(game); // ends the round if the player could not play either
            return DrawEnd::HandedBack;
        }

        int slot;
        do {
            slot = untaken == 1 ? LastUntakenBoneyardSlot(s)
                                : RandomSlot(game.random, s.BoneyardCount);
            Pause(game, ProbePause);
            EraseStripCell(game, slot);
        } while (IsEmptyHalf(s.Boneyard[1][slot]));

        if (++s.ComputerCount > HandLimit) {
            // The domino found stays in the Boneyard; its erased cell comes
            // back with the next drawing of the strip.
            s.ComputerCount = HandLimit;
            UnlockInput(game);
            game.host.HideHandWindow();
            game.host.MessageBox(HandFullMessage(s.PlayerName),
                                 "The Computer Exceeded " + Str(HandLimit) + "Dominos..",
                                 MessageIcon::Critical);
            game.host.ShowHandWindow();
            s.GameStatus = StatusPlayerTurn;
            // A side that can neither play nor draw is where a side facing an
            // empty Boneyard is: when the player is stuck as well, the round
            // must end blocked instead of passing the turn back and forth
            // for ever.
            s.ComputerCantPlay = True;
            CheckRoundEnd(game);
            return DrawEnd::HandedBack;
        }

        TakeBoneyardSlot(s, s.ComputerDominos, s.ComputerCount, slot);
        Announce(game, [&] { return "Computer draws a domino"; });
        ShowComputerHand(game);
        Pause(game, DrawnDominoPause);

        // After a draw only the first fit is tried: no expert pass, no doubles.
        if (FirstFit(game, left, right))
            return DrawEnd::Placed;
    }
}

void TakeTurn(Game& game, HandBack& handBack) {
    GameState& s = game.state;

    s.ComputerCantPlay = False;
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");
    LockInput(game);
    Pause(game, s.GameDelay);
    if (StatusShown(game))
        game.host.SetStatus(1, s.PlayerName + ", The Computer is Thinking..");

    // The ends are read once: nothing is laid before the one placement.
    const int left = s.LeftEnd();
    const int right = s.RightEnd();

    const LevelEntry& level = EntryOf(LevelOf(s));
    bool placed = false;
    if (level.searches) {
        ObserveOtherSide(game.search.trace, s, Seat::Computer);
        placed = MasterPlays(game);
    }
    if (!placed && level.blocksLastDomino)
        placed = BlockLastDomino(game, left, right);
    if (!placed && level.keepsPlayerShort)
        placed = KeepPlayerShort(game, left, right);
    placed = placed || DoublesFirst(game, left, right) || FirstFit(game, left, right);
    if (!placed && DrawFromBoneyard(game, left, right) == DrawEnd::HandedBack) {
        handBack.Done();
        return;
    }

    // The placement has run CheckRoundEnd: when it began a new round
    // (GameStatus 0 or 1) that round's prompt stays.
    UnlockInput(game);
    handBack.Done();
    if (s.GameStatus != StatusPick && s.GameStatus != StatusDrawing) {
        s.GameStatus = StatusPlayerTurn;
        if (StatusShown(game))
            game.host.SetStatus(1, YourTurnPrompt(s.PlayerName));
    }
}

} // namespace

void ComputerTurn(Game& game) {
    if (game.state.GameStatus != StatusComputerTurn)
        return;
    HandBack handBack(game);
    try {
        TakeTurn(game, handBack);
    } catch (const std::exception&) {
        // A failure ends the turn at once, without a message; handBack gives
        // the player the windows and the turn.
    }
    if (EntryOf(LevelOf(game.state)).searches)
        NoteOwnMove(game.search.trace, game.state, Seat::Computer);
}

int MasterSetDomino(Game& game) {
    ObserveOtherSide(game.search.trace, game.state, Seat::Computer); // a new round
    return std::max(MasterChoice(game).slot, 0) + 1;
}

} // namespace bw
