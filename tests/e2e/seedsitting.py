# SPDX-License-Identifier: GPL-3.0-or-later
"""The seed reproduces: two runs of the game with the same BONEWICK_SEED and
the same clicks, one hurried and one that waits before each click, must deal
the same. Only the player's moves may take numbers from the game's random
source; the result window's pulse, which ticks from start-up on, has a
source of its own.

  seedsitting.py EXECUTABLE HELPFILE   (also run by run.py)"""

import os
import shutil
import sys
import tempfile
import time

from player import Person
from xsession import Failure, XSession

FIELD, FACE = 9, 7  # the start-up colours of a new player
WAITS = (0.0, 3.0)  # seconds before each of the person's clicks


def check(cond, what):
    if not cond:
        raise Failure(what)


def one_run(exe_built, help_file, work, log, wait):
    name = f"seed-wait{wait:g}"
    prog = os.path.join(work, f"program-{name}")
    os.makedirs(prog)
    exe = os.path.join(prog, "bonewick")
    shutil.copy2(exe_built, exe)
    shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
    x = XSession(640, 480, work, log, name)
    try:
        x.start()
        x.start_game(exe, name)
        p = Person(x, log, (FIELD, FACE))
        p.chooser()
        time.sleep(wait)
        p.type_name("Sam")
        look = p.after_chooser()
        status, look = p.settle()
        time.sleep(wait)
        first, look, ties = p.pick(look)
        time.sleep(wait)
        look = p.draw_seven(look)
        status, look = p.settle()
        deal = {"first": first, "ties": ties, "hand": p.hand(look),
                "set domino": p.find_set_domino(look) if first == "computer" else None}
        log(f"{name}: {deal}")
        check(len(deal["hand"]) == 7, f"{name}: the hand shows {len(deal['hand'])} dominoes")
        rc = p.exit_game()
        check(rc == 0, f"{name}: the game ended with code {rc} after Exit")
        return deal
    finally:
        x.stop()


def seed_sitting(exe_built, help_file, work, log):
    deals = [one_run(exe_built, help_file, work, log, wait) for wait in WAITS]
    check(deals[0] == deals[1],
          f"the same seed and the same clicks dealt differently with waits of {WAITS} s: "
          f"{deals[0]} and {deals[1]}")
    log(f"the seed reproduces the deal whatever the waits: {deals[0]}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)

    def log(msg):
        print(f"[{time.strftime('%H:%M:%S')}] {msg}", flush=True)

    work = tempfile.mkdtemp(prefix="bonewick-seed-")
    try:
        seed_sitting(*(os.path.abspath(a) for a in sys.argv[1:]), work, log)
        shutil.rmtree(work, ignore_errors=True)
        log("passed")
    except Failure as e:
        log(f"FAILED: {e} (the test's folder is kept: {work})")
        sys.exit(1)
