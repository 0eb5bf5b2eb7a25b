"""A private X server and the few things a test needs from it: start a program
on it, find its windows, send keys and clicks like a user (XTEST through
xdotool), and take screenshots whose pixels can be read.

Standard library only; the X tools are Xvfb, xdotool and ImageMagick's import.
"""
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import subprocess
import time

SCREEN = "1280x1024x24"


class Failure(Exception):
    pass


def require_tools():
    missing = [tool for tool in ("Xvfb", "xdotool", "import") if shutil.which(tool) is None]
    if missing:
        raise Failure("missing tools: " + ", ".join(missing) +
                      " (Debian packages xvfb, xdotool, imagemagick)")


def poll(what, condition, timeout=20.0, interval=0.05):
    """Calls condition until it returns something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def retry(check, timeout=10.0, interval=0.1):
    """Runs a check that raises Failure until it passes; the screen may lag
    behind the input a little. Fails with the last failure after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            return check()
        except Failure:
            if time.monotonic() > deadline:
                raise
        time.sleep(interval)


class Image:
    """An RGB screenshot read from a binary PPM."""

    def __init__(self, ppm):
        tokens = []
        position = 0
        while len(tokens) < 4:
            match = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(ppm, position)
            tokens.append(match.group(2))
            position = match.end()
        if tokens[0] != b"P6" or tokens[3] != b"255":
            raise Failure("unexpected screenshot format")
        self.width, self.height = int(tokens[1]), int(tokens[2])
        self.data = ppm[position + 1:]

    def pixel(self, x, y):
        offset = 3 * (y * self.width + x)
        return tuple(self.data[offset:offset + 3])

    def crop_bytes(self, left, top, width, height):
        rows = []
        for y in range(top, top + height):
            offset = 3 * (y * self.width + left)
            rows.append(self.data[offset:offset + 3 * width])
        return b"".join(rows)


class XSession:
    def __init__(self, screen=SCREEN):
        require_tools()
        read_end, write_end = os.pipe()
        # -displayfd lets the server pick a free display number and report it.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], 0.5)
            if not ready and (time.monotonic() > deadline or self.server.poll() is not None):
                os.close(read_end)
                self.close()
                raise Failure("Xvfb did not start")
            if not ready:
                continue
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self.close()
            raise Failure("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "QT_IM_MODULE", "XMODIFIERS", "WAYLAND_DISPLAY",
                     "SESSION_MANAGER", "XAUTHORITY"):
            self.env.pop(name, None)
        self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", LANG="C.UTF-8",
                        LC_ALL="C.UTF-8")
        self.last_image = None

    def close(self):
        if self.server.poll() is None:
            self.server.terminate()
            try:
                self.server.wait(10)
            except subprocess.TimeoutExpired:
                self.server.kill()
                self.server.wait()

    # --- programs and windows -------------------------------------------

    def start(self, argv, cwd, log):
        with open(log, "wb") as output:
            return subprocess.Popen(argv, cwd=cwd, env=self.env,
                                    stdout=output, stderr=subprocess.STDOUT)

    def xdotool(self, *args):
        result = subprocess.run(["xdotool", *map(str, args)], env=self.env,
                                capture_output=True, text=True, timeout=30)
        return result.stdout

    def visible_windows(self, name=None):
        """Ids of the mapped top-level windows, optionally matching a name."""
        out = self.xdotool("search", "--onlyvisible", "--name", name or "")
        return [int(line) for line in out.split()]

    def wait_window(self, name, exclude=(), timeout=20.0, focus=True):
        """Waits for a mapped window whose name matches and that is not
        excluded, and (for a window the program activates) for it to take the
        keyboard focus. Without a window manager nothing activates the first
        window of a program."""
        def found():
            ids = [w for w in self.visible_windows(name) if w not in exclude]
            return ids[0] if ids else None
        window = poll("window " + name, found, timeout)
        if focus:
            poll("focus in window " + name, lambda: self.focused() == window, timeout)
        return window

    def focused(self):
        out = self.xdotool("getwindowfocus").strip()
        return int(out) if out.isdigit() else None

    def wait_gone(self, window, timeout=20.0):
        poll("window %d to close" % window,
             lambda: window not in self.visible_windows(), timeout)

    def activate(self, window):
        """Gives a window the input focus, as a window manager would when a
        modal window on top of it closes (Xvfb runs without one)."""
        self.xdotool("windowfocus", "--sync", window)
        self.settle()

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    # --- input ------------------------------------------------------------

    def bind_characters(self, text):
        """Gives every non-ASCII character of text a key of its own, before
        the program starts. Left to itself, xdotool maps such a character onto
        a spare key just for the moment of typing it, and a program that reads
        the new key map too late drops the character."""
        chars = sorted({c for c in text if ord(c) > 127})
        if not chars:
            return
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                            ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                               ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                         ctypes.POINTER(ctypes.c_int)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.display.encode())
        if not display:
            raise Failure("cannot open display " + self.display)
        try:
            low, high, per_key = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
            x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
            count = high.value - low.value + 1
            syms = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
            width = per_key.value
            unused = [low.value + k for k in range(count)
                      if not any(syms[k * width + j] for j in range(width))]
            x11.XFree(syms)
            if len(unused) < len(chars) + 8:  # leave some for xdotool itself
                raise Failure("not enough spare keys for the characters to type")
            # Unicode characters have the keysyms 0x1000000 + code point.
            for keycode, char in zip(reversed(unused), chars):
                keysym = 0x1000000 + ord(char)
                x11.XChangeKeyboardMapping(display, keycode, 2,
                                           (ctypes.c_ulong * 2)(keysym, keysym), 1)
            x11.XSync(display, 0)
        finally:
            x11.XCloseDisplay(display)

    def settle(self, seconds=0.08):
        time.sleep(seconds)

    def key(self, *keys):
        self.xdotool("key", "--delay", 40, *keys)
        self.settle()

    def type(self, text, delay=30):
        self.xdotool("type", "--delay", delay, "--", text)
        self.settle()

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def click(self, x, y, button=1, repeat=1):
        # "mousemove --sync" waits forever when the pointer is there already.
        self.xdotool("mousemove", x, y)
        poll("pointer at %d,%d" % (x, y), lambda: self.pointer() == (x, y))
        self.xdotool("click", "--repeat", repeat, "--delay", 60, button)
        self.settle()

    # --- screen -----------------------------------------------------------

    def screenshot(self):
        ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"],
                             env=self.env, capture_output=True, timeout=30).stdout
        self.last_image = Image(ppm)
        return self.last_image

    def save_last_screenshot(self, path):
        """Writes the last screenshot as PNG; False when there is none."""
        if self.last_image is None:
            return False
        image = self.last_image
        header = b"P6\n%d %d\n255\n" % (image.width, image.height)
        try:
            return subprocess.run(["convert", "ppm:-", path], input=header + image.data,
                                  env=self.env, timeout=30).returncode == 0
        except (OSError, subprocess.SubprocessError):
            return False  # only an aid for finding a fault
