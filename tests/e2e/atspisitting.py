#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A round played as a blind player plays it: the keyboard to act and the
accessibility tree (AT-SPI, read through pyatspi as a screen reader reads it)
to learn the prompts, the hand and the line. No screenshot, no pointer.

Every prompt change, move of the computer, draw and result must come with an
event a screen reader speaks as it happens: a notification that starts showing
(object:state-changed:showing on a notification, which Orca speaks whatever
has the focus), a focus on the chosen domino, and the result window opening as
a dialog whose text is read with it (window:activate).

On the way it asks for a hint (H) while a domino fits and when none does,
takes a play back (Ctrl+Z) and finds the hand as it was, and does both once
more through the Game Conditions items' accessible actions; each must be said.

    atspisitting.py GAME HELPFILE [--debug]

Runs its own session bus, accessibility bus and Xvfb; ends them all."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Failure, XSession  # noqa: E402

# Waits are for events, never for a fixed time; these only bound them on a
# busy machine.
EVENT_TIMEOUT = 90
TIME_LIMIT = 600
NAME = "Ava"
ZOOM = 2
DEBUG = "--debug" in sys.argv


def log(msg):
    print(f"[atspi {time.strftime('%H:%M:%S')}] {msg}", flush=True)


def check(cond, what):
    if not cond:
        raise Failure(what)


def start_buses(env):
    """A session bus of the sitting's own, and the accessibility bus on it."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = bus.stdout.readline().strip()
    check(address, "the session bus did not start")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + EVENT_TIMEOUT
    while time.monotonic() < deadline:
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                           env=env, capture_output=True, text=True)
        if r.returncode == 0 and "unix:" in r.stdout:
            return bus, launcher
        if launcher.poll() is not None:
            break
        time.sleep(0.1)
    raise Failure("the accessibility bus did not come up")


class Reader:
    """What a screen reader hears and can look up, from AT-SPI."""

    def __init__(self, pyatspi):
        self.a = pyatspi
        self.spoken = []        # (kind, text) in the order said
        self.prompts = []       # every text the prompt label took
        self.dialogs = []       # (name, text read with it) of each dialog opened
        self.app = None
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        reg = pyatspi.Registry
        reg.registerEventListener(self.on_showing, "object:state-changed:showing")
        reg.registerEventListener(self.on_focus, "object:state-changed:focused")
        reg.registerEventListener(self.on_name, "object:property-change:accessible-name")
        reg.registerEventListener(self.on_window, "window:activate")
        # Greying and ungreying widgets: a reader flooded with these drops the
        # notifications queued behind them (Orca 43 past 50 waiting events).
        self.sensitivity_changes = 0
        reg.registerEventListener(self.on_sensitive, "object:state-changed:sensitive")

    # -- events ---------------------------------------------------------
    def mine(self, event):
        try:
            return event.host_application.name.lower() == "bonewick"
        except Exception:
            return False

    def on_showing(self, event):
        if not (event.detail1 and self.mine(event)):
            return
        try:
            if event.source.getRole() != self.a.ROLE_NOTIFICATION:
                return
            text = event.source.name
            # Orca drops an event whose source has no state at all.
            if event.source.getState().isEmpty():
                text = "(a notification with an empty state set) " + text
        except Exception:
            return
        self.say("notification", text)

    def on_sensitive(self, event):
        if self.mine(event):
            self.sensitivity_changes += 1

    def on_focus(self, event):
        if not (event.detail1 and self.mine(event)):
            return
        try:
            role = event.source.getRole()
            text = event.source.name
        except Exception:
            return
        if role == self.a.ROLE_LIST_ITEM:
            self.say("focus", text)

    def on_name(self, event):
        if not self.mine(event):
            return
        try:
            event.source.clearCache()
            name = event.source.name
        except Exception:
            return
        if name.startswith("Prompt: "):
            self.prompts.append(name[len("Prompt: "):])

    def on_window(self, event):
        if not self.mine(event):
            return
        try:
            role = event.source.getRole()
            name = event.source.name
            if role not in (self.a.ROLE_DIALOG, self.a.ROLE_ALERT):
                return
            # What Orca reads with a dialog: its name and the labels that
            # label nothing else, else its description.
            labels = [c.name for c in self.walk(event.source)
                      if c.getRole() in (self.a.ROLE_LABEL, self.a.ROLE_STATIC) and c.name]
            text = " ".join(labels) or event.source.description
        except Exception:
            return
        self.dialogs.append((name, text))
        self.say("dialog", f"{name}: {text}")

    def say(self, kind, text):
        self.spoken.append((kind, text))
        if DEBUG:
            log(f"  {kind}: {text}")

    # -- waiting and looking ----------------------------------------------
    def wait(self, what, cond, timeout=EVENT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            value = cond()
            if value:
                return value
            self.context.iteration(False) or time.sleep(0.02)
        raise Failure(f"waited {timeout} s for {what}")

    def walk(self, node, depth=0):
        if node is None or depth > 12:
            return
        yield node
        try:
            node.clearCache()
            children = list(node)
        except Exception:
            return
        for child in children:
            yield from self.walk(child, depth + 1)

    def find_app(self):
        desktop = self.a.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "bonewick":
                self.app = app
                return app
        return None

    def find(self, role, prefix):
        for node in self.walk(self.app):
            try:
                if node.getRole() == role and node.name.startswith(prefix):
                    return node
            except Exception:
                continue
        return None

    def name_of(self, node):
        node.clearCache()
        return node.name

    def said(self, kind, start=0):
        return [t for k, t in self.spoken[start:] if k == kind]


def first_fit(items, left_first=True):
    """The first domino of the hand that fits, and the end it goes on."""
    for place, name in items:
        if "fits both ends" in name or "fits the left end" in name:
            return place, "l"
        if "fits the right end" in name:
            return place, "r"
    return None


def game_windows(x, full):
    """The game's visible windows: the full-screen game window, or the others."""
    found = []
    for wid in x.xdo("search", "--onlyvisible", "--name", "^Bonewick$", check=False).split():
        geometry = x.xdo("getwindowgeometry", wid, check=False)
        size = geometry.rpartition("Geometry:")[2].strip()
        if (size == f"{x.width}x{x.height}") == full:
            found.append(wid)
    return found


