# SPDX-License-Identifier: GPL-3.0-or-later
"""A sitting on a Wayland desktop (a headless sway), the game on Qt's
Wayland platform, at 1920 x 1080: the name chooser takes a typed name and
Alt+O with no click; the hand window stands at the places the game gives it
(after the chooser, at the pick, at the playing place); the pick and the
draws with the mouse, the set domino laid; the settings dialog opened from
the keyboard takes the keyboard itself and is closed from it; Exit. The
board must be the one the same deal shows on X at the same zoom, pixel for
pixel."""

from keyboard import KeyboardPerson
from player import CHOOSER_SIZE, DIALOG_SIZE, Person
from swaysession import SwaySession
from xsession import Failure
from zoomsitting import FIELD, FACE, Zoomed, board_parts, program, sitting

WIDTH, HEIGHT, Z = 1920, 1080, 2


def check(cond, what):
    if not cond:
        raise Failure(what)


class ZoomedSway(Zoomed, SwaySession):
    """A sway desktop of twice the layout's size."""

    game_places_windows = False


class WaylandPerson(KeyboardPerson):
    """Clicks the grid with the mouse, as the X sittings' mouse player does;
    everything else from the keyboard. The cells chosen are those the
    keyboard would take, so the deal goes as on X."""

    def click_cell(self, k):
        Person.click_cell(self, k)

    def click_boneyard(self, i):
        Person.click_boneyard(self, i)

    def game_menu(self, item):
        # Alt+G and the item's letter from one keyboard (see key_sequence).
        letters = {"Exit": "e", "Change": "c"}
        self.press_together("alt+g", letters[item])

    def press_together(self, *keys):
        self.wait_for("the hand window", self.hand_window)
        w = self.wait_for("the game's window", lambda: next(
            (v for v in self.windows("^Bonewick$") if (v[3], v[4]) == (self.width, self.height)),
            None))
        self.x.focus(w[0])
        self.wait_for("the keyboard focus in the game's window",
                      lambda: self.x.focused_window() == str(w[0]), timeout=5, every=0.05)
        self.x.key_sequence(*keys)


def same_board(x_raw, w_raw, hand, hand_offset, top, what):
    """The rectangles the game draws itself, equal on both screens as taken."""
    for x0, y0, x1, y1, part in board_parts(x_raw, hand, hand_offset, top, WIDTH // Z):
        for y in range(y0 * Z, y1 * Z):
            a = x_raw.region(x0 * Z, y, x1 * Z, y + 1)
            b = w_raw.region(x0 * Z, y, x1 * Z, y + 1)
            if a != b:
                i = next(i for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
                raise Failure(f"{what}: {part} differs from X's at screen pixel "
                              f"{x0 * Z + i // 3},{y}: {tuple(b[i:i + 3])} on Wayland, "
                              f"{tuple(a[i:i + 3])} on X")


def keyboard_goes_to(x, p, wid, what):
    """The window has sway's keyboard focus, with no click: waited for, as
    the desktop hands it over in its own time."""
    p.wait_for(f"{what} to take the keyboard (sway's focus is on "
               f"{x.focused_window() or 'nothing'})",
               lambda: x.focused_window() == str(wid), timeout=15)


def wayland_sitting(exe_built, help_file, work, log, on_x=None):
    """on_x: what the person saw on X at 1920 x 1080 (the zoom sitting); seen
    here first when not given."""
    def make_program(name):
        return program(exe_built, help_file, work, name)

    if on_x is None:
        on_x = sitting(make_program, work, log, WIDTH, HEIGHT)
    x = ZoomedSway(WIDTH, HEIGHT, work, log, "wayland", Z)
    try:
        x.start()
        x.start_game(make_program("wayland"), "wayland")
        p = WaylandPerson(x, log, (FIELD, FACE))

        # The name chooser over the full-screen game takes the keys at once.
        w = p.chooser()
        field = p.wait_for("the game's window", lambda: next(
            (v for v in x.windows("^Bonewick$") if (v[3], v[4]) == (x.width, x.height)), None))
        check(x.fullscreen(field[0]), "the game's window is not in the full-screen state")
        keyboard_goes_to(x, p, w[0], "the name chooser")
        x.type_text("Zoe")
        x.key("alt+o")
        look = p.after_chooser()
        check(look.hand_window[1:5] == on_x["pick_hand"][1:5],
              f"after the chooser the hand window lies at {look.hand_window[1:5]}, "
              f"on X at {on_x['pick_hand'][1:5]}")
        check(p.strip_top == on_x["strip_top"] and p.hand_offset == on_x["hand_offset"],
              f"the strip at {p.strip_top} and the hand at +{p.hand_offset}, on X at "
              f"{on_x['strip_top']} and +{on_x['hand_offset']}")
        status, look = p.settle()
        p.check_grid(look, "the pick grid on Wayland", expect_down=28)
        same_board(on_x["pick_raw"], x.raw, look.hand_window, p.hand_offset, p.strip_top,
                   "the pick")
        log("Wayland: the chooser took the name and Alt+O unclicked; the pick grid, the strip "
            "and the hand window are X's, pixel for pixel")

        # The pick and the draws with the mouse; the hand window goes to its
        # playing place (checked by the person) and the set domino is laid.
        first, look, ties = p.pick(look)
        look = p.draw_seven(look)
        status, look = p.settle()
        look = p.after_opening(look, first)
        check(look.hand_window[1:5] == on_x["play_hand"][1:5],
              f"at play the hand window lies at {look.hand_window[1:5]}, on X at "
              f"{on_x['play_hand'][1:5]}")
        same_board(on_x["play_raw"], x.raw, look.hand_window, p.hand_offset, p.strip_top,
                   "after the opening")
        log(f"Wayland: {first} drew first after {ties} tie(s), set domino {p.line.set}; "
            "the board is X's, pixel for pixel")
        # Drawn in software, the game needs no more memory on Wayland than on
        # X: loading the graphics driver for its buffers would double it.
        peak = x.game_peak_memory_kib()
        check(peak <= 1.2 * on_x["peak_kib"],
              f"the game's peak memory on Wayland is {peak} KiB, on X {on_x['peak_kib']} KiB")
        log(f"Wayland: the game's peak memory after the opening is {peak} KiB, on X "
            f"{on_x['peak_kib']} KiB")

        # The settings dialog from the keyboard: it takes the keys itself,
        # and its OK (Alt+O) closes it with nothing changed.
        p.game_menu("Change")
        d = p.wait_for("the game-conditions dialog", lambda: p.window_of_size(DIALOG_SIZE))
        keyboard_goes_to(x, p, d[0], "the game-conditions dialog")
        x.key("alt+o")
        p.wait_for("the dialog to close", lambda: not p.window_of_size(DIALOG_SIZE))
        status, after = p.settle()
        check(p.board_picture(after) == p.board_picture(look),
              "the board changed behind the game-conditions dialog")
        log("Wayland: the game-conditions dialog took the keyboard unclicked and closed "
            "from it")

        # The window system's means of closing is not used here: Exit.
        rc = p.exit_game()
        check(rc == 0, f"the game ended with code {rc} after Exit")
        check(not x.windows("Bonewick"), "a window of the game is left after Exit")
        log("Wayland: one game window, the dialogs taking the keyboard, Exit")
    finally:
        x.stop()
