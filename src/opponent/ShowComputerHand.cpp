// The computer's hand: kept compact, shown face down in its row of the strip,
// and its pip total worked out for the scoring.
#include "core/Text.h"
#include "opponent/RoundEnd.h"
#include "render/StripSquare.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

namespace {

// Keeps, in order, every slot whose first half is below EmptyHalf, then rewrites the hand from
// slot 1 with the count reduced to match. For example, with four slots where slot 2 is empty,
// slots 3 and 4 become 2 and 3, and the count becomes 3.
void CompactComputerHand(GameState& s) {
    int16_t kept[3][Slots + 1] = {};
    int k = 0;
    for (int i = 1; i <= s.ComputerCount && i <= Slots; ++i) {
        if (s.ComputerDominos[1][i] < EmptyHalf) {
            ++k;
            kept[1][k] = s.ComputerDominos[1][i];
            kept[2][k] = s.ComputerDominos[2][i];
        }
    }
    // Row 0 and every slot from 0 to Slots are zeroed first, so nothing beyond the new count
    // survives.
    for (int i = 0; i <= Slots; ++i)
        s.ComputerDominos[0][i] = s.ComputerDominos[1][i] = s.ComputerDominos[2][i] = 0;
    s.ComputerCount = k;
    for (int i = 1; i <= k; ++i) {
        s.ComputerDominos[1][i] = kept[1][i];
        s.ComputerDominos[2][i] = kept[2][i];
    }
}

} // namespace

void ShowComputerHand(Game& game) {
    GameState& s = game.state;
    CompactComputerHand(s);

    Surface& strip = game.host.GetSurface(SurfaceId::PicBoneyard);
    // The row is blanked from ComputerRowLeft to the strip's right edge before one square per held
    // domino is drawn, so squares of dominoes already played disappear.
    if (!strip.ShowsNothing()) {
        strip.FilledBox(s.ComputerRowLeft, s.StripTop, strip.ScaleWidth(),
                        s.StripTop + StripSquareTwips, strip.BackColor());
        strip.SetFillColor(PaletteColor(s.FaceColor));
        for (int i = 1; i <= s.ComputerCount; ++i)
            DrawStripSquare(game, s.ComputerRowLeft + (i - 1) * StripPitchTwips);
    }

    // Totals are summed after compaction, over slots 1 to ComputerCount only.
    int total = 0;
    for (int i = 1; i <= s.ComputerCount; ++i)
        total += s.ComputerDominos[1][i] + s.ComputerDominos[2][i];
    s.ComputerHandTotal = static_cast<int16_t>(total);

    // The total caption appears only once play is past drawing and the total is positive; an empty
    // hand clears it.
    if (s.ComputerHandTotal > 0 && s.GameStatus > StatusDrawing)
        game.host.SetCaption(HandPanel::LBLComputerScore, Str(s.ComputerHandTotal));
    if (s.ComputerCount == 0)
        game.host.SetCaption(HandPanel::LBLComputerScore, "");
    if (s.GameScore == 0 && StatusShown(game) &&
        !game.host.Caption(HandPanel::LBLComputerScore).empty())
        SetStatus(game, 3, "Computer's Score=" + Str(s.ComputerHandTotal));
}

} // namespace bw
