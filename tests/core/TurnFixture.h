// A round at the player's move, built directly in the state: the set domino
// 2-5 on the line, both end boxes on it, hands and boneyard as a test sets them.
//
// The computer's hand of every fixture holds a domino that fits whatever the
// test leaves open, so the computer's turn that follows a play needs no draw.
#pragma once

#include "FakeHost.h"
#include "core/Game.h"
#include "core/PlayerTurn.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace bw {

using Dominos = std::initializer_list<std::pair<int, int>>;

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

    static void Fill(int16_t (&array)[3][Slots + 1], int& count, Dominos dominos) {
        for (int i = 1; i <= Slots; ++i)
            array[1][i] = array[2][i] = 0;
        count = 0;
        for (const auto& [a, b] : dominos) {
            ++count;
            array[1][count] = static_cast<int16_t>(a);
            array[2][count] = static_cast<int16_t>(b);
        }
    }
    void Hand(Dominos dominos) {
        Fill(s.PlayerDominos, s.PlayerCount, dominos);
        s.PlayerHandTotal = 0;
        for (const auto& [a, b] : dominos)
            s.PlayerHandTotal += a + b;
    }
    void ComputerHand(Dominos dominos) { Fill(s.ComputerDominos, s.ComputerCount, dominos); }
    // Boneyard slots 1..14: the given dominoes first, every other slot taken.
    void Boneyard(Dominos dominos) {
        int count = 0;
        Fill(s.Boneyard, count, dominos);
        for (int i = count + 1; i <= 14; ++i)
            s.Boneyard[1][i] = s.Boneyard[2][i] = EmptyHalf;
    }
    void SetDomino(int a, int b) {
        s.DominoLeftCount = 1;
        s.DominoRightCount = 1;
        s.DominoLeft[1][1] = 1;
        s.DominoLeft[2][1] = static_cast<int16_t>(b);
        s.DominoLeft[3][1] = static_cast<int16_t>(a);
        s.DominoRight[1][1] = 1;
        s.DominoRight[2][1] = static_cast<int16_t>(a);
        s.DominoRight[3][1] = static_cast<int16_t>(b);
        s.LeftEndBox = SetBox;
        s.RightEndBox = SetBox;
    }

    void Select(int slot) {
        s.HandMouseX = HandLeft + 34 * (slot - 1) + 15;
        s.HandMouseY = 30;
        PlayerHandClick(game);
    }
    void ClickField(double x, double y) {
        s.MouseX = x;
        s.MouseY = static_cast<float>(y);
        PlayFieldClick(game);
    }
    void ClickBox(const EndBox& box) { ClickField((box.Left + box.Right) / 2, box.Top + 1); }

    int UntakenInBoneyard() const {
        int n = 0;
        for (int i = 1; i <= s.BoneyardCount; ++i)
            n += IsEmptyHalf(s.Boneyard[1][i]) ? 0 : 1;
        return n;
    }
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
