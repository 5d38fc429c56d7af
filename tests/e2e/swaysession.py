# SPDX-License-Identifier: GPL-3.0-or-later
"""A private headless sway desktop with the game running in it as a native
Wayland client (Qt's Wayland platform): sway places the windows and gives
the keyboard as any Wayland desktop does. The person acts through a pointer
of its own (the wlroots virtual-pointer protocol, spoken on the desktop's
socket), types with wtype and looks with grim; windows, their places and the
keyboard focus are read from sway's own tree (swaymsg).

sway refuses to run as root: as root (CI) it runs as nobody, in a runtime
folder nobody owns, and the game runs beside it as root, reaching its
socket by the full path."""

import glob
import json
import os
import pwd
import re
import shutil
import socket
import struct
import subprocess
import tempfile
import time

from xsession import Failure, XSession, parse_ppm


class VirtualPointer:
    """A pointer on the desktop (zwlr_virtual_pointer_v1) in the Wayland
    wire format: each request a 32-bit object id, a 16-bit opcode and a
    16-bit size, then its arguments in 32-bit words."""

    DISPLAY = 1

    def __init__(self, path, width, height):
        self.width, self.height = width, height
        self.next_id = 1
        self.buffer = b""
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(path)
        self.registry = self.new_id()
        self.globals = {}
        self.send(self.DISPLAY, 1, self.word(self.registry))  # wl_display.get_registry
        self.roundtrip()
        name = "zwlr_virtual_pointer_manager_v1"
        if name not in self.globals:
            raise Failure("the Wayland desktop offers no virtual pointer")
        manager = self.new_id()
        text = name.encode() + b"\0"
        text += b"\0" * (-len(text) % 4)
        # wl_registry.bind(name, interface, version 1, new id)
        self.send(self.registry, 0, self.word(self.globals[name]) + self.word(len(name) + 1) +
                  text + self.word(1) + self.word(manager))
        self.pointer = self.new_id()
        # create_virtual_pointer(the default seat, new id)
        self.send(manager, 0, self.word(0) + self.word(self.pointer))
        self.roundtrip()

    @staticmethod
    def word(value):
        return struct.pack("<I", value & 0xFFFFFFFF)

    def new_id(self):
        self.next_id += 1
        return self.next_id

    def send(self, obj, opcode, args=b""):
        self.sock.sendall(struct.pack("<IHH", obj, opcode, 8 + len(args)) + args)

    def roundtrip(self, timeout=15):
        """Waits until the desktop has handled every request sent so far."""
        done = self.new_id()
        self.send(self.DISPLAY, 0, self.word(done))  # wl_display.sync
        self.sock.settimeout(timeout)
        while True:
            while len(self.buffer) >= 8:
                obj, opcode, size = struct.unpack("<IHH", self.buffer[:8])
                if len(self.buffer) < size:
                    break
                body, self.buffer = self.buffer[8:size], self.buffer[size:]
                if obj == self.DISPLAY and opcode == 0:  # wl_display.error
                    raise Failure("the Wayland desktop refused the virtual pointer: " +
                                  body[12:].split(b"\0")[0].decode(errors="replace"))
                if obj == self.registry and opcode == 0:  # wl_registry.global
                    name, length = struct.unpack("<II", body[:8])
                    self.globals[body[8:8 + length - 1].decode()] = name
                if obj == done:
                    return
            try:
                data = self.sock.recv(65536)
            except socket.timeout:
                raise Failure("the Wayland desktop did not answer the virtual pointer")
            if not data:
                raise Failure("the Wayland desktop closed the virtual pointer's connection")
            self.buffer += data

    @staticmethod
    def ms():
        return int(time.monotonic() * 1000)

    def move(self, x, y):
        # motion_absolute(time, x, y, x extent, y extent), then frame
        self.send(self.pointer, 1, b"".join(self.word(v) for v in
                                            (self.ms(), x, y, self.width, self.height)))
        self.send(self.pointer, 4, self.word(self.ms()))
        self.roundtrip()

    def button(self, pressed):
        # button(time, BTN_LEFT, pressed), then frame
        self.send(self.pointer, 2, self.word(self.ms()) + self.word(0x110) +
                  self.word(1 if pressed else 0))
        self.send(self.pointer, 4, self.word(self.ms()))
        self.roundtrip()

    def close(self):
        try:
            self.send(self.pointer, 8)  # destroy
        except OSError:
            pass
        self.sock.close()


