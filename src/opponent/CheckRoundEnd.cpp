// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Text.h"
#include "opponent/NextRound.h"
#include "opponent/ResultTexts.h"
#include "opponent/RoundEnd.h"

namespace bw {

namespace {

void Announce(Game& game, ResultId which) {
    const std::string text =
        ResultText(which, game.state, game.host.Caption(HandPanel::LBLPlayerSelected),
                   game.host.Caption(HandPanel::LBLComputerSelected));
    AnnounceResult(game, text, ResultWidth(which));
}

void ClearScorePanels(Game& game) {
    SetStatus(game, 2, "");
    SetStatus(game, 3, "");
}

void PlayerWentOut(Game& game) {
    GameState& s = game.state;
    // The game is counted the moment it is won: the pauses that follow let
    // the exit command through, and it records the day's counts as they stand.
    const bool gameWon = s.GameScore == 0 || s.PlayerPoints + s.ComputerHandTotal >= s.GameScore;
    if (gameWon)
        ++s.GamesWon;
    Pause(game, s.GameDelay);
    game.host.HideHandWindow();

    if (s.GameScore == 0) {
        Announce(game, ResultId::P1);
        ClearScorePanels(game);
    } else {
        s.PlayerPoints += s.ComputerHandTotal;
        s.PlayerPointsAtRoundStart = s.PlayerPoints;
        s.ComputerPointsAtRoundStart = s.ComputerPoints;
        if (gameWon) {
            Pause(game, 1.0f);
            GameOver(game, GameWinner::Player);
            return;
        }
        Announce(game, ResultId::P2);
        if (StatusShown(game))
            game.host.SetStatus(2, s.PlayerName + "'s Score=" + Str(s.PlayerPoints));
    }
    BeginNextRound(game, RoundWinner::PlayerWentOut);
}

void ComputerWentOut(Game& game) {
    GameState& s = game.state;
    const bool gameLost = s.GameScore == 0 || s.ComputerPoints + s.PlayerHandTotal >= s.GameScore;
    if (gameLost)
        ++s.GamesLost;
    Pause(game, s.GameDelay);
    game.host.HideHandWindow();

    if (s.GameScore == 0) {
        Announce(game, ResultId::C1);
        ClearScorePanels(game);
    } else {
        s.ComputerPoints = static_cast<int16_t>(s.ComputerPoints + s.PlayerHandTotal);
        s.PlayerPointsAtRoundStart = s.PlayerPoints;
        s.ComputerPointsAtRoundStart = s.ComputerPoints;
        if (gameLost) {
            Pause(game, 1.0f);
            GameOver(game, GameWinner::Computer);
            return;
        }
        Announce(game, ResultId::C2);
        if (StatusShown(game))
            game.host.SetStatus(3, "Computer's Score=" + Str(s.ComputerPoints));
    }
    BeginNextRound(game, RoundWinner::Computer);
}

void ClearLastPlaysAndHide(Game& game) {
    game.host.SetCaption(HandPanel::LBLPlayerSelected, "");
    game.host.SetCaption(HandPanel::LBLComputerSelected, "");
    game.host.HideHandWindow();
}

// Nobody can play and nobody can draw: the lower pip total takes the round.
// Points never move in a blocked round.
void Blocked(Game& game) {
    GameState& s = game.state;
    // Only a game of one round is won in a blocked round; counted at once, as
    // a round won by going out is.
    if (s.GameScore == 0 && s.PlayerHandTotal < s.ComputerHandTotal)
        ++s.GamesWon;
    if (s.GameScore == 0 && s.PlayerHandTotal > s.ComputerHandTotal)
        ++s.GamesLost;
    Pause(game, s.GameDelay);

    if (s.PlayerHandTotal < s.ComputerHandTotal) {
        ClearLastPlaysAndHide(game);
        if (s.GameScore == 0) {
            Announce(game, ResultId::B1);
            ClearScorePanels(game);
        } else {
            Announce(game, ResultId::B2);
        }
        BeginNextRound(game, RoundWinner::PlayerBlocked);
    } else if (s.PlayerHandTotal > s.ComputerHandTotal) {
        ClearLastPlaysAndHide(game);
        if (s.GameScore == 0) {
            Announce(game, ResultId::B3);
            ClearScorePanels(game);
        } else {
            Announce(game, ResultId::B4);
        }
        BeginNextRound(game, RoundWinner::Computer);
    } else {
        Pause(game, s.GameDelay);
        ClearLastPlaysAndHide(game);
        Announce(game, ResultId::T);
        BeginNextRound(game, RoundWinner::Tie);
    }
}

// The end of a round pauses, waits for the result window and may let the
// computer draw the next hand, and every wait lets window events through. For
// the whole of it, from the first pause to the next round's first prompt, the
// game's input stays locked and RoundEnding tells the rules to ignore every
// click and command that could start or end a round: one given meanwhile would
// act on a round whose result is being worked out.
class EndingRound {
public:
    explicit EndingRound(Game& game) : game_(game) {
        game_.state.RoundEnding = true;
        LockInput(game_);
    }
    EndingRound(const EndingRound&) = delete;
    EndingRound& operator=(const EndingRound&) = delete;
    ~EndingRound() {
        game_.state.RoundEnding = false;
        try {
            UnlockInput(game_);
        } catch (...) {
            // The windows are going away; nothing is left to enable.
        }
    }

private:
    Game& game_;
};

} // namespace

namespace {

// The round is over; ends it one way.
void EndRound(Game& game) {
    const GameState& s = game.state;
    // One end at most per call: the next round has reset the counts and flags.
    if (s.PlayerCount == 0) {
        EndingRound ending(game);
        PlayerWentOut(game);
    } else if (s.ComputerCount == 0) {
        EndingRound ending(game);
        ComputerWentOut(game);
    } else if (s.ComputerCantPlay == True && s.PlayerCantPlay == True) {
        EndingRound ending(game);
        Blocked(game);
    }
}

} // namespace

void CheckRoundEnd(Game& game) {
    const GameState& s = game.state;
    // A round ends once: a call from inside the end of a round finds the
    // round already being ended. Checked after every move, so the ending
    // itself is out of line.
    if (s.RoundEnding)
        return;
    if (s.PlayerCount == 0 || s.ComputerCount == 0 ||
        (s.ComputerCantPlay == True && s.PlayerCantPlay == True))
        EndRound(game);
}

} // namespace bw
