// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Startup.h"
#include "board/Geometry.h"
#include "board/Rounding.h"
#include "render/Painters.h"
#include "round/Round.h"

namespace bw {

// The density test rejects 0 or negative first, then needs 1440 / dpi to equal TwipsPerPixel
// exactly; at 96 dpi that is 15.
bool DensityAccepted(double logicalDotsPerInch) {
    return logicalDotsPerInch > 0 && 1440.0 / logicalDotsPerInch == TwipsPerPixel;
}

std::string DensityMessage() {
    return std::string("This Game will not function properly with your monitor") + '\r' +
           "set at its current resolution.  The Game is designed" + '\r' +
           "for a screen resolution of 640x400,  Please Reset" + '\r' +
           "the screen resolution to 640x400.";
}

void SetStripGeometry(GameState& s, const StripLabels& labels) {
    // Centres the strip square in the inner height, 10 twips lower.
    s.StripTop = RoundToInteger((labels.InnerHeight - StripSquareTwips) / 2 + 10);
    // With the default labels this gives 850 twips, and the computer's row 4200 + 810 + 40 = 5050.
    s.BoneyardRowLeft = labels.LblBoneyardWidth + 40;
    s.ComputerRowLeft = RoundToInteger(labels.LblComputerLeft + labels.LblComputerWidth + 40);
}

void SetStartValues(Game& game) {
    GameState& s = game.state;
    // Default-built settings supply score, delay and toolbar.
    const PlayerSettings startUp;
    SetStatus(game, 2, "");
    SetStatus(game, 3, "");
    SetDefaultAppearance(s);
    s.GameScore = startUp.GameScore;
    s.GameDelay = startUp.GameDelay;
    s.PlayerCantPlay = False;
    s.ComputerCantPlay = False;
    s.GamesWon = 0;
    s.GamesLost = 0;
    // Deals the first round, so the boneyard is already shuffled at startup.
    NewRound(game);
    s.ToolbarVisible = startUp.ToolbarVisible;
}

} // namespace bw
