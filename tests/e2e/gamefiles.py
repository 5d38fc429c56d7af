# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's files as the test writes and reads them: the roster of players
(55-byte records), the daily results and saved games."""

import struct

RECORD = 55
SETTING_FIELDS = ("WinnerRestartsGame", "RecordTodaysGames", "PlayAtExpertLevel", "GameScore",
                  "GameDelay", "DominoDepth", "PlayfieldColor", "FaceColor", "OutlineColor",
                  "SpotColor", "ToolbarVisible")
SETTINGS_FORMAT = "<hhhhfhhhhhh"

START_SETTINGS = dict(WinnerRestartsGame=0, RecordTodaysGames=0, PlayAtExpertLevel=0,
                      GameScore=0, GameDelay=0.6, DominoDepth=1, PlayfieldColor=9, FaceColor=7,
                      OutlineColor=0, SpotColor=0, ToolbarVisible=-1)


def encode_record(name, date, settings):
    values = [settings[f] for f in SETTING_FIELDS]
    out = name.encode("cp1252").ljust(23, b" ") + struct.pack("<d", date) + \
        struct.pack(SETTINGS_FORMAT, *values)
    assert len(out) == RECORD
    return out


def decode_record(raw):
    assert len(raw) == RECORD
    name = raw[:23].decode("cp1252").strip(" ")
    (date,) = struct.unpack("<d", raw[23:31])
    values = struct.unpack(SETTINGS_FORMAT, raw[31:])
    return name, date, dict(zip(SETTING_FIELDS, values))


def split_records(data):
    if len(data) % RECORD:
        raise AssertionError(f"the roster is {len(data)} bytes, not whole 55-byte records")
    return [data[i:i + RECORD] for i in range(0, len(data), RECORD)]


# -- the line format of the text files ---------------------------------------
def item(v):
    if isinstance(v, bool):
        return "#TRUE#" if v else "#FALSE#"
    if isinstance(v, str):
        return '"' + v + '"'
    if v is None:
        return ""
    if isinstance(v, float) and v != int(v):
        return repr(v)
    return str(int(v))


def line(*values):
    return ",".join(item(v) for v in values) + "\r\n"


def all_dominoes():
    return [(a, b) for a in range(7) for b in range(a, 7)]


def key(d):
    return (min(d), max(d))


class SavedGame:
    """A game on the player's turn with a known line of play, written in the
    saved-game format. The line is given as the set domino and each branch's
    dominoes in the order laid, each written with its matching half first."""

    def __init__(self, name, set_domino, left, right, player, computer, boneyard, *,
                 score=0, expert=True, winner_restarts=False, record=True, delay=0.0,
                 colors=(14, 3, 0, 0), depth=1, hand_place=(2445, 2250),
                 computer_last="", player_last=""):
        self.name = name
        self.set_domino = set_domino
        self.left, self.right = left, right
        self.player, self.computer = player, computer
        self.boneyard = boneyard  # 14 slots, None for a taken one
        self.score, self.expert = score, expert
        self.winner_restarts, self.record, self.delay = winner_restarts, record, delay
        self.face, self.field, self.spot, self.outline = colors
        self.depth = depth
        self.hand_place = hand_place
        self.computer_last, self.player_last = computer_last, player_last
        self.check()

    def check(self):
        """Every domino of the set once, every branch a chain."""
        seen = [self.set_domino] + self.left + self.right + self.player + self.computer + \
            [d for d in self.boneyard if d is not None]
        keys = sorted(key(d) for d in seen)
        if keys != all_dominoes():
            raise AssertionError(f"the position of {self.name} does not hold the set once")
        if len(self.boneyard) != 14 or len(self.player) > 10 or len(self.computer) > 10:
            raise AssertionError("the counts of the position are out of range")
        a, b = self.set_domino
        for end, branch in ((a, self.left), (b, self.right)):
            for m, o in branch:
                if m != end:
                    raise AssertionError(f"{m}-{o} does not match the open end {end}")
                end = o

    @property
    def ends(self):
        a, b = self.set_domino
        left = self.left[-1][1] if self.left else a
        right = self.right[-1][1] if self.right else b
        return left, right

    def player_total(self):
        return sum(a + b for a, b in self.player)

    def computer_total(self):
        return sum(a + b for a, b in self.computer)

    def text(self):
        a, b = self.set_domino
        ptotal, ctotal = self.player_total(), self.computer_total()
        out = line(self.name, 3, len(self.player), len(self.computer), 14, ptotal, ctotal)
        out += line(self.face, self.field, self.spot, self.outline)
        out += line(self.expert, self.winner_restarts, self.record, self.score)
        out += line(False, False, False, False)
        out += line(0, 0, False, self.delay)
        out += line(self.player_last, self.computer_last, str(ptotal), ctotal, 10, 2)
        out += line(len(self.left) + 1, len(self.right) + 1, self.depth)
        out += line(*self.hand_place)
        for d in self.player:
            out += line(*d)
        for d in self.computer:
            out += line(*d)
        for d in self.boneyard:
            out += line(*(d or (7, 7)))
        out += line(1, b, a)
        for n, (m, o) in enumerate(self.left, 2):
            out += line(n, m, o)
        out += line(1, a, b)
        for n, (m, o) in enumerate(self.right, 2):
            out += line(n, m, o)
        return out.encode("cp1252")


def parse_saved_game(data):
    """The items of every line of a saved game (strings as written)."""
    text = data.decode("cp1252")
    if not text.endswith("\r\n"):
        raise AssertionError("a saved game ends its last line with CR LF")
    lines = text[:-2].split("\r\n")
    return [l.split(",") for l in lines]


def read_saved_game(data):
    """A saved game on the player's turn, read back into a SavedGame."""
    rows = parse_saved_game(data)
    head = rows[0]
    name = head[0].strip('"')
    status, pcount, ccount, bcount = (int(v) for v in head[1:5])
    if status != 3:
        raise AssertionError(f"the saved game is at GameStatus {status}, not 3")
    face, field, spot, outline = (int(v) for v in rows[1])
    expert, winner, record = (v == "#TRUE#" for v in rows[2][:3])
    score = int(rows[2][3])
    delay = float(rows[4][3])
    lcount, rcount, depth = (int(v) for v in rows[6])
    left_place, top_place = (float(v) for v in rows[7])
    at = 8

    def take(n, width):
        nonlocal at
        out = [tuple(int(v) for v in r) for r in rows[at:at + n]]
        if len(out) != n or any(len(r) != width for r in out):
            raise AssertionError("a section of the saved game is short")
        at += n
        return out
    player = take(pcount, 2)
    computer = take(ccount, 2)
    boneyard = [None if d == (7, 7) else d for d in take(bcount, 2)]
    left = take(lcount, 3)
    right = take(rcount, 3)
    if at == len(rows) - 1 and len(rows[at]) == 4:
        at += 1  # the points of a game to a target score, after all the other lines
    if at != len(rows):
        raise AssertionError("the saved game goes on past its sections")
    if left[0][1:] != (right[0][2], right[0][1]):
        raise AssertionError("the two branches do not start with the same set domino")
    for branch in (left, right):
        if [e[0] for e in branch] != list(range(1, len(branch) + 1)):
            raise AssertionError("the entries of a branch are not numbered 1, 2, 3, ...")
    game = SavedGame(name, (right[0][1], right[0][2]), [e[1:] for e in left[1:]],
                     [e[1:] for e in right[1:]], player, computer, boneyard, score=score,
                     expert=expert, winner_restarts=winner, record=record, delay=delay,
                     colors=(face, field, spot, outline), depth=depth,
                     hand_place=(left_place, top_place))
    return game
