#!/usr/bin/env python3
"""The real game against faults of its disk and of its accounts file: nothing is lost.

Usage: faults_test.py CASE GAME_BINARY   (on an X display, e.g. under own_display.py)
Cases: kill, readonly, directory, full-disk, eio-write, eio-flush, slow-save, damaged,
names.
"""
import math
import os
import random
import shutil
import subprocess
import sys
import time

import xgame
from xgame import fail, make_record, read_players, xdotool

CASES = xgame.Cases()
case = CASES.case



def in_private_mounts():
    """Re-runs this script as root of its own user and mount namespace, where it may
    mount a read-only folder or a small disk that nobody else sees; skips the test on
    a machine that does not allow it."""
    if os.environ.get("DW_PRIVATE_MOUNTS") == "1":
        return
    probe = subprocess.run(["unshare", "-r", "-m", "true"], capture_output=True)
    if probe.returncode != 0:
        print(f"skipped: no private mount namespace here ({probe.stderr.decode().strip()})")
        sys.exit(xgame.SKIP)
    env = dict(os.environ, DW_PRIVATE_MOUNTS="1")
    os.execvpe("unshare", ["unshare", "-r", "-m", sys.executable, *sys.argv], env)


def mount(*args):
    r = subprocess.run(["mount", *args], capture_output=True, text=True)
    if r.returncode != 0:
        fail(f"mount {' '.join(args)}: {r.stderr.strip()}")


def same_file(path, expected, what):
    actual = open(path, "rb").read()
    if actual != expected:
        fail(f"{what}: the accounts file changed ({len(expected)} -> {len(actual)} bytes)")


def check_booked_from(before, after):
    """`after` is `before` with some whole hands booked on it, and nothing else."""
    after.check_counts()
    if after.name != before.name or after.image[32:40] != before.image[32:40]:
        fail(f"{before.text_name!r}: name or creation date changed")
    hands = after.played - before.played
    expected = before.credits - 5 * hands + after.paid() - before.paid()
    if hands < 0 or after.credits != expected:
        fail(f"{before.text_name!r}: {after.credits} credits after {hands} hands, "
             f"expected {expected}")
    return hands


def standard_file():
    return [make_record("Bystander", credits=-45, lost=30, won=3,
                        classes=(0, 0, 0, 0, 0, 1, 0, 0, 0, 2), created=44000.25),
            make_record("Victim", credits=815, lost=100, won=41,
                        classes=(0, 1, 0, 0, 1, 3, 4, 2, 10, 20), created=44500.75,
                        dates=(0.0, 0.0, 44600.5)),
            make_record("After", credits=12, lost=3, won=0, created=44900.0)]


@case
def kill(binary):
    """SIGKILL at random moments of play: every record stays whole and every record but
    the player's own byte for byte what it was; the player's is some whole image."""
    rng = xgame.seeded_random()
    folder = xgame.workfolder("kill")
    records = standard_file()
    start = b"".join(records)
    open(os.path.join(folder, "Players.dat"), "wb").write(start)
    first = xgame.Player(records[1])
    last = first
    midplay = 0
    for round_ in range(50):
        game = xgame.Game(binary, folder)
        game.start("victim")
        # Keys keep coming while the game is killed somewhere in the middle of them.
        keys = subprocess.Popen(["xdotool", "key", "--delay", "2", *(["space"] * 400)])
        time.sleep(rng.uniform(0.0, 0.5))
        game.kill()
        keys.kill()
        keys.wait()
        game.wait_gone(game.main)

        players = read_players(game.accounts)
        if len(players) != 3:
            fail(f"round {round_}: {len(players)} records after the kill")
        if players[0].image != records[0] or players[2].image != records[2]:
            fail(f"round {round_}: another player's record changed")
        now = players[1]
        check_booked_from(first, now)
        if now.played < last.played:
            fail(f"round {round_}: the record went back from {last.played} to {now.played} hands")
        midplay += now.played > last.played
        last = now
    print(f"50 kills, {midplay} of them after hands were saved; "
          f"{last.played - first.played} hands booked in all")
    xgame.remove_workfolder(folder)


