"""Drives the real game on an X display the way a player does: keys and clicks only.

Every wait is for a window to appear or go away, found by its title; a deadline only
decides when a wait has failed, never when the next step may start.
"""
import os
import random
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

MAIN = "Quorvane Deuces Wid Video Poker"
PROMPT = "Enter Your Name"
ERROR = "Error"
FAREWELL = "Thanks For Playing"
STATS = "Statistics"

SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests
DEADLINE = 30.0

# The game window's client area in pixels; the menu bar, when the window holds it,
# sits above it.
CLIENT_W, CLIENT_H = 646, 512
HOLD_CENTRES = [(56 + 112 * i + 36, 452) for i in range(5)]
CARD_CENTRES = [(56 + 112 * i + 40, 375) for i in range(5)]
DEAL_CENTRE = (317, 233)

# Qt takes a key released and pressed again within a few milliseconds, both waiting
# in its queue, for the key held down and repeating, and a button ignores repeats;
# another key between two presses of Space keeps each of them a press of its own.
SPACE = ["space", "ctrl"]

RECORD = struct.Struct("<30s2xd14h3d")
assert RECORD.size == 92
PAYS = [0, 3000, 1000, 125, 80, 50, 20, 20, 15, 10, 5]


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


# --- the accounts file, read independently of the game -------------------------------

class Player:
    """One record of Players.dat, field by field."""

    def __init__(self, image):
        f = RECORD.unpack(image)
        self.image = bytes(image)
        self.name = f[0]
        self.created = f[1]
        (self.credits, self.lost, self.played, self.won) = f[2:6]
        self.classes = list(f[6:16])  # HandClass 1..10 in order
        self.last_royal, self.last_deuces_royal, self.last_four_deuces = f[16:19]

    @property
    def text_name(self):
        return self.name.decode("cp1252", errors="replace").strip(" ")

    def check_counts(self):
        """The counters agree with each other."""
        if self.played != self.won + self.lost:
            fail(f"{self.text_name!r}: played {self.played} != won {self.won} + lost {self.lost}")
        if sum(self.classes) != self.won:
            fail(f"{self.text_name!r}: classes sum to {sum(self.classes)}, won is {self.won}")

    def paid(self):
        return sum(PAYS[c + 1] * n for c, n in enumerate(self.classes))


def same_image(a, b):
    """Equal but for bytes 30 and 31, which are never read and may hold anything."""
    return a[:30] == b[:30] and a[32:] == b[32:]


def make_record(name, credits=200, lost=0, won=0, classes=(0,) * 10, created=45000.5,
                dates=(0.0, 0.0, 0.0), played=None, gap=b"\0\0"):
    if isinstance(name, str):
        name = name.encode("cp1252")
    name = name[:30].ljust(30, b" ")
    played = lost + won if played is None else played
    body = struct.pack("<d4h10h3d", created, credits, lost, played, won, *classes, *dates)
    return name + gap + body


def read_players(path):
    data = open(path, "rb").read()
    if len(data) % 92:
        fail(f"{path}: {len(data)} bytes is not whole records")
    return [Player(data[i:i + 92]) for i in range(0, len(data), 92)]


def find(players, name):
    key = name.strip(" ").lower()
    for p in players:
        if p.text_name.lower() == key:
            return p
    fail(f"no record for {name!r} in {[p.text_name for p in players]}")


# --- the X display ---------------------------------------------------------------------

def xdotool(*args, timeout=DEADLINE, check=True):
    try:
        r = subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True,
                           timeout=timeout)
    except subprocess.TimeoutExpired:
        return None
    if check and r.returncode != 0 and r.stderr.strip():
        fail(f"xdotool {' '.join(map(str, args))}: {r.stderr.strip()}")
    return r


def start_window_manager():
    """Openbox gives focus to new windows and closes a window on Alt+F4, as a desktop does."""
    if not os.environ.get("DISPLAY"):
        print("no X display; run under own_display.py")
        sys.exit(SKIP)
    log = tempfile.TemporaryFile()
    wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=log)
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True)
        if "window id" in r.stdout:
            return wm
        if wm.poll() is not None:
            log.seek(0)
            fail(f"openbox did not start: {log.read().decode(errors='replace').strip()}")
        time.sleep(0.05)
    fail("openbox did not take the display")


