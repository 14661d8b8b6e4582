#!/usr/bin/env python3
"""A whole evening at the game, keys and clicks only, then the accounts file read back.

Usage: play_test.py GAME_BINARY   (on an X display, e.g. under own_display.py)
"""
import datetime
import sys

import xgame
from xgame import fail


def ole_now():
    return (datetime.datetime.now() - datetime.datetime(1899, 12, 30)).total_seconds() / 86400


def check_player(p, hands, created_after):
    p.check_counts()
    if p.played != hands:
        fail(f"{p.text_name!r}: {p.played} hands booked, {hands} played")
    if p.credits != 200 - 5 * hands + p.paid():
        fail(f"{p.text_name!r}: {p.credits} credits, expected 200 - 5 x {hands} + {p.paid()}")
    if not created_after <= p.created <= ole_now():
        fail(f"{p.text_name!r}: created {p.created}, not during this run")
    for count, date in zip(p.classes[:3], (p.last_royal, p.last_four_deuces,
                                           p.last_deuces_royal)):
        if (count == 0) != (date == 0):
            fail(f"{p.text_name!r}: a top class won {count} times has last-win date {date}")


def play(binary):
    rng = xgame.seeded_random()
    folder = xgame.workfolder("play")
    bystander = xgame.make_record("Bystander", credits=-45, lost=30, won=3,
                                  classes=(0, 0, 0, 0, 0, 1, 0, 0, 0, 2), created=44000.25)
    started = ole_now() - 1 / 86400
    game = xgame.Game(binary, folder, accounts=bystander)
    game.start("Ada Tester")

    def session(hands):
        # Mostly Space, Space; now and then cards held by a click on their HOLD button
        # or on the card itself, then a click on Draw.
        played = 0
        while played < hands:
            plain = min(rng.randrange(3, 12), hands - played)
            game.hands(plain)
            played += plain
            if played < hands:
                held = rng.sample(range(5), rng.randrange(1, 5))
                game.hand_with_holds(held, by_card=rng.random() < 0.4)
                played += 1

    session(100)

    game.menu("f", "n")  # New Player with a name on file: refused
    game.answer_prompt("  bySTANDER ", until=None)
    game.close_error()

    game.menu("f", "n")
    game.answer_prompt("Bob Second", until=None)
    session(60)

    game.menu("f", "c")  # Change Player to a name not on file: refused
    game.answer_prompt("Nobody Here", until=None)
    game.close_error()

    game.menu("f", "c")
    game.answer_prompt("ADA TESTER", until=None)
    session(50)

    game.exit_and_close_farewell()
    if game.errors != 2:
        fail(f"{game.errors} error messages, expected the 2 refusals")

    players = xgame.read_players(game.accounts)
    if [p.text_name for p in players] != ["Bystander", "Ada Tester", "Bob Second"]:
        fail(f"records {[p.text_name for p in players]}")
    if players[0].image != bystander:
        fail("the other player's record changed")
    check_player(players[1], 150, started)
    check_player(players[2], 60, started)
    print(f"Ada: {players[1].played} hands, {players[1].credits} credits; "
          f"Bob: {players[2].played} hands, {players[2].credits} credits")
    xgame.remove_workfolder(folder)


if __name__ == "__main__":
    xgame.run(lambda: play(sys.argv[1]))
