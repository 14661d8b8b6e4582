#!/usr/bin/env python3
"""The real game with something other than a file in place of its accounts file.

Usage: odd_files_test.py CASE GAME_BINARY   (on an X display, e.g. under own_display.py)
Cases: fifo (a named pipe nobody writes to), dev-zero (a symbolic link to /dev/zero).

Either is refused with an "Error" message at start-up and at every save, the game plays
on, ends normally, and the thing in place of the accounts file is left as it was.
"""
import os
import stat

import xgame
from xgame import fail

HANDS = 3

# All that the game reads in a run (fonts, pictures, its own libraries) stays well
# below this; one search through /dev/zero alone reads two gigabytes.
READ_LIMIT = 256 << 20


def bytes_read(game):
    """What the game has passed through read() so far, from any file or device."""
    with open(f"/proc/{game.proc.pid}/io") as io:
        for line in io:
            key, _, value = line.partition(":")
            if key == "rchar":
                return int(value)
    fail("no read count for the game in /proc")


def play_against(binary, tag, make, check):
    folder = xgame.workfolder(tag)
    make(os.path.join(folder, "Players.dat"))
    game = xgame.Game(binary, folder)
    game.answer_prompt("Piper", until=xgame.MAIN)
    if game.errors != 1:
        fail(f"{game.errors} error messages before the game window, expected 1")
    # The player was never read, so every hand tries to find the account once more
    # before saving, and says that it could not.
    for hand in range(HANDS):
        game.activate(game.main)
        xgame.xdotool("key", "--delay", "2", *(xgame.SPACE * 2))
        game.close_error()
    read = bytes_read(game)
    if read > READ_LIMIT:
        fail(f"the game read {read} bytes in {HANDS} hands")
    game.exit_and_close_farewell()
    if game.errors != HANDS + 2:
        fail(f"{game.errors} error messages, expected one at start-up, one for each of the "
             f"{HANDS} hands and one at the exit")
    check(game.accounts)
    xgame.remove_workfolder(folder)


def fifo(binary):
    def check(path):
        if not stat.S_ISFIFO(os.lstat(path).st_mode):
            fail("the named pipe in place of the accounts file was replaced")

    play_against(binary, "fifo", os.mkfifo, check)


def dev_zero(binary):
    def make(path):
        os.symlink("/dev/zero", path)

    def check(path):
        if not os.path.islink(path) or os.readlink(path) != "/dev/zero":
            fail("the link to /dev/zero in place of the accounts file was changed")

    play_against(binary, "devzero", make, check)


CASES = xgame.Cases({"fifo": fifo, "dev-zero": dev_zero})

if __name__ == "__main__":
    CASES.main()
