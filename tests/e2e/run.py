#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the real program: Bonewick runs under Xvfb (no window
manager) in a fresh program folder, and a person played by xdotool chooses a
player, picks, draws, plays a round to its end, changes a colour, saves,
leaves, comes back on a larger screen, opens the saved games again and plays
the positions that must come out one way: a full hand, the last domino that
fits, a game one round from its target and a blocked round. Last a new
player plays a whole round with the keyboard alone, and on screens of
1280 x 1024 and 1920 x 1080 the game is shown zoomed twice over. Last the
game runs on a Wayland desktop (a headless sway) and must show the board it
showed on X at 1920 x 1080. What the person sees is checked in screenshots,
and what the game leaves behind in its files.

  run.py EXECUTABLE HELPFILE [--keep] [--debug] [--keyboard-only] [--zoom-only]
                             [--wayland-only]

--keep keeps the test's folder (screenshots, logs, files) even when it passes;
--debug also keeps a screenshot of every turn; --keyboard-only plays only the
keyboard round; --zoom-only plays only the zoomed openings; --wayland-only
plays only the 1920 x 1080 opening on X and then on Wayland.

Exits 0 when every check holds, 1 otherwise."""

import datetime
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gamefiles as gf  # noqa: E402
from board import find_strip, grid_left  # noqa: E402
from keyboard import KeyboardPerson  # noqa: E402
from player import CHOOSER_SIZE, HAND_TOP_PICK, Person, check_position  # noqa: E402
from seedsitting import seed_sitting  # noqa: E402
from wmsitting import wm_sitting  # noqa: E402
from waylandsitting import wayland_sitting  # noqa: E402
from zoomsitting import zoom_sitting  # noqa: E402
from xsession import Failure, XSession  # noqa: E402

TIME_LIMIT = 1200  # seconds for the whole test

PLAYERS = ["Alice", "Bob", "Carol"]  # the order of the name chooser's list
RESERVED = bytes(range(55))          # record 1: whatever the roster holds there
ALICE_DATE = 35371.5                 # a RecordDate that must survive every rewrite
START = gf.START_SETTINGS
ALICE = dict(gf.START_SETTINGS, PlayAtExpertLevel=-1, GameDelay=0.0, PlayfieldColor=2,
             FaceColor=14)
OTHERS = {"Bob": (1.0, dict(gf.START_SETTINGS, GameScore=300, FaceColor=15)),
          "Carol": (2.0, dict(gf.START_SETTINGS, ToolbarVisible=0, DominoDepth=2))}
NEW_FIELD = 3                        # the play-field colour chosen in the dialog


def log(msg):
    print(f"[{time.strftime('%H:%M:%S')}] {msg}", flush=True)


def check(cond, what):
    if not cond:
        raise Failure(what)


def write_roster(folder):
    data = RESERVED
    data += gf.encode_record("Bob", *OTHERS["Bob"])
    data += gf.encode_record("Alice", ALICE_DATE, ALICE)
    data += gf.encode_record("Carol", *OTHERS["Carol"])
    with open(os.path.join(folder, "Characteristics.tat"), "wb") as f:
        f.write(data)
    return data


def check_roster(folder, before, alice_settings, what):
    """Alice's record rewritten in place; every other byte as it was."""
    with open(os.path.join(folder, "Characteristics.tat"), "rb") as f:
        after = f.read()
    check(len(after) == len(before),
          f"{what}: the roster grew from {len(before)} to {len(after)} bytes")
    old, new = gf.split_records(before), gf.split_records(after)
    for n, (o, a) in enumerate(zip(old, new), 1):
        if n == 3:
            continue
        check(o == a, f"{what}: record {n} of the roster changed")
    name, date, settings = gf.decode_record(new[2])
    check(name == "Alice", f"{what}: record 3 holds {name!r}, not Alice")
    check(date == ALICE_DATE, f"{what}: Alice's RecordDate changed from {ALICE_DATE} to {date}")
    for k, v in alice_settings.items():
        got = settings[k]
        check(abs(got - v) < 1e-6 if k == "GameDelay" else got == v,
              f"{what}: Alice's record holds {k} {got}, not {v}")
    log(f"{what}: roster record 3 rewritten in place: {settings}")
    return after