@case
def readonly(binary):
    """A program folder that cannot be written: each failed write is reported in an
    "Error" message, the game plays on, and the file keeps every byte."""
    folder = xgame.workfolder("readonly")
    start = b"".join(standard_file())
    open(os.path.join(folder, "Players.dat"), "wb").write(start)
    shutil.copy2(binary, os.path.join(folder, "deuces-wild"))
    mount("--bind", folder, folder)
    mount("-o", "remount,bind,ro", folder)

    game = xgame.Game(binary, folder)
    game.start("Victim")  # found: reading works
    for _ in range(3):
        game.hands(1)
        game.close_error()  # the save after the draw
    game.menu("f", "n")
    game.answer_prompt("Newcomer", until=None)
    game.close_error()  # saving the current player before the switch
    game.exit_and_close_farewell()  # the save at exit fails too and is reported
    if game.errors != 5:
        fail(f"{game.errors} error messages, expected 5")
    same_file(game.accounts, start, "read-only folder")

    # A new player whose record cannot be created still gets a game, and each save
    # of it is reported in turn.
    game = xgame.Game(binary, folder)
    game.answer_prompt("Stranger", until=xgame.MAIN)
    if game.errors != 1:
        fail(f"creating a player in a read-only folder gave {game.errors} messages")
    for _ in range(2):
        game.hands(1)
        game.close_error()
    game.exit_and_close_farewell()
    if game.errors != 4:
        fail(f"{game.errors} error messages for the new player, expected 4")
    same_file(game.accounts, start, "read-only folder, new player")
    xgame.remove_workfolder(folder, mounted=True)


@case
def directory(binary):
    """A folder where the accounts file should be: reported, played on, left alone."""
    folder = xgame.workfolder("directory")
    os.mkdir(os.path.join(folder, "Players.dat"))
    game = xgame.Game(binary, folder)
    game.answer_prompt("Dirk", until=xgame.MAIN)
    if game.errors < 1:
        fail("an accounts file that is a folder was not reported")
    # Every hand tries to save the player again and says that it could not.
    for _ in range(5):
        game.activate(game.main)
        xgame.xdotool("key", "--delay", "2", *(xgame.SPACE * 2))
        game.close_error()
    game.menu("f", "c")
    game.answer_prompt("Dirk", until=None)
    game.close_error()
    game.exit_and_close_farewell()
    if game.errors < 8:
        fail(f"{game.errors} error messages, expected one at start-up, one for each of the "
             "5 hands, one at Change Player and one at the exit")
    path = game.accounts
    if not os.path.isdir(path) or os.listdir(path):
        fail("the folder named Players.dat was changed")
    xgame.remove_workfolder(folder)


@case
def full_disk(binary):
    """A disk without a free block: saving a player in place still works, a new record
    cannot be added, is reported, and leaves no piece of itself behind."""
    folder = xgame.workfolder("fulldisk")
    size = os.path.getsize(binary) + (1 << 20)
    mount("-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder)
    shutil.copy2(binary, os.path.join(folder, "deuces-wild"))
    # 44 records fill the file's first 4 KiB page; the 45th needs a new one.
    records = [make_record(f"Filler {i}", credits=200 + i, created=45000 + i) for i in range(44)]
    start = b"".join(records)
    open(os.path.join(folder, "Players.dat"), "wb").write(start)
    with open(os.path.join(folder, "ballast"), "wb", buffering=0) as ballast:
        for chunk in (1 << 16, 1 << 12, 1):
            try:
                while True:
                    ballast.write(b"\0" * chunk)
            except OSError:
                pass

    game = xgame.Game(binary, folder)
    game.start("filler 7")
    game.hands(4)
    game.menu("f", "n")
    game.answer_prompt("Overflow", until=None)
    game.close_error()  # the append
    game.hands(3)  # the previous player carries on
    game.exit_and_close_farewell()
    if game.errors != 1:
        fail(f"{game.errors} error messages, expected 1")

    players = read_players(game.accounts)
    if len(players) != 44:
        fail(f"{len(players)} records on a full disk, expected the 44 there were")
    for i, p in enumerate(players):
        if i != 7 and p.image != records[i]:
            fail(f"record {i} changed")
    hands = check_booked_from(xgame.Player(records[7]), players[7])
    if hands != 7:
        fail(f"{hands} hands saved on a full disk, 7 played")
    xgame.remove_workfolder(folder, mounted=True)


def with_injected_error(binary, syscall, tag):
    probe = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True)
    if probe.returncode != 0:
        print(f"skipped: strace cannot trace here ({probe.stderr.decode().strip()})")
        sys.exit(xgame.SKIP)
    folder = xgame.workfolder(tag)
    records = standard_file()
    start = b"".join(records)
    path = os.path.join(folder, "Players.dat")
    open(path, "wb").write(start)
    wrapper = ["strace", "-f", "-qq", "-o", "/dev/null", "-P", path,
               "-e", f"trace={syscall}", "-e", f"inject={syscall}:error=EIO"]
    game = xgame.Game(binary, folder, wrapper=wrapper)
    game.start("Victim")
    for _ in range(2):
        game.hands(1)
        game.close_error()
    game.exit_and_close_farewell()
    if game.errors != 3:
        fail(f"{game.errors} error messages, expected 3")
    return folder, records, read_players(path)


