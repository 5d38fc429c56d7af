# SPDX-License-Identifier: GPL-3.0-or-later
"""A person at the game: finds the windows, clicks, types, waits for the
computer and reads the board before each move."""

import time

import board
from board import Look, PALETTE, grid_cell, grid_left, near
from lineplay import LineOfPlay
from xsession import Failure



def Px(twips):
    """Twips to pixels: the game runs at 15 twips to the pixel."""
    return int(twips / 15 + 0.5)


WINNER_SIZE = (Px(5625), Px(3690))   # FrmWinner
WINNER_TOP = Px(1515)
WINNER_OK = (Px(1950), Px(2955), Px(1725), Px(465))   # Com1
CHOOSER_SIZE = (Px(4500), Px(2085))  # frmTitle
COMBO1 = (Px(1485), Px(195), Px(1380), Px(420))
CHOOSER_ARROW = (COMBO1[0] + COMBO1[2] - 9, COMBO1[1] + COMBO1[3] // 2)  # Combo1's arrow
CHOOSER_OK = (Px(180) + Px(975) // 2, Px(1590) + Px(450) // 2)        # ComOK
DIALOG_SIZE = (Px(5625), Px(3330))   # FrmTab1
HAND_TOP_PICK, HAND_TOP_PLAY = 280, 150
HAND_FRAME_HEIGHT = Px(690)            # the hand window's caption and menu bar
CAPTION_BLUE = bytes((0, 0, 128))      # its caption strip
HAND_TEAL = (0, 192, 192)              # its client's background
HAND_PANEL = "hand panel"              # the hand window's id: it is no window of X


def find_hand_panel(screen):
    """The hand window, a panel inside the game's window, found by its
    caption strip: the first row with a run of at least 100 pixels of the
    caption's blue gives its top, left and width; its left column, teal down
    to the client's bottom, its height. (id, x, y, w, h, title) as for a
    window, or None when it is not shown."""
    run = CAPTION_BLUE * 100
    for y in range(screen.height):
        row = screen.region(0, y, screen.width, y + 1)
        i = row.find(run)
        while i >= 0 and i % 3:
            i = row.find(run, i + 1)
        if i < 0:
            continue
        left = i // 3
        right = left
        while right < screen.width and row[3 * right:3 * right + 3] == CAPTION_BLUE:
            right += 1
        bottom, seen_teal = y + HAND_FRAME_HEIGHT, False
        while bottom < screen.height:
            teal = screen.pixel(left, bottom) == HAND_TEAL
            if seen_teal and not teal:
                break
            seen_teal = seen_teal or teal
            bottom += 1
        return (HAND_PANEL, left, y, right - left, bottom - y, "Bonewick")
    return None

# Items of the "&Game Conditions" menu, in order. "Hint" and "Undo" are grey
# whenever they cannot run, and the arrow keys pass over a grey item: "Exit",
# after them, is reached from the bottom instead.
GAME_MENU = ["Open", "Save", "Restart", "Change", "Can't Play", "Tool Bar", "Hint", "Undo",
             "Exit"]


class Person:
    def __init__(self, x, log, colors):
        self.x = x
        self.log = log
        self.set_colors(*colors)
        self.width, self.height = x.width, x.height
        self.hand_id = None
        self.hand_offset = None
        self.strip_top = None
        self.line = None
        self.boneyard_left = None
        self.debug = False

    def set_colors(self, field, face, spot=0, depth=1):
        self.depth = depth
        self.field = PALETTE[field]
        self.face = PALETTE[face]
        self.spot = PALETTE[spot]

    # -- seeing ----------------------------------------------------------
    def look(self, windows=None):
        """A screenshot, with the windows that lie over the play field."""
        if windows is None:
            windows = self.windows()
        screen = self.x.shot()
        covered = []
        w = self.hand_window(screen=screen)
        if w:
            covered.append((w[1], w[2], w[1] + w[3], w[2] + w[4]))
        look = Look(screen, self.field, self.face, self.spot, covered, self.depth)
        look.hand_window = w
        look.windows = windows
        return look

    def keep(self, look, label):
        return self.x.keep(look.s, label)

    def fail(self, look, what):
        path = self.keep(look, "failure")
        raise Failure(f"{what} (screen kept in {path})")

    def windows(self, name=""):
        return self.x.windows(name)

    def wait_for(self, what, find, timeout=10.0, every=0.1):
        deadline = time.monotonic() + timeout
        while True:
            found = find()
            if found:
                return found
            if not self.x.game_running():
                raise Failure(f"the game ended while waiting for {what}")
            if time.monotonic() > deadline:
                look = self.look()
                self.fail(look, f"waited {timeout} s for {what}; windows: {self.windows()}")
            time.sleep(every)

    def window_of_size(self, size, name="Bonewick"):
        for w in self.windows(name):
            if (w[3], w[4]) == size:
                return w
        return None

    def hand_window(self, screen=None):
        if self.hand_id is None:
            return None
        return find_hand_panel(screen if screen is not None else self.x.shot())

    def enabled(self, look):
        return look.input_enabled(self.strip_top + board.STRIP_HEIGHT_PX)

    def message_box(self, windows=None):
        for w in windows if windows is not None else self.windows():
            if "Exceed" in w[5]:
                return w
        return None

    def winner_window(self, windows=None):
        for w in windows if windows is not None else self.windows():
            if (w[3], w[4]) == WINNER_SIZE and w[2] == WINNER_TOP and w[5] == "Bonewick":
                return w
        return None

    def board_picture(self, look):
        """The play field and the strip, with the windows over them."""
        return look.s.region(0, 0, look.s.width, self.strip_top + board.STRIP_HEIGHT_PX)

    def settle(self, after=None, timeout=30.0, quiet=0.35):
        """Waits until the game takes input again and the board has stopped
        changing, or a result window or a message box has come up. Given the
        look from before an action, first waits for the action to show."""
        deadline = time.monotonic() + timeout
        before = self.board_picture(after) if after is not None else None
        last = None
        steady_since = None
        while True:
            if not self.x.game_running():
                raise Failure("the game ended by itself")
            windows = self.windows()
            if self.winner_window(windows):
                return "winner", self.look(windows)
            if self.message_box(windows):
                return "message", self.look(windows)
            look = self.look(windows)
            picture = self.board_picture(look)
            now = time.monotonic()
            if before is not None:
                if picture == before:
                    if now > deadline - timeout + 5:
                        self.fail(look, "the game showed no answer to the action within 5 s")
                    time.sleep(0.05)
                    continue
                before = None
            # The game is the player's again when it takes input and shows the
            # hand window: while a result is coming the hand window is gone.
            ready = self.enabled(look) and (self.hand_id is None or look.hand_window is not None)
            if ready and picture == last:
                if steady_since is None:
                    steady_since = now
                if now - steady_since >= quiet:
                    return "ready", look
            else:
                steady_since = None
            last = picture
            if now > deadline:
                self.fail(look, f"the game did not settle within {timeout} s")

    # -- the name chooser --------------------------------------------------
    def chooser(self):
        return self.wait_for("the name chooser", lambda: self.window_of_size(CHOOSER_SIZE))

    def choose_from_list(self, name, listed):
        """Opens the list of Combo1 and clicks the name in it."""
        _, cx, cy, _, _, _ = self.chooser()
        self.x.click(cx + CHOOSER_ARROW[0], cy + CHOOSER_ARROW[1])
        popup = self.wait_for("the list of names",
                              lambda: next((w for w in self.windows("Bonewick")
                                            if w[3] == COMBO1[2] and w[2] > cy), None),
                              timeout=5)
        _, px, py, pw, ph, _ = popup
        row = listed.index(name)
        self.x.click(px + pw // 2, py + ph * (row + 0.5) / len(listed))
        self.x.click(cx + CHOOSER_OK[0], cy + CHOOSER_OK[1])

    def type_name(self, typed):
        _, cx, cy, _, _, _ = self.chooser()
        self.x.click(cx + COMBO1[0] + 30, cy + CHOOSER_ARROW[1])  # into the name box
        self.x.type_text(typed)
        self.x.click(cx + CHOOSER_OK[0], cy + CHOOSER_OK[1])

    def after_chooser(self):
        """The hand window comes up; notes where things are."""
        def hand():
            if self.windows("Bonewick") and not self.window_of_size(CHOOSER_SIZE):
                return find_hand_panel(self.x.shot())
            return None
        w = self.wait_for("the hand window", hand)
        # The game's one window: the hand window is a panel in it.
        others = [v for v in self.windows("Bonewick") if (v[3], v[4]) != (self.width, self.height)]
        if others:
            self.fail(self.look(), f"a window besides the play field is shown: {others}")
        self.hand_id = w[0]
        look = self.look()
        self.strip_top = board.find_strip(look.s)
        hx, hy = board.find_hand_surface(look.s, w)
        self.hand_offset = (hx - w[1], hy - w[2])
        self.log(f"hand window at {w[1:5]}, its hand surface at +{self.hand_offset}, "
                 f"strip at y {self.strip_top}")
        return look

    # -- menus -------------------------------------------------------------
    def game_menu(self, item):
        """"&Game Conditions" on the hand window's menu bar, then the item,
        chosen with the arrow keys as a person does in an open menu."""
        w = self.wait_for("the hand window", self.hand_window)
        before = {v[0] for v in self.windows()}
        self.x.click(w[1] + 40, w[2] + HAND_FRAME_HEIGHT - 8)
        # The menu opens as a window of its own under the menu bar.
        self.wait_for('the menu "Game Conditions"',
                      lambda: [v for v in self.windows() if v[0] not in before], timeout=5)
        time.sleep(0.1)
        if item == GAME_MENU[-1]:
            self.x.key("Up", settle=0.05)  # from no item, Up goes to the last
        else:
            for _ in range(GAME_MENU.index(item) + 1):
                self.x.key("Down", settle=0.05)
        self.x.key("Return")

    def file_dialog(self, title, path):
        self.wait_for(f'the dialog "{title}"',
                      lambda: next(iter(self.windows(title.replace(".", "[.]"))), None))
        time.sleep(0.6)  # the file name box takes the keys once the dialog is up
        self.x.type_text(path)
        self.x.key("Return")
        self.wait_for("the file dialog to close", lambda: not self.windows(title.replace(".", "[.]")))

    # -- the pick grid -------------------------------------------------------
    def grid_left(self):
        return grid_left(self.width)

    def cell_state(self, look, k):
        """'down' (face down), 'up' (turned up), 'blank'."""
        x, y = grid_cell(k, self.grid_left())
        if look.is_field(x + 15, y + 15) and look.is_field(x + 15, y + 45):
            return "blank"
        if look.is_face(x + 15, y + 15) and look.is_face(x + 15, y + 45) and \
                look.is_face(x + 3, y + 3):
            # A pick is turned up on a light face, which may be the colour of
            # a face-down domino: then only its pips tell it apart.
            if any(look.upright_domino(x, y)):
                return "up"
            return "down"
        return "up"

    def grid(self, look):
        return [self.cell_state(look, k) for k in range(1, 29)]

    def check_grid(self, look, what, expect_down=None):
        """Every face-down cell of the pick grid exactly at its place."""
        problems = []
        left = self.grid_left()
        states = self.grid(look)
        for k, state in enumerate(states, 1):
            if state != "down":
                continue
            x, y = grid_cell(k, left)
            for p in look.raised_face(x, y, 30, 60):
                problems.append(f"cell {k}: {p}")
        if expect_down is not None and states.count("down") != expect_down:
            problems.append(f"{states.count('down')} cells face down, not {expect_down}")
        if problems:
            self.fail(look, f"{what}: the pick grid is wrong: " + "; ".join(problems[:6]))
        return states

    # -- the hand --------------------------------------------------------------
    def hand_origin(self):
        w = self.hand_window()
        if not w:
            return None
        return w[1] + self.hand_offset[0], w[2] + self.hand_offset[1]

    def hand(self, look):
        """The dominoes of the hand, read from their pips."""
        w = look.hand_window
        if w is None:
            return []
        ox, oy = w[1] + self.hand_offset[0], w[2] + self.hand_offset[1]
        look = Look(look.s, look.field, look.face, look.spot, (), look.depth)  # in sight
        out = []
        for s in range(1, 11):
            x = ox + board.HAND_LEFT + board.HAND_PITCH * (s - 1)
            y = oy + board.HAND_TOP
            if not (look.is_face(x + 3, y + 3) or look.is_face(x + 3, y + 2)):
                break
            out.append(look.upright_domino(x, y))
        return out

    def click_hand(self, s):
        ox, oy = self.hand_origin()
        self.x.click(ox + board.HAND_LEFT + board.HAND_PITCH * (s - 1) + 15,
                     oy + board.HAND_TOP + 30)

    # -- the opening -------------------------------------------------------------
    def click_cell(self, k):
        x, y = grid_cell(k, self.grid_left())
        self.x.click(x + 15, y + 30)

    def pick(self, look):
        """Picks face-down dominoes until the pick is decided; returns who
        drew first ("player" or "computer") and the screen."""
        ties = 0
        while True:
            states = self.grid(look)
            k = states.index("down") + 1
            prompt = self.status_picture(look)
            self.click_cell(k)
            # A pick taken always hands the prompt to the computer's pick; the
            # picked domino itself may not show (a double blank turned up on a
            # face of the face-down colour looks face down). Any other change
            # of the board could be read as a pick the player won.
            self.wait_status_change(prompt, f"the pick of grid cell {k}")
            status, look = self.settle(after=look, timeout=20)
            states = self.grid(look)
            up = states.count("up")
            if up == 0:
                break
            if up != 2 * (ties + 1):
                self.fail(look, f"after a tied pick {up} dominoes are face up, not {2 * (ties + 1)}")
            ties += 1
            self.log(f"the pick was a tie ({ties})")
        down = states.count("down")
        if down == 28:
            return "player", look, ties
        if down == 21:
            return "computer", look, ties
        self.fail(look, f"after the pick {down} dominoes are face down, not 28 or 21")

    def draw_seven(self, look):
        """Draws the player's seven dominoes from the grid, one click each."""
        drawn = 0
        while drawn < 7:
            states = self.grid(look)
            k = states.index("down") + 1
            self.click_cell(k)
            deadline = time.monotonic() + 3
            while True:
                look = self.look()
                # Painted over; after the seventh the hand window may move over it.
                if self.cell_state(look, k) != "down":
                    break
                if time.monotonic() > deadline:
                    self.fail(look, f"grid cell {k} did not go blank when drawn")
                time.sleep(0.05)
            drawn += 1
            if drawn < 7:
                hand = self.hand(look)
                if len(hand) != drawn:
                    self.fail(look, f"after {drawn} draws the hand shows {len(hand)} dominoes")
        return look

    # -- the boneyard strip --------------------------------------------------------
    def strip_row(self, look, left_from):
        """Left edge (px) of the first square of the strip from left_from on:
        its face begins one pixel right of its edge, whatever the edge's width."""
        y = self.strip_top + 12
        x = left_from
        while x < self.width and not look.is_face(x, y):
            x += 1
        return x - 1 if x < self.width else None

    def check_strip(self, look, boneyard, computer, what):
        """The strip shows the boneyard's squares where slots are untaken
        (a list of 14 truth values) and `computer` squares in the computer's
        row, each square 180 twips at a pitch of 230 twips, from StripTop."""
        top = self.strip_top
        problems = []
        # The squares' top is StripTop = (345 - 180) / 2 + 10 = 92.5, kept as 92
        # twips, so rows 6 to 18 of the strip hold a square.
        sq_top, sq_bottom = top + 92 // 15, top + (92 + 180) // 15
        if self.boneyard_left is None and any(boneyard):
            # The first square stands right of the "Boneyard" label; the row
            # keeps a gap where a slot is taken.
            first = self.strip_row(look, 0)
            if first is None:
                self.fail(look, f"{what}: the strip shows no boneyard square")
            self.boneyard_left = first * 15 - 230 * boneyard.index(True)
        self.computer_left = None
        first = self.strip_row(look, 280)  # past the "Computer" label at 4200 twips
        if first is not None:
            self.computer_left = first * 15

        def square(left_tw, label):
            cx = int((left_tw + 90) / 15)
            ok = all(look.is_face(cx, yy) for yy in (sq_top + 3, top + 12, sq_bottom - 2))
            ok = ok and look.is_face(cx - 3, top + 12) and look.is_face(cx + 3, top + 12)
            # The strip's own colour above and below the square, and in the gap.
            ok = ok and near(look.px(cx, sq_top - 2), board.STRIP, 8)
            ok = ok and near(look.px(cx, sq_bottom + 2), board.STRIP, 8)
            # The gap of 50 twips before it shows the strip.
            ok = ok and any(near(look.px(gx, top + 12), board.STRIP, 8)
                            for gx in range(int((left_tw - 50) / 15), int(left_tw / 15) + 1))
            return ok

        def gap(left_tw):
            cx = int((left_tw + 90) / 15)
            return near(look.px(cx, top + 12), board.STRIP, 8)

        for i, present in enumerate(boneyard if self.boneyard_left is not None else [], 1):
            left = self.boneyard_left + 230 * (i - 1)
            if present and not square(left, f"boneyard {i}"):
                problems.append(f"boneyard square {i} is not at x {left / 15:.1f}")
            if not present and not gap(left):
                problems.append(f"boneyard square {i} is still shown")
        shown = 0
        if self.computer_left is not None:
            while square(self.computer_left + 230 * shown, "computer"):
                shown += 1
            if not gap(self.computer_left + 230 * shown):
                problems.append("the computer's row runs on past its squares")
        if computer is not None and shown != computer:
            problems.append(f"the computer's row shows {shown} squares, not {computer}")
        if problems:
            self.fail(look, f"{what}: the boneyard strip is wrong: " + "; ".join(problems))
        return shown

    def boneyard(self, look):
        """Which of the 14 boneyard squares are still there."""
        out = []
        for i in range(1, 15):
            cx = int((self.boneyard_left + 230 * (i - 1) + 90) / 15)
            out.append(look.is_face(cx, self.strip_top + 12))
        return out

    def computer_count(self, look):
        if self.computer_left is None:
            first = self.strip_row(look, 280)
            if first is None:
                return 0
            self.computer_left = first * 15
        n = 0
        while look.is_face(int((self.computer_left + 230 * n + 90) / 15), self.strip_top + 12):
            n += 1
        return n

    def click_boneyard(self, i):
        cx = int((self.boneyard_left + 230 * (i - 1) + 90) / 15)
        self.x.click(cx, self.strip_top + 12)

    # -- the line of play ------------------------------------------------------------
    def check_set_domino(self, look, a, b, what):
        """The set domino a-b where it must lie: (298, 385) lying with a on the
        left, or (298, 370) upright when it is a double."""
        self.line = LineOfPlay(a, b)
        placed = self.line.set
        x0, y0, x1, y1 = placed.box
        # Its neighbours may be laid already: the edges pin it down.
        problems = look.raised_face(x0, y0, x1 - x0, y1 - y0, outside=False)
        if a == b:
            shown = look.upright_domino(x0, y0)
        else:
            shown = (look.half_value(x0, y0), look.half_value(x0 + 30, y0))
        if shown != (a, b):
            problems.append(f"it shows {shown[0]}-{shown[1]}")
        if problems:
            self.fail(look, f"{what}: the set domino {a}-{b} is wrong: " + "; ".join(problems))

    def find_set_domino(self, look):
        """The set domino the computer laid, read from the field, or None."""
        if look.is_face(301, 388) and look.is_face(355, 412):
            return look.half_value(298, 385), look.half_value(328, 385)
        if look.is_face(301, 373) and look.is_face(325, 427):
            v = look.half_value(298, 370)
            return v, look.half_value(298, 400)
        return None

    def follow_line(self, look):
        """Finds the dominoes laid since the last look, where the layout puts
        them, and reads their values; each must match the end it was laid at."""
        added = []
        while True:
            grew = False
            for side in "LR":
                if self.line.lost[side]:
                    continue
                fits = []
                for double in (False, True):
                    p = self.line.predict(side, double)
                    # Its face, edges and divider all where the layout puts them.
                    if p and look.face_here(p[0]) and \
                            not look.raised_face(*p[0].box[:2], *p[0].size, outside=False):
                        fits.append((double, p[0]))
                if len(fits) > 1:
                    self.fail(look, f"both a double and a domino lie at the next place of a "
                              f"branch: {fits}; line {self.line.branches[side]}")
                if not fits:
                    continue
                double, placed = fits[0]
                inner = look.half_value(*placed.half_corner(2))
                outer = look.half_value(*placed.half_corner(3))
                end = self.line.end[side]
                where = "left" if side == "L" else "right"
                if inner is not None and end is not None and inner != end:
                    self.fail(look, f"the domino {inner}-{outer} laid at the {where} end {end} "
                              f"does not match it")
                if double and None not in (inner, outer) and inner != outer:
                    self.fail(look, f"the double laid at {placed.box} shows {inner}-{outer}")
                if inner is None:
                    inner = end
                if double:
                    inner = outer = inner if inner is not None else outer
                if outer is None:
                    # Under the hand window: its open end is found by trying.
                    self.log(f"the domino laid at the {where} end {placed.box} lies partly "
                             f"under the hand window; its open end is not seen")
                placed = self.line.add(side, double, outer)
                placed.inner = inner
                added.append((side, inner, outer))
                grew = True
            if not grew:
                return added

    def click_end(self, side, look=None):
        """Clicks the domino at an open end, at a spot no window covers."""
        x0, y0, x1, y1 = self.line.end_box(side)
        spots = [((x0 + x1) // 2, (y0 + y1) // 2)] + \
            [(x, y) for y in range(y0 + 4, y1 - 3, 6) for x in range(x0 + 4, x1 - 3, 6)]
        look = look or self.look()
        for x, y in spots:
            if look.seen(x, y):
                self.x.click(x, y)
                return
        self.fail(look, f"the end domino at {(x0, y0, x1, y1)} lies wholly under the hand window")

    def line_dominoes(self):
        return [(p.inner, p.outer) for p in self.line.all_placed()]

    # -- a whole round -----------------------------------------------------------------
    def after_opening(self, look, first):
        """The board once both hands are drawn: the hand window moved up, the
        strip full, and the set domino laid by the computer or by the player."""
        w = self.hand_window()
        # Right of the line's reach (648 px), up to 16 px from it, where the
        # screen has room for the window; else at the screen's right edge
        # where that is right of the 640 px area; else centred on that area.
        if 648 + w[3] <= self.width:
            want_left = min(648 + 16, self.width - w[3])
        elif 640 + w[3] <= self.width:
            want_left = self.width - w[3]
        else:
            want_left = (640 - w[3]) // 2
        if w[2] != HAND_TOP_PLAY or abs(w[1] - want_left) > 1:
            self.fail(look, f"after the draw the hand window is at {w[1:3]}, "
                      f"not ({want_left}, {HAND_TOP_PLAY})")
        hand = self.hand(look)
        if len(hand) != 7:
            self.fail(look, f"the hand holds {len(hand)} dominoes after the draw, not 7")
        laid = self.find_set_domino(look)
        if first == "computer":
            if laid is None:
                self.fail(look, "the computer drew first but laid no set domino")
            self.check_set_domino(look, *laid, "the computer's set domino")
            self.check_strip(look, [True] * 14, 6, "after the computer's set domino")
            return look
        if laid is not None:
            self.fail(look, "the player drew first, yet a set domino lies on the field")
        self.check_strip(look, [True] * 14, 7, "after the draw")
        # Any domino may be the set domino; a double if there is one, to see it stand.
        s = next((i for i, (p, q) in enumerate(hand, 1) if p == q), 1)
        a, b = hand[s - 1]
        self.click_hand(s)
        self.lay_set_domino()
        status, look = self.settle(after=look)
        # The computer answers the set domino at once, and may draw past ten
        # dominoes without finding one that fits, which it says in a message.
        while status == "message":
            self.answer_message(look)
            status, look = self.settle()
        self.check_set_domino(look, a, b, "the player's set domino")
        return look

    def lay_set_domino(self):
        self.x.click(self.width // 2, 40)  # anywhere on the play field

    def status_picture(self, look):
        """Panel 1 of the status bar, where the game prompts."""
        top = self.strip_top + board.STRIP_HEIGHT_PX
        return look.s.region(0, top, Px(8334), look.s.height)

    def wait_status_change(self, status, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            look = self.look()
            if self.status_picture(look) != status:
                return look
            if time.monotonic() > deadline:
                self.fail(look, f"the prompt did not change after {what}")
            time.sleep(0.05)

    def try_play(self, look, side, s, hand):
        """Plays hand domino s at an end whose value is hidden: the game
        takes it, or answers "Wrong Selection" and after its pause asks again.
        True when it took the domino."""
        where = "left" if side == "L" else "right"
        self.click_hand(s)
        look = self.wait_status_change(self.status_picture(look), "selecting a domino")
        selected = self.status_picture(look)
        self.click_end(side, look)
        deadline = time.monotonic() + 5
        while True:
            windows = self.windows()
            if self.winner_window(windows) or self.message_box(windows):
                return True
            look = self.look(windows)
            if len(self.hand(look)) < len(hand):
                self.log(f"tried {hand[s - 1]} at the hidden {where} end: taken")
                return True
            if self.status_picture(look) != selected:
                break
            if time.monotonic() > deadline:
                self.fail(look, f"trying {hand[s - 1]} at the {where} end brought no answer")
            time.sleep(0.05)
        self.log(f"tried {hand[s - 1]} at the hidden {where} end: Wrong Selection")
        # The game pauses 1.5 s on the wrong selection and then prompts again.
        self.wait_status_change(self.status_picture(look), "the wrong selection's pause")
        return False

    def play_round(self, look, on_turn=None):
        """Plays the player's turns until the round ends: a domino that fits,
        else a draw from the strip, else "Can't Play". An end hidden under the
        hand window is found by trying the dominoes there. Returns how the
        round ended."""
        self.follow_line(look)
        last_hand = self.hand(look)
        turns = 0
        while True:
            hand = self.hand(look)
            last_hand = hand
            if on_turn:
                on_turn(look)
            ends = self.line.end
            move = None
            for s, (p, q) in enumerate(hand, 1):
                for side in "LR":
                    if ends[side] in (p, q):
                        move = (side, s)
                        break
                if move:
                    break
            if not move:
                for side in [side for side in "LR"
                             if ends[side] is None and not self.line.lost[side]]:
                    for s in range(1, len(hand) + 1):
                        if hand[s - 1] in self.line.refused[side]:
                            continue
                        if self.try_play(look, side, s, hand):
                            move = (side, s)
                            break
                        self.line.refused[side].add(hand[s - 1])
                        look = self.look()
                    if move:
                        break
                # Nothing fits the hidden ends either; the next move tells.
            bones = self.boneyard(look)
            if move:
                side, s = move
                what = f"play {hand[s - 1]} at the {'left' if side == 'L' else 'right'} end"
                if ends[side] is not None:
                    self.click_hand(s)
                    time.sleep(0.1)
                    self.click_end(side, look)
            elif any(bones) and len(hand) < 10:
                i = bones.index(True) + 1
                self.click_boneyard(i)
                deadline = time.monotonic() + 3
                while len(self.hand(look)) != len(hand) + 1:
                    if time.monotonic() > deadline:
                        lost = [s for s in "LR" if self.line.lost[s]]
                        self.fail(look, f"a click on boneyard square {i} drew nothing" +
                                  (": a domino fits the end laid out of sight under the hand "
                                   "window, where no one can click" if lost else ""))
                    time.sleep(0.05)
                    look = self.look()
                continue
            elif any(bones):
                self.click_boneyard(bones.index(True) + 1)
                what = "draw an eleventh domino"
            else:
                self.game_menu("Can't Play")
                what = "say \"Can't Play\""
            turns += 1
            self.log(f"turn {turns}: ends {ends['L']}|{ends['R']}, hand {hand}: {what}")
            if self.debug:
                self.keep(look, f"turn{turns}")
                self.log(f"  line: {self.line.branches}")
            status, look = self.settle(after=look)
            while status == "message":
                self.answer_message(look)
                status, look = self.settle()
            if status == "winner":
                return self.round_over(look, last_hand, move is not None and len(hand) == 1)
            self.follow_line(look)
            self.count_dominoes(look)
            if move and len(self.hand(look)) != len(hand) - 1:
                self.fail(look, f"the domino played left the hand with {len(self.hand(look))}")

    def count_dominoes(self, look):
        """The hand, the computer's row, the boneyard and the line of play hold
        the 28 dominoes of the set (the set domino once). A domino laid out of
        sight, under the hand window, shows as one missing from the line."""
        hand = len(self.hand(look))
        computer = self.computer_count(look)
        bones = sum(self.boneyard(look))
        line = len(self.line.all_placed())
        missing = 28 - hand - computer - bones - line
        if missing == 0:
            self.strip_cells_erased = 0
            return
        if 0 < missing <= getattr(self, "strip_cells_erased", 0):
            # A domino the computer found when its hand was full stays in the
            # boneyard, but its square stays erased until the strip is drawn
            # again; the computer can find two in a row.
            return
        hidden = [side for side in "LR" if not self.line.lost[side] and
                  all(look.hidden(p[0]) for p in (self.line.predict(side, d) for d in (0, 1)) if p)]
        if missing > 0 and len(hidden) == 1:
            side = hidden[0]
            self.line.lost[side] = True
            self.line.end[side] = None
            self.log(f"a domino was laid out of sight under the hand window at the "
                     f"{'left' if side == 'L' else 'right'} end")
            return
        if missing > 0 and any(self.line.lost.values()):
            return
        self.fail(look, f"the screen shows {hand} + {computer} + {bones} + {line} dominoes "
                  f"(hand, computer, boneyard, line), not the 28 of the set")

    def answer_message(self, look):
        box = self.message_box(look.windows)
        self.log(f'a message box "{box[5]}" came up; OK')
        if "The Computer Exceeded" in box[5]:
            self.strip_cells_erased = getattr(self, "strip_cells_erased", 0) + 1
        self.x.focus(box[0])
        self.x.key("Return")
        self.wait_for("the message box to close", lambda: not self.message_box())
        return box

    def round_over(self, look, hand, went_out):
        """How the round ended, as the board showed it."""
        computer = self.computer_count(look)
        if went_out:
            outcome = "player out"
        elif computer == 0:
            outcome = "computer out"
        else:
            # Blocked: the computer holds everything that is not on the line,
            # in the player's hand or in the (empty) boneyard.
            from gamefiles import all_dominoes, key
            line = self.line_dominoes()
            if any(None in d for d in line) or any(self.line.lost.values()):
                self.log("the round is over: blocked, with dominoes of the line not seen")
                return "blocked", look
            known = {key(d) for d in line} | {key(d) for d in hand}
            computer_hand = [d for d in all_dominoes() if d not in known]
            mine = sum(a + b for a, b in hand)
            theirs = sum(a + b for a, b in computer_hand)
            if len(computer_hand) != computer:
                self.fail(look, f"the strip shows {computer} dominoes for the computer, "
                          f"but {len(computer_hand)} are unaccounted for")
            outcome = "blocked, player lower" if mine < theirs else \
                "blocked, computer lower" if mine > theirs else "blocked, tie"
        self.log(f"the round is over: {outcome}")
        return outcome, look

    def close_winner(self):
        w = self.wait_for("the result window", self.winner_window)
        want_left = int(round((self.width * 15 - 5625) / 2 / 15 + 1e-9))
        if abs(w[1] - want_left) > 1:
            self.fail(self.look(), f"the result window is at x {w[1]}, not {want_left}")
        self.press_ok(w)
        self.wait_for("the result window to close", lambda: not self.winner_window())

    def press_ok(self, w):
        self.x.click(w[1] + WINNER_OK[0] + WINNER_OK[2] // 2, w[2] + WINNER_OK[1] + WINNER_OK[3] // 2)

    # -- the game-conditions dialog ---------------------------------------------------------
    def dialog(self, windows=None):
        for w in windows if windows is not None else self.windows():
            if w[5] == "Change The Playing Conditions of Bonewick":
                return w
        return None

    def change_playfield_color(self, index):
        """"&Change The Playing Conditions": the "Select Colors" page, the
        choice "Playfield", a cell of the palette, OK."""
        self.game_menu("Change")
        w = self.wait_for("the game-conditions dialog", self.dialog)
        _, dx, dy, dw, dh, _ = w
        look = self.look()
        if (dw, dh) != DIALOG_SIZE or (dx, dy) != ((self.width - dw) // 2, (self.height - dh) // 2):
            self.fail(look, f"the game-conditions dialog is at {w[1:5]}, not centred "
                      f"at {DIALOG_SIZE}")
        if self.hand_window():
            self.fail(look, "the hand window stays up while the game-conditions dialog is open")
        # Tab1 lies 30 twips below the dialog's top, 5640 twips wide, its eight
        # tabs in two rows of four, 360 twips high; the pages' controls are
        # placed in twips from Tab1's corner.
        def at(left, top):
            return dx + Px(left), dy + Px(30) + Px(top)
        self.x.click(dx + Px(5640) * 3 // 8, dy + Px(30) + Px(360) // 2)  # tab "Select Colors"
        # "Playfield": in SSFrame1 (105, 75) in SSPanel6 (255, 810), at (150, 330).
        px, py = at(255, 810)
        self.x.click(px + Px(105) + Px(150) + 40, py + Px(75) + Px(330) + Px(270) // 2)
        # PicColorPallette at (2775, 1050) inside its 2-pixel border: 300-twip cells.
        px, py = at(2775, 1050)
        col, row = index % 4, index // 4
        self.x.click(px + 2 + 20 * col + 10, py + 2 + 20 * row + 10)
        look = self.look()
        self.keep(look, "conditions")
        # The sample domino (PicShowTheBone at 4425, 1020) stands on the new colour.
        px, py = at(4425, 1020)
        if not near(look.px(px + 6, py + 6), PALETTE[index], 8):
            self.fail(look, f"the sample domino's field is {look.px(px + 6, py + 6)}, "
                      f"not colour {index} {PALETTE[index]}")
        px, py = at(1230, 2670)                                          # ComOKColors
        self.x.click(px + Px(1095) // 2, py + Px(375) // 2)
        self.wait_for("the dialog to close", lambda: not self.dialog())
        self.field = PALETTE[index]
        self.wait_for("the hand window", self.hand_window)
        return self.settle()[1]

    # -- files -----------------------------------------------------------------------
    def save_game(self, path):
        self.game_menu("Save")
        self.file_dialog("Save the Present Game...", path)
        self.log(f"saved as {path}")
        return self.settle()[1]

    def open_game(self, path):
        self.game_menu("Open")
        self.file_dialog("Open The Previous Game..", path)
        self.log(f"opened {path}")
        return self.settle()[1]

    def exit_game(self):
        self.game_menu("Exit")
        return self.x.wait_game_end(10)


def check_position(person, look, game, what):
    """The board shows the saved game: the line of play laid out domino by
    domino, the hand, the strip and the hand window at the saved place."""
    p = person
    a, b = game.set_domino
    p.check_set_domino(look, a, b, what)
    added = p.follow_line(look)
    want = [("L", m, o) for m, o in game.left] + [("R", m, o) for m, o in game.right]
    if sorted(added) != sorted(want) or \
            [e for e in added if e[0] == "L"] != [e for e in want if e[0] == "L"] or \
            [e for e in added if e[0] == "R"] != [e for e in want if e[0] == "R"]:
        p.fail(look, f"{what}: the line of play shows {added}, not {want}")
    hand = p.hand(look)
    if hand != list(game.player):
        p.fail(look, f"{what}: the hand shows {hand}, not {list(game.player)}")
    p.check_strip(look, [d is not None for d in game.boneyard], len(game.computer), what)
    w = look.hand_window
    want_place = (int(game.hand_place[0] / 15), int(game.hand_place[1] / 15))
    if (w[1], w[2]) != want_place:
        p.fail(look, f"{what}: the hand window is at {w[1:3]}, not at the saved {want_place}")
