#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What Orca, the screen reader, says while a round is played with the
keyboard alone. A check made by hand, not part of scripts/test: it reports
what was spoken and fails only when the session cannot be run.

It needs Orca and speech-dispatcher on the machine besides what the other
sittings need (Xvfb, xdotool, python3-pyatspi, Debian's own python3):

    apt-get install orca speech-dispatcher
    /usr/bin/python3 -B tests/e2e/orcasitting.py build/default/bonewick \\
        assets/BONEWI~1.HLP [--keep] [--debug] [--shots]

It runs its own X server, session bus and accessibility bus, a
speech-dispatcher with its dummy output (nothing is heard) and Orca with its
debug log; every line Orca sends to the synthesizer is written there as
"SPEECH OUTPUT: '...'". The game is driven with xdotool keys: a bad name and
then a good one in the name chooser, the pick, the hand drawn, a hint (H), a
play taken back (Ctrl+Z), the Game Conditions and Help menus walked item by
item, the settings dialog's tabs, the About box, and plays until the result
window, closed with Enter. The game's own notifications are watched through
AT-SPI beside Orca, so that each step ends on what the game did, and Orca's
log is read once it has fallen quiet.

Printed: each step with what Orca said for it, then every notification the
game raised with the number of times Orca spoke it. --keep keeps the files
(Orca's whole debug log among them); --shots keeps a screenshot after each
step among them."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import pty
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspisitting import (NAME, Reader, first_fit, focus, game_windows,  # noqa: E402
                          start_buses)
from xsession import Failure, XSession  # noqa: E402

EVENT_TIMEOUT = 90
# Orca is taken to have said all it will about a step once its log has not
# grown for this long (it logs every event it is sent, so a quiet log is an
# idle Orca), and is given at most QUIET_LIMIT to get there.
QUIET = 1.5
QUIET_LIMIT = 30
DEBUG = "--debug" in sys.argv
SHOTS = "--shots" in sys.argv
HIDDEN_ITEMS = ("GameStatus", "DominoLeft()/DominoRight()", "Computer's Dominos",
                "Player's Dominos", "Boneyard Dominos")


def log(msg):
    print(f"[orca {time.strftime('%H:%M:%S')}] {msg}", flush=True)


# Each entry of the log starts with the time; a spoken text may run over
# several lines. The voice (and whether it was a key echoed) follows it.
ENTRY = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ", re.M)
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{", re.S)


def clock():
    """Seconds since midnight, as Orca stamps its log."""
    t = time.time()
    lt = time.localtime(t)
    return lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec + (t % 1)


class OrcaLog:
    """Orca's debug log, read as Orca writes it. Orca writes it through a
    terminal of the sitting's own: a file on a terminal is written line by
    line, a plain file only when its buffer fills."""

    def __init__(self, path):
        self.path = path
        self.master, slave = pty.openpty()
        # No echo, no line discipline: the bytes as written.
        tty.setraw(slave)
        self.terminal = os.ttyname(slave)
        self.slave = slave
        self.pending = ""
        self.spoken = []        # (Orca's time, text) of every text spoken so far
        self.heard_at = time.monotonic()
        self.copy = open(path, "w", encoding="utf-8")
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            text = chunk.decode("utf-8", errors="replace").replace("\r\n", "\n")
            with self.lock:
                self.copy.write(text)
                self.copy.flush()
                self.heard_at = time.monotonic()
                text = self.pending + text
                starts = [m.start() for m in ENTRY.finditer(text)]
                # The last entry may go on: kept until the next begins.
                self.pending = text[starts[-1]:] if starts else text
                for a, b in zip(starts, starts[1:]):
                    self.take(text[a:b])

    def take(self, entry):
        stamp = ENTRY.match(entry)
        m = SPEECH.match(entry[stamp.end():])
        if m:
            h, mi, sec = stamp.groups()
            spoken = " ".join(m.group(1).split())
            self.spoken.append((int(h) * 3600 + int(mi) * 60 + float(sec), spoken))
            if DEBUG:
                log(f"    Orca: {spoken}")

    def quiet(self):
        """Orca has written nothing for QUIET seconds: all it had to say
        about what came before is in."""
        with self.lock:
            if time.monotonic() - self.heard_at < QUIET:
                return False
            if ENTRY.match(self.pending):
                self.take(self.pending)
                self.pending = ""
            return True

    @property
    def lines(self):
        with self.lock:
            return [text for _, text in self.spoken]

    def between(self, start, end):
        with self.lock:
            return [text for t, text in self.spoken if start <= t < end]

    def started(self):
        # Orca's first words, once it listens.
        with self.lock:
            return "SPEECH OUTPUT: 'Screen reader on" in self.pending or any(
                text.startswith("Screen reader on") for _, text in self.spoken)

    def close(self):
        os.close(self.slave)
        os.close(self.master)
        self.copy.close()


class Sitting:
    def __init__(self, x, reader, orca):
        self.x = x
        self.reader = reader
        self.orca = orca
        self.steps = []         # (label, notifications raised, lines spoken)
        self.last = clock()

    def settle(self):
        """Until Orca has said what it will: its log has fallen quiet."""
        self.reader.wait("Orca to fall quiet", self.orca.quiet, timeout=QUIET_LIMIT)

    def step(self, label, act, until=None):
        """One thing done, and what Orca said from its start until Orca fell
        quiet after the game had done what it does for it."""
        self.settle()
        begin = clock()
        if begin > self.last:
            # Said while the sitting waited on the game between two steps.
            self.record("(meanwhile)", [], self.orca.between(self.last, begin))
        raised_from = len(self.reader.spoken)
        act()
        if until:
            self.reader.wait(label, until)
        self.settle()
        self.last = clock()
        raised = [f"{k}: {t}" for k, t in self.reader.spoken[raised_from:]]
        if SHOTS:
            self.x.keep(self.x.shot(), re.sub(r"[^A-Za-z0-9]+", "-", label)[:40])
        return self.record(label, raised, self.orca.between(begin, self.last))

    def record(self, label, raised, said):
        if label == "(meanwhile)" and not said:
            return said
        self.steps.append((label, raised, said))
        log(f"{label}")
        for r in raised:
            log(f"    game raised   {r}")
        for s in said:
            log(f"    Orca said     {s!r}")
        if not said:
            log("    Orca said     nothing")
        return said

    def key(self, *keys):
        for k in keys:
            self.x.xdo("key", k)

    def to_game(self):
        wid = self.reader.wait("the game's window", lambda: game_windows(self.x, True))[0]
        focus(self.x, self.reader, wid)

    def game_key(self, key):
        self.to_game()
        self.x.xdo("key", key)

    def alt_key(self, letter, in_game=True):
        """Alt held while the letter is pressed, each key let through to the
        game before the next, as a person's hands are slower than xdotool's."""
        if in_game:
            self.to_game()
        self.x.xdo("keydown", "Alt_L")
        self.settle()
        self.x.xdo("key", letter)
        self.settle()
        self.x.xdo("keyup", "Alt_L")

    def dialog_opened(self, since):
        return lambda: len(self.reader.dialogs) > since


def start_speech(env, work):
    """speech-dispatcher with its dummy output, which speaks to no one (its
    sound goes to libao's null device), on the session's own socket."""
    conf = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(conf, exist_ok=True)
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AddModule "dummy" "sd_dummy" ""\n'
                'DefaultModule dummy\n'
                'AudioOutputMethod "libao"\n')
    with open(os.path.join(env["HOME"], ".libao"), "w") as f:
        f.write("default_driver=null\n")
    socket = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
    speechd = subprocess.Popen(["speech-dispatcher", "-s", "-t", "0", "-c", "unix_socket",
                                "-S", socket, "-C", conf],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + EVENT_TIMEOUT
    while not os.path.exists(socket):
        if speechd.poll() is not None or time.monotonic() > deadline:
            raise Failure("speech-dispatcher did not start")
        time.sleep(0.1)
    return speechd


def start_orca(env, work, terminal):
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    return subprocess.Popen(["orca", "--replace", "-u", prefs, f"--debug-file={terminal}"],
                            env=env, stdout=open(os.path.join(work, "orca.out"), "w"),
                            stderr=subprocess.STDOUT, start_new_session=True)


def play(s):
    """The round, from the pick to the result window, with the extra steps
    taken once each on the way."""
    reader = s.reader
    a = reader.a
    prompt = reader.wait("the prompt label", lambda: reader.find(a.ROLE_STATIC, "Prompt")
                         or reader.find(a.ROLE_LABEL, "Prompt"))
    hand = reader.wait("the hand as a list", lambda: reader.find(a.ROLE_LIST, "Player's dominoes"))

    def prompt_now():
        return reader.name_of(prompt)[len("Prompt: "):]

    def hand_items():
        hand.clearCache()
        items = []
        for i, item in enumerate(hand):
            item.clearCache()
            items.append((i + 1, item.name))
        return items

    def said_since(start, prefix):
        return any(t.startswith(prefix) for t in reader.said("notification", start))

    done = set()
    picks = draws = 0
    while not reader.dialogs:
        now = prompt_now()
        start = len(reader.spoken)
        mine = now.startswith(NAME)
        if mine and ("Mouse on a Domino in the Playfield" in now or "Select 7" in now
                     or "more Dominos" in now) or "Select another Bone" in now:
            what = "pick" if not picks else "draw"
            picks += 1
            if what == "draw":
                draws += 1
            s.step(f"D ({what} {picks})", lambda: s.game_key("d"),
                   lambda: said_since(start, ("You picked", "You drew")) or prompt_now() != now)
        elif mine and "Set Domino" in now:
            s.step("1 (choose the first domino)", lambda: s.game_key("1"),
                   lambda: reader.said("focus", start))
            s.step("L (lay the set domino)", lambda: s.game_key("l"),
                   lambda: prompt_now() != now or reader.dialogs)
        elif mine and ("One of your Dominos" in now or "Can't Play" in now
                       or "Nothing fits" in now or "Click on a " in now):
            fit = first_fit(hand_items())
            if fit and "hint" not in done:
                done.add("hint")
                s.step("H (hint, a domino fits)", lambda: s.game_key("h"),
                       lambda: said_since(start, "Hint: "))
                continue
            if "hand" not in done:
                # The choice moves through the hand: each domino takes the focus.
                done.add("hand")
                for key, place in (("Right", 1), ("Right", 2), ("Left", 1)):
                    start = len(reader.spoken)
                    s.step(f"{key} (domino {place} chosen)", lambda: s.game_key(key),
                           lambda: any(t.startswith(f"{place} of ")
                                       for t in reader.said("focus", start)))
                continue
            if "menus" not in done:
                done.add("menus")
                walk_menus(s)
                continue
            if fit:
                place, end = fit
                item = hand.getChildAtIndex(place - 1)
                item.clearCache()
                # (An undo gives back the choice made before the play.)
                if not item.getState().contains(a.STATE_SELECTED):
                    s.step(f"{place % 10} (choose domino {place})",
                           lambda: s.game_key(str(place % 10)),
                           lambda: any(t.startswith(f"{place} of ")
                                       for t in reader.said("focus", start)))
                start = len(reader.spoken)
                s.step(f"{end.upper()} (play it)", lambda: s.game_key(end),
                       lambda: reader.dialogs or said_since(start, "Computer ")
                       and reader.said("notification", start)[-1].startswith(NAME))
                if "undo" not in done and not reader.dialogs:
                    done.add("undo")
                    start = len(reader.spoken)
                    s.step("Ctrl+Z (undo the play)", lambda: s.game_key("ctrl+z"),
                           lambda: said_since(start, "Your last move is taken back"))
            elif "Can't Play" not in now and "stuck" not in done:
                done.add("stuck")
                s.step("H (hint, nothing fits)", lambda: s.game_key("h"),
                       lambda: reader.said("notification", start))
            elif boneyard_left(reader):
                s.step("D (draw from the boneyard)", lambda: s.game_key("d"),
                       lambda: reader.said("notification", start) or reader.dialogs)
            else:
                s.step("C (can't play)", lambda: s.game_key("c"),
                       lambda: reader.dialogs or prompt_now() != now)
        else:
            reader.wait(f"the game to go on from \"{now}\"",
                        lambda: reader.dialogs or prompt_now() != now
                        or reader.said("notification", start))
    return draws


def boneyard_left(reader):
    for node in reader.walk(reader.app):
        try:
            name = node.name
        except Exception:
            continue
        if name.startswith("Play field"):
            for part in name.split(";"):
                part = part.strip()
                if part.endswith("in the boneyard"):
                    return int(part.split()[0])
    return 0


def dialogs_up(x):
    """The visible windows other than the full-screen game window."""
    return [w for w in x.windows("") if (w[3], w[4]) != (x.width, x.height)]


def walk_menus(s):
    """Each menu opened with its Alt key and walked down item by item; the
    settings dialog's tabs; the About box."""
    reader = s.reader

    for alt, name, count in (("g", "Game Conditions", 9), ("h", "Help", 7)):
        s.step(f"alt+{alt} (the {name} menu opens)", lambda: s.alt_key(alt))
        for i in range(count):
            s.step(f"Down (item {i + 2} of the {name} menu)", lambda: s.key("Down"))
        s.step("Escape (the menu closes)", lambda: s.key("Escape"))
        s.step("Escape (the menu bar is left)", lambda: s.key("Escape"))

    n = len(reader.dialogs)
    s.step("alt+g, c (the settings dialog opens)",
           lambda: (s.alt_key("g"), s.settle(), s.key("c")),
           lambda: dialogs_up(s.x))
    for i in range(4):
        s.step(f"Ctrl+Tab (tab {i + 2})", lambda: s.key("ctrl+Tab"))
    s.step("Tab (the next control)", lambda: s.key("Tab"))
    s.step("Escape (the settings dialog stays: it closes with OK only)", lambda: s.key("Escape"))
    s.step("alt+o (OK: the settings dialog closes)", lambda: s.alt_key("o", in_game=False),
           lambda: not dialogs_up(s.x))
    del reader.dialogs[n:]

    s.step("alt+h, Up, Return (About Bonewick)",
           lambda: (s.alt_key("h"), s.settle(), s.key("Up"), s.settle(), s.key("Return")),
           lambda: dialogs_up(s.x))
    s.step("Return (the About box closes)",
           lambda: (focus(s.x, reader, dialogs_up(s.x)[0][0]), s.key("Return")),
           lambda: not dialogs_up(s.x))
    del reader.dialogs[n:]


def sitting(exe, work):
    x = XSession(1280, 960, work, log, "orca", zoom=2)
    bus = launcher = orca = speechd = orca_log = None
    try:
        x.start()
        env = x.env()
        bus, launcher = start_buses(env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["GTK_MODULES"] = "gail:atk-bridge"
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        speechd = start_speech(env, work)
        debug_file = os.path.join(work, "orca-debug.out")
        orca_log = OrcaLog(debug_file)
        orca = start_orca(env, work, orca_log.terminal)
        import pyatspi
        reader = Reader(pyatspi)
        reader.wait("Orca to start", lambda: orca.poll() is not None or orca_log.started())
        if orca.poll() is not None:
            raise Failure(f"Orca ended at its start (see {work}/orca.out)")
        log(f"Orca is running (pid {orca.pid}); its log is {debug_file}")
        s = Sitting(x, reader, orca_log)
        s.settle()

        s.step("the game starts: the name chooser opens",
               lambda: x.start_game(exe, "orca"),
               lambda: reader.find_app() and reader.dialogs)
        box = reader.wait("the name box",
                          lambda: reader.find(pyatspi.ROLE_COMBO_BOX, "Your name"))
        reader.wait("the name box to have the focus",
                    lambda: box.getState().contains(pyatspi.STATE_FOCUSED)
                    or reader.find(pyatspi.ROLE_TEXT, "") is not None)
        n = len(reader.dialogs)
        s.step("A|b, Return (a name the game refuses: a message box)",
               lambda: (x.xdo("type", "--delay", "30", "A|b"), x.xdo("key", "Return")),
               s.dialog_opened(n))
        chooser = [w for w in game_windows(x, False)]
        s.step("Return (the message box closes)", lambda: s.key("Return"),
               lambda: len(game_windows(x, False)) < len(chooser))
        # The box is emptied with Backspace: the chooser takes the name from
        # the keys typed, and a selection typed over would be added to.
        s.step(f"Backspace x3, {NAME}, Return (the name is taken)",
               lambda: (x.xdo("key", "End", "BackSpace", "BackSpace", "BackSpace"),
                        x.xdo("type", "--delay", "30", NAME),
                        x.xdo("key", "Return")),
               lambda: reader.find(pyatspi.ROLE_STATIC, "Prompt: " + NAME)
               or reader.find(pyatspi.ROLE_LABEL, "Prompt: " + NAME))
        reader.dialogs.clear()

        play(s)
        s.settle()
        wid = reader.wait("the result window", lambda: game_windows(x, False))[0]
        s.steps.append(("the result window opens", [f"dialog: {reader.dialogs[0]}"], []))
        focus(x, reader, wid)
        start = len(reader.spoken)
        s.step("Return (the result window closes; the next pick)", lambda: s.key("Return"),
               lambda: any("Domino in the Playfield" in t
                           for t in reader.said("notification", start)))
        summary(s, reader, orca_log)
    finally:
        x.stop()
        XSession.stop_process(orca, group=True)
        if orca_log:
            orca_log.close()
        for p in (speechd, launcher, bus):
            XSession.stop_process(p)


def summary(s, reader, orca_log):
    log("== every notification the game raised, and how often Orca spoke it ==")
    spoken = orca_log.lines
    counted = {}
    for kind, text in reader.spoken:
        if kind != "notification" or text in counted:
            continue
        # Orca says a notification as its role and its name, with a full
        # stop added when the name has none.
        said = ("notification " + text, "notification " + text + ".")
        counted[text] = sum(1 for line in spoken if line in said)
        raised = sum(1 for k, t in reader.spoken if k == "notification" and t == text)
        log(f"  raised {raised}x, spoken {counted[text]}x: {text}")
    dropped = [t for t, n in counted.items() if n == 0]
    log(f"dropped by Orca: {dropped}")
    hidden = [i for i in HIDDEN_ITEMS if any(i in line for line in spoken)]
    log(f"hidden Help items spoken: {hidden or 'none'}")


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    if not shutil.which("orca"):
        sys.exit("orcasitting: Orca is not installed (apt-get install orca speech-dispatcher)")
    exe_built, help_file = (os.path.abspath(a) for a in args)
    work = tempfile.mkdtemp(prefix="bonewick-orca-")
    ok = False
    try:
        prog = os.path.join(work, "program")
        os.makedirs(prog)
        exe = os.path.join(prog, "bonewick")
        shutil.copy2(exe_built, exe)
        shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
        sitting(exe, work)
        ok = True
        log("DONE: what Orca said is above")
        return 0
    except Failure as e:
        log(f"FAIL: {e}")
        return 1
    finally:
        if ok and "--keep" not in sys.argv:
            shutil.rmtree(work, ignore_errors=True)
        else:
            log(f"files kept in {work}")


if __name__ == "__main__":
    sys.exit(main())
