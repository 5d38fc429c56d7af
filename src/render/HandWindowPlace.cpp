// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/HandWindowPlace.h"

#include "board/Geometry.h"
#include "board/HandWindowLayout.h"
#include "render/LineLayout.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

// A window in field pixels meets a domino when they share any pixel.
bool Meets(double left, double top, double width, double height, const EndBox& box) {
    // Edges are half-open: a window ending at x 330 and a box starting at 330 do not meet, since
    // 330 < 330 fails, so the window may sit flush against a domino.
    return left < box.Right && box.Left < left + width && top < box.Bottom &&
           box.Top < top + height;
}

bool MeetsAny(double left, double top, double width, double height,
              const std::vector<EndBox>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const EndBox& box) { return Meets(left, top, width, height, box); });
}

} // namespace

RectTwips HandWindowPlaceOffLine(double screenWidthTwips, double screenHeightTwips,
                                 RectTwips window, const std::vector<EndBox>& line,
                                 const EndBox& leftEnd, const EndBox& rightEnd) {
    // The screen and window come in twips while the line's boxes are in field pixels, so the
    // search runs in pixels and converts back to twips only for the result.
    const RectTwips preferred = HandWindowPlayingPlace(screenWidthTwips, screenHeightTwips, window);
    const double width = window.Width / TwipsPerPixel;
    const double height = window.Height / TwipsPerPixel;
    const double prefLeft = preferred.Left / TwipsPerPixel;
    const double prefTop = preferred.Top / TwipsPerPixel;
    if (!MeetsAny(prefLeft, prefTop, width, height, line))
        return preferred;

    // The places worth trying: the playing place, the screen's edges, and
    // beside or above or below every domino; the window stays on the field,
    // above the strip and the status bar.
    const double maxLeft = screenWidthTwips / TwipsPerPixel - width;
    // The lowest top keeps the window's bottom above the band of FieldBottomBandPx pixels at the
    // foot of the field.
    const double maxTop = screenHeightTwips / TwipsPerPixel - FieldBottomBandPx - height;
    std::vector<double> lefts{prefLeft, 0, maxLeft};
    std::vector<double> tops{prefTop, 0, maxTop};
    // Each domino adds a left just past its right edge and a left whose window ends at its left
    // edge; its bottom edge and the top that ends the window at its top likewise become tops.
    for (const EndBox& box : line) {
        lefts.push_back(box.Right);
        lefts.push_back(box.Left - width);
        tops.push_back(box.Bottom);
        tops.push_back(box.Top - height);
    }
    struct Candidate {
        double left, top, distance;
    };
    std::vector<Candidate> candidates;
    // Every left pairs with every top, and pairs off the field are dropped; the rest keep their
    // straight-line distance from the playing place, so 60 right and 80 up gives 100.
    for (double left : lefts) {
        if (left < 0 || left > maxLeft)
            continue;
        for (double top : tops) {
            if (top < 0 || top > maxTop)
                continue;
            candidates.push_back({left, top, std::hypot(left - prefLeft, top - prefTop)});
        }
    }
    // The stable sort keeps ties in the order they were built, so candidates using the playing
    // place's own left come first among equal distances.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    // Only Left and Top are replaced; the width and height stay those of the playing place.
    const auto at = [&](const Candidate& c) {
        RectTwips place = preferred;
        place.Left = c.left * TwipsPerPixel;
        place.Top = c.top * TwipsPerPixel;
        return place;
    };
    for (const Candidate& c : candidates)
        if (!MeetsAny(c.left, c.top, width, height, line))
            return at(c);
    // A screen too small for the window beside the whole line: the two ends
    // the player clicks stay in sight.
    const std::vector<EndBox> ends{leftEnd, rightEnd};
    // Same nearest-first order, now testing only the two open ends, so inner dominoes may lie
    // under the window.
    for (const Candidate& c : candidates)
        if (!MeetsAny(c.left, c.top, width, height, ends))
            return at(c);
    return preferred;
}

void PlaceHandWindowForPhase(Game& game) {
    Host& host = game.host;
    if (host.HandWindowMinimized())
        return;
    // Before the set domino there is no line to avoid, so the window goes under the pick grid and
    // is kept on screen.
    if (game.state.GameStatus < StatusSetDomino) {
        CentreHandWindow(host, HandWindowPickTopTwips);
        KeepHandWindowOnScreen(game);
        return;
    }
    const GameState& s = game.state;
    const RectTwips window = host.ControlRect(HandControl::FrmPlayer);
    const RectTwips place =
        HandWindowPlaceOffLine(host.ScreenWidthTwips(), host.ScreenHeightTwips(), window,
                               LinePlaces(s), s.LeftEndBox, s.RightEndBox);
    if (!(place == window))
        host.SetControlRect(HandControl::FrmPlayer, place);
}

void KeepHandWindowOffLine(Game& game) {
    Host& host = game.host;
    if (host.HandWindowMinimized())
        return;
    const RectTwips w = host.ControlRect(HandControl::FrmPlayer);
    const double px = TwipsPerPixel;
    const GameState& s = game.state;
    // Only the two end boxes are tested, so the window may cover inner dominoes without moving;
    // touching either end runs the whole placement search again.
    if (Meets(w.Left / px, w.Top / px, w.Width / px, w.Height / px, s.LeftEndBox) ||
        Meets(w.Left / px, w.Top / px, w.Width / px, w.Height / px, s.RightEndBox))
        PlaceHandWindowForPhase(game);
}

} // namespace bw