def results_line(folder):
    path = os.path.join(folder, "Alice.tot")
    check(os.path.exists(path), "no daily results file Alice.tot was written")
    with open(path, "rb") as f:
        data = f.read()
    return data


def results_lines(*days):
    """The daily results file for (date, wins, losses) days in order; a date
    met again adds to its line."""
    lines = {}
    for d, wins, losses in days:
        w, l = lines.get(d, (0, 0))
        lines[d] = (w + wins, l + losses)
    return b"".join(f"#{d:%Y-%m-%d}#,{w},{l}\r\n".encode() for d, (w, l) in lines.items())


def exit_game(p):
    """Exit, with the dates it may have been run on (a test may pass midnight)."""
    before = datetime.date.today()
    rc = p.exit_game()
    check(rc == 0, f"the game ended with code {rc} after Exit")
    log("Exit ended the game")
    return {before, datetime.date.today()}


# -- the saved positions -------------------------------------------------------------
def position(set_domino, left, right, player, computer, hand_place, taken=(), **kw):
    """Alice's turn with a known line of play; the boneyard holds the rest of
    the set, with the slots in `taken` already drawn."""
    used = {gf.key(d) for d in [set_domino] + left + right + player + computer}
    boneyard = [d for d in gf.all_dominoes() if d not in used]
    for slot in taken:
        boneyard.insert(slot - 1, None)
    kw.setdefault("colors", (ALICE["FaceColor"], NEW_FIELD, 0, 0))
    return gf.SavedGame("Alice", set_domino, left, right, player, computer, boneyard,
                        hand_place=hand_place, **kw)


def full_hand_game(hand_place):
    """Alice holds ten dominoes, none with the 5 or the 4 of the two ends; the
    boneyard still holds 13 dominoes; the computer can play."""
    return position((6, 6), [(6, 5)], [(6, 4)],
                    [(0, 0), (0, 1), (0, 2), (0, 3), (1, 1), (1, 2), (1, 3), (2, 2), (2, 3),
                     (3, 3)],
                    [(4, 5), (5, 5)], hand_place, taken=[4], computer_last="6-4",
                    player_last="6-5")


def last_domino_game(hand_place):
    """Target 100, nobody has points: Alice's last domino 0-4 fits the left
    end only; the computer holds 52 pips."""
    return position((2, 3), [(2, 1), (1, 1), (1, 0)], [(3, 3), (3, 1), (1, 5)], [(0, 4)],
                    [(6, 6), (5, 6), (5, 5), (4, 6), (4, 5), (0, 0)], hand_place, score=100,
                    computer_last="1-5", player_last="1-1")


def one_round_from_target_game(hand_place):
    """Target 100 with Alice at 52 points: her last domino, the double 3-3,
    fits the right end only; the computer holds 53 pips."""
    return position((4, 4), [(4, 2), (2, 2), (2, 0)], [(4, 1), (1, 3)], [(3, 3)],
                    [(6, 6), (5, 6), (5, 5), (4, 6), (4, 5), (0, 0), (0, 1)], hand_place,
                    score=100, computer_last="1-3", player_last="2-0")


def blocked_game(hand_place):
    """Every six lies on the line and both ends show 6; the boneyard is
    empty. Alice holds 19 pips in eight dominoes, the computer 71 in ten."""
    left = [(6, 1), (1, 4), (4, 6), (6, 0), (0, 5), (5, 6)]
    right = [(6, 2), (2, 3), (3, 6)]
    player = [(0, 0), (0, 1), (0, 2), (0, 3), (1, 1), (0, 4), (1, 2), (1, 3)]
    computer = [(1, 5), (2, 2), (2, 4), (2, 5), (3, 3), (3, 4), (3, 5), (4, 4), (4, 5), (5, 5)]
    return position((6, 6), left, right, player, computer, hand_place,
                    taken=range(1, 15), depth=2, computer_last="3-6", player_last="5-6")


