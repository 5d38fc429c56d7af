// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's hand, shown face down in its row of the strip, and its pip
// total in its panel.
#include "board/Geometry.h"
#include "board/Text.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

namespace {

void PaintComputerRow(Game& game) {
    const GameState& s = game.state;
    Surface& strip = game.host.GetSurface(SurfaceId::PicBoneyard);
    if (strip.ShowsNothing())
        return;
    strip.FilledBox(s.ComputerRowLeft, s.StripTop, strip.ScaleWidth(),
                    s.StripTop + StripSquareTwips, strip.BackColor());
    strip.SetFillColor(PaletteColor(s.FaceColor));
    for (int i = 1; i <= s.ComputerCount; ++i)
        PaintStripSquare(s, strip, s.ComputerRowLeft + (i - 1) * StripPitchTwips);
}

// The row and the texts, for a host someone watches.
void ShowComputerHandOnHost(Game& game) {
    GameState& s = game.state;
    Host& host = game.host;
    PaintComputerRow(game);
    if (s.ComputerHandTotal > 0 && s.GameStatus > StatusDrawing)
        host.SetCaption(HandPanel::LBLComputerScore, Str(s.ComputerHandTotal));
    if (s.ComputerCount == 0)
        host.SetCaption(HandPanel::LBLComputerScore, std::string());
    if (s.GameScore == 0 && !host.Caption(HandPanel::LBLComputerScore).empty())
        host.SetStatus(3, "Computer's Score=" + Str(s.ComputerHandTotal));
}

} // namespace

void PaintComputerHand(Game& game) {
    // A host no one watches gets neither the row nor the texts.
    if (!game.unwatched)
        ShowComputerHandOnHost(game);
}

} // namespace bw