def focus(x, reader, wid):
    """Keys go to the window that has the focus (there is no window manager):
    the window is given it, as a keyboard user would switch to it."""
    x.xdo("windowfocus", "--sync", wid, check=False)
    reader.wait("the keyboard focus in the window",
                lambda: x.xdo("getwindowfocus", check=False).strip() == wid)


def focus_game(x, reader):
    wid = reader.wait("the game's window", lambda: game_windows(x, True))[0]
    focus(x, reader, wid)


def check_places(reader, hand, x):
    """Each domino of the hand lies where the screen shows it: inside the
    hand, a domino's size zoomed, within the screen."""
    coords = reader.a.DESKTOP_COORDS
    hx, hy, hw, hh = hand.queryComponent().getExtents(coords)
    hand.clearCache()
    for item in hand:
        ix, iy, iw, ih = item.queryComponent().getExtents(coords)
        check((iw, ih) == (30 * ZOOM, 60 * ZOOM),
              f"{item.name} is {iw}x{ih} on the screen, not a domino zoomed {ZOOM} times")
        check(hx <= ix and ix + iw <= hx + hw and hy <= iy and iy + ih <= hy + hh,
              f"{item.name} at {(ix, iy, iw, ih)} lies outside the hand {(hx, hy, hw, hh)}")
        check(ix + iw <= x.width and iy + ih <= x.height,
              f"{item.name} at {(ix, iy, iw, ih)} lies outside the screen")
    log(f"the hand lies at {(hx, hy, hw, hh)} on the screen, its dominoes inside it")


