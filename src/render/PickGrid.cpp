// The pick grid: the untaken Boneyard slots face down, four rows of seven, in
// the middle of the play field.
#include "core/Geometry.h"
#include "core/HandWindowLayout.h"
#include "core/Rounding.h"
#include "core/Text.h"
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

    for (int r = 0; r < GridRows; ++r) {
        for (int c = 1; c <= GridColumns; ++c) {
            const int k = GridColumns * r + c;
            if (s.Boneyard[1][k] < EmptyHalf) {
                // At the rounded GridLeft, where the hit tests, the erase of a
                // taken cell and the turned-up bones of the pick find the cell:
                // with the fraction kept, a field width of 4n + 2 pixels would
                // put every cell one pixel right of them, and erasing it would
                // leave its right edge behind.
                s.DrawX = GridCellX(s, k);
                s.DrawY = static_cast<float>(GridCellY(k));
                if (!field.ShowsNothing())
                    DrawUprightBone(game);
            }
        }
    }

    CentreHandWindow(game.host, HandWindowPickTopTwips);

    if (StatusShown(game))
        SetStatus(game, 1, s.PlayerName + ", Click the Left Mouse on a Domino in the Playfield.");
    // DrawTarget stays on the play field: the computer's draw that may follow
    // paints out the cells there.
}

} // namespace bw
