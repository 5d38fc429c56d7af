// SPDX-License-Identifier: GPL-3.0-or-later
// Every number of the game's layout, in one place: the pick grid, the hand,
// the boneyard strip and the hand window. A place on a surface is in pixels
// (...Px), a place among the windows in twips (...Twips); 15 twips are one
// pixel.
#pragma once

#include "board/GameState.h"
#include "board/Host.h"

namespace bw {

inline constexpr double TwipsPerPixel = 15;

// --- The pick grid: four rows of seven face-down dominoes, pixels. ---
inline constexpr int GridRows = 4;
inline constexpr int GridColumns = 7;
inline constexpr double GridPitchX = 37;
inline constexpr double GridPitchY = 67;
inline constexpr double GridTop = 10;
// 261, not the grid's own 252 (7 x 30 + 6 x 7): the grid sits where the
// game has always put it.
inline constexpr double GridSpan = 261;
// A cell of the pick grid; both edges belong to the cell.
inline constexpr double GridCellWidthPx = 30;
inline constexpr double GridCellHeightPx = 60;

// The pick-grid cell of Boneyard slot k (1..28), play-field pixels.
inline double GridCellX(const GameState& s, int k) {
    return s.GridLeft + GridPitchX * ((k - 1) % GridColumns);
}
inline double GridCellY(int k) {
    return GridTop + GridPitchY * ((k - 1) / GridColumns);
}

// Whether v lies in cell i (1..count) of a row of cells: cell i runs from
// first + pitch * (i - 1) to size past that, both edges included.
inline bool InCell(double v, double first, double pitch, double size, int count, int i) {
    if (i < 1 || i > count)
        return false;
    const double low = first + pitch * (i - 1);
    return v >= low && v <= low + size;
}

// The cell (1..count) of such a row that holds v, or 0. The cells are
// further apart than they are wide, so at most one holds v: the quotient
// names it, and its neighbours are tried too in case rounding put v on the
// wrong side of an edge. Only InCell's comparisons decide.
inline int CellAt(double v, double first, double pitch, double size, int count) {
    const double steps = (v - first) * (1 / pitch);
    if (!(steps > -2 && steps < count + 1))
        return 0; // far outside, or not a number
    const int guess = static_cast<int>(steps) + 1;
    if (InCell(v, first, pitch, size, count, guess))
        return guess;
    if (InCell(v, first, pitch, size, count, guess - 1))
        return guess - 1;
    if (InCell(v, first, pitch, size, count, guess + 1))
        return guess + 1;
    return 0;
}

// --- The player's hand in PicPlayer, pixels from its origin. ---
// Slot s is drawn from x = HandLeft + HandPitchPx * (s - 1), 30 wide, 4
// pixels apart, and from y = HandTop, 60 high.
inline constexpr double HandLeft = 2;
inline constexpr double HandTop = 3;
// The selected domino is drawn pressed in, one pixel higher; the hand's hit
// box starts there too.
inline constexpr double HandSelectedTop = HandTop - 1;
inline constexpr double HandPitchPx = 34;
inline constexpr double HandBoneWidthPx = 30;
inline constexpr double HandBoneHeightPx = 60;
inline constexpr double HandHalfHeightPx = 30;

// The left edge of hand slot s.
inline constexpr double HandSlotX(int slot) {
    return HandLeft + HandPitchPx * (slot - 1);
}

// The width of a hand surface with room for `count` dominoes. A hand of up to
// seven is drawn on the narrow surface the window was designed with; a larger
// one widens it.
inline constexpr double HandSurfaceWidthPx(int count) {
    return HandPitchPx * count + 4;
}
inline constexpr int DominoesInNarrowHand = 7;
inline constexpr double NarrowHandWidthPx = HandSurfaceWidthPx(DominoesInNarrowHand); // 242
inline constexpr double HandSurfaceHeightPx = 70;

// --- The boneyard strip along the bottom of the play field, twips. ---
inline constexpr double StripSquareTwips = 180;
inline constexpr double StripPitchTwips = 230;
// Fourteen squares: 13 pitches and one square.
inline constexpr double BoneyardRowTwips = 13 * StripPitchTwips + StripSquareTwips;

// --- The hand window as designed, toolbar shown, twips. ---
// The window's place on the screen and its outer size, and each control's
// place in the window's client area.
inline constexpr RectTwips DesignedRect(HandControl control) {
    switch (control) {
    case HandControl::FrmPlayer:
        return {2250, 4065, 4620, 2595};
    case HandControl::Toolbar1:
        return {0, 0, 4620, 525};
    case HandControl::LblPlayerName:
        return {870, 550, 1455, 195};
    case HandControl::PicPlayer:
        return {480, 790, NarrowHandWidthPx * TwipsPerPixel, HandSurfaceHeightPx * TwipsPerPixel};
    case HandControl::LBLPlayerSelected:
        return {15, 840, 405, 330};
    case HandControl::LBLComputerSelected:
        return {4185, 840, 405, 330};
    case HandControl::LBLPlayerScore:
        return {30, 1455, 375, 330};
    case HandControl::LBLComputerScore:
        return {4200, 1455, 375, 330};
    }
    return {};
}
// Every control of the hand window and the window itself.
inline constexpr HandControl HandControls[] = {
    HandControl::FrmPlayer,      HandControl::Toolbar1,          HandControl::LblPlayerName,
    HandControl::PicPlayer,      HandControl::LBLPlayerSelected, HandControl::LBLComputerSelected,
    HandControl::LBLPlayerScore, HandControl::LBLComputerScore,
};
// The outer height includes the caption and the menu bar above the client
// area: 690 twips, 46 pixels.
inline constexpr double HandWindowFrameHeightTwips = 690;
inline constexpr double HandWindowClientHeightTwips =
    DesignedRect(HandControl::FrmPlayer).Height - HandWindowFrameHeightTwips; // 1905

// The window is as wide as the hand's surface, the two panels on its left
// (LBLPlayerSelected) and right (LBLComputerScore), and this allowance.
inline constexpr double HandWindowWidthAllowanceTwips = 300;
// A widened window keeps the right-hand panels as far from its right edge as
// they stand from the right edge of a window this wide.
inline constexpr double RightPanelsWindowWidthTwips = 4740;

// --- Where the hand window stands. ---
// Centred across the screen under the pick grid while the first player is
// picked and the hands are drawn.
inline constexpr double HandWindowPickTopTwips = 280 * TwipsPerPixel;
// While a round is played (see HandWindowPlayingPlace): 150 px from the top;
// the line of play is laid at fixed places inside the 640 px area the game
// was drawn for and reaches as far right as LineReachRightPx; the window
// keeps a margin from it where the screen has room.
inline constexpr double HandWindowPlayingTopPx = 150;
inline constexpr double LineAreaWidthPx = 640;
inline constexpr double LineReachRightPx = 648;
inline constexpr double HandWindowMarginPx = 16;
// Below the field: the boneyard strip (23 px) and the status bar (at most
// 23 px), which the hand window keeps clear of: its labels and squares are
// read and clicked.
inline constexpr double FieldBottomBandPx = 46;

} // namespace bw
