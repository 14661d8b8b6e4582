#!/usr/bin/env python3
"""The game under a real window manager (openbox): what a player does to its windows with
the pointer and the keys, and what the window manager makes of it.

Usage: desktop_test.py CASE GAME_BINARY   (on an X display, e.g. under own_display.py)
Cases: resize-drag, minimised-windows, statistics-place, backup-question.
"""
import os
import subprocess
import time

import xgame
from xgame import fail, xdotool

CASES = xgame.Cases()
case = CASES.case
SAVE_STATS = "Save Stats"



def geometry(wid):
    """The window's place on the screen and its size, its frame aside. (xdotool's own
    answer counts the frame into the place twice under a reparenting window manager.)"""
    r = subprocess.run(["xwininfo", "-id", str(wid)], capture_output=True, text=True)
    info = {}
    for line in r.stdout.splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    try:
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))
    except (KeyError, ValueError):
        fail(f"no geometry for window {wid}: {r.stderr.strip()}")


def frame_extents(wid):
    """Left, right, top and bottom widths of the frame openbox draws around the window."""
    r = subprocess.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"],
                       capture_output=True, text=True)
    if "=" not in r.stdout:
        fail(f"no frame extents for window {wid}: {r.stdout.strip()}")
    return [int(v) for v in r.stdout.split("=", 1)[1].split(",")]


def window_state(wid):
    r = subprocess.run(["xprop", "-id", str(wid), "WM_STATE"], capture_output=True, text=True)
    for line in r.stdout.splitlines():
        if "window state:" in line:
            return line.split(":", 1)[1].strip()
    return "Withdrawn"


def active_window():
    r = xdotool("getactivewindow", check=False)
    return r.stdout.strip() if r and r.returncode == 0 else ""


def wait_until(what, test, deadline=xgame.DEADLINE):
    end = time.monotonic() + deadline
    while time.monotonic() < end:
        if test():
            return
        time.sleep(0.05)
    fail(f"{what} within {deadline:.0f} s")


def holds_still(wid, expected, settle=1.0):
    """The window stays at `expected` for a while: a size put back late would show."""
    end = time.monotonic() + settle
    while time.monotonic() < end:
        now = geometry(wid)
        if now != expected:
            return now
        time.sleep(0.05)
    return None


