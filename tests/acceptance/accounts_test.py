#!/usr/bin/env python3
"""The real game against an accounts file that changes around it: links, renamed and
unlistable folders, a file replaced or deleted under a running game, a file size limit.

Usage: accounts_test.py CASE GAME_BINARY   (on an X display, e.g. under own_display.py)
Cases: hard-links, dangling-links, renamed-folder, renamed-backup, unlistable-folder,
replaced-file, deleted-file, size-limit.
"""
import os
import shutil
import subprocess
import time

import xgame
from xgame import fail, find, make_record, read_players

CASES = xgame.Cases()
case = CASES.case
ALREADY_RUNNING = "Deuces Wild Video Poker"
SAVE_STATS = "Save Stats"


def settle(game):
    """Opens and closes the statistics window: once it is on screen every key before it
    has been taken, and every hand before it saved."""
    game.menu("e", "v")
    stats, _ = game.wait_window(xgame.STATS)
    xgame.xdotool("key", "alt+F4")
    game.wait_gone(stats)
    game.activate(game.main)


def turned_away(binary, folder, accounts, wrapper=()):
    """A game started in `folder` says another game is running and ends by itself, and
    the accounts file keeps every byte."""
    before = open(accounts, "rb").read()
    second = xgame.Game(binary, folder, wrapper=wrapper)
    wid, _ = second.wait_window(ALREADY_RUNNING)
    if xgame.xdotool("search", "--all", "--onlyvisible", "--pid", second.proc.pid,
                     "--name", f"^{xgame.PROMPT}$", check=False).stdout.strip():
        fail(f"a second game in {folder} asked for a name")
    second.activate(wid)
    xgame.xdotool("key", "Return")
    try:
        code = second.proc.wait(timeout=xgame.DEADLINE)
    except subprocess.TimeoutExpired:
        fail(f"a second game in {folder} did not end")
    second.log.close()
    if code != 1:
        fail(f"a second game in {folder} ended with {code}, expected 1")
    if open(accounts, "rb").read() != before:
        fail(f"a second game in {folder} changed the accounts file")


def first_game(binary, folder, hands=3, wrapper=()):
    game = xgame.Game(binary, folder, wrapper=wrapper)
    game.start("Alice")
    game.hands(hands)
    settle(game)
    return game


def finish(game, accounts, played):
    game.hands(2)
    game.exit_and_close_farewell()
    alice = find(read_players(accounts), "Alice")
    alice.check_counts()
    if alice.played != played + 2:
        fail(f"{alice.played} hands on file, {played + 2} played")


@case
def hard_links(binary):
    """Two program folders whose accounts files are hard links of one file: one game."""
    a = xgame.workfolder("hard-a")
    b = xgame.workfolder("hard-b")
    open(os.path.join(a, "Players.dat"), "wb").write(make_record("Bystander", credits=77))
    os.link(os.path.join(a, "Players.dat"), os.path.join(b, "Players.dat"))
    game = first_game(binary, a)
    turned_away(binary, b, game.accounts)
    finish(game, game.accounts, 3)
    if read_players(os.path.join(b, "Players.dat"))[0].image != make_record("Bystander",
                                                                             credits=77):
        fail("the other player's record changed")
    xgame.remove_workfolder(a)
    xgame.remove_workfolder(b)


@case
def dangling_links(binary):
    """Two folders whose accounts files are links to a file that is not there yet."""
    target = xgame.workfolder("dangling-target")
    accounts = os.path.join(target, "accounts.dat")
    a = xgame.workfolder("dangling-a")
    b = xgame.workfolder("dangling-b")
    for folder in (a, b):
        os.symlink(accounts, os.path.join(folder, "Players.dat"))
    game = first_game(binary, a)
    if not os.path.isfile(accounts):
        fail("the game made no accounts file where the link leads")
    turned_away(binary, b, accounts)
    finish(game, accounts, 3)
    for folder in (a, b, target):
        xgame.remove_workfolder(folder)


