// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a running game of Bonewick, in one place.
//
// Every rule of the game reads and writes these members directly. The names
// are the game's own, so a formula in the code reads the same as the rule it
// implements. The arrays keep 1-based [column][slot] indexing: row and column
// 0 are never used, and PlayerDominos[1][s] is the first half of slot s.
#pragma once

#include "board/Settings.h"

#include <cstdint>
#include <string>

namespace bw {

// A slot holding 7,7 is empty (taken, played or moved). A slot is tested by its
// first half only: anything above 6 means empty.
constexpr int16_t EmptyHalf = 7;
constexpr bool IsEmptyHalf(int16_t firstHalf) {
    return firstHalf > 6;
}

constexpr int Slots = 28;     // every array has room for slots 1..28
constexpr int HandLimit = 10; // no hand ever grows past this
constexpr int BoneyardAfterDraw = 14;

// The surfaces a domino painter may draw on (DrawTarget).
enum class SurfaceId { None, PicPlayField, PicPlayer, PicBoneyard, PicShowTheBone };

// The hit box of an open end of the line of play, in play-field pixels.
struct EndBox {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    int16_t Bottom = 0;
};

// GameStatus values.
enum : int16_t {
    StatusPick = 0,       // choosing who starts
    StatusDrawing = 1,    // drawing the two 7-domino hands
    StatusSetDomino = 2,  // the player is to lay the set domino
    StatusPlayerTurn = 3, // the player's turn
    StatusComputerTurn = 4,
};

// The player's settings (PlayAtExpertLevel, GameScore, GameDelay, the
// colours, ...) are members too, inherited with their start-up values from
// PlayerSettings (board/Settings.h).
struct GameState : PlayerSettings {
    // --- Arrays: [column][slot], slots 1..28. ---
    int16_t PlayerDominos[3][Slots + 1] = {};   // 1 = first half, 2 = second half
    int16_t ComputerDominos[3][Slots + 1] = {}; // 1 = first half, 2 = second half
    int16_t Boneyard[3][Slots + 1] = {};        // 1 = first half, 2 = second half
    int16_t ShuffleTable[4][Slots + 1] = {};    // 1 = key, 2 and 3 = the halves
    int16_t DominoLeft[4][Slots + 1] = {};      // 1 = entry number, 2 = inner, 3 = outer half
    int16_t DominoRight[4][Slots + 1] = {};     // 1 = entry number, 2 = inner, 3 = outer half

    // --- Round state. ---
    int16_t GameStatus = 0;
    int PlayerCount = 0;
    int ComputerCount = 0;
    int16_t BoneyardCount = 0;
    int DominoLeftCount = 0;
    int16_t DominoRightCount = 0;
    int PlayerHandTotal = 0;
    int16_t ComputerHandTotal = 0;
    int16_t SelectedBone = 0;
    int16_t ComputerBoneIndex = 0;
    int16_t PlayerHasClicked = False;
    int16_t PlayerHasDrawn = False;
    int16_t ComputerHasDrawn = False;
    int16_t PlayerCantPlay = False;
    int16_t ComputerCantPlay = False;
    // True from the first pause of a finished round's end until the next
    // round's first prompt. Never saved: a round is never saved while it ends.
    bool RoundEnding = false;

    // --- Opening and points (kept by the play-field window). ---
    int PlayerSelectedValue = 0;
    int16_t ComputerSelectedValue = 0;
    int PlayerPoints = 0;
    int16_t ComputerPoints = 0;
    int PlayerPointsAtRoundStart = 0;
    int16_t ComputerPointsAtRoundStart = 0;

    // --- Counters of the run. ---
    int GamesWon = 0;
    int16_t GamesLost = 0;

    // --- Identity, drawing and result. ---
    std::string PlayerName; // at most 8 characters, proper-cased (UTF-8 in memory)
    SurfaceId DrawTarget = SurfaceId::None;
    double DrawX = 0;
    float DrawY = 0;
    int16_t PipPass = 0;
    std::string WinnerMessage;
    int16_t WinnerMessageWidth = 0;

    // --- Geometry and pointer state of the play-field window. ---
    int16_t GridLeft = 0;        // pixels
    int16_t StripTop = 0;        // twips
    double BoneyardRowLeft = 0;  // twips
    int16_t ComputerRowLeft = 0; // twips
    EndBox LeftEndBox;
    EndBox RightEndBox;
    double LeftAttachX = 0;
    int16_t LeftAttachY = 0;
    double RightAttachX = 0;
    int16_t RightAttachY = 0;
    double MouseX = 0; // last pointer position over PicPlayField, pixels
    float MouseY = 0;
    double BoneyardMouseX = 0; // last pointer x over PicBoneyard, twips

    // --- Pointer state of the hand window. ---
    double HandMouseX = 0; // pixels over PicPlayer
    float HandMouseY = 0;

    int LeftEnd() const { return DominoLeft[3][DominoLeftCount]; }
    int RightEnd() const { return DominoRight[3][DominoRightCount]; }
};

} // namespace bw
