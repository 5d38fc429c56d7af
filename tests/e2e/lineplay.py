# SPDX-License-Identifier: GPL-3.0-or-later
"""Where each domino of the line of play lies on the play field: the set domino
at its fixed place, and each branch growing along the bottom, up the side,
along the top and down again. A person who knows the rules of the layout
knows where to look for the newest domino and where to click an open end."""

SET_LYING = (298, 385)    # a set domino that is not a double, lying
SET_UPRIGHT = (298, 370)  # a double as set domino, upright

UPRIGHT = (30, 60)
LYING = (60, 30)

# Forms: which column of the branch entry is drawn in the first half.
FORM_SIZE = {"U23": UPRIGHT, "U32": UPRIGHT, "L23": LYING, "L32": LYING}


class Placed:
    """One domino on the field: its corner, form and values."""

    def __init__(self, x, y, form, inner=None, outer=None):
        self.x, self.y, self.form = x, y, form
        self.inner, self.outer = inner, outer

    @property
    def size(self):
        return FORM_SIZE[self.form]

    @property
    def box(self):
        w, h = self.size
        return (self.x, self.y, self.x + w, self.y + h)

    def half_corner(self, column):
        """Top-left corner of the half that shows the given column (2 or 3)."""
        first = 2 if self.form.endswith("23") else 3
        if column == first:
            return (self.x, self.y)
        return (self.x, self.y + 30) if self.form[0] == "U" else (self.x + 30, self.y)

    def __repr__(self):
        return f"{self.form}@({self.x},{self.y}) {self.inner}-{self.outer}"


def _left_step(n, double, prev_double, a, b):
    """Corner, form and the attach point after it, for left entry n."""
    if 2 <= n <= 5:
        if double:
            x, y = a - 31, b - 15
            return x, y, "U23", x, b
        x, y = a - 61, b
        return x, y, "L32", x, y
    if n == 6:
        if double and not prev_double:
            x, y = a - 15, b - 31
            return x, y, "L23", a, y
        if not double:
            x, y = a - 31, b - 30
            return x, y, "U32", x, y
        return None
    if 7 <= n <= 11:
        if not double:
            x, y = a, b - 61
            return x, y, "U32", x, y
        x, y = a - 15, b - 31
        return x, y, "L23", a, y
    if n == 12:
        if double and not prev_double:
            x, y = a + 31, b - 15
            return x, y, "U23", x + 30, b
        if not double and not prev_double:
            x, y = a + 31, b
            return x, y, "L23", x + 60, y
        if not double and prev_double:
            x, y = a, b - 31
            return x, y, "L23", x + 60, y
        return None
    if 13 <= n <= 19:
        if double:
            x, y = a + 1, b - 15
            return x, y, "U23", x + 30, b
        x, y = a + 1, b
        return x, y, "L23", x + 60, y
    if n == 20:
        if not double and not prev_double:
            x, y = a - 30, b + 31
            return x, y, "U23", x, y + 60
        if not double and prev_double:
            x, y = a + 1, b
            return x, y, "U23", x, y + 60
        if double and not prev_double:
            x, y = a - 45, b + 31
            return x, y, "L23", x + 15, y + 30
        return None
    if 21 <= n <= 24:
        if not double:
            x, y = a, b + 1
            return x, y, "U23", x, y + 60
        x, y = a - 15, b + 1
        return x, y, "L23", a, b + 30
    return None


def _right_step(m, double, prev_double, a, b):
    if 2 <= m <= 5:
        if double:
            x, y = a + 1, b - 15
            return x, y, "U23", x + 30, b
        x, y = a + 1, b
        return x, y, "L23", x + 60, b
    if m == 6:
        if double and not prev_double:
            x, y = a - 45, b - 31
            return x, y, "L23", x + 15, y
        if not double and not prev_double:
            x, y = a - 30, b - 61
            return x, y, "U32", x, y
        if not double and prev_double:
            x, y = a + 1, b - 30
            return x, y, "U32", x, y
        return None
    if 7 <= m <= 10:
        if not double:
            x, y = a, b - 61
            return x, y, "U32", x, y
        x, y = a - 15, b - 31
        return x, y, "L23", a, y
    if m == 11:
        if double and not prev_double:
            x, y = a - 31, b - 15
            return x, y, "U23", x, b
        if not double and not prev_double:
            x, y = a - 61, b
            return x, y, "L32", x, y
        if not double and prev_double:
            x, y = a - 30, b - 31
            return x, y, "L32", x, y
        return None
    if 12 <= m <= 18:
        if double:
            x, y = a - 31, b - 15
            return x, y, "U23", x, b
        x, y = a - 61, b
        return x, y, "L32", x, y
    if m == 19:
        if not double and not prev_double:
            x, y = a, b + 31
            return x, y, "U23", x, y + 60
        if not double and prev_double:
            x, y = a - 31, b
            return x, y, "U23", x, y + 60
        if double and not prev_double:
            x, y = a - 15, b + 31
            return x, y, "L23", a, y + 30
        return None
    if 20 <= m <= 24:
        if not double:
            x, y = a, b + 1
            return x, y, "U23", x, y + 60
        x, y = a - 15, b + 1
        return x, y, "L23", a, y + 30
    return None


class LineOfPlay:
    """The two branches as laid so far, with their attach points."""

    def __init__(self, first, second):
        """The set domino with its first and second half."""
        self.double = first == second
        if self.double:
            x, y = SET_UPRIGHT
            self.set = Placed(x, y, "U23", first, second)
            self.attach = {"L": (298, 385), "R": (328, 385)}
        else:
            x, y = SET_LYING
            # Drawn with the left branch's open half (the first half) on the left.
            self.set = Placed(x, y, "L32", second, first)
            self.attach = {"L": (298, 385), "R": (358, 385)}
        self.branches = {"L": [self.set], "R": [self.set]}
        self.doubles = {"L": [self.double], "R": [self.double]}
        self.end = {"L": first, "R": second}
        # A branch whose newest dominoes lie out of sight: its end is unknown.
        self.lost = {"L": False, "R": False}
        # Dominoes the game refused at an end whose value is not seen.
        self.refused = {"L": set(), "R": set()}

    def count(self, side):
        return len(self.branches[side])

    def end_box(self, side):
        return self.branches[side][-1].box

    def predict(self, side, double):
        """Where the next domino of a branch lies, or None if it is not drawn."""
        n = self.count(side) + 1
        step = _left_step if side == "L" else _right_step
        a, b = self.attach[side]
        r = step(n, double, self.doubles[side][-1], a, b)
        if r is None:
            return None
        x, y, form, ax, ay = r
        return Placed(x, y, form, self.end[side], None), (ax, ay)

    def add(self, side, double, outer):
        placed, attach = self.predict(side, double)
        placed.outer = outer
        self.branches[side].append(placed)
        self.doubles[side].append(double)
        self.attach[side] = attach
        self.end[side] = outer
        self.refused[side] = set()
        return placed

    def all_placed(self):
        seen = [self.set]
        for side in "LR":
            seen.extend(self.branches[side][1:])
        return seen
