// SPDX-License-Identifier: GPL-3.0-or-later
// The line of play on the play field: the set domino near the bottom middle
// and two branches that run along the bottom, up the sides, back along the top
// and down again, with doubles laid crosswise. Each step depends only on the
// new entry, the one before it and the attach point left by the step before,
// so replaying the entries one by one rebuilds the line exactly.
#include "render/LineLayout.h"
#include "render/HandWindowPlace.h"
#include "render/Painters.h"
#include "render/Surface.h"

#include <algorithm>
#include <optional>

namespace bw {

namespace {

constexpr int HalfSize = 30;
constexpr int LastDrawnEntry = 24; // later entries stay in the line, unseen

// Which column of the entry is drawn in the first half, and the face.
enum class Form { U23, U32, L23, L32 };

constexpr bool Upright(Form f) {
    return f == Form::U23 || f == Form::U32;
}

// The set domino's places: a double stands, anything else lies.
constexpr double SetLeft = 298;
constexpr int16_t SetDoubleTop = 370;
constexpr int16_t SetLyingTop = 385;
constexpr int16_t BottomRowTop = 385; // top of the bottom row's lying dominoes

enum class Is { Any, Double, NotDouble };

constexpr bool Matches(Is want, bool isDouble) {
    return want == Is::Any || (want == Is::Double) == isDouble;
}

// A value after the step: a base plus an offset. The x bases are the attach x
// before the step (A) or the new corner's x; the y bases likewise B or y.
enum class From { Attach, Corner };
struct Offset {
    From base;
    int add;
};

struct Placement {
    int firstEntry, lastEntry;
    Is entry, previous;
    int dx, dy; // corner = (A + dx, B + dy)
    Form form;
    Offset attachX, attachY;
};

constexpr Offset A(int add = 0) {
    return {From::Attach, add};
}
constexpr Offset X(int add = 0) {
    return {From::Corner, add};
}
constexpr Offset B(int add = 0) {
    return {From::Attach, add};
}
constexpr Offset Y(int add = 0) {
    return {From::Corner, add};
}

constexpr Is Dbl = Is::Double;
constexpr Is Not = Is::NotDouble;
constexpr Is Any = Is::Any;

// The left branch: left along the bottom (2-5), up at 6, climbing (7-11),
// right at 12 along the top (13-19), down at 20 and descending (21-24). The
// first row that fits applies; a double after a double at a turn fits none.
constexpr Placement LeftBranch[] = {
    {2, 5, Dbl, Any, -31, -15, Form::U23, X(), B()},
    {2, 5, Not, Any, -61, 0, Form::L32, X(), Y()},
    {6, 6, Dbl, Not, -15, -31, Form::L23, A(), Y()},
    {6, 6, Not, Any, -31, -30, Form::U32, X(), Y()},
    {7, 11, Not, Any, 0, -61, Form::U32, X(), Y()},
    {7, 11, Dbl, Any, -15, -31, Form::L23, A(), Y()},
    {12, 12, Dbl, Not, 31, -15, Form::U23, X(30), B()},
    {12, 12, Not, Not, 31, 0, Form::L23, X(60), Y()},
    {12, 12, Not, Dbl, 0, -31, Form::L23, X(60), Y()},
    {13, 19, Dbl, Any, 1, -15, Form::U23, X(30), B()},
    {13, 19, Not, Any, 1, 0, Form::L23, X(60), Y()},
    {20, 20, Not, Not, -30, 31, Form::U23, X(), Y(60)},
    {20, 20, Not, Dbl, 1, 0, Form::U23, X(), Y(60)},
    {20, 20, Dbl, Not, -45, 31, Form::L23, X(15), Y(30)},
    {21, 24, Not, Any, 0, 1, Form::U23, X(), Y(60)},
    // The next domino's top then lies on the double's bottom edge.
    {21, 24, Dbl, Any, -15, 1, Form::L23, A(), B(30)},
};

// The right branch: right along the bottom (2-5), up at 6, climbing (7-10),
// left at 11 along the top (12-18), down at 19 and descending (20-24).
constexpr Placement RightBranch[] = {
    {2, 5, Dbl, Any, 1, -15, Form::U23, X(30), B()},
    {2, 5, Not, Any, 1, 0, Form::L23, X(60), B()},
    {6, 6, Dbl, Not, -45, -31, Form::L23, X(15), Y()},
    {6, 6, Not, Not, -30, -61, Form::U32, X(), Y()},
    {6, 6, Not, Dbl, 1, -30, Form::U32, X(), Y()},
    {7, 10, Not, Any, 0, -61, Form::U32, X(), Y()},
    {7, 10, Dbl, Any, -15, -31, Form::L23, A(), Y()},
    {11, 11, Dbl, Not, -31, -15, Form::U23, X(), B()},
    {11, 11, Not, Not, -61, 0, Form::L32, X(), Y()},
    {11, 11, Not, Dbl, -30, -31, Form::L32, X(), Y()},
    {12, 18, Dbl, Any, -31, -15, Form::U23, X(), B()},
    {12, 18, Not, Any, -61, 0, Form::L32, X(), Y()},
    {19, 19, Not, Not, 0, 31, Form::U23, X(), Y(60)},
    {19, 19, Not, Dbl, -31, 0, Form::U23, X(), Y(60)},
    {19, 19, Dbl, Not, -15, 31, Form::L23, A(), Y(30)},
    {20, 24, Not, Any, 0, 1, Form::U23, X(), Y(60)},
    {20, 24, Dbl, Any, -15, 1, Form::L23, A(), Y(30)},
};

// One branch's entries and end state, so both branches share the steps.
struct Branch {
    int16_t (&entries)[4][Slots + 1];
    int count;
    EndBox& box;
    double& attachX;
    int16_t& attachY;
    void (*drawEndHalf)(Game&);
};

Branch LeftOf(GameState& s) {
    return {s.DominoLeft,  s.DominoLeftCount, s.LeftEndBox,
            s.LeftAttachX, s.LeftAttachY,     DrawLeftEndHalf};
}
Branch RightOf(GameState& s) {
    return {s.DominoRight,  s.DominoRightCount, s.RightEndBox,
            s.RightAttachX, s.RightAttachY,     DrawRightEndHalf};
}

bool IsDouble(const int16_t (&entries)[4][Slots + 1], int n) {
    return entries[2][n] == entries[3][n];
}

// Draws the branch's newest entry in the form from (DrawX, DrawY): the
// bone, then the halves in the form's order. Form 23 draws column 2 first
// and leaves PipPass at 4; form 32 draws column 3 first and leaves it at 1.
void PaintEntry(Game& game, const Branch& branch, Form form) {
    GameState& s = game.state;
    const bool upright = Upright(form);
    const bool order23 = form == Form::U23 || form == Form::L23;
    if (upright)
        DrawUprightBone(game);
    else
        DrawLyingBone(game);
    const int step = order23 ? 1 : -1;
    const int last = order23 ? 3 : 2;
    for (s.PipPass = order23 ? 2 : 3; s.PipPass != last + step;
         s.PipPass = static_cast<int16_t>(s.PipPass + step)) {
        branch.drawEndHalf(game);
        if (branch.entries[s.PipPass][branch.count] == 6) {
            if (upright)
                DrawHalf6(game);
            else
                DrawHalf6Lying(game);
        }
        if (upright)
            s.DrawY += HalfSize;
        else
            s.DrawX += HalfSize;
    }
}

EndBox BoxOf(Form form, double x, int16_t y) {
    const bool upright = Upright(form);
    return {x, static_cast<double>(y), x + (upright ? HalfSize : 2 * HalfSize),
            static_cast<int16_t>(y + (upright ? 2 * HalfSize : HalfSize))};
}

// Draws the branch's newest entry in the form at (x, y) and makes it the
// branch's end box.
inline void LayInForm(Game& game, const Branch& branch, Form form, double x, int16_t y) {
    GameState& s = game.state;
    const bool upright = Upright(form);
    s.DrawX = x;
    s.DrawY = y;
    branch.box = BoxOf(form, x, y);
    if (SurfacesShown(game) && !game.host.GetSurface(s.DrawTarget).ShowsNothing()) {
        PaintEntry(game, branch, form);
        return;
    }
    // On a surface no one sees only the places and the pass are kept: they
    // end where drawing both halves leaves them.
    s.PipPass = form == Form::U23 || form == Form::L23 ? 4 : 1;
    if (upright)
        s.DrawY += 2 * HalfSize;
    else
        s.DrawX += 2 * HalfSize;
}

// Which row of a branch's table applies to entry n (2..24), by whether the
// entry and the one before it are doubles: the first row that fits, or -1.
// Worked out once from the table, so a step looks its row up instead of
// searching the table for it.
struct RowChoice {
    int8_t row[LastDrawnEntry + 1][2][2];
};

template <size_t N> constexpr RowChoice ChooseRows(const Placement (&table)[N]) {
    RowChoice choice{};
    for (int n = 0; n <= LastDrawnEntry; ++n) {
        for (int isDouble = 0; isDouble <= 1; ++isDouble) {
            for (int previousDouble = 0; previousDouble <= 1; ++previousDouble) {
                int8_t found = -1;
                for (size_t i = 0; i < N && found < 0; ++i) {
                    const Placement& row = table[i];
                    if (n >= row.firstEntry && n <= row.lastEntry &&
                        Matches(row.entry, isDouble != 0) &&
                        Matches(row.previous, previousDouble != 0))
                        found = static_cast<int8_t>(i);
                }
                choice.row[n][isDouble][previousDouble] = found;
            }
        }
    }
    return choice;
}

constexpr RowChoice LeftRows = ChooseRows(LeftBranch);
constexpr RowChoice RightRows = ChooseRows(RightBranch);

// Where a step puts entry n of a branch: its box and the attach point it
// leaves; nothing for an entry outside 2..24 or a double after a double at a
// turn, which fits no row.
struct Step {
    Form form;
    double x;
    int16_t y;
    double attachX;
    int16_t attachY;
};

template <size_t N>
std::optional<Step> NextStep(const Placement (&table)[N], const RowChoice& rows,
                             const int16_t (&entries)[4][Slots + 1], int n, double a, int16_t b) {
    if (n < 2 || n > LastDrawnEntry)
        return std::nullopt;
    const int chosen = rows.row[n][IsDouble(entries, n) ? 1 : 0][IsDouble(entries, n - 1) ? 1 : 0];
    if (chosen < 0)
        return std::nullopt;
    const Placement& row = table[chosen];
    Step step{row.form, a + row.dx, static_cast<int16_t>(b + row.dy), 0, 0};
    step.attachX = (row.attachX.base == From::Attach ? a : step.x) + row.attachX.add;
    step.attachY =
        static_cast<int16_t>((row.attachY.base == From::Attach ? b : step.y) + row.attachY.add);
    return step;
}

template <size_t N>
void LayBranch(Game& game, const Branch& branch, const Placement (&table)[N],
               const RowChoice& rows) {
    const std::optional<Step> step =
        NextStep(table, rows, branch.entries, branch.count, branch.attachX, branch.attachY);
    if (!step)
        return;
    game.state.DrawTarget = SurfaceId::PicPlayField;
    LayInForm(game, branch, step->form, step->x, step->y);
    branch.attachX = step->attachX;
    branch.attachY = step->attachY;
    // The line grows at fixed places: where it reaches under the hand
    // window, the window steps aside so that the new end can be clicked.
    if (game.state.GameStatus >= StatusSetDomino && !game.host.ShowsNothing())
        KeepHandWindowOffLine(game);
}

void DrawEndHalf(Game& game, const int16_t (&entries)[4][Slots + 1], int count) {
    const int pass = game.state.PipPass;
    if (pass < 1 || pass > 3 || count < 1 || count > Slots)
        return;
    const int value = entries[pass][count];
    // A six is painted by the caller, which knows whether the domino lies.
    if (value >= 0 && value <= 5)
        DrawHalf(game, value);
}

} // namespace

void PlaceOnLine(Game& game) {
    GameState& s = game.state;
    if (s.DominoLeftCount != 1)
        return;
    s.DrawTarget = SurfaceId::PicPlayField;
    const Branch left = LeftOf(s);
    if (IsDouble(s.DominoLeft, 1)) {
        LayInForm(game, left, Form::U23, SetLeft, SetDoubleTop);
        s.LeftAttachX = SetLeft;
        s.RightAttachX = SetLeft + HalfSize;
    } else {
        // The left open end (column 3) on the left, the right one on the right.
        LayInForm(game, left, Form::L32, SetLeft, SetLyingTop);
        s.LeftAttachX = SetLeft;
        s.RightAttachX = SetLeft + 2 * HalfSize;
    }
    s.LeftAttachY = BottomRowTop;
    s.RightAttachY = BottomRowTop;
    s.RightEndBox = s.LeftEndBox;
    s.DrawTarget = SurfaceId::None;
}

void LayLeftBranch(Game& game) {
    LayBranch(game, LeftOf(game.state), LeftBranch, LeftRows);
}

void LayRightBranch(Game& game) {
    LayBranch(game, RightOf(game.state), RightBranch, RightRows);
}

std::vector<EndBox> LinePlaces(const GameState& s) {
    std::vector<EndBox> places;
    if (s.DominoLeftCount < 1 || s.DominoRightCount < 1)
        return places;
    const bool setDouble = IsDouble(s.DominoLeft, 1);
    places.push_back(setDouble ? BoxOf(Form::U23, SetLeft, SetDoubleTop)
                               : BoxOf(Form::L32, SetLeft, SetLyingTop));
    const auto walk = [&](const auto& table, const RowChoice& rows,
                          const int16_t(&entries)[4][Slots + 1], int count, double a) {
        int16_t b = BottomRowTop;
        for (int n = 2; n <= std::min(count, LastDrawnEntry); ++n) {
            const std::optional<Step> step = NextStep(table, rows, entries, n, a, b);
            if (!step)
                continue; // not drawn; the attach point stays
            places.push_back(BoxOf(step->form, step->x, step->y));
            a = step->attachX;
            b = step->attachY;
        }
    };
    walk(LeftBranch, LeftRows, s.DominoLeft, s.DominoLeftCount, SetLeft);
    walk(RightBranch, RightRows, s.DominoRight, s.DominoRightCount,
         SetLeft + (setDouble ? HalfSize : 2 * HalfSize));
    return places;
}

void DrawLeftEndHalf(Game& game) {
    DrawEndHalf(game, game.state.DominoLeft, game.state.DominoLeftCount);
}

void DrawRightEndHalf(Game& game) {
    DrawEndHalf(game, game.state.DominoRight, game.state.DominoRightCount);
}

} // namespace bw