@case
def resize_drag(binary):
    """Fast drags of the frame's corners and edges, as a hand drags: the game window keeps
    its size and its place."""
    folder = xgame.workfolder("resize")
    game = xgame.Game(binary, folder)
    game.start("Dragger")
    home = geometry(game.main)
    left, right, top, bottom = frame_extents(game.main)
    x, y, w, h = home
    # Points on the frame: just inside its outer edge.
    grips = {
        "bottom-right corner": (x + w + right - 1, y + h + bottom - 1, 1, 1),
        "right edge": (x + w + right - 1, y + h // 2, 1, 0),
        "bottom edge": (x + w // 2, y + h + bottom - 1, 0, 1),
        "top-left corner": (x - left, y - top, 1, 1),
    }
    for name, (gx, gy, dx, dy) in grips.items():
        game.activate(game.main)
        path = []
        for step in range(1, 13):
            path += ["mousemove", gx + dx * 10 * step, gy + dy * 8 * step]
        xdotool("mousemove", gx, gy, "mousedown", "1", *path, "mouseup", "1")
        moved = holds_still(game.main, home)
        if moved:
            fail(f"after a drag of the {name} the window is at {moved}, not {home}")
    game.exit_and_close_farewell()
    xgame.remove_workfolder(folder)


@case
def minimised_windows(binary):
    """An information window minimised by the player comes back normal, in front and active
    when its menu command is chosen again."""
    folder = xgame.workfolder("minimised")
    game = xgame.Game(binary, folder)
    game.start("Iconic")
    commands = [("Statistics", ("alt+e", "v")),
                ("Deuces Wild Video Poker Instructions", ("alt+h", "Return")),
                ("Hand Rankings", ("alt+h", "Down", "Return")),
                ("About Deuces Wild Video Poker", ("alt+h", "a"))]

    def choose(keys):
        game.activate(game.main)
        for key in keys:
            xdotool("key", key)

    for title, keys in commands:
        choose(keys)
        wid, _ = game.wait_window(title)
        xdotool("windowminimize", wid)
        wait_until(f"{title!r} minimised", lambda: window_state(wid) == "Iconic")
        choose(keys)
        wait_until(f"{title!r} back and active",
                   lambda: window_state(wid) == "Normal" and active_window() == wid)
    game.exit_and_close_farewell()
    xgame.remove_workfolder(folder)


@case
def statistics_place(binary):
    """The statistics window dragged somewhere, then OK: View Statistics brings it back where
    the player left it."""
    folder = xgame.workfolder("place")
    game = xgame.Game(binary, folder)
    game.start("Mover")
    game.menu("e", "v")
    wid, _ = game.wait_window(xgame.STATS)
    # Openbox has placed and framed the window once it has made it the active one.
    wait_until("the statistics window active", lambda: active_window() == wid)
    x, y, w, h = geometry(wid)
    top = frame_extents(wid)[2]
    # Drag it by its title bar, away from where openbox put it, towards the middle of the
    # screen where openbox lets it go; at a hand's pace, so that openbox takes the press
    # for the start of a move before the pointer goes.
    gx, gy = x + w // 3, y - top // 2
    sx = -1 if x > 200 else 1
    sy = -1 if y > 200 else 1
    steps = []
    for step in range(1, 6):
        steps += ["mousemove", gx + sx * 30 * step, gy + sy * 20 * step, "sleep", "0.03"]
    xdotool("mousemove", gx, gy, "mousedown", "1", "sleep", "0.1", *steps, "mouseup", "1")
    wait_until("the statistics window moved", lambda: geometry(wid)[:2] != (x, y))
    # Openbox may still be moving it: its place counts once it holds still.
    left_at = geometry(wid)
    while (moved := holds_still(wid, left_at, settle=0.3)) is not None:
        left_at = moved
    game.activate(wid)
    xdotool("key", "Return")  # OK has the focus
    wait_until("the statistics window hidden", lambda: window_state(wid) != "Normal")
    game.menu("e", "v")
    again, _ = game.wait_window(xgame.STATS)
    if again != wid:
        fail("OK unloaded the statistics window")
    wait_until(f"the statistics window back at {left_at[:2]} (it is at {geometry(wid)[:2]})",
               lambda: geometry(wid) == left_at, deadline=5)
    game.exit_and_close_farewell()
    xgame.remove_workfolder(folder)


def small_window(wid):
    return geometry(wid)[3] < 250


@case
def backup_question(binary):
    """Backup: the accounts file's own name, and a hard link of it, are refused at once,
    without a question about replacing it; any other existing file is asked about, No brings the dialog back, Yes
    copies."""
    folder = xgame.workfolder("backup")
    game = xgame.Game(binary, folder)
    game.start("Saver")
    game.hands(3)

    game.menu("f", "b")
    wid, _ = game.wait_window(SAVE_STATS)
    game.activate(wid)
    xdotool("key", "Return")  # the preset: the accounts file itself
    game.wait_gone(wid)  # the dialog goes before anything else comes
    shown, name = game.wait_window(f"{xgame.ERROR}|{SAVE_STATS}")
    if name != xgame.ERROR:
        fail("confirming the accounts file's own name did not refuse it at once: a "
             f"{'question' if small_window(shown) else 'dialog'} titled {SAVE_STATS!r} came")
    game.close_error()

    # Another name of the same file, a hard link, is refused as the preset is: at once,
    # with no question about replacing it first.
    elsewhere = os.path.join(folder, "elsewhere.dat")
    os.link(game.accounts, elsewhere)
    before = open(game.accounts, "rb").read()
    game.menu("f", "b")
    wid, _ = game.wait_window(SAVE_STATS)
    game.activate(wid)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "2", elsewhere)
    xdotool("key", "Return")
    game.wait_gone(wid)
    shown, name = game.wait_window(f"{xgame.ERROR}|{SAVE_STATS}")
    if name != xgame.ERROR:
        fail("a hard link of the accounts file was not refused at once: a "
             f"{'question' if small_window(shown) else 'dialog'} titled {SAVE_STATS!r} came")
    game.close_error()
    if open(game.accounts, "rb").read() != before or not os.path.samefile(elsewhere, game.accounts):
        fail("the backup onto a hard link of the accounts file touched it")

    other = os.path.join(folder, "other.dat")
    open(other, "wb").write(b"old backup")
    game.menu("f", "b")
    wid, _ = game.wait_window(SAVE_STATS)
    game.activate(wid)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "2", other)
    xdotool("key", "Return")
    game.wait_gone(wid)  # the dialog goes before anything else comes
    for answer in ("n", "y"):
        question, _ = game.wait_window(SAVE_STATS)
        wait_until("a question about replacing other.dat", lambda: small_window(question))
        game.activate(question)
        xdotool("key", answer)
        game.wait_gone(question)
        if answer == "n":
            if open(other, "rb").read() != b"old backup":
                fail("No replaced the file")
            # The dialog again, the name still chosen.
            wid, _ = game.wait_window(SAVE_STATS)
            wait_until("the dialog back after No", lambda: not small_window(wid))
            game.activate(wid)
            xdotool("key", "Return")
            game.wait_gone(wid)  # the dialog goes before anything else comes
    wait_until("the copy", lambda: open(other, "rb").read() == open(game.accounts, "rb").read())
    game.exit_and_close_farewell()
    if game.errors != 2:
        fail(f"{game.errors} error messages, expected the two refusals")
    xgame.remove_workfolder(folder)


if __name__ == "__main__":
    CASES.main()