def window_pixels(wid):
    """The window as it is on screen: width, height and its RGB bytes."""
    r = xdotool("getwindowgeometry", "--shell", wid)
    geo = dict(line.split("=", 1) for line in r.stdout.split())
    width, height = int(geo["WIDTH"]), int(geo["HEIGHT"])
    shot = subprocess.run(["import", "-window", wid, "-depth", "8", "rgb:-"],
                          capture_output=True, check=True).stdout
    return width, height, shot


def region(shot, x, y, w, h):
    width, _, data = shot
    return b"".join(data[3 * (width * row + x):3 * (width * row + x + w)]
                    for row in range(y, y + h))


@case
def slow_save(binary):
    """The disk takes 1.5 s to confirm each save: the drawn cards are on screen at once,
    and the table waits for the next deal only once the save is over."""
    probe = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True)
    if probe.returncode != 0:
        print(f"skipped: strace cannot trace here ({probe.stderr.decode().strip()})")
        sys.exit(xgame.SKIP)
    delay = 1.5
    folder = xgame.workfolder("slow-save")
    path = os.path.join(folder, "Players.dat")
    open(path, "wb").write(b"".join(standard_file()))
    wrapper = ["strace", "-f", "-qq", "-o", "/dev/null", "-P", path, "-e", "trace=fsync",
               "-e", f"inject=fsync:delay_enter={int(delay * 1e6)}"]
    game = xgame.Game(binary, folder, wrapper=wrapper)
    game.start("Victim")
    top = game.client_offset()
    cards = (56, 320 + top, 5 * 112 - 32, 110)
    button = (283, 200 + top, 69, 67)

    xdotool("key", "space")  # the deal saves nothing
    before = None
    end = time.monotonic() + xgame.DEADLINE
    while time.monotonic() < end:  # until the dealt cards and the Draw face hold still
        shot = window_pixels(game.main)
        now = (region(shot, *cards), region(shot, *button))
        if now == before:
            break
        before = now
        time.sleep(0.2)
    xdotool("key", "space")  # draws, holding nothing: every card is replaced
    pressed = time.monotonic()
    cards_at = button_at = None
    while time.monotonic() - pressed < delay + xgame.DEADLINE and button_at is None:
        shot = window_pixels(game.main)
        seen = time.monotonic() - pressed
        if region(shot, *button) != before[1]:
            button_at = seen
        elif cards_at is None and region(shot, *cards) != before[0]:
            cards_at = seen  # drawn, and the Draw face still waits for the save
    print(f"drawn cards on screen after {cards_at} s, Deal face after {button_at} s")
    if button_at is None:
        fail("the draw never ended")
    if button_at < delay * 0.8:
        fail(f"the save took {button_at:.2f} s, not the {delay} s the disk was slowed to")
    if cards_at is None:
        fail("the drawn cards waited for the save")
    game.exit_and_close_farewell()
    players = read_players(path)
    if check_booked_from(xgame.Player(standard_file()[1]), players[1]) != 1:
        fail("the record does not hold the hand played")
    xgame.remove_workfolder(folder)


@case
def eio_write(binary):
    """The disk fails the write of the record: reported, nothing written."""
    folder, records, players = with_injected_error(binary, "pwrite64", "eio-write")
    if [p.image for p in players] != records:
        fail("a record changed although every write failed")
    xgame.remove_workfolder(folder)


@case
def eio_flush(binary):
    """The disk fails the flush after the write: reported, and the write undone, so that
    the record is the old one whole rather than whatever of the new one reached the disk."""
    folder, records, players = with_injected_error(binary, "fsync", "eio-flush")
    if [p.image for p in players] != records:
        fail("a record changed although every flush failed")
    xgame.remove_workfolder(folder)


