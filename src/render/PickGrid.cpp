// SPDX-License-Identifier: GPL-3.0-or-later
// The pick grid: the untaken Boneyard slots face down, four rows of seven, in
// the middle of the play field.
#include "board/Geometry.h"
#include "board/HandWindowLayout.h"
#include "board/Rounding.h"
#include "board/Text.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

void ShowPickGrid(Game& game) {
    GameState& s = game.state;
    s.DrawTarget = SurfaceId::PicPlayField;
    Surface& field = game.host.GetSurface(SurfaceId::PicPlayField);
    const double left = (field.ScaleWidth() - GridSpan) / 2;
    s.GridLeft = RoundToInteger(left);
    field.SetBackColor(PaletteColor(s.PlayfieldColor));

    // At the rounded GridLeft, where the hit tests, the erase of a taken cell
    // and the turned-up bones of the pick find the cell: with the fraction
    // kept, a field width of 4n + 2 pixels would put every cell one pixel
    // right of them, and erasing it would leave its right edge behind.
    const auto moveToCell = [&s](int k) {
        s.DrawX = GridCellX(s, k);
        s.DrawY = static_cast<float>(GridCellY(k));
    };
    constexpr int cells = GridRows * GridColumns;
    if (!field.ShowsNothing()) {
        for (int k = 1; k <= cells; ++k) {
            if (s.Boneyard[1][k] < EmptyHalf) {
                moveToCell(k);
                DrawUprightBone(game);
            }
        }
    } else {
        // Nothing to draw; the place stays where the last face-down cell
        // would have left it.
        for (int k = cells; k >= 1; --k) {
            if (s.Boneyard[1][k] < EmptyHalf) {
                moveToCell(k);
                break;
            }
        }
    }

    CentreHandWindow(game.host, HandWindowPickTopTwips);

    if (StatusShown(game))
        game.host.SetStatus(1,
                            s.PlayerName + ", Click the Left Mouse on a Domino in the Playfield.");
    // DrawTarget stays on the play field: the computer's draw that may follow
    // paints out the cells there.
}

} // namespace bw
