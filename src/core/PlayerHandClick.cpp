// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Geometry.h"
#include "board/Text.h"
#include "core/PlayerTurn.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

void ChooseFromHand(Game& game, int slot) {
    GameState& s = game.state;

    if (s.RoundEnding)
        return; // the hand on show belongs to a round that is being ended

    s.DrawTarget = SurfaceId::PicPlayer;
    s.PlayerHasClicked = False;
    s.PlayerCantPlay = False;

    if (slot == 0)
        return; // a click beside the dominoes drops the selection

    s.SelectedBone = static_cast<int16_t>(slot);
    DrawPlayerHand(game);

    // The selected domino is drawn again pressed in, one pixel higher.
    const int first = s.PlayerDominos[1][slot];
    const int second = s.PlayerDominos[2][slot];
    s.DrawTarget = SurfaceId::PicPlayer;
    s.DrawX = HandSlotX(slot);
    s.DrawY = static_cast<float>(HandSelectedTop);
    if (SurfacesShown(game) && !game.host.GetSurface(SurfaceId::PicPlayer).ShowsNothing()) {
        DrawUprightFace(game);
        game.host.GetSurface(SurfaceId::PicPlayer).SetDrawWidth(1);
        DrawHalf(game, first);
        s.DrawY += static_cast<float>(HandHalfHeightPx);
        DrawHalf(game, second);
    } else {
        // Nothing to draw; the place moves on as drawing the halves moves it.
        s.DrawY += static_cast<float>(HandHalfHeightPx);
    }
    s.DrawTarget = SurfaceId::None;

    s.PlayerHasClicked = True;
    if (StatusShown(game))
        game.host.SetStatus(1, s.PlayerName + ", Click on a " + Str(first) + " Domino or a " +
                                   Str(second) + " Domino in the Playfield.");
}

void PlayerHandClick(Game& game) {
    const GameState& s = game.state;
    if (s.HandMouseY < HandSelectedTop || s.HandMouseY > HandSelectedTop + HandBoneHeightPx)
        return; // above or below the row of dominoes
    ChooseFromHand(game,
                   CellAt(s.HandMouseX, HandLeft, HandPitchPx, HandBoneWidthPx, s.PlayerCount));
}

} // namespace bw