@case
def renamed_folder(binary):
    """The folder of a running game is renamed, and a new one made under the old name
    with a copy of the game and of its file: the running game goes on saving into its
    own file, in the renamed folder, and leaves the copy alone; a game started in the new
    folder is not turned away, for its file is another."""
    folder = xgame.workfolder("renamed")
    moved = folder + ".moved"
    game = first_game(binary, folder)
    os.rename(folder, moved)
    os.mkdir(folder)
    shutil.copy2(os.path.join(moved, "Players.dat"), os.path.join(folder, "Players.dat"))
    copy = open(os.path.join(folder, "Players.dat"), "rb").read()

    game.hands(2)
    settle(game)
    if open(os.path.join(folder, "Players.dat"), "rb").read() != copy:
        fail("the running game wrote into the new folder's file")

    # Both games' windows bear one title; the newcomer is only seen to its name prompt.
    newcomer = xgame.Game(binary, folder)
    newcomer.wait_window(xgame.PROMPT)
    newcomer.kill()

    game.exit_and_close_farewell()
    alice = find(read_players(os.path.join(moved, "Players.dat")), "Alice")
    alice.check_counts()
    if alice.played != 5:
        fail(f"{alice.played} hands on file in the renamed folder, 5 played")
    if open(os.path.join(folder, "Players.dat"), "rb").read() != copy:
        fail("the new folder's file changed")
    xgame.remove_workfolder(folder)
    xgame.remove_workfolder(moved)


def back_up(game, target):
    """File > Backup Statistics, the path typed into the dialog."""
    game.menu("f", "b")
    wid, _ = game.wait_window(SAVE_STATS)
    game.activate(wid)
    xgame.xdotool("key", "ctrl+a")
    xgame.xdotool("type", "--delay", "2", target)
    xgame.xdotool("key", "Return")
    game.wait_gone(wid)


@case
def renamed_backup(binary):
    """The folder of a running game is renamed and a new one made under the old name with
    another accounts file: a backup copies the file the game keeps, in the renamed
    folder, and that file under its new name is refused as a destination (a copy onto
    it would put other bytes in place of the live accounts)."""
    folder = xgame.workfolder("renamed-backup")
    moved = folder + ".moved"
    game = first_game(binary, folder)
    os.rename(folder, moved)
    os.mkdir(folder)
    newcomer = make_record("Newcomer", credits=77)
    open(os.path.join(folder, "Players.dat"), "wb").write(newcomer)
    live = os.path.join(moved, "Players.dat")
    kept = open(live, "rb").read()

    backup = os.path.join(moved, "backup.dat")
    back_up(game, backup)
    end = time.monotonic() + xgame.DEADLINE
    while not os.path.exists(backup):  # renamed into place whole
        if time.monotonic() > end:
            fail("no backup made")
        time.sleep(0.05)
    copied = open(backup, "rb").read()
    if copied != kept:
        fail("the backup is not the running game's file"
             + (": it holds the new folder's" if copied == newcomer else ""))

    # The live file under its new name is the accounts file: refused at once, with no
    # question about replacing it first.
    inode = os.stat(live).st_ino
    back_up(game, live)
    wid, name = game.wait_window(f"{xgame.ERROR}|{SAVE_STATS}")
    if name == SAVE_STATS:
        fail("the live accounts file under its new name was offered for replacing")
    game.close_error()
    if open(live, "rb").read() != kept or os.stat(live).st_ino != inode:
        fail("a backup onto the live accounts file under its new name replaced it")

    finish(game, live, 3)
    if open(os.path.join(folder, "Players.dat"), "rb").read() != newcomer:
        fail("the new folder's file changed")
    xgame.remove_workfolder(folder)
    xgame.remove_workfolder(moved)


@case
def unlistable_folder(binary):
    """A folder the player may write in but not list (mode 0733): its folder cannot be
    locked, its file can; a second game there is turned away. Permission bits do not hold
    root, so the games run as "nobody" where the test runs as root."""
    root = xgame.workfolder("unlistable")
    os.chmod(root, 0o755)
    folder = os.path.join(root, "game")
    os.mkdir(folder)
    shutil.copy2(binary, os.path.join(folder, "deuces-wild"))
    os.chmod(folder, 0o733)
    wrapper = (["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"]
               if os.geteuid() == 0 else [])
    game = first_game(binary, folder, wrapper=wrapper)
    turned_away(binary, folder, game.accounts, wrapper=wrapper)
    finish(game, game.accounts, 3)
    log = open(folder + ".log", "rb").read().decode(errors="replace")
    if "without a guard" in log:
        fail(f"the game played unguarded: {log.strip()}")
    os.chmod(folder, 0o755)
    xgame.remove_workfolder(root)


