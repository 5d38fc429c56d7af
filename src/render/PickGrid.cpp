// The pick grid: the untaken Boneyard slots face down, four rows of seven, in
// the middle of the play field.
#include "core/Text.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

#include <cmath>

namespace bw {

namespace {

// 261, not the grid's own 252 (7 x 30 + 6 x 7): the grid sits where the
// game has always put it.
constexpr double GridSpan = 261;
constexpr double GridPitchX = 37;
constexpr double GridPitchY = 67;
constexpr double GridTop = 10;
constexpr double HandWindowTopTwips = 280 * 15;

} // namespace

void ShowPickGrid(Game& game) {
    GameState& s = game.state;
    s.DrawTarget = SurfaceId::PicPlayField;
    Surface& field = game.host.GetSurface(SurfaceId::PicPlayField);
    const double left = (field.ScaleWidth() - GridSpan) / 2;
    s.GridLeft = static_cast<int16_t>(std::nearbyint(left));
    field.SetBackColor(PaletteColor(s.PlayfieldColor));

    for (int r = 0; r <= 3; ++r) {
        for (int c = 1; c <= 7; ++c) {
            const int k = 7 * r + c;
            if (s.Boneyard[1][k] < EmptyHalf) {
                // At the rounded GridLeft, where the hit tests, the erase of a
                // taken cell and the turned-up bones of the pick find the cell:
                // with the fraction kept, a field width of 4n + 2 pixels would
                // put every cell one pixel right of them, and erasing it would
                // leave its right edge behind.
                s.DrawX = s.GridLeft + GridPitchX * (c - 1);
                s.DrawY = static_cast<float>(GridTop + GridPitchY * r);
                if (!field.ShowsNothing())
                    DrawUprightBone(game);
            }
        }
    }

    RectTwips window = game.host.ControlRect(HandControl::FrmPlayer);
    window.Top = HandWindowTopTwips;
    window.Left = (game.host.ScreenWidthTwips() - window.Width) / 2;
    game.host.SetControlRect(HandControl::FrmPlayer, window);

    if (StatusShown(game))
        SetStatus(game, 1, s.PlayerName + ", Click the Left Mouse on a Domino in the Playfield.");
    // DrawTarget stays on the play field: the computer's draw that may follow
    // paints out the cells there.
}

} // namespace bw
