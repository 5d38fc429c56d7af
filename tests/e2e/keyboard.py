# SPDX-License-Identifier: GPL-3.0-or-later
"""A person who plays with the keyboard alone: every move of a round (the
pick, the draw of the hand, the set domino, each play, each draw from the
boneyard, "Can't Play" and the result window's OK) is a key pressed in the
active game window. The person still looks at the screen to decide."""

import time

from player import Person


class KeyboardPerson(Person):
    def press(self, key):
        """A key in the game's window (the hand window is a panel in it),
        made the active window first: keys go to the window that has the
        focus."""
        self.wait_for("the hand window", self.hand_window)
        w = self.wait_for("the game's window", lambda: next(
            (v for v in self.windows("^Bonewick$") if (v[3], v[4]) == (self.width, self.height)),
            None))
        self.x.focus(w[0])
        # The key goes to whichever window holds the focus when it arrives:
        # wait until the game's window does.
        self.wait_for("the keyboard focus in the game's window",
                      lambda: self.x.focused_window() == str(w[0]),
                      timeout=5, every=0.05)
        self.x.key(key, settle=0.05)

    # The first face-down domino is the one the key takes, in the pick grid as
    # in the boneyard; the person asks for no other.
    def click_cell(self, k):
        states = self.grid(self.look())
        if states.index("down") + 1 != k:
            raise AssertionError(f"the keyboard takes the first face-down cell, not cell {k}")
        self.press("d")

    def click_boneyard(self, i):
        bones = self.boneyard(self.look())
        if bones.index(True) + 1 != i:
            raise AssertionError(f"the keyboard draws the first boneyard domino, not {i}")
        self.press("d")

    def click_hand(self, s):
        self.press(str(s % 10))

    def click_end(self, side, look=None):
        self.press("l" if side == "L" else "r")

    def lay_set_domino(self):
        self.press("l")

    def game_menu(self, item):
        if item == "Can't Play":
            self.press("c")
            return
        # The menu from the keyboard too: Alt+G opens "&Game Conditions", and
        # an item's underlined letter runs it.
        letters = {"Exit": "e", "Open": "o", "Save": "s", "Restart": "r", "Change": "c"}
        self.press("alt+g")
        time.sleep(0.3)
        self.x.key(letters[item])

    def press_ok(self, w):
        # The result window's OK button has the focus: the space bar presses it.
        self.x.focus(w[0])
        self.x.key("space")