# -- the two sittings -------------------------------------------------------------------
def first_sitting(exe, work, debug):
    """640 x 480: Alice chosen from the list; a whole round from the pick,
    saved once in the middle; the play-field colour changed; saved at the
    next pick; Exit."""
    x = XSession(640, 480, work, log, "sitting1")
    result = {}
    try:
        x.start()
        x.start_game(exe, "sitting1")
        p = Person(x, log, (START["PlayfieldColor"], START["FaceColor"], START["SpotColor"]))
        p.debug = debug
        w = p.chooser()
        look = p.look()
        check((w[1], w[2]) == ((640 - CHOOSER_SIZE[0]) // 2, (480 - CHOOSER_SIZE[1]) // 2),
              f"the name chooser is at {w[1:3]}, not centred")
        # Behind the chooser the pick grid is laid in the start-up colours.
        p.strip_top = find_strip(look.s)
        look.covered.append((w[1], w[2], w[1] + w[3], w[2] + w[4]))
        states = p.check_grid(look, "behind the name chooser")
        check(states.count("down") >= 20, "the start-up pick grid is not there")
        log(f"the start-up pick grid lies at GridLeft {grid_left(640)} in the start-up colours")

        p.set_colors(ALICE["PlayfieldColor"], ALICE["FaceColor"], ALICE["SpotColor"])
        p.choose_from_list("Alice", PLAYERS)
        look = p.after_chooser()
        w = look.hand_window or p.hand_window()
        check((w[1], w[2]) == ((640 - w[3]) // 2, HAND_TOP_PICK),
              f"the hand window is at {w[1:3]}, not centred {HAND_TOP_PICK} px from the top")
        status, look = p.settle()
        p.check_grid(look, "Alice's pick grid", expect_down=28)
        log("Alice's colours: the pick grid of 28 face-down dominoes at GridLeft 190")

        first, look, ties = p.pick(look)
        log(f"the pick: {first} drew first after {ties} tie(s)")
        look = p.draw_seven(look)
        status, look = p.settle()
        look = p.after_opening(look, first)
        log(f"opening done: set domino {p.line.set}, the strip and the hand window checked")

        saved = {}

        def on_turn(look):
            if saved or len(p.line.all_placed()) < 3:
                return
            path = os.path.join(work, "midround.txt")
            p.save_game(path)
            saved.update(path=path, look=look, hand=p.hand(look),
                         computer=p.computer_count(look), boneyard=p.boneyard(look),
                         line={s: [(q.inner, q.outer) for q in p.line.branches[s][1:]]
                               for s in "LR"})
            log(f"saved the game in progress to {path}")

        outcome, look = p.play_round(look, on_turn)
        p.keep(look, "round-over")
        p.close_winner()
        status, look = p.settle()
        p.check_grid(look, "the next round's pick", expect_down=28)
        w = look.hand_window
        check(w and (w[1], w[2]) == ((640 - w[3]) // 2, HAND_TOP_PICK),
              "the hand window did not come back for the next pick")
        log("the next round opens with the pick grid")

        look = p.change_playfield_color(NEW_FIELD)
        p.check_grid(look, "the pick grid after the colour change", expect_down=28)
        check(look.is_field(3, 3) and look.is_field(630, 300),
              f"the play field is {look.px(3, 3)}, not colour {NEW_FIELD}")
        log(f"the play field shows colour {NEW_FIELD} after the dialog's OK")

        pick_path = os.path.join(work, "pick.txt")
        look = p.save_game(pick_path)
        pick_look = look
        result.update(outcome=outcome, saved=saved, pick_path=pick_path, pick_look=pick_look,
                      strip_top=p.strip_top, dates=exit_game(p))
        return result
    finally:
        x.stop()


def check_pick_file(path):
    """The game saved at the pick: no line of play, the new colour."""
    with open(path, "rb") as f:
        data = f.read()
    rows = gf.parse_saved_game(data)
    check(rows[0] == ['"Alice"', "0", "0", "0", "28", "0", "0"],
          f"line 1 of the game saved at the pick is {rows[0]}")
    check(rows[1] == ["14", str(NEW_FIELD), "0", "0"],
          f"line 2 of the game saved at the pick is {rows[1]}, not the new colours")
    check(rows[6] == ["0", "0", "1"], f"line 7 of the game saved at the pick is {rows[6]}")
    boneyard = sorted(gf.key(tuple(int(v) for v in r)) for r in rows[8:8 + 28])
    check(len(rows) == 8 + 28 + 1 and boneyard == gf.all_dominoes(),
          "the game saved at the pick does not hold the whole set in its boneyard")
    check(len(rows[-1]) == 4, f"the last line of the game saved at the pick is {rows[-1]}, not the points")
    return data


def check_midround_file(saved):
    with open(saved["path"], "rb") as f:
        data = f.read()
    game = gf.read_saved_game(data)  # every domino once, both branches chains
    check(game.name == "Alice", f"the saved game names {game.name!r}")
    line = saved["line"]
    check(game.left == line["L"] and game.right == line["R"],
          f"the saved line of play {game.left} | {game.right} is not the one on the screen "
          f"{line['L']} | {line['R']}")
    check(game.player == saved["hand"], f"the saved hand {game.player} is not the hand "
          f"shown {saved['hand']}")
    check(len(game.computer) == saved["computer"], "the saved computer's hand has "
          f"{len(game.computer)} dominoes, the strip showed {saved['computer']}")
    check([d is not None for d in game.boneyard] == saved["boneyard"],
          "the saved boneyard is not the one the strip showed")
    check((game.face, game.field) == (ALICE["FaceColor"], ALICE["PlayfieldColor"]),
          "the saved colours are not Alice's")
    log("the game saved in the round holds the line, the hands and the boneyard shown")
    return game, data


def differing_pixels(a, b, x0, y0, x1, y1, skip=()):
    """Pixels of the rectangle that differ between two looks."""
    differ = 0
    for y in range(y0, y1):
        ra, rb = a.s.region(x0, y, x1, y + 1), b.s.region(x0, y, x1, y + 1)
        if ra == rb:
            continue
        for i in range(x1 - x0):
            x = x0 + i
            if any(sx0 <= x < sx1 and sy0 <= y < sy1 for sx0, sy0, sx1, sy1 in skip):
                continue
            if ra[3 * i:3 * i + 3] != rb[3 * i:3 * i + 3]:
                differ += 1
    return differ


def save_again(p, work, name, data):
    again = os.path.join(work, name)
    p.save_game(again)
    with open(again, "rb") as f:
        check(f.read() == data, f"saving the opened game again as {name} gives another file")
    log(f"saved again as {name}: the same bytes")


def second_sitting(exe, work, first, debug):
    """1280 x 1024: Alice types her name; both saved games opened again; the
    full hand, the last domino that fits, a game one round from its target
    and a blocked round; Exit."""
    # The zoom turned off: the large screen's field is laid out in its own
    # pixels.
    x = XSession(1280, 1024, work, log, "sitting2", zoom=1)
    try:
        x.start()
        x.start_game(exe, "sitting2")
        p = Person(x, log, (NEW_FIELD, ALICE["FaceColor"], ALICE["SpotColor"]))
        p.debug = debug
        p.type_name("aLICE")
        look = p.after_chooser()
        status, look = p.settle()
        p.check_grid(look, "Alice's pick grid on the large screen", expect_down=28)
        check(grid_left(1280) == 510, "GridLeft of a 1280 px field")
        check(look.is_field(3, 3), f"the play field is {look.px(3, 3)}, not the colour chosen "
              f"in the first sitting")
        log("the large screen: Alice (typed aLICE) in her new colour, the grid at GridLeft 510")

        # The game saved at the pick, opened again: the hand window goes back
        # to its saved place and the grid shows, with nothing picked.
        data = check_pick_file(first["pick_path"])
        look = p.open_game(first["pick_path"])
        p.check_grid(look, "the game saved at the pick", expect_down=28)
        w = look.hand_window
        a = first["pick_look"]
        check((w[1], w[2]) == a.hand_window[1:3],
              f"the hand window is at {w[1:3]}, not at its saved place {a.hand_window[1:3]}")
        save_again(p, work, "pick-again.txt", data)

        # The game saved in the middle of the round, opened again.
        saved = first["saved"]
        game, data = check_midround_file(saved)
        p.set_colors(game.field, game.face, game.spot, game.depth)
        look = p.open_game(saved["path"])
        check_position(p, look, game, "the game saved in the first sitting")
        a = saved["look"]
        hw = a.hand_window
        differ = differing_pixels(a, look, 0, 0, 640, first["strip_top"],
                                  [(hw[1], hw[2], hw[1] + hw[3], hw[2] + hw[4])])
        check(differ == 0, f"{differ} pixels of the play field differ from the first sitting's")
        ho = (hw[1] + p.hand_offset[0], hw[2] + p.hand_offset[1])
        differ = differing_pixels(a, look, ho[0], ho[1], ho[0] + 242, ho[1] + 70)
        check(differ == 0, f"{differ} pixels of the hand differ from the first sitting's")
        log("the opened game shows the line of play and the hand pixel for pixel as saved")
        save_again(p, work, "midround-again.txt", data)

        place = (600 * 15, 150 * 15)  # the hand window's place in the positions, twips

        # A full hand: the eleventh domino is refused with a message box and
        # the computer plays.
        game = full_hand_game(place)
        look = open_position(p, work, game, "full_hand")
        bones = p.boneyard(look)
        p.click_boneyard(bones.index(True) + 1)
        status, look = p.settle(after=look)
        box = p.message_box(look.windows)
        check(status == "message" and box[5] == "You Have Exceed 10 Dominos..",
              f"the eleventh domino brought {status}, not the message box")
        check(look.hand_window is None, "the hand window stays up under the message")
        p.keep(look, "full-hand")
        p.answer_message(look)
        status, look = p.settle()
        check(status == "ready", f"after the full hand's message the game shows {status}")
        added = p.follow_line(look)
        check(len(added) == 1, f"after the full hand's message the computer laid {added}")
        check(p.hand(look) == game.player, "the full hand changed")
        check(p.boneyard(look) == bones, "the boneyard changed though the draw was refused")
        log(f"a full hand: the message box, then the computer's turn ({added[0]})")

        for maker, what, end in ((last_domino_game, "the last domino that fits", "L"),
                                 (one_round_from_target_game, "one round from the target", "R"),
                                 (blocked_game, "a blocked round", None)):
            game = maker(place)
            look = open_position(p, work, game, maker.__name__)
            log(f"{what}: the saved position is on the screen")
            if end:
                p.click_hand(1)
                time.sleep(0.1)
                p.click_end(end)
            else:
                p.game_menu("Can't Play")
            status, look = p.settle(after=look)
            check(status == "winner", f"{what}: no result window after the move ({status})")
            p.keep(look, maker.__name__)
            p.close_winner()
            status, look = p.settle()
            p.check_grid(look, f"the pick after {what}", expect_down=28)
            log(f"{what}: the result window came and went; the next round opens with the pick")
        return game, exit_game(p)
    finally:
        x.stop()


def keyboard_sitting(exe, work, debug):
    """640 x 480: Dana, a new player, plays a whole round with the keyboard
    alone, whatever the deal, and leaves through the menu's keys."""
    x = XSession(640, 480, work, log, "sitting3")
    try:
        x.start()
        x.start_game(exe, "sitting3")
        p = KeyboardPerson(x, log, (START["PlayfieldColor"], START["FaceColor"],
                                    START["SpotColor"]))
        p.debug = debug
        p.type_name("Dana")
        look = p.after_chooser()
        status, look = p.settle()
        p.check_grid(look, "Dana's pick grid", expect_down=28)
        first, look, ties = p.pick(look)
        log(f"keys: the pick: {first} drew first after {ties} tie(s)")
        look = p.draw_seven(look)
        status, look = p.settle()
        look = p.after_opening(look, first)
        log(f"keys: opening done, set domino {p.line.set}")
        outcome, look = p.play_round(look)
        p.keep(look, "keyboard-round-over")
        p.close_winner()
        status, look = p.settle()
        p.check_grid(look, "the pick after the keyboard round", expect_down=28)
        log(f"keys: a whole round played from the keyboard ({outcome}); the next pick is up")
        exit_game(p)
    finally:
        x.stop()


def open_position(p, work, game, name):
    path = os.path.join(work, name + ".txt")
    with open(path, "wb") as f:
        f.write(game.text())
    p.set_colors(game.field, game.face, game.spot, game.depth)
    look = p.open_game(path)
    check_position(p, look, game, name)
    return look


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    keep = "--keep" in sys.argv
    debug = "--debug" in sys.argv
    if len(args) != 2:
        sys.exit(__doc__)
    exe_built, help_file = (os.path.abspath(a) for a in args)
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix="bonewick-e2e-")
    ok = False

    def too_long(signum, frame):
        raise Failure(f"the end-to-end test ran past {TIME_LIMIT} s")
    signal.signal(signal.SIGALRM, too_long)

    def stopped(signum, frame):
        raise Failure(f"stopped by signal {signum}")
    signal.signal(signal.SIGTERM, stopped)
    signal.signal(signal.SIGHUP, stopped)
    signal.alarm(TIME_LIMIT)
    try:
        prog = os.path.join(work, "program")
        os.makedirs(prog)
        exe = os.path.join(prog, "bonewick")
        shutil.copy2(exe_built, exe)
        shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
        roster = write_roster(prog)
        log(f"program folder {prog}: the game, its help file and a roster of {PLAYERS}")

        if "--zoom-only" in sys.argv:
            zoom_sitting(exe_built, help_file, work, log)
            ok = True
            return 0
        if "--wayland-only" in sys.argv:
            wayland_sitting(exe_built, help_file, work, log)
            ok = True
            return 0
        if "--keyboard-only" in sys.argv:
            keyboard_sitting(exe, work, debug)
            ok = True
            return 0
        # A copy of the game run outside its build folder keeps its files in
        # the user's data folder, copied there from beside it the first time.
        files = os.path.join(work, "data", "bonewick")
        first = first_sitting(exe, work, debug)
        wins, losses = {"player out": (1, 0), "computer out": (0, 1),
                        "blocked, player lower": (1, 0), "blocked, computer lower": (0, 1),
                        "blocked, tie": (0, 0), "blocked": (None, None)}[first["outcome"]]
        roster = check_roster(files, roster, dict(ALICE, PlayfieldColor=NEW_FIELD),
                              "after the first sitting")
        data = results_line(files)
        # The first exit writes its line though Alice does not record.
        if wins is None:
            # A blocked round with a domino of the line unseen under the hand
            # window: one game won, lost or tied.
            wins, losses = next(((w, l) for w, l in ((1, 0), (0, 1), (0, 0))
                                 if data in [results_lines((d, w, l)) for d in first["dates"]]),
                                (0, 0))
        want = [results_lines((d, wins, losses)) for d in sorted(first["dates"])]
        check(data in want, f"Alice.tot holds {data!r}, not {want[0]!r} "
              f"(the round ended {first['outcome']})")
        log(f"Alice.tot: {data!r}")

        last, dates = second_sitting(exe, work, first, debug)
        alice = dict(ALICE, PlayfieldColor=last.field, FaceColor=last.face, SpotColor=last.spot,
                     OutlineColor=last.outline, PlayAtExpertLevel=-1 if last.expert else 0,
                     WinnerRestartsGame=-1 if last.winner_restarts else 0,
                     RecordTodaysGames=-1 if last.record else 0, GameScore=last.score,
                     GameDelay=last.delay, DominoDepth=last.depth, ToolbarVisible=-1)
        check_roster(files, roster, alice, "after the second sitting")
        data = results_line(files)
        # The game reached its target once and the blocked round was won: two
        # games won, recorded now that the saved games say "Yes, Record".
        want = [results_lines((d1, wins, losses), (d2, 2, 0))
                for d1 in sorted(first["dates"]) for d2 in sorted(dates)]
        check(data in want, f"Alice.tot holds {data!r}, not {want[0]!r}")
        log(f"Alice.tot: {data!r}")

        keyboard_sitting(exe, work, debug)
        wm_sitting(exe_built, help_file, work, log)
        on_x = zoom_sitting(exe_built, help_file, work, log)
        wayland_sitting(exe_built, help_file, work, log, on_x)
        seed_sitting(exe_built, help_file, work, log)
        ok = True
    except Failure as e:
        log(f"FAILED: {e}")
    except Exception:
        import traceback
        traceback.print_exc()
        log("FAILED: the test itself broke")
    finally:
        signal.alarm(0)
        took = time.monotonic() - started
        if ok and not keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            log(f"the test's folder (screenshots, logs, files) is kept: {work}")
        log(f"end-to-end {'passed' if ok else 'FAILED'} in {took:.0f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