# How long a new keyboard is given to reach the game before its first key.
KEYBOARD_WAIT_MS = 400

# xdotool's names of the modifiers, as wtype spells them.
MODIFIERS = {"alt": "alt", "ctrl": "ctrl", "control": "ctrl", "shift": "shift", "super": "logo"}


class SwaySession(XSession):
    """The same person's tools as XSession's, on a headless sway."""

    def __init__(self, width, height, workdir, log, name="sway", zoom=None):
        super().__init__(width, height, workdir, log, name, zoom=zoom)
        self.sway = None
        self.sway_log = None
        self.run_dir = None
        self.socket = None
        self.ipc = None
        self.pointer = None
        self.virtual = None

    # -- the desktop -----------------------------------------------------
    def start(self):
        for tool in ("sway", "swaymsg", "grim", "wtype"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (scripts/setup test installs it)")
        # Outside the test's folder, which only its owner may enter: the
        # desktop's user must reach its own folder.
        self.run_dir = tempfile.mkdtemp(prefix="bonewick-sway-")
        conf = os.path.join(self.run_dir, "sway.conf")
        with open(conf, "w") as f:
            # The pointer gives no keyboard: a dialog must take it itself.
            # sway draws the pointer into the screen, where the screenshots
            # would see it: hidden a moment after each move.
            f.write(f"output * mode --custom {self.width}x{self.height} position 0 0\n"
                    "xwayland disable\n"
                    "focus_follows_mouse no\n"
                    "seat * hide_cursor 1\n")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "I3SOCK")}
        env.update(XDG_RUNTIME_DIR=self.run_dir, WLR_BACKENDS="headless",
                   WLR_HEADLESS_OUTPUTS="1", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        cmd = ["sway", "-c", conf]
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            for path in (self.run_dir, conf):
                os.chown(path, user.pw_uid, user.pw_gid)
            env["HOME"] = self.run_dir
            cmd = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}",
                   "--clear-groups"] + cmd
        self.sway_log = open(os.path.join(self.workdir, f"{self.name}-sway.log"), "w")
        self.sway = subprocess.Popen(cmd, env=env, stdout=self.sway_log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.socket = self.wait_desktop("sway's Wayland socket", lambda: next(
            (p for p in glob.glob(os.path.join(self.run_dir, "wayland-*"))
             if not p.endswith(".lock")), None))
        self.ipc = self.wait_desktop("sway's command socket", lambda: next(
            iter(glob.glob(os.path.join(self.run_dir, "sway-ipc.*.sock"))), None))
        self.wait_desktop("sway's outputs", lambda: any(
            o.get("active") for o in json.loads(self.swaymsg("-t", "get_outputs") or "[]")))
        self.virtual = VirtualPointer(self.socket, self.width, self.height)
        self.log(f"sway {self.width}x{self.height} is up ({os.path.basename(self.socket)})")

    def wait_desktop(self, what, probe, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.sway.poll() is not None:
                raise Failure(f"sway ended at its start (see {self.sway_log.name})")
            try:
                found = probe()
            except (OSError, ValueError, subprocess.SubprocessError):
                found = None
            if found:
                return found
            time.sleep(0.1)
        raise Failure(f"no {what} within {timeout} s (see {self.sway_log.name})")

    def desktop_env(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env.update(XDG_RUNTIME_DIR=self.run_dir, WAYLAND_DISPLAY=self.socket, SWAYSOCK=self.ipc)
        return env

    def swaymsg(self, *args):
        r = subprocess.run(["swaymsg", *args], env=self.desktop_env(), capture_output=True,
                           text=True, timeout=30)
        return r.stdout

    def make_env(self):
        # The game's own runtime folder, settings and data as under X; the
        # desktop reached by the full path of its socket.
        env = super().make_env()
        env.pop("DISPLAY", None)
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket, SWAYSOCK=self.ipc)
        return env

    def env(self):
        if self._env is None:
            self._env = self.make_env()
        return self._env

    def stop(self):
        self.stop_process(self.game, group=True)
        if self.game_log:
            self.game_log.close()
            self.game_log = None
        if self.virtual:
            self.virtual.close()
            self.virtual = None
        self.stop_process(self.sway, group=True)
        if self.sway_log:
            self.sway_log.close()
            self.sway_log = None
        if self.run_dir:
            shutil.rmtree(self.run_dir, ignore_errors=True)
            self.run_dir = None

    # -- acting as a person ------------------------------------------------
    def xdo(self, *args, check=True):
        raise Failure(f"xdotool {' '.join(map(str, args))} has no meaning on Wayland")

    def move(self, x, y):
        x, y = int(x), int(y)
        if (x, y) == self.pointer:
            self.virtual.move(x + 1 if x + 1 < self.width else x - 1, y)
        self.virtual.move(x, y)
        self.pointer = (x, y)

    def click(self, x, y, settle=0.05):
        self.move(x, y)
        time.sleep(0.03)
        self.virtual.button(True)
        time.sleep(0.03)
        self.virtual.button(False)
        time.sleep(settle)

    def wtype(self, *args):
        # Each wtype brings a keyboard of its own to the desktop, which the
        # game must take up before the first key: a moment's wait first.
        r = subprocess.run(["wtype", "-s", str(KEYBOARD_WAIT_MS), *args],
                           env=self.desktop_env(), capture_output=True,
                           text=True, timeout=60)
        if r.returncode != 0:
            raise Failure(f"wtype {' '.join(args)}: {r.stderr.strip()}")

    @staticmethod
    def wtype_key(k):
        *mods, last = k.split("+")
        mods = [MODIFIERS.get(m.lower(), m.lower()) for m in mods]
        return ([a for m in mods for a in ("-M", m)] + ["-k", last] +
                [a for m in reversed(mods) for a in ("-m", m)])

    def key(self, *keys, settle=0.1):
        for k in keys:
            self.wtype(*self.wtype_key(k))
            time.sleep(settle)

    def key_sequence(self, *keys, pause_ms=300):
        """Keys from one keyboard: a menu opened by the first stays open for
        the next (the keyboard of each wtype leaves with it, and a menu
        closes when the keyboard that opened it is gone)."""
        args = []
        for k in keys:
            if args:
                args += ["-s", str(pause_ms)]
            args += self.wtype_key(k)
        self.wtype(*args)

    def type_text(self, text):
        self.wtype("-d", "30", "--", text)

    def views(self):
        """Every window sway shows: its tree node."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(json.loads(self.swaymsg("-t", "get_tree") or "{}"))
        return found

    def windows(self, name=""):
        """Visible windows whose title matches: (id, x, y, w, h, title), the
        place of the window's own surface on the screen."""
        pattern = re.compile(name)
        rows = []
        for n in self.views():
            title = n.get("name") or ""
            if not n.get("visible") or not pattern.search(title):
                continue
            r = n["rect"]
            w = n.get("window_rect") or {"x": 0, "y": 0, "width": r["width"],
                                         "height": r["height"]}
            rows.append((str(n["id"]), r["x"] + w["x"], r["y"] + w["y"], w["width"],
                         w["height"], title))
        return rows

    def fullscreen(self, wid):
        return any(str(n["id"]) == str(wid) and n.get("fullscreen_mode")
                   for n in self.views())

    def focus(self, wid):
        self.swaymsg(f"[con_id={wid}]", "focus")

    def focused_window(self):
        return next((str(n["id"]) for n in self.views() if n.get("focused")), "")

    def shot(self):
        r = subprocess.run(["grim", "-t", "ppm", "-"], env=self.desktop_env(),
                           capture_output=True, timeout=60)
        if r.returncode != 0:
            raise Failure("grim could not take a screenshot: " +
                          r.stderr.decode(errors="replace"))
        return parse_ppm(r.stdout)
