# SPDX-License-Identifier: GPL-3.0-or-later
"""A sitting under a real window manager (openbox): the play field, the
game's one window, in the window system's full-screen state at the screen's
corner with the hand window a panel in it; the dialogs kept above it however
the person clicks, minimises and restores; Alt+F4 the exit command. A new
player in a program folder of its own."""

import os
import shutil
import time

import board
from board import grid_cell, grid_left
from player import DIALOG_SIZE, HAND_FRAME_HEIGHT, Person, Px
from xsession import Failure, XSession

WIDTH, HEIGHT = 1280, 1024
FIELD, FACE = 9, 7  # the start-up colours of a new player


def check(cond, what):
    if not cond:
        raise Failure(what)


class Stacking:
    """Reads the window manager's view of the game's windows."""

    def __init__(self, x, p, log):
        self.x, self.p, self.log = x, p, log

    def field_id(self):
        for w in self.p.windows("^Bonewick$"):
            if (w[3], w[4]) == (WIDTH, HEIGHT):
                return int(w[0])
        return None

    def above(self, upper, lower, what):
        """upper is stacked above lower, both managed and shown."""
        order = self.x.stacking()
        upper, lower = int(upper), int(lower)
        if upper not in order or lower not in order or order.index(upper) < order.index(lower):
            look = self.p.look()
            self.p.fail(look, f"{what}: window {upper} is not stacked above {lower} "
                        f"(bottom to top: {order})")
        self.log(f"{what}: {upper} above {lower} in the window manager's stacking")

    def full_screen_field(self):
        """The play field's id once it is shown at the screen's size in the
        window manager's full-screen state (the state may follow the size)."""
        fid = self.field_id()
        if fid is not None and "_NET_WM_STATE_FULLSCREEN" in self.x.xprop(fid, "_NET_WM_STATE"):
            return fid
        return None

    def field_at_corner(self, what):
        fid = self.field_id()
        check(fid is not None, f"{what}: no play-field window of {WIDTH}x{HEIGHT} is shown")
        state = self.x.xprop(fid, "_NET_WM_STATE")
        check("_NET_WM_STATE_FULLSCREEN" in state,
              f"{what}: the play field is not in the full-screen state ({state.strip()})")
        g = next(w for w in self.p.windows("^Bonewick$") if int(w[0]) == fid)
        check((g[1], g[2]) == (0, 0), f"{what}: the play field lies at {g[1:3]}, not at 0, 0")
        return fid


