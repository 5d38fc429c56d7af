// SPDX-License-Identifier: GPL-3.0-or-later
// A round at the player's move, built directly in the state: the set domino
// 2-5 on the line, both end boxes on it, hands and boneyard as a test sets them.
//
// The computer's hand of every fixture holds a domino that fits whatever the
// test leaves open, so the computer's turn that follows a play needs no draw.
#pragma once

#include "FakeHost.h"
#include "Positions.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "core/PlayerTurn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace bw {

using Dominos = std::initializer_list<test::Domino>;

class TurnFixture : public ::testing::Test {
protected:
    FakeHost host;
    ClockRandom random{7};
    Game game{host, random};
    GameState& s = game.state;

    // Where the set domino lies: one rectangle for both ends.
    static constexpr EndBox SetBox{300, 150, 360, 180};

    TurnFixture() {
        s.PlayerName = "Ann";
        s.GameStatus = StatusPlayerTurn;
        s.BoneyardRowLeft = 850;
        s.StripTop = 92;
        s.BoneyardCount = 14;
        Boneyard({});
        SetDomino(2, 5);
        ComputerHand({{4, 6}, {1, 4}, {0, 5}, {3, 4}});
    }

    void Hand(Dominos dominos) { test::SetPlayerHand(s, dominos); }
    // The computer's hand total is left as it stands.
    void ComputerHand(Dominos dominos) {
        test::FillSlots(s.ComputerDominos, dominos);
        s.ComputerCount = static_cast<int>(dominos.size());
    }
    // Boneyard slots 1..14: the given dominoes first, every other slot taken.
    void Boneyard(Dominos dominos) {
        test::FillSlots(s.Boneyard, dominos);
        for (int i = static_cast<int>(dominos.size()) + 1; i <= 14; ++i)
            s.Boneyard[1][i] = s.Boneyard[2][i] = EmptyHalf;
    }
    void SetDomino(int a, int b) {
        test::SetLine(s, a, b);
        s.LeftEndBox = SetBox;
        s.RightEndBox = SetBox;
    }

    void Select(int slot) {
        s.HandMouseX = HandSlotX(slot) + 15;
        s.HandMouseY = 30;
        PlayerHandClick(game);
    }
    void ClickField(double x, double y) {
        s.MouseX = x;
        s.MouseY = static_cast<float>(y);
        PlayFieldClick(game);
    }
    void ClickBox(const EndBox& box) { ClickField((box.Left + box.Right) / 2, box.Top + 1); }

    int UntakenInBoneyard() const { return UntakenBoneyardSlots(s); }
    bool HandHolds(int a, int b) const {
        for (int i = 1; i <= s.PlayerCount; ++i)
            if (s.PlayerDominos[1][i] == a && s.PlayerDominos[2][i] == b)
                return true;
        return false;
    }

    std::string WrongText() const { return "Ann, Wrong Selection, Please Try Again..."; }
    std::string ClickPrompt() const { return "Ann, Click the Left Mouse on One of your Dominos."; }
};

} // namespace bw