def play_round(x, reader, game_key):
    a = reader.a
    prompt = reader.find(a.ROLE_STATIC, "Prompt") or reader.find(a.ROLE_LABEL, "Prompt")
    check(prompt is not None, "no label named Prompt in the tree")
    hand = reader.wait("the hand as a list", lambda: reader.find(a.ROLE_LIST, "Player's dominoes"))
    field = reader.find(a.ROLE_IMAGE, "Play field") or reader.find(a.ROLE_UNKNOWN, "Play field")
    if field is None:
        for node in reader.walk(reader.app):
            if node.name.startswith("Play field"):
                field = node
                break
    check(field is not None, "no play field in the tree")

    def prompt_now():
        return reader.name_of(prompt)[len("Prompt: "):]

    def hand_items():
        hand.clearCache()
        items = []
        for i, item in enumerate(hand):
            item.clearCache()
            items.append((i + 1, item.name))
        return items

    def boneyard_left():
        name = reader.name_of(field)
        for part in name.split(";"):
            part = part.strip()
            if part.endswith("in the boneyard"):
                return int(part.split()[0])
        return None

    def press(key):
        focus_game(x, reader)
        x.xdo("key", key)

    def chosen(place):
        hand.clearCache()
        item = hand.getChildAtIndex(place - 1)
        item.clearCache()
        return item.getState().contains(a.STATE_SELECTED)

    def said_since(start, prefix):
        return [t for t in reader.said("notification", start) if t.startswith(prefix)]

    def turn_back(start):
        """The computer thought, then handed the turn back with a prompt."""
        said = reader.said("notification", start)
        thinking = [i for i, t in enumerate(said) if t.endswith("The Computer is Thinking..")]
        return thinking and any(t.startswith(NAME) and not t.endswith("Thinking..")
                                for t in said[thinking[0] + 1:])

    def menu_item(caption):
        """A Game Conditions item pressed through its accessible action, as a
        screen reader's "activate" does, the menu never opened."""
        items = [n for n in reader.walk(reader.app)
                 if n.getRole() == a.ROLE_MENU_ITEM and n.name.split("\t")[0] == caption]
        check(items, f"no menu item named {caption!r} in the tree")
        action = items[0].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check(names, f"the menu item {caption!r} has no action")
        which = next((i for i, n in enumerate(names) if n.lower() == "press"), 0)
        check(action.doAction(which), f"the menu item {caption!r} refused its action {names}")

    def hint(how, start, fit):
        """A hint asked for while a domino fits names that domino."""
        if how == "key":
            press("h")
        else:
            menu_item("Hint")
        place, _ = fit
        said = reader.wait(f"a hint (by {how}) to be said", lambda: said_since(start, "Hint: "))
        check(f"domino {place}, " in said[0],
              f"the hint by {how} does not name domino {place}, the first that fits: {said[0]}")
        log(f"the hint by {how} was said: {said[0]}")

    def undo(how, before, after):
        """The play taken back: the hand as it was before it, and said so."""
        start = len(reader.spoken)
        if how == "key":
            press("ctrl+z")
        else:
            menu_item("Undo")
        reader.wait(f"the undo (by {how}) to be said",
                    lambda: said_since(start, "Your last move is taken back"))
        check(after != before, "the play left the hand as it was: nothing to take back")
        reader.wait(f"the hand as it was before the play, after the undo by {how}",
                    lambda: hand_items() == before)
        log(f"the undo by {how} was said and gave back the hand of {len(before)} dominoes")

    moves = 0
    # The extras tried once each on the way: a hint by key and by the menu
    # item, an undo by key and by the menu item, and a hint when nothing fits.
    done = set()
    while True:
        if reader.dialogs:
            # The seeded round has them all: a fit on the first turn, a play
            # the computer answers, and later a hand that nothing fits.
            wanted = {"hint by key", "undo by key", "hint by menu", "undo by menu", "stuck"}
            check(wanted <= done, f"the round ended before {sorted(wanted - done)} were tried")
            return moves
        now = prompt_now()
        start = len(reader.spoken)
        if DEBUG:
            log(f"prompt: {now}")
        if now.startswith(NAME) and (
                "Mouse on a Domino in the Playfield" in now or "Select 7 Bones" in now
                or "more Dominos" in now or "Select 7 Dominos" in now) or (
                "Select another Bone" in now):
            # The pick and the draw of the hand: each key says what it took.
            press("d")
            reader.wait("the pick or draw to be said",
                        lambda: any(t.startswith(("You picked", "You drew"))
                                    for t in reader.said("notification", start)))
        elif "Set Domino" in now and now.startswith(NAME):
            press("1")
            reader.wait("the first domino to take the focus",
                        lambda: reader.said("focus", start))
            press("l")
            reader.wait("the set domino to be played", lambda: prompt_now() != now
                        or reader.dialogs)
        elif now.startswith(NAME) and ("One of your Dominos" in now or "Can't Play" in now
                                       or "Nothing fits" in now or "Click on a " in now):
            fit = first_fit(hand_items())
            if not moves:
                check_places(reader, hand, x)
            if fit:
                for how in ("key", "menu"):
                    if f"hint by {how}" not in done and (how == "key" or "undo by key" in done):
                        hint(how, start, fit)
                        done.add(f"hint by {how}")
                        break
                before = hand_items()
                place, end = fit
                start = len(reader.spoken)
                if not chosen(place):
                    # (An undo gives back the choice made before the play.)
                    press("0" if place == 10 else str(place))
                    reader.wait(f"domino {place} to take the focus",
                                lambda: any(t.startswith(f"{place} of ")
                                            for t in reader.said("focus", start)))
                start = len(reader.spoken)
                press(end)
                reader.wait("the computer's answer",
                            lambda: reader.dialogs or turn_back(start))
                moves += 1
                for how in ("key", "menu"):
                    if f"undo by {how}" not in done and not reader.dialogs and (
                            how == "key" or "hint by menu" in done):
                        undo(how, before, hand_items())
                        done.add(f"undo by {how}")
                        break
            elif "stuck" not in done:
                # Nothing fits: the hint is the advice, shown in place of the
                # prompt and said.
                done.add("stuck")
                press("h")
                advice = reader.wait("the advice for a hand that nothing fits", lambda: [
                    t for t in reader.said("notification", start) if "Nothing fits" in t])
                check(prompt_now() == advice[0],
                      f"the advice said ({advice[0]!r}) is not the prompt shown ({prompt_now()!r})")
                log(f"with nothing fitting the hint advised: {advice[0]}")
            elif boneyard_left():
                press("d")
                reader.wait("the draw to be said",
                            lambda: said_since(start, "You drew") or reader.dialogs)
            else:
                press("c")
                reader.wait("the turn to pass", lambda: reader.dialogs or turn_back(start))
        else:
            # The computer's doing: wait for what it says next.
            reader.wait(f"the game to go on from \"{now}\"",
                        lambda: reader.dialogs or prompt_now() != now
                        or reader.said("notification", start))