@case
def damaged(binary):
    """Garbage, impossible numbers and dates, odd name bytes and a torn tail: the game
    finds and shows the players, the statistics window opens for each, and a new
    player goes where the torn tail was."""
    rng = random.Random(8)
    records = [
        b"Garbage".ljust(32, b" ") + bytes(rng.randrange(256) for _ in range(60)),
        make_record("Nan Dates", credits=-32768, lost=-2, won=7, played=5,
                    classes=(32767, -1, 0, 0, 0, 0, 0, 0, 0, -32768), created=math.nan,
                    dates=(math.inf, 1e308, -1e300)),
        make_record(bytes([1, 9, 10, 13, 27, 31, 0, 0x7F, 0x81, 0x8D, 0x9F, 0xA0, 0xFF])),
        make_record("Zo\u00eb \u0178\u20ac", credits=40, lost=9, won=1,
                    classes=(0,) * 9 + (1,), created=45100.5),
    ]
    torn = bytes(rng.randrange(256) for _ in range(50))
    folder = xgame.workfolder("damaged")
    xgame.map_letters("ZO\u00cb \u0178\u20ac")
    game = xgame.Game(binary, folder, accounts=b"".join(records) + torn)

    def statistics():
        game.menu("e", "v")
        wid, _ = game.wait_window(xgame.STATS)
        game.activate(wid)
        xdotool_close(wid)
        game.activate(game.main)

    def xdotool_close(wid):
        xgame.xdotool("key", "alt+F4")
        game.wait_gone(wid)

    game.start("garbage")
    statistics()
    for name in ("nan dates", "ZO\u00cb \u0178\u20ac"):
        game.menu("f", "c")
        game.answer_prompt(name, until=None)
        statistics()
    game.hands(2)
    game.menu("f", "n")
    game.answer_prompt("Fresh", until=None)
    statistics()
    game.exit_and_close_farewell()
    if game.errors:
        fail(f"{game.errors} error messages; every player was on file")

    players = read_players(game.accounts)
    if len(players) != 5:
        fail(f"{len(players)} records, expected the 4 there were and Fresh over the torn tail")
    # The players changed away from were saved unplayed: only the two bytes between
    # name and date, which nobody reads, may differ.
    for i in range(3):
        if not xgame.same_image(players[i].image, records[i]):
            fail(f"record {i} changed without being played")
    if check_booked_from(xgame.Player(records[3]), players[3]) != 2:
        fail("the two hands were not booked on the player changed to")
    if players[4].text_name != "Fresh" or players[4].played != 0:
        fail("the new player's record is not a fresh one")
    xgame.remove_workfolder(folder)


@case
def names(binary):
    """Odd names as typed at the prompt: each is created once and found again by the
    same text; names longer than 30 characters are stored cut to 30 and found again
    with blanks around them. A name the code page cannot hold is refused, at start-up
    and by both player commands, and stored nowhere; an accent typed as a combining
    mark finds the player of the accented letter."""
    folder = xgame.workfolder("names")
    hebrew = ["\u05e9\u05dc\u05d5\u05dd", "\u05e2\u05d1\u05e8\u05d9"]
    # Every letter beyond ASCII takes one of the keyboard's 18 free keys.
    refused = hebrew + ["\u0416\u043e\u0440\u0430"]
    odd = ["   ", "A" * 30, "B" * 31, "C" * 35, "D" * 1000,
           "Zo\u00eb \u0178\u20ac M\u00fcller", "  Leading and trailing  ", "\u00e9lodie"]
    decomposed = {"\u00e9lodie": "e\u0301lodie"}
    xgame.map_letters("".join(odd + refused + list(decomposed.values())))
    game = xgame.Game(binary, folder)
    # Refused at start-up, the name is asked for again; an empty answer is "Default Player".
    game.answer_prompt(hebrew[0], until=None)
    game.close_error()
    game.answer_prompt("", until=xgame.MAIN)
    for name in odd:
        game.menu("f", "n")
        game.answer_prompt(name, until=None)
        game.hands(1)
    for name in refused:
        for item in ("n", "c"):
            game.menu("f", item)
            game.answer_prompt(name, until=None)
            game.close_error()
        game.hands(1)  # on the player before, the last one created
    # Every player is found again by the text it was created with; one longer than 30
    # characters also with blanks around it; an accented letter also typed as two.
    for name in ["default player"] + odd:
        game.menu("f", "c")
        typed = decomposed.get(name, name)
        game.answer_prompt(typed if len(typed) <= 30 else "  " + typed + " ", until=None)
        game.hands(1)
    game.exit_and_close_farewell()
    if game.errors != 1 + 2 * len(refused):
        fail(f"{game.errors} error messages, expected one for each refused name")

    players = read_players(game.accounts)
    expected = ["Default Player"] + [n[:30].strip(" ") for n in odd]
    if [p.text_name for p in players] != expected:
        fail(f"records {[p.text_name for p in players]}, expected {expected}")
    for p in players:
        p.check_counts()
        hands = {"Default Player": 1, odd[-1]: 2 + len(refused)}.get(p.text_name, 2)
        if p.played != hands:
            fail(f"{p.text_name!r}: {p.played} hands, expected {hands}")
    xgame.remove_workfolder(folder)


if __name__ == "__main__":
    CASES.main(before=lambda name: name in ("readonly", "full-disk") and in_private_mounts())
