// SPDX-License-Identifier: GPL-3.0-or-later
// The player's hand in the hand window: the surface grows with a hand past
// seven dominoes, the hand is drawn, and its total shown.
#include "board/Board.h"
#include "board/Geometry.h"
#include "board/HandWindowLayout.h"
#include "board/Text.h"
#include "render/HandWindowPlace.h"
#include "render/Painters.h"
#include "render/Surface.h"
#include "render/Views.h"

namespace bw {

namespace {

constexpr double ComputerSelectedLeftTwips = DesignedRect(HandControl::LBLComputerSelected).Left;
constexpr double ComputerScoreLeftTwips = DesignedRect(HandControl::LBLComputerScore).Left;

double HandWindowWidth(Host& host, double pictureWidth) {
    return pictureWidth + host.ControlRect(HandControl::LBLPlayerSelected).Width +
           host.ControlRect(HandControl::LBLComputerScore).Width + HandWindowWidthAllowanceTwips;
}

void SetLeft(Host& host, HandControl control, double left) {
    RectTwips rect = host.ControlRect(control);
    rect.Left = left;
    host.SetControlRect(control, rect);
}

void SetWidth(Host& host, HandControl control, double width) {
    RectTwips rect = host.ControlRect(control);
    rect.Width = width;
    host.SetControlRect(control, rect);
}

// The width is decided by the count before the compaction: a hand of eight
// that has just played one is still drawn wide.
void SizeHandWindow(Game& game, int count) {
    Host& host = game.host;
    const double pictureTwips = host.ControlRect(HandControl::PicPlayer).Width;
    const double needPx = HandSurfaceWidthPx(count);
    if (count > DominoesInNarrowHand && pictureTwips / TwipsPerPixel < needPx) {
        // The surface only ever grows here.
        SetWidth(host, HandControl::PicPlayer, needPx * TwipsPerPixel);
        const double window = HandWindowWidth(host, needPx * TwipsPerPixel);
        SetWidth(host, HandControl::FrmPlayer, window);
        SetLeft(host, HandControl::LBLComputerSelected,
                window - RightPanelsWindowWidthTwips + ComputerSelectedLeftTwips);
        SetLeft(host, HandControl::LBLComputerScore,
                window - RightPanelsWindowWidthTwips + ComputerScoreLeftTwips);
        SetLeft(host, HandControl::LblPlayerName,
                (window - host.ControlRect(HandControl::LblPlayerName).Width) / 2);
        // Pushed back inside the screen alone, a wider window would stand
        // over the line: in play it takes its place for the new width.
        if (game.state.GameStatus >= StatusSetDomino)
            PlaceHandWindowForPhase(game);
        else
            KeepHandWindowOnScreen(game);
    }
    if (count <= DominoesInNarrowHand) {
        const double wasWidth = host.ControlRect(HandControl::FrmPlayer).Width;
        SetWidth(host, HandControl::PicPlayer, NarrowHandWidthPx * TwipsPerPixel);
        SetWidth(host, HandControl::FrmPlayer,
                 HandWindowWidth(host, NarrowHandWidthPx * TwipsPerPixel));
        SetLeft(host, HandControl::LblPlayerName,
                (host.HandWindowInnerWidth() - host.ControlRect(HandControl::LblPlayerName).Width) /
                    2);
        SetLeft(host, HandControl::LBLComputerSelected, ComputerSelectedLeftTwips);
        SetLeft(host, HandControl::LBLComputerScore, ComputerScoreLeftTwips);
        // A window narrowed goes back to its place for its width.
        if (host.ControlRect(HandControl::FrmPlayer).Width < wasWidth &&
            game.state.GameStatus >= StatusSetDomino)
            PlaceHandWindowForPhase(game);
    }
}

// Clears the hand's surface and sizes the window for a hand of `count`;
// whether anything is drawn on it afterwards.
bool PrepareHandSurface(Game& game, int count) {
    Surface& hand = game.host.GetSurface(SurfaceId::PicPlayer);
    hand.Clear();
    SizeHandWindow(game, count);
    return !hand.ShowsNothing();
}

// The hint's marks lie in the strip below the dominoes, which nothing else
// draws on: a choice drawn pressed in or a domino drawn again leaves them.
constexpr double MarkMiddlePx = HandTop + HandBoneHeightPx + 4;
constexpr Rgb MarkColor{0, 0, 160};

// A solid arrowhead, five pixels high, from its base to its tip (to the left
// when the tip is further left).
void PaintMarkPoint(Surface& hand, double base, double tip) {
    const double step = tip < base ? 2 : -2;
    for (int dy = -2; dy <= 2; ++dy) {
        const double y = MarkMiddlePx + dy;
        hand.Line(tip + step * (dy < 0 ? -dy : dy), y, base, y, MarkColor);
    }
}

void PaintMarks(Game& game, Surface& hand) {
    const GameState& s = game.state;
    hand.SetDrawWidth(1);
    for (int i = 1; i <= s.PlayerCount; ++i) {
        const EndsFitted ends = EndsFittedBy(s, i);
        const double x = HandSlotX(i);
        if ((ends & FitsLeft) != 0)
            PaintMarkPoint(hand, x + 12, x + 4);
        if ((ends & FitsRight) != 0)
            PaintMarkPoint(hand, x + HandBoneWidthPx - 12, x + HandBoneWidthPx - 4);
    }
}

void PaintHand(Game& game) {
    GameState& s = game.state;
    Surface& hand = game.host.GetSurface(SurfaceId::PicPlayer);
    for (int i = 1; i <= s.PlayerCount; ++i) {
        s.DrawX = HandSlotX(i);
        s.DrawY = static_cast<float>(HandTop);
        DrawUprightBone(game);
        hand.SetDrawWidth(1);
        DrawHalf(game, s.PlayerDominos[1][i]);
        s.DrawY += static_cast<float>(HandHalfHeightPx);
        DrawHalf(game, s.PlayerDominos[2][i]);
    }
    if (game.hintShown)
        PaintMarks(game, hand);
}

// The hand on a host someone watches: the surface, the window's width, the
// dominoes, and the score in its panel and the status bar.
void PaintPlayerHandOnHost(Game& game, int widthCount) {
    GameState& s = game.state;
    if (PrepareHandSurface(game, widthCount))
        PaintHand(game);

    Host& host = game.host;
    if (s.GameStatus > StatusSetDomino && s.PlayerHandTotal > 0)
        host.SetCaption(HandPanel::LBLPlayerScore, Str(s.PlayerHandTotal));
    if (s.PlayerCount == 0)
        host.SetCaption(HandPanel::LBLPlayerScore, std::string());
    s.DrawTarget = SurfaceId::None;
    if (s.GameScore == 0 && s.GameStatus == StatusPlayerTurn && s.PlayerHandTotal > 0)
        host.SetStatus(2, s.PlayerName + "'s Score=" + Str(s.PlayerHandTotal));
    if (s.GameScore != 0 && s.PlayerPoints > 0)
        host.SetStatus(2, s.PlayerName + "'s Score=" + Str(s.PlayerPoints));
    if (s.GameScore != 0 && s.PlayerPoints == 0)
        host.SetStatus(2, "");
    if (s.GameScore != 0 && s.ComputerPoints == 0)
        host.SetStatus(3, "");
}

} // namespace

void PaintPlayerHand(Game& game, int widthCount) {
    GameState& s = game.state;
    s.DrawTarget = SurfaceId::PicPlayer;
    // Where drawing the hand would leave the place: after the last domino's
    // lower half. Painting the dominoes moves it there on the way.
    if (s.PlayerCount > 0) {
        s.DrawX = HandSlotX(s.PlayerCount);
        s.DrawY = static_cast<float>(HandTop) + static_cast<float>(HandHalfHeightPx);
    }
    if (!game.unwatched) {
        PaintPlayerHandOnHost(game, widthCount);
        return;
    }
    // A host no one watches has no surface to clear, no window to size and no
    // texts to show.
    s.DrawTarget = SurfaceId::None;
}

void PaintHintMarks(Game& game) {
    if (!SurfacesShown(game))
        return;
    Surface& hand = game.host.GetSurface(SurfaceId::PicPlayer);
    if (!hand.ShowsNothing())
        PaintMarks(game, hand);
}

} // namespace bw
