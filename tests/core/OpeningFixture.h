// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh round with the set in its generated order, (0,0) in Boneyard slot 1
// to (6,6) in slot 28, and a scripted random source: every pick and draw of
// the opening is known in advance.
#pragma once

#include "FakeHost.h"
#include "ScriptedRandom.h"
#include "board/Board.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "core/Opening.h"
#include "core/PlayerTurn.h"
#include "round/Round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {

class OpeningFixture : public ::testing::Test {
protected:
    FakeHost host;
    ScriptedRandom random;
    Game game{host, random};
    GameState& s = game.state;

    OpeningFixture() {
        s.PlayerName = "Ann";
        // (640 - 261) / 2 rounded half to even, as the pick grid is laid out.
        s.GridLeft = 190;
        s.BoneyardRowLeft = 850;
        s.StripTop = 92;
        ScriptIdentityShuffle(random);
        NewRound(game);
        s.GameStatus = StatusPick;
        host.log.clear();
        for (auto& h : host.statusHistory)
            h.clear();
    }

    // A click in the middle of the pick-grid cell of Boneyard slot k.
    void ClickCell(int k) {
        s.MouseX = GridCellX(s, k) + 15;
        s.MouseY = static_cast<float>(GridCellY(k) + 30);
        PlayFieldClick(game);
    }
    bool Said(const std::string& text) const {
        const auto& h = host.statusHistory[1];
        return std::find(h.begin(), h.end(), text) != h.end();
    }
    int UntakenInBoneyard() const { return UntakenBoneyardSlots(s); }
};

} // namespace bw
