// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/Text.h"
#include "core/Opening.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

namespace {

constexpr int HandSize = 7;

} // namespace

void PlayerDrawsHand(Game& game, int k) {
    GameState& s = game.state;
    Host& host = game.host;

    s.DrawTarget = SurfaceId::PicPlayField;
    if (SurfacesShown(game))
        host.GetSurface(SurfaceId::PicPlayField).SetFillColor(PaletteColor(s.FaceColor));
    if (s.PlayerCount > HandSize)
        return;

    // The hand cannot be clicked until it is complete.
    host.EnablePicPlayer(false);
    host.SetCaption(HandPanel::LBLPlayerSelected, "");
    host.SetCaption(HandPanel::LBLComputerSelected, "");

    if (k == 0 || IsEmptyHalf(s.Boneyard[1][k]))
        return; // beside the grid, or a cell already taken

    ++s.PlayerCount;
    TakeBoneyardSlot(s, s.PlayerDominos, s.PlayerCount, k);
    Announce(game, [&] {
        return "You drew " +
               DominoText(s.PlayerDominos[1][s.PlayerCount], s.PlayerDominos[2][s.PlayerCount]);
    });
    // While the hands are drawn this paints the cell out: the domino leaves the grid.
    s.DrawX = GridCellX(s, k);
    s.DrawY = static_cast<float>(GridCellY(k));
    DrawUprightFace(game);

    if (s.PlayerCount == HandSize) {
        s.PlayerHasDrawn = True;
        host.EnablePicPlayer(true);
        s.PlayerHandTotal = HandTotal(s.PlayerDominos, HandSize);
        ShowScoreCaption(game, HandPanel::LBLPlayerScore, s.PlayerHandTotal);
    }

    s.DrawTarget = SurfaceId::PicPlayer;
    DrawPlayerHand(game);
    UnlockInput(game);

    if (!StatusShown(game))
        return;
    if (s.PlayerCount < HandSize)
        host.SetStatus(1, s.PlayerName + ", Select " + Str(HandSize - s.PlayerCount) +
                              " more Dominos..");
    else
        host.SetStatus(1, "The Computer's Turn to Play....");
}

} // namespace bw
