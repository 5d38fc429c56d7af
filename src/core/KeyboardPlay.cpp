#include "core/KeyboardPlay.h"

#include "core/Geometry.h"
#include "core/Opening.h"
#include "core/PlayerTurn.h"
#include "core/Round.h"

#include <array>

namespace bw {

namespace {

bool PlayersMove(const GameState& s) {
    return s.GameStatus == StatusSetDomino || s.GameStatus == StatusPlayerTurn;
}

// The place of the chosen domino, or 0 when none is chosen.
int ChosenPlace(const GameState& s) {
    if (s.PlayerHasClicked == False || s.SelectedBone < 1 || s.SelectedBone > s.PlayerCount)
        return 0;
    return s.SelectedBone;
}

// A click in the middle of the domino at the given place of the hand. The hand
// can be chosen from only on the player's move: while the hands are drawn the
// hand window's surface takes no click.
void ChooseDomino(Game& game, int place) {
    GameState& s = game.state;
    if (!PlayersMove(s) || place < 1 || place > s.PlayerCount)
        return;
    s.HandMouseX = HandSlotX(place) + HandBoneWidthPx / 2;
    s.HandMouseY = static_cast<float>(HandSelectedTop + HandBoneHeightPx / 2);
    PlayerHandClick(game);
}

void MoveChoice(Game& game, int step) {
    const GameState& s = game.state;
    if (s.PlayerCount < 1)
        return;
    const int chosen = ChosenPlace(s);
    // With nothing chosen, right starts at the first domino and left at the last.
    const int place = chosen == 0 ? (step > 0 ? 1 : s.PlayerCount) : chosen + step;
    if (place == chosen || place < 1 || place > s.PlayerCount)
        return; // already at the end of the row
    ChooseDomino(game, place);
}

bool InBox(const EndBox& box, double x, double y) {
    return box.Left <= x && x <= box.Right && box.Top <= y && y <= box.Bottom;
}

// A click on an open end: on a spot of its box outside the other end's box
// where there is one, so the end named is the end tried; where the two boxes
// are one rectangle (the set domino alone) the spot is shared, and the click
// decides between the ends as any click there does.
void PlayAtEnd(Game& game, bool left) {
    GameState& s = game.state;
    if (!PlayersMove(s))
        return;
    const EndBox& box = left ? s.LeftEndBox : s.RightEndBox;
    const EndBox& other = left ? s.RightEndBox : s.LeftEndBox;
    const double right = box.Right;
    const double bottom = box.Bottom;
    const std::array<std::array<double, 2>, 5> spots{
        {{(box.Left + right) / 2, (box.Top + bottom) / 2},
         {box.Left, box.Top},
         {right, box.Top},
         {box.Left, bottom},
         {right, bottom}}};
    std::array<double, 2> spot = spots[0];
    for (const auto& p : spots) {
        if (!InBox(other, p[0], p[1])) {
            spot = p;
            break;
        }
    }
    s.MouseX = spot[0];
    s.MouseY = static_cast<float>(spot[1]);
    PlayFieldClick(game);
}

// A click on the first face-down domino, in the pick grid during the opening
// and in the boneyard strip afterwards. Face down, one domino is as good as
// another; taking them in order lets the player see which one went.
void Draw(Game& game) {
    GameState& s = game.state;
    if (s.GameStatus == StatusPick || s.GameStatus == StatusDrawing) {
        for (int k = 1; k <= Slots; ++k) {
            if (!IsEmptyHalf(s.Boneyard[1][k])) {
                s.MouseX = GridCellX(s, k) + GridCellWidthPx / 2;
                s.MouseY = static_cast<float>(GridCellY(k) + GridCellHeightPx / 2);
                PlayFieldClick(game);
                return;
            }
        }
        return;
    }
    if (!PlayersMove(s))
        return;
    for (int i = 1; i <= s.BoneyardCount; ++i) {
        if (!IsEmptyHalf(s.Boneyard[1][i])) {
            s.BoneyardMouseX = s.BoneyardRowLeft + StripPitchTwips * (i - 1) + StripSquareTwips / 2;
            BoneyardClick(game);
            return;
        }
    }
}

} // namespace

// The pointer places set here are not put back: a real click records its own
// place as the button goes down, so it never reads one a key left.
void PlayKeyPressed(Game& game, PlayKey key, int place, bool autoRepeat) {
    const bool moves = key == PlayKey::PreviousDomino || key == PlayKey::NextDomino;
    if (autoRepeat && !moves)
        return;
    switch (key) {
    case PlayKey::ChooseDomino:
        ChooseDomino(game, place);
        break;
    case PlayKey::PreviousDomino:
        MoveChoice(game, -1);
        break;
    case PlayKey::NextDomino:
        MoveChoice(game, +1);
        break;
    case PlayKey::PlayLeft:
        PlayAtEnd(game, true);
        break;
    case PlayKey::PlayRight:
        PlayAtEnd(game, false);
        break;
    case PlayKey::Draw:
        Draw(game);
        break;
    case PlayKey::CantPlay:
        CantPlay(game);
        break;
    }
}

} // namespace bw
