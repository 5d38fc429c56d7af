# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the game off the screen as a person reads it: the pick grid, the
hand, the boneyard strip, the line of play and the pips of each half."""

from xsession import Failure

# The sixteen colours of the game's palette.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128),
    (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
WHITE = PALETTE[15]
BLACK = PALETTE[0]
STRIP = (255, 224, 192)       # the boneyard strip and the hand's surface

GRID_PITCH_X, GRID_PITCH_Y, GRID_TOP = 37, 67, 10
HAND_LEFT, HAND_TOP, HAND_PITCH = 2, 3, 34
STRIP_HEIGHT_PX = 23


def round_half_even(v):
    return round(v)  # Python rounds halves to even


def grid_left(field_width):
    return round_half_even((field_width - 261) / 2)


def grid_cell(k, left):
    """Top-left corner of pick-grid cell k (1..28)."""
    return left + GRID_PITCH_X * ((k - 1) % 7), GRID_TOP + GRID_PITCH_Y * ((k - 1) // 7)


def near(a, b, tol=40):
    return a is not None and all(abs(p - q) <= tol for p, q in zip(a, b))


class Look:
    """What the screen shows, read with the player's colours."""

    def __init__(self, screen, field, face, spot=BLACK, covered=(), depth=1):
        self.s = screen
        # The pen width of the raised edges: a wide edge covers the pixel
        # before its line too, and a neighbour's edge may cover its outer pixel.
        self.depth = depth
        self.field = field
        self.face = face
        self.spot = spot
        # Rectangles (x0, y0, x1, y1) of windows that lie over the play field:
        # what is under them cannot be seen.
        self.covered = list(covered)

    def seen(self, x, y):
        return not any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in self.covered)

    def px(self, x, y):
        return self.s.pixel(x, y)

    def is_face(self, x, y, face=None):
        return near(self.px(x, y), face or self.face, 8)

    def is_field(self, x, y):
        return near(self.px(x, y), self.field, 8)

    # -- pips ----------------------------------------------------------
    def half_value(self, x, y):
        """The number of pips in the 30 x 30 half at (x, y)."""
        n = 0
        for cy in (7.5, 15, 22.5):
            for cx in (7.5, 15, 22.5):
                # The filled centre of a pip: the pixels around its centre.
                cxs = {int(x + cx - 0.5), int(x + cx)}
                cys = {int(y + cy - 0.5), int(y + cy)}
                if not all(self.seen(a, b) for a in cxs for b in cys):
                    return None
                if all(near(self.px(a, b), self.spot, 60) for a in cxs for b in cys):
                    n += 1
        return n

    def upright_domino(self, x, y):
        return self.half_value(x, y), self.half_value(x, y + 30)

    # -- faces ---------------------------------------------------------
    def raised_face(self, x, y, w, h, face=None, outside=True):
        """A raised face (light top and left edges, dark bottom and right, a
        divider across the middle) lies exactly at x, y, w, h."""
        face = face or self.face
        problems = []

        def want(cond, what, px, py):
            if self.seen(px, py) and not cond:
                problems.append(f"{what} at ({px},{py}) is {self.px(px, py)}")
        # Corners and inner points away from every pip.
        for (px, py) in ((x + 3, y + 3), (x + w - 3, y + 3), (x + 3, y + h - 3),
                         (x + w - 3, y + h - 3)):
            want(self.is_face(px, py, face), "face", px, py)
        # The edges, sampled a quarter along (the middle holds the divider).
        inset = self.depth - 1
        want(near(self.px(x + w // 4, y), WHITE, 8), "top edge", x + w // 4, y)
        want(near(self.px(x, y + h // 4), WHITE, 8), "left edge", x, y + h // 4)
        want(near(self.px(x + w // 4, y + h - inset), BLACK, 8), "bottom edge", x + w // 4,
             y + h - inset)
        want(near(self.px(x + w - inset, y + h // 4), BLACK, 8), "right edge", x + w - inset,
             y + h // 4)
        if w == 30:
            want(near(self.px(x + 15, y + 30), BLACK, 8), "divider", x + 15, y + 30)
        else:
            want(near(self.px(x + 30, y + 15), BLACK, 8), "divider", x + 30, y + 15)
        # Nothing of it reaches outside its box.
        if outside:
            for (px, py) in ((x - 2, y + h // 2), (x + w // 2, y - 2), (x + w + 2, y + h // 2),
                             (x + w // 2, y + h + 2)):
                want(not self.is_face(px, py, face), "outside", px, py)
        return problems

    def hidden(self, placed):
        """No corner of the domino's place can be seen."""
        x0, y0, x1, y1 = placed.box
        return not any(self.seen(px, py) for px, py in
                       ((x0 + 3, y0 + 3), (x1 - 3, y0 + 3), (x0 + 3, y1 - 3), (x1 - 3, y1 - 3)))

    def face_here(self, placed):
        """The domino's face is where the layout puts it (four inner corners)."""
        x0, y0, x1, y1 = placed.box
        corners = [(px, py) for px, py in
                   ((x0 + 3, y0 + 3), (x1 - 3, y0 + 3), (x0 + 3, y1 - 3), (x1 - 3, y1 - 3))
                   if self.seen(px, py)]
        return len(corners) >= 2 and all(self.is_face(px, py) for px, py in corners)

    # -- the status bar --------------------------------------------------
    def input_enabled(self, status_top):
        """The play-field window takes input: its status texts (the clock at
        least) are black, not the grey of a disabled window."""
        darkest = 765
        for y in range(status_top + 3, self.s.height - 3):
            row = self.s.region(0, y, self.s.width, y + 1)
            for i in range(0, len(row), 3):
                v = row[i] + row[i + 1] + row[i + 2]
                if v < darkest:
                    darkest = v
        return darkest < 150


def find_strip(screen):
    """Top of the boneyard strip: 23 rows of the strip's colour above the
    status bar, along the right edge of the screen."""
    x = screen.width - 2
    y = screen.height - 1
    while y > 0 and not near(screen.pixel(x, y), STRIP, 2):
        y -= 1
    bottom = y
    while y > 0 and near(screen.pixel(x, y), STRIP, 2):
        y -= 1
    top = y + 1
    if bottom - top + 1 != STRIP_HEIGHT_PX:
        raise Failure(f"the boneyard strip is {bottom - top + 1} px high, not {STRIP_HEIGHT_PX}")
    return top


def find_hand_surface(screen, window):
    """Top-left corner of PicPlayer inside the hand window: the first row
    with a long run of the hand's background colour (its dominoes stand 3
    pixels below its top)."""
    _, wx, wy, ww, wh, _ = window
    for y in range(wy, wy + wh):
        run = 0
        for x in range(wx, wx + ww):
            run = run + 1 if near(screen.pixel(x, y), STRIP, 2) else 0
            if run == 100:
                return x - 99, y
    raise Failure("the hand window shows no hand surface")