def wm_sitting(exe_built, help_file, work, log, wm="openbox"):
    prog = os.path.join(work, f"program-{wm}")
    os.makedirs(prog)
    exe = os.path.join(prog, "bonewick")
    shutil.copy2(exe_built, exe)
    shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
    # Unzoomed, so that the window manager's frames and the game's places
    # are counted in the same pixels.
    x = XSession(WIDTH, HEIGHT, work, log, f"sitting-{wm}", wm=wm, zoom=1)
    try:
        x.start()
        x.start_game(exe, f"sitting-{wm}")
        p = Person(x, log, (FIELD, FACE))
        st = Stacking(x, p, log)
        w = p.chooser()
        fid = st.field_at_corner("behind the name chooser")
        st.above(w[0], fid, "the name chooser")
        p.type_name("Wendy")
        look = p.after_chooser()
        fid = st.field_at_corner("with the hand window up")

        # The pick grid's first cell 10 px below the screen's top: the field
        # is not pushed down by a panel or a title bar.
        status, look = p.settle()
        left = grid_left(WIDTH)
        x0, y0 = grid_cell(1, left)
        check(y0 == 10, "the grid's first row is not laid at 10 px")
        check(board.near(look.px(x0 + 15, y0 - 2), board.PALETTE[FIELD], 8) and
              look.is_face(x0 + 15, y0 + 15),
              f"the pick grid's first cell is not at {x0}, {y0} on the screen")
        # The hand window is a panel of the game's window: no frame of the
        # window manager's lies around it, and it stays under the grid.
        _, hx, hy, hw, hh, _ = look.hand_window
        check(hy == 280, f"the hand window's top lies at {hy}, not 280")
        states = p.check_grid(look, f"under {wm}", expect_down=28)
        log(f"the pick grid's first cell lies at {x0}, {y0} on the screen, every row in sight")

        # A click on the empty field: the hand window stays above it.
        x.click(WIDTH - 40, HEIGHT // 2)
        time.sleep(0.5)
        check(p.hand_window(), "the hand window is not shown after a click on the field")
        # A pick, a click that does something.
        p.click_cell(1)
        p.settle(after=look, timeout=20)

        # The caption's minimise box: the game's window goes to the taskbar,
        # field and all; restored, it comes back full screen with the panel.
        hand = p.wait_for("the hand window", p.hand_window)
        _, hx, hy, hw, hh, _ = hand
        shot = x.shot()
        caption = next(y for y in range(hy, hy + HAND_FRAME_HEIGHT)
                       if shot.pixel(hx, y) != (0, 0, 128)) - hy
        side = caption - 4  # the two boxes, square, two pixels in from the edges
        x.click(hx + hw - 2 - side - 2 - side // 2, hy + 2 + side // 2)
        p.wait_for("the game's window to be minimised",
                   lambda: "Iconic" in x.xprop(fid, "WM_STATE"))
        log("minimised: the game's window is iconic")
        x.xdo("windowactivate", "--sync", fid, check=False)
        p.wait_for("the game's window to come back", st.field_id)
        p.wait_for("the hand window to come back", p.hand_window)
        p.wait_for("the game's window full screen again", st.full_screen_field)
        fid = st.field_at_corner("after minimise and restore")

        # A dialog: opened above the field, brought back above it by a click
        # on the field, closed with its Cancel button; then the hand window.
        p.game_menu("Change")
        d = p.wait_for("the game-conditions dialog", p.dialog)
        _, dx, dy, dw, dh, _ = d
        check((dw, dh) == DIALOG_SIZE, f"the game-conditions dialog is {dw}x{dh}")
        st.above(d[0], fid, "the game-conditions dialog")
        check(x.xdo("getwindowfocus", check=False).strip() == str(d[0]),
              "the game-conditions dialog did not take the keyboard as it opened")
        x.click(WIDTH - 40, HEIGHT // 2)
        time.sleep(0.5)
        st.above(d[0], fid, "the game-conditions dialog after a click on the field")
        d = p.wait_for("the game-conditions dialog", p.dialog)
        _, dx, dy, _, _, _ = d
        # The tab "Select Colors", then its "Cancel" (ComCancelColors).
        x.click(dx + Px(5640) * 3 // 8, dy + Px(30) + Px(360) // 2)
        x.click(dx + Px(3060) + Px(1095) // 2, dy + Px(30) + Px(2670) + Px(375) // 2)
        p.wait_for("the dialog to close", lambda: not p.dialog())
        p.wait_for("the hand window", p.hand_window)

        # F11: a framed window of the layout's size, the hand window inside;
        # F11 again: full screen at the corner.
        x.xdo("windowactivate", "--sync", fid, check=False)
        time.sleep(0.3)
        x.key("F11")
        p.wait_for("the game in a window of 640x480", lambda: any(
            (w[3], w[4]) == (640, 480) for w in p.windows("^Bonewick$")))
        wid = next(w[0] for w in p.windows("^Bonewick$") if (w[3], w[4]) == (640, 480))
        check("_NET_WM_STATE_FULLSCREEN" not in x.xprop(wid, "_NET_WM_STATE"),
              "after F11 the game's window is still in the full-screen state")
        extents = x.xprop(wid, "_NET_FRAME_EXTENTS").partition("=")[2]
        check(extents.strip() and any(int(v) > 0 for v in extents.split(",")),
              f"after F11 the game's window has no frame ({extents.strip()})")
        w = p.wait_for("the hand window in the window", p.hand_window)
        log(f"F11: the game in a framed window of 640x480, the hand window at {w[1:5]}")
        x.xdo("windowactivate", "--sync", wid, check=False)
        time.sleep(0.3)
        x.key("F11")
        p.wait_for("the game full screen again", st.full_screen_field)
        fid = st.field_at_corner("after F11 twice")

        # Closing the game's window by the window manager's means is the
        # exit command: the game ends and writes its files.
        x.xdo("windowactivate", "--sync", fid, check=False)
        time.sleep(0.3)
        x.key("alt+F4")
        rc = x.wait_game_end(10)
        check(rc == 0, f"the game ended with code {rc} after Alt+F4")
        # A copy of the game outside its build folder keeps its files in the
        # user's data folder.
        check(os.path.exists(os.path.join(work, "data", "bonewick", "Wendy.tot")),
              "closing the game's window did not run the exit command (no Wendy.tot)")
        log(f"under {wm}: one game window, the dialogs above it, Alt+F4 the exit command")
    finally:
        x.stop()
