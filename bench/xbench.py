#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The figures of scripts/bench that need a screen: start-up time of the game
beside a bare Qt window, the game's peak memory, and its processor time while
it idles. Runs its own Xvfb; prints one "name: value" line per figure.

    xbench.py GAME BARE_WINDOW [--runs 7] [--display :N] [--wait BENCH_WAIT]

Start-up: the program is copied into a fresh folder (the game then shows its
name chooser, as on a first start) and started; the time runs from just
before the fork until a pixel of the play field, read from the X server every
millisecond, shows the field's colour: the window is then mapped and painted,
since the screen behind it is black. The game and the bare window take turns,
and the first of each pair alternates, so that both see the same machine.
The game magnifies its windows by the whole factor the screen holds (2 on
this 1280x1024 screen, or BONEWICK_ZOOM); the bare window is started with
QT_SCALE_FACTOR at that factor, so that both draw as many pixels.

Idle: one more start of the game; the name chooser is answered with xdotool
as a person would (a name typed, OK clicked), the game is left alone for a
second and then for the measured 10 s, and its processor time (every
thread's, from /proc/PID/task/*/schedstat) is divided by the wall time. Peak memory is the
game's VmHWM at the end of that. With --wait, bench_wait measures the same
for 10 s inside Pause and 10 s with the result window open.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FIELD_PIXEL = (1270, 512)  # the play field of both programs, clear of their other windows
FIELD_COLOUR = 0x0000FF  # palette colour 9 and the bare window's field
BLACK = 0x000000
SCREEN = (1280, 1024)
CHOOSER_SIZE = (300, 139)  # frmTitle, 4500 x 2085 twips, in the layout's pixels
CHOOSER_NAME_BOX = (145, 27)  # the middle of Combo1
CHOOSER_OK = (44, 121)  # the middle of ComOK
LAYOUT = (640, 480)  # the screen the game's windows are laid out for
LARGEST_ZOOM = 16
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Screen:
    """One pixel of the root window, read straight from the X server."""

    def __init__(self, display):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XGetImage.restype = ctypes.c_void_p
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                  ctypes.c_ulong, ctypes.c_int]
        x11.XGetPixel.restype = ctypes.c_ulong
        x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11 = x11
        self.display = x11.XOpenDisplay(display.encode())
        if not self.display:
            raise RuntimeError("cannot open display " + display)
        self.root = x11.XDefaultRootWindow(self.display)

    def pixel(self, x, y):
        all_planes, z_pixmap = 0xFFFFFFFFFFFFFFFF, 2
        image = self.x11.XGetImage(self.display, self.root, x, y, 1, 1, all_planes, z_pixmap)
        value = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return value

    def wait_for(self, colour, timeout, interval=0.001):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.pixel(*FIELD_PIXEL) == colour:
                return time.monotonic()
            time.sleep(interval)
        return None


def game_zoom(screen_size, environ):
    """The whole factor the game magnifies its windows by on this screen, as
    the game chooses it: BONEWICK_ZOOM when it holds a whole number from 1
    to 16, else the largest factor at which the layout fits the screen. The
    bench's own X server sets no font density, so the desktop adds none."""
    asked = environ.get("BONEWICK_ZOOM", "")
    if asked.isdigit() and 1 <= int(asked) <= LARGEST_ZOOM:
        return int(asked)
    fits = min(screen_size[0] // LAYOUT[0], screen_size[1] // LAYOUT[1])
    return max(1, min(fits, LARGEST_ZOOM))


def xdotool(display, *args):
    result = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                            capture_output=True, text=True, timeout=30)
    return result.stdout.split()


def window_size(display, window):
    words = xdotool(display, "getwindowgeometry", window)
    # "Window N", "Position: X,Y (screen: 0)", "Geometry: WxH"
    size = words[words.index("Geometry:") + 1]
    w, h = size.split("x")
    return int(w), int(h)


def find_chooser(display, pid, zoom, timeout=20):
    size = (CHOOSER_SIZE[0] * zoom, CHOOSER_SIZE[1] * zoom)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for window in xdotool(display, "search", "--onlyvisible", "--pid", str(pid),
                              "--name", "^Bonewick$"):
            try:
                if window_size(display, window) == size:
                    return window
            except (ValueError, IndexError):
                pass
        time.sleep(0.1)
    return None


def processor_seconds(pid):
    """The processor time of every thread of the process: nanoseconds from
    schedstat where the kernel keeps it, else the clock ticks of stat."""
    try:
        total = 0
        for task in os.listdir(f"/proc/{pid}/task"):
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        # utime and stime: fields 14 and 15 of the line, 12 and 13 after the name.
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


