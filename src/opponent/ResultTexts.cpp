// SPDX-License-Identifier: GPL-3.0-or-later
#include "opponent/ResultTexts.h"
#include "board/Board.h"
#include "board/Text.h"

namespace bw {

namespace {

// Why a blocked round is over. Mostly the boneyard is empty as well; a round
// that ends with both hands full and stuck still has dominoes to draw, and its
// text does not claim otherwise.
std::string NobodyCanPlay(const GameState& s) {
    // The empty-Boneyard clause is left out while BoneyardHasDomino reports a domino still to
    // draw.
    return std::string(BoneyardHasDomino(s) ? "" : "The Boneyard is empty, and ") +
           "Nobody has a " + "Domino which can be played.  ";
}

// The body of the blocked texts in which somebody wins: the rule, then both
// hands. The sentences differ in their joints, so each text keeps its own.
std::string BlockedRule(const GameState& s, const char* gameOrRound) {
    // gameOrRound ends the sentence. For example, "Game" gives "...Wins the Game.  ".
    return NobodyCanPlay(s) + "Whoever has " + "the Lowest Value of Dominos Wins the " +
           gameOrRound + ".  ";
}

// The start of a result text, with room for the whole of it: the rest is
// appended in place.
std::string Text(const char* first) {
    // Reserving 512 bytes up front lets the chained `+` calls, which append to this rvalue, grow
    // it in place rather than reallocate along the way.
    std::string text;
    text.reserve(512);
    text += first;
    return text;
}

} // namespace

std::string ResultText(ResultId which, const GameState& s, const std::string& playerLastPlay,
                       const std::string& computerLastPlay) {
    // All six figures are formatted once, before the switch, even for texts that use only some of
    // them.
    const std::string pc = Str(s.PlayerCount);
    const std::string pht = Str(s.PlayerHandTotal);
    const std::string cc = Str(s.ComputerCount);
    const std::string cht = Str(s.ComputerHandTotal);
    const std::string pp = Str(s.PlayerPoints);
    const std::string cp = Str(s.ComputerPoints);

    switch (which) {
    case ResultId::P1:
        return Text("   ......You WIN The Game...\n") +
               "Since You Played all your Dominos first. " + "The Computer has " + cc +
               " Dominos remaining." + "with a value of " + cht + ".  Your last play was " +
               playerLastPlay + ".";
    // The score before the award is derived as PlayerPoints less ComputerHandTotal. For example,
    // 45 points after an award of 12 read "Your Score of 33 will be increased by 12 to 45."
    case ResultId::P2:
        return Text("   ...You Win The Round... \n") + "Since You Played all your Dominos. " +
               "The Computer has " + cc + " Dominos remaining." + "with a value of " + cht +
               ".  Your Score of " + Str(s.PlayerPoints - s.ComputerHandTotal) +
               " will be increased by " + cht + " to " + pp + ".";
    case ResultId::C1:
        return Text("The Computer Wins The Game\n") + "Since it Played All its Dominos First.  " +
               "You have " + pc + " Dominos remaining " + "with a value of " + pht +
               ".  The Computer's last " + "play was " + computerLastPlay + ".";
    // Mirrors P2 for the computer: its points less the player's hand total give the score before
    // the award.
    case ResultId::C2:
        return Text("The Computer Wins This Round\n") + "Since it Played All its Dominos First.  " +
               "You have " + pc + " Dominos remaining, " + "with a value of " + pht +
               ".  The Computer's Score " + "of " + Str(s.ComputerPoints - s.PlayerHandTotal) +
               " will be increased by " + pht + " to " + cp + ".  The Computer's last " +
               "play was " + computerLastPlay + ".";
    case ResultId::B1:
    // B1 and B2 share one body; only the heading and the word "Game" or "Round" differ.
    case ResultId::B2: {
        const bool game = which == ResultId::B1;
        return Text(game ? "      ..You Win This Game...\n" : "     ..You Win This Round..\n") +
               BlockedRule(s, game ? "Game" : "Round") + "Your " + pc +
               " Dominos have a Value of " + pht + ", and " + "the Computer's " + cc +
               " Dominos have a Value of " + cht + ".  Your Score will not be increased.";
    }
    case ResultId::B3:
    // B3 and B4 share one body, like B1 and B2; "Your" and "The Computer's" are separated by a
    // full stop instead of ", and".
    case ResultId::B4: {
        const bool game = which == ResultId::B3;
        return Text(game ? "The Computer Wins The Game\n" : "The Computer Wins This Round\n") +
               BlockedRule(s, game ? "Game" : "Round") + "Your " + pc +
               " Dominos have a Value of " + pht + ".  " + "The Computer's " + cc +
               " Dominos have a Value of " + cht + ".  The Computer's Score will not be increased.";
    }
    // A tie names no rule of the lowest total: it gives only why play stopped, both hands, and the
    // replay.
    case ResultId::T:
        return Text("The Game Is Tied..No Winner\n") + NobodyCanPlay(s) + "Your " + pc +
               " Dominos have a Value of " + pht + ".  " + "The Computer's " + cc +
               " Dominos have a Value of " + cht + ".  The Round has to be Played over.";
    // GameScore is the target that the text says was exceeded. The award arithmetic is the same as
    // in P2.
    case ResultId::G1:
        return Text("..You Have Won The Game..\n") + "The Computer has " + cc +
               " Dominos remaining." + "with a value of " + cht + ".  Your Score of " +
               Str(s.PlayerPoints - s.ComputerHandTotal) + " will be increased by " + cht + " to " +
               pp + " points." + "Your Win the Game since your Score exceeds " + Str(s.GameScore) +
               " points.  " + "The Computer's Score is " + cp + ".  Your last play was " +
               playerLastPlay + ".";
    case ResultId::G2:
        return Text("The Computer Won This Game\n") + "You have " + pc + " Dominos remaining " +
               "with a value of " + pht + ".  The Computer's Score " + "of " +
               Str(s.ComputerPoints - s.PlayerHandTotal) + " will be increased by " + pht + " to " +
               cp + " points.  " + "The Computer Wins the Game since its Score exceeds " +
               Str(s.GameScore) + " points.  " + "Your Score is " + pp +
               ".  The Computer's last play was " + computerLastPlay + ".";
    }
    // Reached only for a value outside the enumerators the switch handles, and then it gives an
    // empty text.
    return {};
}

// Fixed widths per id; the ids sharing a width are grouped together.
int ResultWidth(ResultId which) {
    switch (which) {
    case ResultId::P1:
    case ResultId::P2:
    case ResultId::G1:
        return 180;
    case ResultId::C1:
        return 190;
    case ResultId::B1:
    case ResultId::B2:
        return 193;
    case ResultId::C2:
    case ResultId::B3:
    case ResultId::B4:
    case ResultId::T:
    case ResultId::G2:
        return 195;
    }
    // The fallback for a value outside the enumerators is the widest width.
    return 195;
}

} // namespace bw
