#!/usr/bin/env python3
"""The real game against what the system and careless players do to it: a second copy on
the same accounts, the system asking it to end, the display going away, markup typed as a
name.

Usage: system_test.py CASE GAME_BINARY   (on an X display, e.g. under own_display.py)
Cases: two-games, second-start-in-front, signals, display-gone, markup-name.
"""
import os
import signal
import subprocess
import sys
import time

import xgame
from xgame import fail, read_players, find

CASES = xgame.Cases()
case = CASES.case
ALREADY_RUNNING = "Deuces Wild Video Poker"



def wait_end(game, deadline=xgame.DEADLINE):
    try:
        return game.proc.wait(timeout=deadline)
    except subprocess.TimeoutExpired:
        fail(f"the game did not end within {deadline:.0f} s")


def deal_and_show_statistics(game):
    """Deals one hand, then opens the statistics window: once it is on screen the deal
    before it has been taken too."""
    game.activate(game.main)
    xgame.xdotool("key", "space")
    game.menu("e", "v")
    return game.wait_window(xgame.STATS)[0]


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    fail(f"no VmRSS for {pid}")


@case
def two_games(binary):
    """A second game on the same accounts says so and ends by itself without touching
    them; the first plays on and keeps all its hands."""
    folder = xgame.workfolder("two")
    first = xgame.Game(binary, folder)
    first.start("Alice")
    first.hands(10)
    first.menu("e", "v")  # on screen: the ten hands before it are taken
    stats, _ = first.wait_window(xgame.STATS)
    xgame.xdotool("key", "alt+F4")
    first.wait_gone(stats)
    before = open(first.accounts, "rb").read()

    # The same folder, and another folder whose accounts file is a link to the first's.
    linked = xgame.workfolder("two-linked")
    os.symlink(first.accounts, os.path.join(linked, "Players.dat"))
    for where in (folder, linked):
        second = xgame.Game(binary, where)
        wid, _ = second.wait_window(ALREADY_RUNNING)
        if xgame.xdotool("search", "--all", "--onlyvisible", "--pid", second.proc.pid,
                         "--name", f"^{xgame.PROMPT}$", check=False).stdout.strip():
            fail(f"a second game in {where} asked for a name")
        second.activate(wid)
        xgame.xdotool("key", "Return")
        code = wait_end(second)
        second.log.close()
        if code != 1:
            fail(f"a second game in {where} ended with {code}, expected 1")
        if open(first.accounts, "rb").read() != before:
            fail(f"a second game in {where} changed the accounts file")
    xgame.remove_workfolder(linked)

    first.hands(5)
    first.exit_and_close_farewell()
    alice = find(read_players(first.accounts), "Alice")
    alice.check_counts()
    if alice.played != 15:
        fail(f"{alice.played} hands on file, 15 played")

    # Once the first game has ended, the next one starts as usual.
    third = xgame.Game(binary, folder)
    third.start("Alice")
    third.exit_and_close_farewell()
    xgame.remove_workfolder(folder)


def stacking():
    """The client windows from bottom to top, as the window manager stacks them."""
    r = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"],
                       capture_output=True, text=True)
    return [int(w, 16) for w in r.stdout.split("#")[-1].replace(",", " ").split()]


def frame_top(wid):
    r = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True, text=True)
    return int(r.stdout.split("=")[1].split(",")[2]) if "=" in r.stdout else 0