def bob_file():
    return [make_record("Alice", credits=500, lost=7, won=3,
                        classes=(0, 0, 0, 0, 0, 1, 0, 0, 1, 1), created=44000.25),
            make_record("Bob", credits=256, created=44100.5)]


@case
def replaced_file(binary):
    """Another program moves in a file holding Alice and Carol while Bob plays: Alice and
    Carol keep every byte, and Bob is added after them."""
    folder = xgame.workfolder("replaced")
    game = xgame.Game(binary, folder, accounts=b"".join(bob_file()))
    game.start("Bob")
    game.hands(1)
    settle(game)
    carol = make_record("Carol", credits=4000, lost=12, won=8,
                        classes=(0, 0, 0, 0, 0, 0, 1, 2, 2, 3), created=44200.75)
    replacement = bob_file()[0] + carol
    incoming = os.path.join(folder, "incoming")
    open(incoming, "wb").write(replacement)
    os.rename(incoming, game.accounts)
    game.hands(1)
    settle(game)
    data = open(game.accounts, "rb").read()
    if data[:184] != replacement:
        fail("Alice's or Carol's record changed")
    game.hands(1)
    game.exit_and_close_farewell()
    if game.errors:
        fail(f"{game.errors} error messages")
    data = open(game.accounts, "rb").read()
    if data[:184] != replacement:
        fail("Alice's or Carol's record changed")
    players = read_players(game.accounts)
    if [p.text_name for p in players] != ["Alice", "Carol", "Bob"]:
        fail(f"records {[p.text_name for p in players]}")
    players[2].check_counts()
    if players[2].played != 3:
        fail(f"Bob has {players[2].played} hands on file, 3 played")
    xgame.remove_workfolder(folder)


@case
def deleted_file(binary):
    """The accounts file deleted, then cut to nothing, under a running game: each time
    the next save puts Bob back as the first record, with no message, and New Player
    and Change Player work."""
    folder = xgame.workfolder("deleted")
    game = xgame.Game(binary, folder, accounts=b"".join(bob_file()))
    game.start("Bob")
    game.hands(1)
    settle(game)
    played = 1
    for how in ("deleted", "emptied"):
        if how == "deleted":
            os.remove(game.accounts)
        else:
            os.truncate(game.accounts, 0)
        game.hands(1)
        played += 1
        settle(game)
        players = read_players(game.accounts)
        if [p.text_name for p in players] != ["Bob"]:
            fail(f"{how}: records {[p.text_name for p in players]}")
        players[0].check_counts()
        if players[0].played != played:
            fail(f"{how}: Bob has {players[0].played} hands on file, {played} played")
    game.menu("f", "n")
    game.answer_prompt("Dave")
    game.menu("f", "c")
    game.answer_prompt("Bob")
    game.exit_and_close_farewell()
    if game.errors:
        fail(f"{game.errors} error messages")
    names = [p.text_name for p in read_players(game.accounts)]
    if names != ["Bob", "Dave"]:
        fail(f"records {names}")
    xgame.remove_workfolder(folder)


@case
def size_limit(binary):
    """A file size limit (ulimit -f) that a save crosses: the save is reported in an
    "Error" message, the game lives, and the file keeps every byte. Alice, then Bob with
    256 credits; 133 bytes stop Bob's record after the low byte of his balance. With a
    limit just past the end, New Player leaves no fragment."""
    folder = xgame.workfolder("size-limit")
    start = b"".join(bob_file())
    for limit, new_player in ((133, False), (len(start) + 16, True)):
        open(os.path.join(folder, "Players.dat"), "wb").write(start)
        game = xgame.Game(binary, folder, wrapper=["prlimit", f"--fsize={limit}", "--"])
        game.start("Bob")
        if new_player:
            game.menu("f", "n")
            game.answer_prompt("Carol", until=None)
            game.close_error()  # the append
        else:
            game.hands(1)  # deal, draw
            game.close_error()
        time.sleep(0.5)
        if not game.alive():
            fail(f"limit {limit}: the game ended with {game.proc.returncode}")
        if open(game.accounts, "rb").read() != start:
            fail(f"limit {limit}: the accounts file changed")
        game.main = game.dismiss_until(xgame.MAIN)
        game.exit_and_close_farewell()
        if open(game.accounts, "rb").read() != start:
            fail(f"limit {limit}: the accounts file changed")
    xgame.remove_workfolder(folder)


if __name__ == "__main__":
    CASES.main()
