// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DiagnosticViews.h"
#include "board/Text.h"

#include <algorithm>

namespace bw {

namespace {

// Flags are shown as words, as a developer reads them.
std::string Word(int16_t flag) {
    return flag != 0 ? "True" : "False";
}

// A count read from the state never walks past the arrays, however wrong it is.
int Bounded(int count) {
    return std::clamp(count, 0, Slots);
}

// A point and ten spaces keep a one-digit slot's halves in line with a
// two-digit slot's, which gets a point and eight.
const std::string OneDigitGap = ".          ";
const std::string TwoDigitGap = ".        ";
const std::string HalfGap = "   ";

std::string Halves(const int16_t (&dominos)[3][Slots + 1], int slot) {
    return Str(dominos[1][slot]) + HalfGap + Str(dominos[2][slot]);
}

std::string BranchLines(const int16_t (&branch)[4][Slots + 1], int count) {
    std::string text;
    for (int n = 1; n <= Bounded(count); ++n)
        text += Str(n) + ".   " + Str(branch[2][n]) + "-" + Str(branch[3][n]) + CR;
    return text;
}

// A setting as its descriptor names it: truth values as words, the rest as
// numbers.
std::string SettingLine(const GameState& s, SettingId id) {
    const SettingDescriptor& d = Setting(id);
    std::string value;
    switch (d.Kind) {
    case SettingKind::Truth:
        value = Word(s.*d.Word);
        break;
    case SettingKind::Whole:
        value = Str(s.*d.Word);
        break;
    case SettingKind::Delay:
        value = FloatText(s.*d.Seconds);
        break;
    }
    return std::string(d.Name) + "=" + value + CR;
}

} // namespace

std::string GameStatusView(const GameState& s) {
    std::string text;
    text += SettingLine(s, SettingId::PlayAtExpertLevel);
    text += std::string("PlayAGentleGame=") + CR;
    text += SettingLine(s, SettingId::RecordTodaysGames);
    text += SettingLine(s, SettingId::WinnerRestartsGame);
    text += "PlayerHasClicked=" + Word(s.PlayerHasClicked) + CR;
    text += "GamesWon=" + Str(s.GamesWon) + CR;
    text += "GamesLost=" + Str(s.GamesLost) + CR;
    text += SettingLine(s, SettingId::GameScore);
    text += "GameStatus=" + Str(s.GameStatus) + CR;
    text += "DominoLeft=" + Str(s.DominoLeftCount) + CR;
    text += "DominoRight=" + Str(s.DominoRightCount) + CR;
    text += "PlayerCantPlay=" + Word(s.PlayerCantPlay) + CR;
    text += "ComputerCantPlay=" + Word(s.ComputerCantPlay);
    return text;
}

std::string BranchesView(const GameState& s) {
    std::string text = BranchLines(s.DominoLeft, s.DominoLeftCount);
    text += CR;
    text += BranchLines(s.DominoRight, s.DominoRightCount);
    text += std::string(1, CR) + CR + "GameStatus=" + Str(s.GameStatus);
    return text;
}

std::string ComputerDominosView(const GameState& s) {
    std::string text = std::string("Computer's Dominos") + CR + CR;
    for (int i = 1; i <= Bounded(s.ComputerCount); ++i) {
        text += Str(i);
        if (!IsEmptyHalf(s.ComputerDominos[1][i]))
            text += OneDigitGap + Halves(s.ComputerDominos, i);
        text += CR;
    }
    return text;
}

std::string PlayerDominosView(const GameState& s) {
    std::string text = std::string("Players Dominos") + CR + CR;
    for (int i = 1; i <= Bounded(s.PlayerCount); ++i)
        text += Str(i) + OneDigitGap + Halves(s.PlayerDominos, i) + CR;
    return text;
}

std::string BoneyardView(const GameState& s) {
    std::string text = std::string("BoneYard Dominos") + CR + CR;
    for (int i = 1; i <= Bounded(s.BoneyardCount); ++i) {
        if (IsEmptyHalf(s.Boneyard[1][i]))
            text += Str(i) + "." + CR;
        else
            text += Str(i) + (i < 10 ? OneDigitGap : TwoDigitGap) + Halves(s.Boneyard, i) + CR;
    }
    return text;
}

} // namespace bw
