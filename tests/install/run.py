#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game, started as EXECUTABLE (/usr/games/bonewick) by a user
who cannot write the installed TREE: the name chooser comes up, the roster
goes to the user's own data folder, the help opens from the hand window and
shows the help file, and Exit writes the new player into that roster.
Drives the program under Xvfb with the end-to-end test's own helpers
(tests/e2e).

  run.py EXECUTABLE TREE [--keep] [--as-self]

As root the game runs as the user "nobody" with a home of its own in the
test's folder; as anybody else, or with --as-self, it runs as the user who
runs the test, and TREE must already be read-only for them. scripts/install-test shows the package's files
extracted into TREE at their places under /usr. Exits 0 when every check
holds, 1 otherwise."""

import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import gamefiles as gf  # noqa: E402
from player import HAND_FRAME_HEIGHT, Person, Px  # noqa: E402
from xsession import Failure, XSession  # noqa: E402

TIME_LIMIT = 60  # seconds for the whole test
PLAYER = "Tester"
HELP_TITLE = "Bonewick Help"
HELP_SIZE = (600, 440)
HEADING = (0x00, 0x60, 0x60)  # the colour of the help file's headings


def log(msg):
    print(f"[{time.strftime('%H:%M:%S')}] {msg}", flush=True)


def check(cond, what):
    if not cond:
        raise Failure(what)


class UserSession(XSession):
    """The X session of the end-to-end test, with the game started as
    another user who owns the test's folder (and so its home, runtime and
    data folders) but nothing under the prefix."""

    def __init__(self, user, *args, **kw):
        super().__init__(*args, **kw)
        self.user = user

    def make_env(self):
        env = super().make_env()
        if self.user is not None:
            env["USER"] = env["LOGNAME"] = self.user.pw_name
            for top, dirs, files in os.walk(self.workdir):
                for name in [top] + [os.path.join(top, n) for n in dirs + files]:
                    os.chown(name, self.user.pw_uid, self.user.pw_gid)
        return env

    def start_game(self, executable, name):
        if self.user is None:
            return super().start_game(executable, name)
        # setpriv leaves the game as the process the session stops.
        wrapper = os.path.join(self.workdir, "as-user")
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\nexec setpriv --reuid=%d --regid=%d --clear-groups -- %s\n"
                    % (self.user.pw_uid, self.user.pw_gid, executable))
        os.chmod(wrapper, 0o755)
        self.game_log = open(os.path.join(self.workdir, f"{name}.log"), "w")
        self.game = subprocess.Popen([wrapper], cwd=os.path.dirname(executable), env=self.env(),
                                     stdout=self.game_log, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.log(f"started {executable} as {self.user.pw_name} (pid {self.game.pid})")


def tree(prefix):
    """Every path under the prefix with its size and change time."""
    found = {}
    for top, dirs, files in os.walk(prefix):
        for name in [top] + [os.path.join(top, n) for n in files]:
            st = os.lstat(name)
            found[name] = (st.st_size, st.st_mtime_ns)
    return found


def open_help(p):
    """Help on the hand window's menu bar: the menu "Game Conditions" opens
    first, Right moves to "Help" with its first item chosen, and the first
    item a player sees there is the help."""
    w = p.wait_for("the hand window", p.hand_window)
    before = {v[0] for v in p.windows()}
    p.x.click(w[1] + 40, w[2] + HAND_FRAME_HEIGHT - 8)
    p.wait_for('the menu "Game Conditions"',
               lambda: [v for v in p.windows() if v[0] not in before], timeout=5)
    time.sleep(0.1)
    p.x.key("Right", "Home", "Return")


CHOOSER_CANCEL = (Px(3195) + Px(1095) // 2, Px(1590) + Px(435) // 2)  # ComCancel


def run(exe, prefix, work):
    check(os.access(exe, os.X_OK), f"{exe} is not an installed program")
    as_self = os.geteuid() != 0 or "--as-self" in sys.argv
    user = None if as_self else pwd.getpwnam("nobody")
    uid = user.pw_uid if user else os.geteuid()
    if user is None:
        check(not os.access(os.path.dirname(exe), os.W_OK),
              "the test's user can write the program's folder")
    before = tree(prefix)

    x = UserSession(user, 640, 480, work, log, "installed")
    try:
        x.start()
        colours = (gf.START_SETTINGS["PlayfieldColor"], gf.START_SETTINGS["FaceColor"],
                   gf.START_SETTINGS["SpotColor"])
        # The first start cancelled at the name chooser: the game ends and
        # leaves nothing behind, not even its folder.
        data = os.path.join(work, "data", "bonewick")
        x.start_game(exe, "cancelled")
        p = Person(x, log, colours)
        _, cx, cy, _, _, _ = p.chooser()
        check(not os.path.exists(os.path.join(data, "Characteristics.tat")),
              "the roster is made before a player is chosen")
        x.click(cx + CHOOSER_CANCEL[0], cy + CHOOSER_CANCEL[1])
        rc = x.wait_game_end(10)
        check(rc == 0, f"Cancel in the name chooser ended the game with code {rc}")
        check(not os.path.exists(data),
              f"Cancel in the name chooser left {os.listdir(data) if os.path.isdir(data) else data}")
        log("Cancel in the name chooser ended the game and left nothing behind")

        x.start_game(exe, "installed")
        p = Person(x, log, colours)
        w = p.chooser()
        log(f"the name chooser is up at {w[1:5]}")
        roster = os.path.join(data, "Characteristics.tat")

        p.type_name(PLAYER.lower())

        p.after_chooser()
        log("the hand window is up")
        check(os.path.exists(roster), f"no roster in the user's data folder {data}")
        check(os.stat(roster).st_uid == uid, "the roster does not belong to the user")

        open_help(p)
        v = p.wait_for(f'the window "{HELP_TITLE}"',
                       lambda: next(iter(p.windows(f"^{HELP_TITLE}$")), None))
        check((v[3], v[4]) == HELP_SIZE, f"the help window is {v[3:5]}, not {HELP_SIZE}")

        # The viewer opens only when it has read the help file; its headings
        # show in their colour once the page is laid out.
        def heading():
            s = x.shot()
            n = sum(1 for yy in range(v[2], v[2] + v[4], 2) for xx in range(v[1], v[1] + v[3], 2)
                    if s.pixel(xx, yy) == HEADING)
            return n if n > 50 else None
        try:
            p.wait_for("the help file's headings", heading, timeout=5)
        except Failure:
            path = x.keep(x.shot(), "help")
            raise Failure(f"the help window does not show the help file (screen kept in {path})")
        log("the help window shows the help file")

        x.key("Escape")
        p.wait_for("the help window to close", lambda: not p.windows(f"^{HELP_TITLE}$"))
        p.wait_for("the hand window again", p.hand_window)
        rc = p.exit_game()
        check(rc == 0, f"the game ended with code {rc} after Exit")
        log("Exit ended the game")
    finally:
        x.stop()

    names = [gf.decode_record(r)[0] for r in gf.split_records(open(roster, "rb").read())[1:]]
    check(names == [PLAYER], f"the user's roster holds {names}, not [{PLAYER!r}]")
    check(os.path.exists(os.path.join(os.path.dirname(roster), PLAYER + ".tot")),
          f"no daily results {PLAYER}.tot in the user's data folder")
    check(tree(prefix) == before, "the game changed something in the installed tree")
    log(f"the roster in the user's data folder holds {PLAYER}; the installed tree is unchanged")


def writes_into_installation():
    """What the game wrote into /usr, where the test's overlay keeps it apart
    (BONEWICK_INSTALL_WRITES, set by scripts/install-test when run as root)."""
    upper = os.environ.get("BONEWICK_INSTALL_WRITES")
    return sorted(tree(upper))[1:] if upper else []


def check_installation_untouched(exe, prefix, work):
    """The installed game played to its exit by root and by an ordinary user
    (or by the user running the test) writes nothing into its installation,
    even where it could: each player's roster lands in that user's data
    folder."""
    signal.alarm(TIME_LIMIT)
    before = tree(prefix)
    as_self = os.geteuid() != 0 or "--as-self" in sys.argv
    users = [None] + ([] if as_self else [pwd.getpwnam("nobody")])
    for user in users:
        who = user.pw_name if user else pwd.getpwuid(os.geteuid()).pw_name
        home = os.path.join(work, f"untouched-{who}")
        os.makedirs(home)
        os.chmod(home, 0o755)
        x = UserSession(user, 640, 480, home, log, f"untouched-{who}")
        try:
            x.start()
            x.start_game(exe, f"untouched-{who}")
            p = Person(x, log, (gf.START_SETTINGS["PlayfieldColor"],
                                gf.START_SETTINGS["FaceColor"], gf.START_SETTINGS["SpotColor"]))
            p.chooser()
            p.type_name("Keeper")
            p.after_chooser()
            check(p.exit_game() == 0, f"the game run by {who} did not end well after Exit")
        finally:
            x.stop()
        roster = os.path.join(home, "data", "bonewick", "Characteristics.tat")
        check(os.path.exists(roster), f"the game run by {who} left no roster in {roster}")
        check(tree(prefix) == before, f"the game run by {who} changed something under the prefix")
        written = writes_into_installation()
        check(not written, f"the game run by {who} wrote into its installation: {written}")
        log(f"the game run by {who} kept its files in its data folder; the prefix is as installed")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    exe, prefix = args[0], os.path.abspath(args[1])
    work = tempfile.mkdtemp(prefix="bonewick-installed-")
    os.chmod(work, 0o755)
    started = time.monotonic()
    ok = False

    def too_long(signum, frame):
        raise Failure(f"the test ran past {TIME_LIMIT} s")
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(TIME_LIMIT)
    try:
        run(exe, prefix, work)
        check_installation_untouched(exe, prefix, work)
        ok = True
    except Failure as e:
        log(f"FAILED: {e}")
    finally:
        signal.alarm(0)
        if ok and "--keep" not in sys.argv:
            shutil.rmtree(work, ignore_errors=True)
        else:
            log(f"the test's folder is kept: {work}")
        log(f"installed game {'passed' if ok else 'FAILED'} in {time.monotonic() - started:.0f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
