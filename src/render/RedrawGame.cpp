// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the whole game again from the state alone (after the settings
// change, a player is chosen or a game is opened), and clearing the three
// game surfaces between rounds.
#include "board/Geometry.h"
#include "board/Rounding.h"
#include "render/LineLayout.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

namespace {

constexpr SurfaceId GameSurfaces[] = {SurfaceId::PicPlayField, SurfaceId::PicPlayer,
                                      SurfaceId::PicBoneyard};

// The layout draws the entry whose number is the branch's count, so the line
// is rebuilt by stepping each count up from 1; each count ends at its value.
void ReplayLine(Game& game) {
    GameState& s = game.state;
    const int leftCount = s.DominoLeftCount;
    for (int n = 1; n <= leftCount; ++n) {
        s.DominoLeftCount = n;
        if (n == 1)
            PlaceOnLine(game);
        else
            LayLeftBranch(game);
    }
    s.DominoLeftCount = leftCount;

    const int16_t rightCount = s.DominoRightCount;
    for (int16_t n = 1; n <= rightCount; ++n) {
        s.DominoRightCount = n;
        // Draws only when the left branch is the set domino alone, and then
        // puts both ends back to it before the right branch is laid again.
        if (n == 1)
            PlaceOnLine(game);
        else
            LayRightBranch(game);
    }
    s.DominoRightCount = rightCount;
}

} // namespace

void RedrawGame(Game& game) {
    GameState& s = game.state;
    game.host.GetSurface(SurfaceId::PicPlayField).SetBackColor(PaletteColor(s.PlayfieldColor));
    for (SurfaceId id : GameSurfaces) {
        Surface& surface = game.host.GetSurface(id);
        surface.SetForeColor(PaletteColor(s.OutlineColor));
        surface.SetFillColor(PaletteColor(s.FaceColor));
    }

    if (s.GameStatus > StatusDrawing) {
        // The row is drawn over as it stands; a taken slot keeps its gap.
        const double rowLeft = RoundHalfEven(s.BoneyardRowLeft);
        for (int i = 1; i <= BoneyardAfterDraw; ++i)
            if (s.Boneyard[1][i] < EmptyHalf)
                DrawStripSquare(game, rowLeft + StripPitchTwips * (i - 1));
    }

    ShowComputerHand(game);

    if (s.GameStatus < StatusSetDomino)
        ShowPickGrid(game);

    // The line is laid out again whenever it has entries, also during the
    // computer's turn, so a redraw then does not leave the field empty.
    if (s.GameStatus == StatusPlayerTurn || s.GameStatus == StatusComputerTurn)
        ReplayLine(game);

    DrawPlayerHand(game);
}

void ClearSurfaces(Game& game) {
    if (!SurfacesShown(game))
        return;
    for (SurfaceId id : GameSurfaces)
        game.host.GetSurface(id).Clear();
}

} // namespace bw
