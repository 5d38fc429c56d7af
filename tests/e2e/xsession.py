# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X server (Xvfb, no window manager) with the game running in it,
driven through xdotool and looked at through ImageMagick's import."""

import os
import re
import signal
import subprocess
import time


# The seed of every deal the game makes under test (BONEWICK_SEED).
SEED = "20261213"


class Failure(Exception):
    """Something a person would see go wrong."""


def free_display():
    for n in range(90, 190):
        if not os.path.exists(f"/tmp/.X{n}-lock") and not os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return n
    raise Failure("no free X display number between :90 and :189")


class Screen:
    """One screenshot: rows of RGB bytes."""

    def __init__(self, width, height, data):
        self.width = width
        self.height = height
        self.data = data

    def pixel(self, x, y):
        x, y = int(x), int(y)
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def region(self, x0, y0, x1, y1):
        """The bytes of the rectangle x0 <= x < x1, y0 <= y < y1."""
        rows = []
        for y in range(y0, y1):
            i = 3 * (y * self.width + x0)
            rows.append(self.data[i:i + 3 * (x1 - x0)])
        return b"".join(rows)

    def save(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(self.data)


def parse_ppm(raw):
    # P6 <w> <h> <max> then the bytes; comments are not written by import.
    fields = []
    i = 0
    while len(fields) < 4:
        while raw[i:i + 1].isspace():
            i += 1
        j = i
        while not raw[j:j + 1].isspace():
            j += 1
        fields.append(raw[i:j])
        i = j
    i += 1  # the single whitespace after the maximum
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("import wrote a picture that is not an 8-bit PPM")
    w, h = int(fields[1]), int(fields[2])
    data = raw[i:i + 3 * w * h]
    if len(data) != 3 * w * h:
        raise Failure("import wrote a short picture")
    return Screen(w, h, data)


class XSession:
    def __init__(self, width, height, workdir, log, name="x", wm=None, zoom=None):
        self.wm = wm
        self.zoom = zoom
        self.wm_process = None
        self.width = width
        self.height = height
        self.workdir = workdir
        self.log = log
        self.display = None
        self.xvfb = None
        self.game = None
        self.game_log = None
        self.shots = 0
        self.name = name
        self.pointer = None
        self._env = None

    # -- the X server --------------------------------------------------
    def start(self):
        last_error = None
        for _ in range(5):
            n = free_display()
            self.display = f":{n}"
            self.xvfb = subprocess.Popen(
                ["Xvfb", self.display, "-screen", "0", f"{self.width}x{self.height}x24",
                 "-noreset", "-nolisten", "tcp", "-dpi", "96"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                if self.xvfb.poll() is not None:
                    break
                if subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env(),
                                  capture_output=True).returncode == 0:
                    self.log(f"Xvfb {self.display} {self.width}x{self.height}x24 is up")
                    if self.wm:
                        self.start_wm()
                    return
                time.sleep(0.1)
            last_error = f"Xvfb {self.display} did not come up"
            self.stop_process(self.xvfb)
        raise Failure(last_error)

    def start_wm(self):
        """Starts the window manager and waits until it has taken the screen
        (it names itself on the root window)."""
        self.wm_process = subprocess.Popen([self.wm], env=self.env(), stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 15
        while time.monotonic() < deadline:
            if self.wm_process.poll() is not None:
                raise Failure(f"{self.wm} ended at its start")
            if "window id" in self.xprop_root("_NET_SUPPORTING_WM_CHECK"):
                self.log(f"{self.wm} manages {self.display}")
                return
            time.sleep(0.1)
        raise Failure(f"{self.wm} did not take the screen within 15 s")

    def xprop_root(self, prop):
        return subprocess.run(["xprop", "-root", prop], env=self.env(), capture_output=True,
                              text=True).stdout

    def xprop(self, wid, prop):
        return subprocess.run(["xprop", "-id", str(wid), prop], env=self.env(),
                              capture_output=True, text=True).stdout

    def stacking(self):
        """The managed windows, bottom to top, as the window manager stacks them."""
        out = self.xprop_root("_NET_CLIENT_LIST_STACKING")
        _, _, ids = out.partition("#")
        return [int(i.strip(), 16) for i in ids.split(",") if i.strip()]

    def env(self):
        if self._env is None or self._env["DISPLAY"] != self.display:
            self._env = self.make_env()
        return self._env

    def make_env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        env.pop("WAYLAND_DISPLAY", None)
        # A fixed scale: the game lays itself out for 96 dots per inch.
        for k in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                  "QT_FONT_DPI"):
            env.pop(k, None)
        # The same deal on every run: the test plays known rounds.
        env["BONEWICK_SEED"] = SEED
        # The game's zoom is its own choice from the screen unless a sitting
        # asks for one.
        env.pop("BONEWICK_ZOOM", None)
        if self.zoom is not None:
            env["BONEWICK_ZOOM"] = str(self.zoom)
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        # The game's own data folder is used only when its folder cannot be
        # written; keep even that inside the test's folder.
        env["XDG_DATA_HOME"] = os.path.join(self.workdir, "data")
        env["HOME"] = os.path.join(self.workdir, "home")
        # The player's choice of full screen or a window (F11) is kept among
        # the desktop's settings: the test's own, starting full screen.
        env["XDG_CONFIG_HOME"] = os.path.join(self.workdir, "config")
        os.makedirs(env["HOME"], exist_ok=True)
        return env

    # -- the game ------------------------------------------------------
    def start_game(self, executable, name):
        self.game_log = open(os.path.join(self.workdir, f"{name}.log"), "w")
        self.game = subprocess.Popen([executable], cwd=os.path.dirname(executable),
                                     env=self.env(), stdout=self.game_log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.log(f"started {executable} (pid {self.game.pid})")

    def game_peak_memory_kib(self):
        """The game's peak resident memory so far (VmHWM) less the shared
        memory it holds now (RssShmem: the window's picture buffers, which
        the window system shares with it), in KiB."""
        fields = {}
        with open(f"/proc/{self.game.pid}/status") as status:
            for line in status:
                name, _, value = line.partition(":")
                if name in ("VmHWM", "RssShmem"):
                    fields[name] = int(value.split()[0])
        if "VmHWM" not in fields:
            raise Failure("the game's peak memory cannot be read")
        self.log(f"the game's memory: {fields}")
        return fields["VmHWM"] - fields.get("RssShmem", 0)

    def game_running(self):
        return self.game is not None and self.game.poll() is None

    def wait_game_end(self, timeout):
        try:
            return self.game.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {timeout} s")

    @staticmethod
    def stop_process(proc, group=False):
        if proc is None or proc.poll() is not None:
            return
        try:
            if group:
                os.killpg(proc.pid, signal.SIGTERM)
            else:
                proc.terminate()
            proc.wait(5)
        except (subprocess.TimeoutExpired, ProcessLookupError):
            try:
                if group:
                    os.killpg(proc.pid, signal.SIGKILL)
                else:
                    proc.kill()
                proc.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass

    def stop(self):
        # The game first (its own session), then the X server.
        self.stop_process(self.game, group=True)
        if self.game_log:
            self.game_log.close()
            self.game_log = None
        self.stop_process(self.wm_process)
        self.stop_process(self.xvfb)

    # -- acting as a person --------------------------------------------
    def xdo(self, *args, check=True):
        r = subprocess.run(["xdotool", *[str(a) for a in args]], env=self.env(),
                           capture_output=True, text=True)
        if check and r.returncode != 0 and r.stderr.strip():
            raise Failure(f"xdotool {' '.join(map(str, args))}: {r.stderr.strip()}")
        return r.stdout

    def move(self, x, y):
        x, y = int(x), int(y)
        if (x, y) == self.pointer:
            # "mousemove --sync" waits for a move that never comes when the
            # pointer is already there: step aside first.
            self.xdo("mousemove", "--sync", x + 1 if x + 1 < self.width else x - 1, y)
        self.xdo("mousemove", "--sync", x, y)
        self.pointer = (x, y)

    def click(self, x, y, settle=0.05):
        # Move first and let the game see the move: its clicks read the place
        # of the last move.
        self.move(x, y)
        time.sleep(0.03)
        self.xdo("click", "1")
        time.sleep(settle)

    def key(self, *keys, settle=0.1):
        for k in keys:
            self.xdo("key", k)
            time.sleep(settle)

    def type_text(self, text):
        self.xdo("type", "--delay", "30", text)

    def focus(self, wid):
        self.xdo("windowfocus", "--sync", wid, check=False)

    def focused_window(self):
        """The id of the window that has the keyboard focus, as text."""
        return self.xdo("getwindowfocus", check=False).strip()

    def windows(self, name=""):
        """Visible windows whose title matches the pattern: (id, x, y, w, h, title)."""
        out = self.xdo("search", "--onlyvisible", "--name", "", check=False)
        rows = []
        pattern = re.compile(name)
        for wid in out.split():
            text = self.xdo("getwindowgeometry", "--shell", wid, "getwindowname", wid, check=False)
            g = {}
            title = ""
            for line in text.splitlines():
                k, eq, v = line.partition("=")
                if eq and k in ("X", "Y", "WIDTH", "HEIGHT"):
                    g[k] = int(v)
                elif not eq or k not in ("WINDOW", "SCREEN"):
                    title = line
            if len(g) == 4 and pattern.search(title):
                if self.wm:
                    # xdotool counts a reparenting frame's offset twice.
                    g.update(self.absolute_geometry(wid))
                rows.append((wid, g["X"], g["Y"], g["WIDTH"], g["HEIGHT"], title))
        return rows

    def absolute_geometry(self, wid):
        out = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env(), capture_output=True,
                             text=True).stdout
        keys = {"Absolute upper-left X": "X", "Absolute upper-left Y": "Y", "Width": "WIDTH",
                "Height": "HEIGHT"}
        g = {}
        for line in out.splitlines():
            k, _, v = line.strip().partition(":")
            if k in keys:
                g[keys[k]] = int(v)
        return g

    def shot(self):
        r = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8",
                            "ppm:-"], capture_output=True)
        if r.returncode != 0:
            raise Failure("import could not take a screenshot: " + r.stderr.decode(errors="replace"))
        return parse_ppm(r.stdout)

    def keep(self, screen, label):
        """Keeps a screenshot as a PNG for whoever reads a failure."""
        self.shots += 1
        base = os.path.join(self.workdir, f"{self.name}-{self.shots:03d}-{label}")
        screen.save(base + ".ppm")
        subprocess.run(["convert", base + ".ppm", base + ".png"], capture_output=True)
        if os.path.exists(base + ".png"):
            os.unlink(base + ".ppm")
        return base + ".png"
