# SPDX-License-Identifier: GPL-3.0-or-later
"""The zoom: on a screen that holds the 640 x 480 layout twice over, the game
shows every window twice as large, and every pixel the game draws (the pick
grid, the line of play, the strip's squares, the hand) as a 2 x 2 square of
the same colour. A new player's pick grid on the large screen must be the
pick grid of an unzoomed screen of half its size with every pixel doubled;
the opening is then played from the keyboard on the large screen, checked
by the person at the layout's pixels, and its board must still be made of
whole 2 x 2 squares."""

import os
import shutil

import board
from board import PALETTE, grid_cell, grid_left
from keyboard import KeyboardPerson
from player import Px
from xsession import Failure, Screen, XSession

FIELD, FACE = 9, 7  # the start-up colours of a new player
STRIP = (255, 224, 192)
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def check(cond, what):
    if not cond:
        raise Failure(what)


def halved(screen, z):
    """The screen as the game laid it out: every z-th pixel of every z-th row."""
    w, h = screen.width // z, screen.height // z
    rows = []
    for y in range(h):
        row = screen.region(0, y * z, w * z, y * z + 1)
        small = bytearray(3 * w)
        for c in range(3):
            small[c::3] = row[c::3 * z]
        rows.append(bytes(small))
    return Screen(w, h, b"".join(rows))