class Program:
    """A program started from a fresh folder of its own, stopped on exit."""

    def __init__(self, executable, display, environ):
        self.folder = tempfile.mkdtemp(prefix="bonewick-bench-")
        self.executable = os.path.join(self.folder, os.path.basename(executable))
        shutil.copy2(executable, self.executable)
        help_file = os.path.join(os.path.dirname(executable), "BONEWI~1.HLP")
        if os.path.exists(help_file):
            shutil.copy2(help_file, self.folder)
        self.env = dict(environ, DISPLAY=display)
        self.process = None

    def start(self):
        started = time.monotonic()
        self.process = subprocess.Popen([self.executable], cwd=self.folder, env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return started

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def time_start(executable, display, screen, environ):
    """Milliseconds from the fork to the painted play field, and the
    processor time the program had used by then."""
    if screen.wait_for(BLACK, 10) is None:
        raise RuntimeError("the screen did not clear before a start")
    program = Program(executable, display, environ)
    try:
        started = program.start()
        painted = screen.wait_for(FIELD_COLOUR, 30)
        if painted is None:
            raise RuntimeError(executable + " never painted its play field")
        processor_ms = processor_seconds(program.process.pid) * 1000
        return (painted - started) * 1000, processor_ms, program.process.pid, program
    except BaseException:
        program.stop()
        raise


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--display", default=":%d" % (100 + os.getpid() % 800))
    parser.add_argument("--idle-seconds", type=float, default=10)
    parser.add_argument("--wait", help="bench_wait, to measure Pause and the result window")
    options = parser.parse_args()
    display = options.display

    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "%dx%dx24" % SCREEN, "-noreset",
                             "-nolisten", "tcp", "-dpi", "96", "-br"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        screen = None
        for _ in range(100):
            try:
                screen = Screen(display)
                break
            except RuntimeError:
                time.sleep(0.05)
        if screen is None:
            raise RuntimeError("Xvfb did not start on " + display)

        # The game magnifies its windows by a whole factor chosen from the
        # screen (Qt's QT_SCALE_FACTOR); the bare window is shown at the same
        # factor, so that both draw as many pixels.
        zoom = game_zoom(SCREEN, os.environ)
        game_env = dict(os.environ)
        bare_env = dict(os.environ, QT_SCALE_FACTOR=str(zoom))
        print("zoom: %d" % zoom)
        environs = {"game": game_env, "bare": bare_env}

        times = {"game": [], "bare": []}
        processor = {"game": [], "bare": []}
        for run in range(options.runs):
            order = [("game", options.game), ("bare", options.bare)]
            if run % 2:
                order.reverse()
            for kind, executable in order:
                ms, processor_ms, pid, program = time_start(executable, display, screen,
                                                            environs[kind])
                try:
                    # The first start in a fresh folder asks who is playing.
                    if kind == "game" and find_chooser(display, pid, zoom) is None:
                        raise RuntimeError("the name chooser did not appear")
                    times[kind].append(ms)
                    processor[kind].append(processor_ms)
                finally:
                    program.stop()

        game_ms = statistics.median(times["game"])
        bare_ms = statistics.median(times["bare"])
        print("startup_ms: %.0f" % game_ms)
        print("bare_window_startup_ms: %.0f" % bare_ms)
        print("startup_ratio: %.2f" % (game_ms / bare_ms))
        print("startup_runs_ms: " + " ".join("%.0f" % t for t in times["game"]))
        print("bare_window_startup_runs_ms: " + " ".join("%.0f" % t for t in times["bare"]))
        # The processor time to the first painting, which the load of a shared
        # machine disturbs less than the wall time.
        game_cpu = statistics.median(processor["game"])
        bare_cpu = statistics.median(processor["bare"])
        print("startup_cpu_ms: %.0f" % game_cpu)
        print("bare_window_startup_cpu_ms: %.0f" % bare_cpu)
        print("startup_cpu_ratio: %.2f" % (game_cpu / bare_cpu))

        # The game chosen and left alone.
        _, _, pid, program = time_start(options.game, display, screen, game_env)
        try:
            chooser = find_chooser(display, pid, zoom)
            if chooser is None:
                raise RuntimeError("the name chooser did not appear")
            xdotool(display, "mousemove", "--window", chooser,
                    *(str(v * zoom) for v in CHOOSER_NAME_BOX), "click", "1")
            xdotool(display, "type", "--delay", "30", "Bench")
            xdotool(display, "mousemove", "--window", chooser,
                    *(str(v * zoom) for v in CHOOSER_OK), "click", "1")
            end = time.monotonic() + 10
            while find_chooser(display, pid, zoom, timeout=0.2) is not None:
                if time.monotonic() > end:
                    raise RuntimeError("the name chooser did not close")
            # The pointer off the game's windows, and a second to settle.
            xdotool(display, "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
            time.sleep(1)
            before, wall_before = processor_seconds(pid), time.monotonic()
            time.sleep(options.idle_seconds)
            after, wall_after = processor_seconds(pid), time.monotonic()
            if program.process.poll() is not None:
                raise RuntimeError("the game ended while idle")
            print("idle_cpu_percent: %.2f" % (100 * (after - before) / (wall_after - wall_before)))
            print("peak_rss_kib: %d" % peak_rss_kib(pid))
        finally:
            program.stop()

        _, _, pid, program = time_start(options.bare, display, screen, bare_env)
        try:
            time.sleep(1)
            print("bare_window_peak_rss_kib: %d" % peak_rss_kib(pid))
        finally:
            program.stop()

        if options.wait:
            env = dict(os.environ, DISPLAY=display)
            for mode, name in (("pause", "pause_cpu_percent"),
                               ("winner", "result_window_cpu_percent")):
                out = subprocess.run([options.wait, mode, "--seconds", str(options.idle_seconds)],
                                     env=env, capture_output=True, text=True, timeout=120)
                figures = dict(line.split(": ", 1) for line in out.stdout.splitlines()
                               if ": " in line)
                if out.returncode != 0 or "cpu_percent" not in figures:
                    raise RuntimeError("bench_wait %s failed: %s" % (mode, out.stderr.strip()))
                print("%s: %s" % (name, figures["cpu_percent"]))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        print("xbench: %s" % error, file=sys.stderr)
        sys.exit(1)