def map_letters(text):
    """Puts every letter of the text that the keyboard lacks on a free key of its own.

    xdotool can type such a letter by binding a key for the moment, but the game may
    read the keyboard map after that moment has passed and see another letter; a map
    made before the game starts is the one it reads.
    """
    import ctypes
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int)]
    x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(ctypes.c_int)]
    for fn in ("XSync", "XFree", "XCloseDisplay"):
        getattr(x11, fn).argtypes = [ctypes.c_void_p] + ([ctypes.c_int] if fn == "XSync" else [])
    display = x11.XOpenDisplay(None)
    if not display:
        fail("cannot open the X display")
    try:
        low, high = ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
        count = high.value - low.value + 1
        per = ctypes.c_int()
        table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per))
        keysyms = [table[i] for i in range(count * per.value)]
        x11.XFree(table)

        def keysym(ch):
            return ord(ch) if 0xA0 <= ord(ch) <= 0xFF else 0x01000000 + ord(ch)

        wanted = sorted({keysym(c) for c in text if ord(c) > 0x7E} - set(keysyms))
        free = [k for k in range(count) if k > 0 and not any(
            keysyms[k * per.value:(k + 1) * per.value])]
        if len(free) < len(wanted):
            fail(f"the keyboard has {len(free)} free keys, {len(wanted)} letters need one")
        for ks, k in zip(wanted, free):
            row = (ctypes.c_ulong * per.value)(*([ks] * per.value))
            x11.XChangeKeyboardMapping(display, low.value + k, per.value, row, 1)
        x11.XSync(display, 0)
    finally:
        x11.XCloseDisplay(display)


def default_signals():
    """A game starts as a desktop starts it, whatever this test was started under (nohup
    ignores SIGHUP, a job in the background SIGINT)."""
    for number in (signal.SIGHUP, signal.SIGINT, signal.SIGTERM):
        signal.signal(number, signal.SIG_DFL)


class Game:
    """One run of the game from its own program folder."""

    started = []  # every game of the test; run() kills those still running at its end

    def __init__(self, binary, folder, wrapper=(), accounts=None):
        self.folder = folder
        self.exe = os.path.join(folder, "deuces-wild")
        if not os.path.exists(self.exe):
            shutil.copy2(binary, self.exe)
        if accounts is not None:
            with open(self.accounts, "wb") as f:
                f.write(accounts)
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        # Beside the folder, not in it: the folder may be read-only or full.
        self.log = open(folder.rstrip("/") + ".log", "ab")
        self.proc = subprocess.Popen([*wrapper, self.exe], cwd="/", env=env,
                                     stdout=self.log, stderr=self.log,
                                     preexec_fn=default_signals)
        Game.started.append(self)
        self.errors = 0
        self.main = None

    @property
    def accounts(self):
        return os.path.join(self.folder, "Players.dat")

    def alive(self):
        return self.proc.poll() is None

    # windows

    def wait_window(self, title, deadline=DEADLINE):
        """Waits until a window of this title is on screen; title may be a pattern."""
        end = time.monotonic() + deadline
        # A search that meets a window being destroyed ends with an X error and no
        # answer; it is simply asked again.
        while (left := end - time.monotonic()) > 0:
            r = xdotool("search", "--sync", "--onlyvisible", "--name", f"^({title})$",
                        timeout=left, check=False)
            if r is None:
                break
            for wid in r.stdout.split():
                name = xdotool("getwindowname", wid, check=False)
                if name and name.returncode == 0:
                    return wid, name.stdout.strip()
        state = "running" if self.alive() else f"ended with {self.proc.returncode}"
        fail(f"no window {title!r} within {deadline:.0f} s (game {state})")

    def wait_gone(self, wid, deadline=DEADLINE):
        end = time.monotonic() + deadline
        while time.monotonic() < end:
            r = xdotool("search", "--onlyvisible", "--name", ".*", check=False)
            if r is not None and not r.stderr.strip() and wid not in r.stdout.split():
                return
            time.sleep(0.02)
        fail(f"window {wid} still open after {deadline:.0f} s")

    def activate(self, wid):
        xdotool("windowactivate", "--sync", wid, check=False)

    def dismiss_until(self, title, deadline=DEADLINE):
        """Closes each "Error" message with Enter until the named window shows."""
        while True:
            wid, name = self.wait_window(f"{ERROR}|{title}", deadline)
            if name != ERROR:
                return wid
            self.errors += 1
            self.activate(wid)
            xdotool("key", "Return")
            self.wait_gone(wid)

    def close_error(self, deadline=DEADLINE):
        """The next thing on screen is an "Error" message; Enter closes it."""
        wid, _ = self.wait_window(ERROR, deadline)
        self.errors += 1
        self.activate(wid)
        xdotool("key", "Return")
        self.wait_gone(wid)

    # the player's moves

    def answer_prompt(self, name, until=MAIN):
        """Types the name at the name prompt (None: Cancel) and waits for what follows."""
        wid, _ = self.wait_window(PROMPT)
        self.activate(wid)
        if name is None:
            xdotool("key", "Escape")
        else:
            xdotool("key", "ctrl+a", "BackSpace")
            if name:
                xdotool("type", "--delay", "2", name)
            xdotool("key", "Return")
        self.wait_gone(wid)
        if until:
            self.main = self.dismiss_until(until)
            self.activate(self.main)
        return self.main

    def start(self, name):
        self.answer_prompt(name, until=MAIN)
        return self

    def client_offset(self):
        r = xdotool("getwindowgeometry", "--shell", self.main)
        geo = dict(line.split("=", 1) for line in r.stdout.split())
        height = int(geo["HEIGHT"])
        if int(geo["WIDTH"]) != CLIENT_W or height < CLIENT_H:
            fail(f"game window is {geo['WIDTH']}x{height}, not {CLIENT_W} wide and "
                 f"at least {CLIENT_H} high")
        return height - CLIENT_H

    def hands(self, count):
        """Deals and draws with Space, holding nothing."""
        done = 0
        while done < count:
            batch = min(count - done, 50)
            xdotool("key", "--delay", "2", *(SPACE * (2 * batch)))
            done += batch

    def hand_with_holds(self, positions, by_card=False):
        """Space deals; clicks hold cards (HOLD button or card) and on Draw draw."""
        top = self.client_offset()
        centres = CARD_CENTRES if by_card else HOLD_CENTRES
        args = ["key", *SPACE]
        for p in positions:
            x, y = centres[p]
            args += ["mousemove", "--window", self.main, x, y + top, "click", "1"]
        x, y = DEAL_CENTRE
        args += ["mousemove", "--window", self.main, x, y + top, "click", "1"]
        xdotool(*args)

    def menu(self, menu_key, item_key):
        self.activate(self.main)
        xdotool("key", f"alt+{menu_key}")
        xdotool("key", item_key)

    def exit_and_close_farewell(self, deadline=DEADLINE):
        """File > Exit; closes the farewell window; the program must then end by itself."""
        self.menu("f", "x")
        wid = self.dismiss_until(FAREWELL)
        self.activate(wid)
        xdotool("key", "alt+F4")
        try:
            code = self.proc.wait(timeout=deadline)
        except subprocess.TimeoutExpired:
            fail("the game kept running after its farewell window was closed")
        self.log.close()
        if code != 0:
            fail(f"the game ended with {code}")

    def kill(self):
        if self.alive():
            self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.log.close()


