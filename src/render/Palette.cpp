// SPDX-License-Identifier: GPL-3.0-or-later
// The standard sixteen colours and the appearance a new player starts with.
#include "render/Painters.h"
#include "render/Surface.h"

namespace bw {

Rgb PaletteColor(int index) {
    static constexpr Rgb palette[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
        {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
        {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    return palette[index & 15];
}

void SetDefaultAppearance(GameState& s) {
    const PlayerSettings startUp;
    s.SpotColor = startUp.SpotColor;
    s.OutlineColor = startUp.OutlineColor;
    s.FaceColor = startUp.FaceColor;
    s.PlayfieldColor = startUp.PlayfieldColor;
    s.DominoDepth = startUp.DominoDepth;
}

} // namespace bw