class Zoomed:
    """A desktop of z times the layout's size, seen by the person as the
    layout: windows and screenshots at 1/z, clicks at the middle of the
    z x z square. The screenshot as taken stays in `raw`. Mixed into a
    session of the X server or of a Wayland desktop."""

    # Under X the game places its windows on the zoom's grid; a Wayland
    # desktop places them itself, wherever it likes.
    game_places_windows = True

    def __init__(self, width, height, workdir, log, name, z):
        super().__init__(width, height, workdir, log, name)
        self.z = z
        self.raw = None

    def start(self):
        super().start()
        # From here on the person sees the layout's screen.
        self.width, self.height = self.width // self.z, self.height // self.z

    def shot(self):
        self.raw = super().shot()
        return halved(self.raw, self.z)

    def click(self, x, y, settle=0.05):
        super().click(x * self.z + self.z // 2, y * self.z + self.z // 2, settle)

    def windows(self, name=""):
        z = self.z
        rows = []
        for wid, x, y, w, h, title in super().windows(name):
            if w % z or h % z or (self.game_places_windows and (x % z or y % z)):
                raise Failure(f"window {title!r} at {x},{y} {w}x{h} is not on the "
                              f"{z}-pixel grid of the zoom")
            rows.append((wid, x // z, y // z, w // z, h // z, title))
        return rows


class ZoomedSession(Zoomed, XSession):
    """An X server of z times the layout's size."""


def doubled_row(row, z):
    out = bytearray(len(row) * z)
    for k in range(z):
        for c in range(3):
            out[3 * k + c::3 * z] = row[c::3]
    return bytes(out)


def check_doubled(small, raw, z, x0, y0, x1, y1, what):
    """Every pixel of the rectangle of the small screen is a z x z square of
    the same colour on the raw one."""
    for y in range(y0, y1):
        want = doubled_row(small.region(x0, y, x1, y + 1), z)
        for k in range(z):
            got = raw.region(x0 * z, y * z + k, x1 * z, y * z + k + 1)
            if got != want:
                i = next(i for i in range(0, len(want), 3) if got[i:i + 3] != want[i:i + 3])
                x = x0 * z + i // 3
                raise Failure(f"{what}: screen pixel {x},{y * z + k} is "
                              f"{tuple(got[i:i + 3])}, not the {tuple(want[i:i + 3])} of "
                              f"pixel {x // z},{y} of the unzoomed board")


def strip_columns(screen, top, width):
    """The columns of the strip that hold squares, not the labels' text: from
    the first column with a square's light edge or face after each label.
    The text, dark on the strip's colour, never has either colour."""
    def square_at(x):
        return any(screen.pixel(x, y) in (WHITE, PALETTE[FACE])
                   for y in range(top, top + board.STRIP_HEIGHT_PX))

    def after_label(x, end):
        while x < end and not square_at(x):
            x += 1
        return x
    computer_label = Px(4200)
    return [(after_label(0, computer_label), computer_label),
            (after_label(computer_label, width), width)]


def board_parts(screen, hand_window, hand_offset, top, width):
    """The rectangles the game draws itself, in the layout's pixels: the
    field around the hand window, the strip without its labels, the hand."""
    _, wx, wy, ww, wh, _ = hand_window
    parts = [(0, 0, width, wy, "the play field"),
             (0, wy, wx, wy + wh, "the play field"),
             (wx + ww, wy, width, wy + wh, "the play field"),
             (0, wy + wh, width, top, "the play field")]
    for x0, x1 in strip_columns(screen, top, width):
        parts.append((x0, top, x1, top + board.STRIP_HEIGHT_PX, "the boneyard strip"))
    hx, hy = wx + hand_offset[0], wy + hand_offset[1]
    parts.append((hx, hy, hx + 242, hy + 70, "the hand"))
    return [part for part in parts if part[0] < part[2] and part[1] < part[3]]


def opening(x, log, what, whole=True):
    """A new player at the pick grid; then, when whole, the pick, the seven
    dominoes and the set domino from the keyboard. Gives the person, the
    look at the pick with its screenshot as taken, and the look once the
    player's first turn is up."""
    p = KeyboardPerson(x, log, (FIELD, FACE))
    p.type_name("Zoe")
    p.after_chooser()
    status, look = p.settle()
    p.check_grid(look, f"{what}: the pick grid", expect_down=28)
    pick = (look, getattr(x, "raw", None))
    if not whole:
        return p, pick, None
    first, look, ties = p.pick(look)
    look = p.draw_seven(look)
    status, look = p.settle()
    look = p.after_opening(look, first)
    log(f"{what}: {first} drew first after {ties} tie(s), set domino {p.line.set}")
    return p, pick, look


def sitting(make_program, work, log, width, height):
    z = 2
    name = f"zoom-{width}x{height}"
    small = XSession(width // z, height // z, work, log, f"{name}-unzoomed")
    try:
        small.start()
        small.start_game(make_program(f"{name}-unzoomed"), f"{name}-unzoomed")
        p, (plain, _), _ = opening(small, log, f"{width // z}x{height // z}", whole=False)
        field = p.windows("^Bonewick$")
        check(any((w[3], w[4]) == (width // z, height // z) for w in field),
              f"the play field at {width // z}x{height // z} is zoomed: {field}")
        plain_hand = (plain.hand_window, p.hand_offset, p.strip_top)
        p.exit_game()
    finally:
        small.stop()

    big = ZoomedSession(width, height, work, log, name, z)
    try:
        big.start()
        big.start_game(make_program(name), name)
        p, (pick_look, pick_raw), look = opening(big, log, f"{width}x{height}")
        raw = big.raw

        # The pick grid's cells: 60 x 120 screen pixels from the light top
        # and left edges to the dark bottom and right ones, 74 apart.
        lefts = []
        for k in (1, 2):
            cx, cy = grid_cell(k, grid_left(width // z))
            xs = range(z * cx - 8, z * cx + 70)
            ys = range(z * cy - 8, z * cy + 130)
            row, col = z * cy + 30, z * cx + 30
            light_x = next(x for x in xs if pick_raw.pixel(x, row) == WHITE)
            dark_x = max(x for x in xs if pick_raw.pixel(x, row) == BLACK) - (z - 1)
            light_y = next(y for y in ys if pick_raw.pixel(col, y) == WHITE)
            dark_y = max(y for y in ys if pick_raw.pixel(col, y) == BLACK) - (z - 1)
            check((dark_x - light_x, dark_y - light_y) == (30 * z, 60 * z),
                  f"pick cell {k} is {dark_x - light_x} x {dark_y - light_y} screen pixels, "
                  f"not {30 * z} x {60 * z}")
            lefts.append(light_x)
        check(lefts[1] - lefts[0] == 37 * z,
              f"the pick grid's columns are {lefts[1] - lefts[0]} screen pixels apart")
        log(f"{width}x{height}: the pick grid's cells are {30 * z} x {60 * z} screen pixels, "
            f"{37 * z} apart")

        # The pick, the same on both screens whatever the deal, against the
        # unzoomed one: the field beside and below the hand window, the
        # strip's squares, the hand, each pixel doubled.
        w = pick_look.hand_window
        check(w is not None and w[1:5] == plain_hand[0][1:5],
              f"the hand window lies at {w and w[1:5]}, not at the unzoomed "
              f"{plain_hand[0][1:5]} doubled")
        top = p.strip_top
        check(top == plain_hand[2], f"the strip lies at {top}, not at {plain_hand[2]}")
        check(p.hand_offset == plain_hand[1], f"the hand surface lies at +{p.hand_offset} in "
              f"the hand window, not at +{plain_hand[1]}")
        for x0, y0, x1, y1, what in board_parts(plain.s, w, p.hand_offset, top, width // z):
            check_doubled(plain.s, pick_raw, z, x0, y0, x1, y1, what)
        log(f"{width}x{height}: the pick grid, the strip and the hand are the unzoomed "
            f"{width // z}x{height // z} board with every pixel doubled")

        # After the opening (the line of play, the hand, the strip's squares
        # as the person checked them at the layout's pixels): still every
        # pixel a 2 x 2 square.
        halves = halved(raw, z)
        for x0, y0, x1, y1, what in board_parts(halves, look.hand_window, p.hand_offset, top,
                                                width // z):
            check_doubled(halves, raw, z, x0, y0, x1, y1, what + " after the opening")
        log(f"{width}x{height}: after the opening every pixel of the board is doubled")
        peak = big.game_peak_memory_kib()
        log(f"{width}x{height}: the game's peak memory after the opening is {peak} KiB")
        p.exit_game()
        # What the person saw, for a desktop of another window system to
        # show the same.
        return dict(pick_raw=pick_raw, pick_hand=pick_look.hand_window, play_raw=raw,
                    play_hand=look.hand_window, hand_offset=p.hand_offset, strip_top=top,
                    peak_kib=peak)
    finally:
        big.stop()


def program(exe_built, help_file, work, name):
    """A program folder of its own: every sitting meets Zoe as a new player."""
    prog = os.path.join(work, f"program-{name}")
    os.makedirs(prog)
    exe = os.path.join(prog, "bonewick")
    shutil.copy2(exe_built, exe)
    shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
    return exe


def zoom_sitting(exe_built, help_file, work, log, sizes=((1280, 1024), (1920, 1080))):
    """Gives what the person saw on the last screen."""
    seen = None
    for width, height in sizes:
        seen = sitting(lambda name: program(exe_built, help_file, work, name), work, log,
                       width, height)
    return seen
