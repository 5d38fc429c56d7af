// Stand-ins until the painters and views are drawn for real.
#include "opponent/RoundEnd.h"
#include "render/LineLayout.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

Rgb PaletteColor(int index) {
    static const Rgb palette[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                                    {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                                    {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                                    {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // Masking with 15 keeps any index inside the table: 17 reads entry 1 and -1 reads entry 15.
    return palette[index & 15];
}

void SetDefaultAppearance(GameState& s) {
    s.SpotColor = 0;
    s.OutlineColor = 0;
    s.FaceColor = 7;
    s.PlayfieldColor = 9;
    s.DominoDepth = 1;
}

// These painters leave the surfaces and the draw state untouched; in this file only the hand
// totals and the pick prompt change anything.
void DrawHalf0(Game&) {}
void DrawHalf1(Game&) {}
void DrawHalf2(Game&) {}
void DrawHalf3(Game&) {}
void DrawHalf4(Game&) {}
void DrawHalf5(Game&) {}
void DrawHalf6(Game&) {}
void DrawHalf6Lying(Game&) {}
void DrawHalf(Game&, int) {}
void DrawUprightBone(Game&) {}
void DrawLyingBone(Game&) {}
void DrawUprightFace(Game&) {}
void DrawUprightPips(Game&) {}

void PlaceOnLine(Game&) {}
void LayLeftBranch(Game&) {}
void LayRightBranch(Game&) {}
void DrawLeftEndHalf(Game&) {}
void DrawRightEndHalf(Game&) {}

void ShowPickGrid(Game& game) {
    // The prompt goes to status panel 1 with the player's name in front.
    game.host.SetStatus(1, game.state.PlayerName +
                               ", Click the Left Mouse on a Domino in the Playfield.");
}
void DrawPlayerHand(Game& game) {
    GameState& s = game.state;
    int total = 0;
    // Sums rows 1 and 2 of slots 1 to PlayerCount; a count of 0 leaves the total at 0.
    for (int i = 1; i <= s.PlayerCount; ++i)
        total += s.PlayerDominos[1][i] + s.PlayerDominos[2][i];
    s.PlayerHandTotal = total;
}
void DrawStripSquare(Game&, double) {}
void DrawBoneyardStrip(Game&) {}
void RedrawGame(Game&) {}
void ClearSurfaces(Game&) {}
void DrawColorPreview(Game&) {}

void ShowComputerHand(Game& game) {
    GameState& s = game.state;
    int total = 0;
    // Summed as for the player, but the int total is narrowed to the int16_t ComputerHandTotal.
    for (int i = 1; i <= s.ComputerCount; ++i)
        total += s.ComputerDominos[1][i] + s.ComputerDominos[2][i];
    s.ComputerHandTotal = static_cast<int16_t>(total);
}

} // namespace bw