def workfolder(tag):
    return tempfile.mkdtemp(prefix=f"dw-{tag}-")


def remove_workfolder(folder, mounted=False):
    """Only after a pass: a failed test leaves its folder to be looked at."""
    if mounted:
        subprocess.run(["umount", folder], capture_output=True)
    shutil.rmtree(folder, ignore_errors=True)
    if os.path.exists(folder + ".log"):
        os.remove(folder + ".log")


def run(main):
    """Runs a test body; prints a verdict line and exits with 0, 1 or SKIP."""
    wm = None
    try:
        wm = start_window_manager()
        main()
    except Failure as e:
        shot = os.path.join(tempfile.gettempdir(), f"dw-failure-{os.getpid()}.png")
        subprocess.run(["import", "-window", "root", shot], capture_output=True)
        print(f"FAILED: {e}\nscreen at the failure: {shot}")
        sys.exit(1)
    finally:
        # A failed test leaves no game behind to run on (or to eat the machine's memory).
        for game in Game.started:
            if game.alive():
                game.proc.kill()
                game.proc.wait()
        if wm:
            wm.terminate()
            wm.wait()
    print("passed")
    sys.exit(0)


class Cases(dict):
    """A test script's cases by name; `@cases.case` adds one, named as its function with
    dashes for underscores."""

    def case(self, fn):
        self[fn.__name__.replace("_", "-")] = fn
        return fn

    def main(self, before=None):
        """Runs the case that the command line names (CASE GAME_BINARY) and exits;
        `before(name)` runs first, outside the test's verdict."""
        name, binary = sys.argv[1], os.path.abspath(sys.argv[2])
        if name not in self:
            print(f"unknown case {name}; one of {', '.join(self)}")
            sys.exit(2)
        if before:
            before(name)
        run(lambda: self[name](binary))


def seeded_random():
    seed = int(os.environ.get("DW_SEED", str(random.randrange(1 << 30))))
    print(f"random seed {seed} (DW_SEED={seed} repeats it)")
    return random.Random(seed)