def sitting(exe, work):
    # Zoomed twice over: what the tree tells of places must be the screen's.
    x = XSession(1280, 960, work, log, "atspi", zoom=ZOOM)
    bus = launcher = None
    try:
        x.start()
        env = x.env()
        bus, launcher = start_buses(env)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        import pyatspi
        reader = Reader(pyatspi)
        x.start_game(exe, "atspi")
        reader.wait("the game on the accessibility bus", reader.find_app)
        log("the game is on the accessibility bus")

        # The name chooser: its name box is labelled; Enter takes the name.
        box = reader.wait("the labelled name box",
                          lambda: reader.find(pyatspi.ROLE_COMBO_BOX, "Your name"))
        check(box is not None, "no name box")
        reader.wait("the name box to have the focus",
                    lambda: box.getState().contains(pyatspi.STATE_FOCUSED)
                    or reader.find(pyatspi.ROLE_TEXT, "") is not None)
        x.xdo("type", "--delay", "30", NAME)
        x.xdo("key", "Return")
        reader.wait("the prompt of the pick", lambda: any(
            "Domino in the Playfield" in p for p in reader.prompts)
            or (reader.find(pyatspi.ROLE_STATIC, "Prompt: " + NAME) is not None))
        check(reader.dialogs and "Enter your name" in reader.dialogs[0][1],
              "the name chooser was not read as it opened")
        reader.dialogs.clear()
        log("the name was taken with Enter")

        toolbar = [n.name for n in reader.walk(reader.app)
                   if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name]
        for name in ("Open A Previous Game", "Can't Play", "End The Game"):
            check(name in toolbar, f"no toolbar button named {name!r} (named: {toolbar})")

        moves = play_round(x, reader, NAME)
        name, text = reader.dialogs[0]
        log(f"the result window opened after {moves} plays: {name}: {text}")
        check(text.strip(), "the result window was read with no text")

        # Every prompt the label took was said, in a notification.
        notes = reader.said("notification")
        silent = [p for p in reader.prompts if p and p not in notes]
        check(not silent, f"prompts shown but never said: {silent}")
        plays = [t for t in notes if t.startswith("Computer plays ")]
        draws = [t for t in notes if t == "Computer draws a domino"]
        mine = [t for t in notes if t.startswith("You drew ")]
        check(any(t.startswith("You picked ") for t in notes), "the pick was not said")
        check(len(mine) >= 7 or plays, "the player's draws were not said")
        check(plays, "no move of the computer was said")
        check(len(reader.said("focus")) >= moves, "a chosen domino did not take the focus")
        # Each of the computer's turns locks and unlocks both windows; told of
        # every widget they hold, a reader would hear of some sixty per turn.
        check(reader.sensitivity_changes < 50,
              f"{reader.sensitivity_changes} widgets were said to be greyed or ungreyed "
              f"in a round of {moves} plays: a flood a reader drops notifications for")
        log(f"said: {len(reader.prompts)} prompts, {len(plays)} plays and {len(draws)} draws "
            f"of the computer, {len(mine)} dominoes drawn by the player, "
            f"{len(reader.said('focus'))} choices in the hand, "
            f"{reader.sensitivity_changes} widgets greyed or ungreyed")

        # Enter closes the result window, as OK does; the next pick is up.
        focus(x, reader, reader.wait("the result window", lambda: game_windows(x, False))[0])
        start = len(reader.spoken)
        x.xdo("key", "Return")
        reader.wait("the next round's pick after Enter", lambda: any(
            "Domino in the Playfield" in t for t in reader.said("notification", start)))
        log("Enter closed the result window; the next pick is up")
    finally:
        x.stop()
        for p in (launcher, bus):
            XSession.stop_process(p)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    exe_built, help_file = (os.path.abspath(a) for a in args)
    work = tempfile.mkdtemp(prefix="bonewick-atspi-")
    ok = False
    try:
        prog = os.path.join(work, "program")
        os.makedirs(prog)
        exe = os.path.join(prog, "bonewick")
        shutil.copy2(exe_built, exe)
        shutil.copy2(help_file, os.path.join(prog, "BONEWI~1.HLP"))
        sitting(exe, work)
        ok = True
        log("PASS: a round played through the accessibility tree alone")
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