def client_of(wid):
    """The window without its frame, as x, y, width, height."""
    g = dict(line.split("=") for line in
             xgame.xdotool("getwindowgeometry", "--shell", wid).stdout.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def placement(wid, game_wid):
    """Whether the window is active, stacked over the game, and its offset from the
    screen's centre (less the title bar its frame may push it down by). The window
    manager settles a new window in a few steps; the state after them counts."""
    screen_w, screen_h = (int(v) for v in xgame.xdotool("getdisplaygeometry").stdout.split())
    end = time.monotonic() + 5
    while True:
        active = xgame.xdotool("getactivewindow", check=False).stdout.strip() == wid
        order = stacking()
        in_front = (int(wid) in order and int(game_wid) in order
                    and order.index(int(wid)) > order.index(int(game_wid)))
        x, y, w, h = client_of(wid)
        off = max(abs(x + w / 2 - screen_w / 2),
                  max(0, abs(y + h / 2 - screen_h / 2) - frame_top(wid)))
        if (active and in_front and off <= 2) or time.monotonic() > end:
            return active, in_front, off


@case
def second_start_in_front(binary):
    """The second start's message opens over the running game, not under it: in front,
    centred on the screen and active, though the player was busy in the game."""
    folder = xgame.workfolder("in-front")
    first = xgame.Game(binary, folder)
    first.start("Alice")
    # The game covers the screen's centre.
    xgame.xdotool("windowmove", "--sync", first.main, 150, 100)
    first.activate(first.main)
    gx, gy, _, _ = client_of(first.main)
    xgame.xdotool("mousemove", gx + 20, gy + 280)  # the table's background: clicks do nothing

    # The player has just pressed a key in the game: the message takes the focus all the
    # same, so that Enter answers it.
    xgame.xdotool("key", "ctrl")
    second = xgame.Game(binary, folder)
    wid, _ = second.wait_window(ALREADY_RUNNING)
    active, in_front, off = placement(wid, first.main)
    if not active:
        fail("the message is not the active window")
    if not in_front:
        fail("the message opened under the running game")
    if off > 2:
        fail(f"the message is {off:.0f} px off the screen's centre")
    xgame.xdotool("key", "Return")
    if (code := wait_end(second)) != 1:
        fail(f"the second game ended with {code}, expected 1")

    # The player clicks in the game while the message comes up: the game takes the
    # focus back, as a click gives it, but the message stays over it.
    third = xgame.Game(binary, folder)
    for _ in range(5):
        xgame.xdotool("click", "1")
        time.sleep(0.02)
    wid, _ = third.wait_window(ALREADY_RUNNING)
    _, in_front, _ = placement(wid, first.main)
    if not in_front:
        fail("the message went under the game the player clicked in")
    third.activate(wid)
    xgame.xdotool("key", "Return")
    if (code := wait_end(third)) != 1:
        fail(f"the third game ended with {code}, expected 1")

    second.log.close()
    third.log.close()
    first.exit_and_close_farewell()
    xgame.remove_workfolder(folder)


@case
def signals(binary):
    """SIGTERM, SIGHUP and SIGINT between Deal and Draw: the stake is booked, as the way out
    books it, and the game ends at once by the signal, statistics window open or not. At
    the name prompt there is no player yet: nothing is written."""
    folder = xgame.workfolder("signals")
    credits = 200
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        game = xgame.Game(binary, folder)
        game.start("Sig")
        deal_and_show_statistics(game)
        game.proc.send_signal(number)
        code = wait_end(game, deadline=10)
        game.log.close()
        if code != -number:
            fail(f"{signal.Signals(number).name}: the game ended with {code}")
        sig = find(read_players(game.accounts), "Sig")
        credits -= 5
        if sig.credits != credits or sig.played != 0:
            fail(f"{signal.Signals(number).name}: {sig.credits} credits and {sig.played} "
                 f"hands on file, expected {credits} and 0")

    before = open(os.path.join(folder, "Players.dat"), "rb").read()
    game = xgame.Game(binary, folder)
    game.wait_window(xgame.PROMPT)
    game.proc.send_signal(signal.SIGTERM)
    code = wait_end(game, deadline=10)
    game.log.close()
    if code != -signal.SIGTERM:
        fail(f"at the name prompt the game ended with {code}")
    if open(game.accounts, "rb").read() != before:
        fail("a game ended at the name prompt wrote to the accounts file")
    xgame.remove_workfolder(folder)


@case
def display_gone(binary):
    """The display goes away between Deal and Draw: the game ends, and the stake is on file."""
    server = os.environ.get("DW_X_SERVER_PID")
    if not server:
        print("skipped: the display's server is not known (run under own_display.py)")
        sys.exit(xgame.SKIP)
    folder = xgame.workfolder("display")
    game = xgame.Game(binary, folder)
    game.start("Gone")
    deal_and_show_statistics(game)
    os.kill(int(server), signal.SIGKILL)
    code = wait_end(game, deadline=10)
    game.log.close()
    if code == 0:
        fail("the game ended as if the player had closed it")
    gone = find(read_players(game.accounts), "Gone")
    if gone.credits != 195 or gone.played != 0:
        fail(f"{gone.credits} credits, {gone.played} hands on file; expected 195 and 0")
    xgame.remove_workfolder(folder)


@case
def markup_name(binary):
    """A name that is markup, typed at the prompt: the game stays small and alive, shows it
    as typed, and starts again with it."""
    name = "<img src=/dev/zero>"
    folder = xgame.workfolder("markup")
    for run in range(2):
        # Bounded, so that a game that does read the name as markup fails the test
        # instead of taking the machine's memory.
        game = xgame.Game(binary, folder, wrapper=["prlimit", "--as=4294967296", "--"])
        game.start(name)
        game.hands(2)
        game.menu("e", "v")
        stats, _ = game.wait_window(xgame.STATS)
        # A label that read the name as markup would now be loading /dev/zero as a picture,
        # hundreds of megabytes a second.
        time.sleep(1.5)
        if not game.alive():
            fail(f"run {run}: the game died showing the name")
        rss = resident_kib(game.proc.pid)
        if rss > 400 * 1024:
            fail(f"run {run}: the game uses {rss // 1024} MB showing the name")
        xgame.xdotool("key", "alt+F4")
        game.wait_gone(stats)
        game.exit_and_close_farewell()
    players = read_players(os.path.join(folder, "Players.dat"))
    if [p.text_name for p in players] != [name] or players[0].played != 4:
        fail(f"records {[(p.text_name, p.played) for p in players]}")
    xgame.remove_workfolder(folder)


if __name__ == "__main__":
    CASES.main()
