"""A sitting under a real window manager (openbox): the play field in the
window system's full-screen state at the screen's corner, and the hand
window and the dialogs kept above it however the person clicks, minimises
and restores. A new player in a program folder of its own."""

import os
import shutil
import time

import board
from board import grid_cell, grid_left
from player import DIALOG_SIZE, Person, Px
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
        hand = p.hand_id
        st.above(hand, fid, "the hand window at the start")

        # The pick grid's first cell 10 px below the screen's top: the field
        # is not pushed down by a panel or a title bar.
        status, look = p.settle()
        left = grid_left(WIDTH)
        x0, y0 = grid_cell(1, left)
        check(y0 == 10, "the grid's first row is not laid at 10 px")
        check(board.near(look.px(x0 + 15, y0 - 2), board.PALETTE[FIELD], 8) and
              look.is_face(x0 + 15, y0 + 15),
              f"the pick grid's first cell is not at {x0}, {y0} on the screen")
        # The hand window's frame lies over the grid's last row as well.
        extents = x.xprop(hand, "_NET_FRAME_EXTENTS").partition("=")[2]
        fl, fr, ft, fb = (int(v) for v in extents.split(",")) if extents.strip() else (0,) * 4
        _, hx, hy, hw, hh, _ = look.hand_window
        look.covered.append((hx - fl, hy - ft, hx + hw + fr, hy + hh + fb))
        states = p.check_grid(look, f"under {wm}")
        check(states[:7] == ["down"] * 7, f"the grid's first row is not all there: {states[:7]}")
        log(f"the pick grid's first cell lies at {x0}, {y0} on the screen")

        # A click on the empty field: the field takes the focus, the hand
        # window stays above it.
        x.click(WIDTH - 40, HEIGHT // 2)
        time.sleep(0.5)
        st.above(hand, fid, "after a click on the empty field")
        check(p.hand_window(), "the hand window is not shown after a click on the field")
        # A pick, a click that does something.
        p.click_cell(1)
        p.settle(after=look, timeout=20)
        st.above(hand, fid, "after a pick on the field")

        # Minimise and restore: the field goes with the hand window and comes
        # back under it.
        x.xdo("windowminimize", "--sync", hand, check=False)
        p.wait_for("the hand window to be minimised",
                   lambda: "Iconic" in x.xprop(hand, "WM_STATE"))
        p.wait_for("the play field to go with it", lambda: st.field_id() is None)
        log("minimised: the hand window is iconic and the play field hidden")
        x.xdo("windowactivate", "--sync", hand, check=False)
        p.wait_for("the hand window to come back", p.hand_window)
        p.wait_for("the play field to come back", st.field_id)
        time.sleep(0.5)
        fid = st.field_at_corner("after minimise and restore")
        st.above(hand, fid, "after minimise and restore")

        # A dialog: opened above the field, brought back above it by a click
        # on the field, closed with its Cancel button; then the hand window.
        p.game_menu("Change")
        d = p.wait_for("the game-conditions dialog", p.dialog)
        _, dx, dy, dw, dh, _ = d
        check((dw, dh) == DIALOG_SIZE, f"the game-conditions dialog is {dw}x{dh}")
        st.above(d[0], fid, "the game-conditions dialog")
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
        time.sleep(0.5)
        st.above(hand, fid, "after the dialog closed")

        rc = p.exit_game()
        check(rc == 0, f"the game ended with code {rc} after Exit")
        log(f"under {wm}: the windows kept their order throughout")
    finally:
        x.stop()
