// SPDX-License-Identifier: GPL-3.0-or-later
// The painters of single dominoes: the pips of each half and the three faces.
// They draw on DrawTarget at (DrawX, DrawY) in the colours of the state.
#include "render/Painters.h"
#include "render/Surface.h"

namespace bw {

namespace {

constexpr int HalfSize = 30; // a half is a cell 30 pixels square
constexpr int LightColor = 15;
constexpr int ShadowColor = 0;
constexpr int DividerColor = 0;
constexpr int HighlightColor = 15;

// The two quarters of a pip's rim: the shadow above left, the light below
// right (radians, counter-clockwise as seen on screen).
constexpr double PipRadius = 2;
constexpr double RimRadius = 3;
constexpr double ShadowFrom = 1.57, ShadowTo = 3.14;
constexpr double LightFrom = 4.71, LightTo = 6.28;

struct PipCentre {
    double x, y;
};

void DrawPip(Game& game, Surface& target, PipCentre offset) {
    const GameState& s = game.state;
    const double cx = s.DrawX + offset.x;
    const double cy = static_cast<double>(s.DrawY) + offset.y;
    target.Arc(cx, cy, RimRadius, PaletteColor(ShadowColor), ShadowFrom, ShadowTo);
    target.Circle(cx, cy, PipRadius, PaletteColor(s.SpotColor));
    target.Arc(cx, cy, RimRadius, PaletteColor(LightColor), LightFrom, LightTo);
}

template <size_t N> void DrawPips(Game& game, const PipCentre (&pips)[N]) {
    Surface* shown = ShownTarget(game);
    if (shown == nullptr)
        return;
    Surface& target = *shown;
    target.SetFillColor(PaletteColor(game.state.SpotColor));
    for (const PipCentre& pip : pips)
        DrawPip(game, target, pip);
}

enum class Bevel { Raised, Sunken };

// A face w by h at (DrawX, DrawY): the box, the bevel of width DominoDepth,
// and the divider with its highlight, shortened by the depth at each end.
void DrawFace(const GameState& s, Surface& target, bool lying, Bevel bevel) {
    const double x = s.DrawX;
    const double y = s.DrawY;
    const double w = lying ? 2 * HalfSize : HalfSize;
    const double h = lying ? HalfSize : 2 * HalfSize;
    const int d = s.DominoDepth;
    const Rgb topLeft = PaletteColor(bevel == Bevel::Raised ? LightColor : ShadowColor);
    const Rgb bottomRight = PaletteColor(bevel == Bevel::Raised ? ShadowColor : LightColor);

    target.SetDrawWidth(1);
    target.FilledBox(x, y, x + w, y + h, PaletteColor(s.FaceColor));
    const int remembered = target.DrawWidth();

    target.SetDrawWidth(d);
    target.Line(x, y, x + w, y, topLeft);
    target.Line(x, y, x, y + h, topLeft);
    target.Line(x, y + h, x + w, y + h, bottomRight);
    target.Line(x + w, y, x + w, y + h, bottomRight);

    target.SetDrawWidth(1);
    if (lying) {
        target.Line(x + HalfSize, y + d, x + HalfSize, y + HalfSize - d,
                    PaletteColor(DividerColor));
        target.Line(x + HalfSize + 1, y + d, x + HalfSize + 1, y + HalfSize - d,
                    PaletteColor(HighlightColor));
    } else {
        target.Line(x + d, y + HalfSize, x + HalfSize - d, y + HalfSize,
                    PaletteColor(DividerColor));
        target.Line(x + d, y + HalfSize + 1, x + HalfSize - d, y + HalfSize + 1,
                    PaletteColor(HighlightColor));
    }
    target.SetDrawWidth(remembered);
}

} // namespace

void DrawHalf0(Game&) {}

void DrawHalf1(Game& game) {
    static constexpr PipCentre pips[] = {{15, 15}};
    DrawPips(game, pips);
}

void DrawHalf2(Game& game) {
    static constexpr PipCentre pips[] = {{7.5, 7.5}, {22.5, 22.5}};
    DrawPips(game, pips);
}

void DrawHalf3(Game& game) {
    static constexpr PipCentre pips[] = {{7.5, 7.5}, {15, 15}, {22.5, 22.5}};
    DrawPips(game, pips);
}

void DrawHalf4(Game& game) {
    static constexpr PipCentre pips[] = {{7.5, 7.5}, {22.5, 7.5}, {7.5, 22.5}, {22.5, 22.5}};
    DrawPips(game, pips);
}

void DrawHalf5(Game& game) {
    static constexpr PipCentre pips[] = {
        {7.5, 7.5}, {22.5, 7.5}, {15, 15}, {7.5, 22.5}, {22.5, 22.5}};
    DrawPips(game, pips);
}

void DrawHalf6(Game& game) {
    // Two columns of three.
    static constexpr PipCentre pips[] = {{7.5, 7.5},  {22.5, 7.5},  {7.5, 15},
                                         {7.5, 22.5}, {22.5, 22.5}, {22.5, 15}};
    DrawPips(game, pips);
}

void DrawHalf6Lying(Game& game) {
    // Two rows of three.
    static constexpr PipCentre pips[] = {{7.5, 7.5},  {22.5, 7.5},  {15, 7.5},
                                         {7.5, 22.5}, {22.5, 22.5}, {15, 22.5}};
    DrawPips(game, pips);
}

void DrawHalf(Game& game, int value) {
    switch (value) {
    case 0:
        DrawHalf0(game);
        break;
    case 1:
        DrawHalf1(game);
        break;
    case 2:
        DrawHalf2(game);
        break;
    case 3:
        DrawHalf3(game);
        break;
    case 4:
        DrawHalf4(game);
        break;
    case 5:
        DrawHalf5(game);
        break;
    case 6:
        DrawHalf6(game);
        break;
    default:
        // The 7 of an empty slot, or anything else, has no pips.
        break;
    }
}

Surface* ShownTarget(Game& game) {
    if (!SurfacesShown(game))
        return nullptr;
    Surface& target = game.host.GetSurface(game.state.DrawTarget);
    return target.ShowsNothing() ? nullptr : &target;
}

void DrawUprightBone(Game& game) {
    if (Surface* target = ShownTarget(game))
        DrawFace(game.state, *target, false, Bevel::Raised);
}

void DrawLyingBone(Game& game) {
    Surface* target = ShownTarget(game);
    if (target == nullptr)
        return;
    // The outline colour shows nowhere: every stroke names its own colour.
    target->SetForeColor(PaletteColor(game.state.OutlineColor));
    DrawFace(game.state, *target, true, Bevel::Raised);
}

void DrawUprightFace(Game& game) {
    const GameState& s = game.state;
    if (s.GameStatus == StatusDrawing) {
        // A bone taken from the pick grid: its cell, bevel included, goes
        // back to the colour of the field.
        if (Surface* target = ShownTarget(game))
            target->FilledBox(s.DrawX - 2, s.DrawY - 2, s.DrawX + HalfSize, s.DrawY + 2 * HalfSize,
                              PaletteColor(s.PlayfieldColor));
        return;
    }
    if (Surface* target = ShownTarget(game))
        DrawFace(s, *target, false, Bevel::Sunken);
}

void DrawUprightPips(Game& game) {
    GameState& s = game.state;
    Surface* target = ShownTarget(game);
    if (target == nullptr) {
        s.DrawY += 2 * HalfSize; // where drawing both halves leaves it
        return;
    }
    target->SetDrawWidth(1);
    for (int half = 1; half <= 2; ++half) {
        DrawHalf(game, s.PlayerDominos[half][1]);
        s.DrawY += HalfSize;
    }
}

} // namespace bw
