#!/usr/bin/env python3
"""Writes the seed corpus of the accounts-file fuzzer into corpus/.

Each input is: one flag byte, the name's length (2 bytes, little-endian), the name as
typed (UTF-8), then the bytes of the accounts file (see accounts_check.h).
"""
import math
import pathlib
import random
import struct

CREATE, ABSENT, BOOK = 0x01, 0x02, 0x04
OUT = pathlib.Path(__file__).resolve().parent / "corpus"


def record(name=b"Default Player", created=45000.25, credits=200, lost=0, won=0,
           classes=(0,) * 10, dates=(0.0, 0.0, 0.0), played=None, gap=b"\0\0"):
    if isinstance(name, str):
        name = name.encode("cp1252")
    name = name[:30].ljust(30, b" ")
    played = lost + won if played is None else played
    return (name + gap + struct.pack("<d", created)
            + struct.pack("<4h", credits, lost, played, won)
            + struct.pack("<10h", *classes) + struct.pack("<3d", *dates))


def case(flags, name, *records, tail=b""):
    if isinstance(name, str):
        name = name.encode("utf-8")
    return bytes([flags]) + struct.pack("<H", len(name)) + name + b"".join(records) + tail


def book(hand_class):
    return BOOK | (hand_class << 4)


def main():
    rng = random.Random(8)
    three = [record("Alice", credits=315, lost=7, won=3, classes=(0,) * 9 + (3,)),
             record("  Bob", credits=-40),
             record("CAROL", credits=32000, lost=40, won=2, classes=(1, 1) + (0,) * 8,
                    dates=(44000.5, 0.0, 44100.75))]
    cases = {
        "empty-input": b"",
        "no-file-create": case(CREATE | ABSENT, "Default Player"),
        "empty-file-empty-name": case(CREATE, ""),
        "one-record-hit-royal": case(book(1), "default player", record()),
        "three-hit-third-spaced": case(book(10), "  carol  ", *three),
        "three-miss-create": case(CREATE, "Dave", *three),
        "partial-tail-create": case(CREATE, "Erin", *three, tail=b"\x55" * 50),
        "shorter-than-one-record": case(CREATE, "x", tail=bytes(range(50))),
        "garbage-500": case(CREATE, "x", tail=bytes(rng.randrange(256) for _ in range(500))),
        "all-ff-record": case(CREATE, "\u00ff" * 30, tail=b"\xff" * 92),
        "dates-nan-inf-huge": case(book(2), "Frank", record(
            "Frank", created=math.nan, dates=(math.inf, -math.inf, 1e308))),
        "dates-negative-denormal": case(book(3), "gina", record(
            "Gina", created=-1e300, dates=(5e-324, -0.0, 2958466.0))),
        "control-bytes-names": case(CREATE, "\t\x01ab", record(bytes(range(30))),
                                    record(b"\x00" * 30), record(bytes(range(1, 31)))),
        "high-bytes-names": case(CREATE, "\u20acuro", record(bytes(range(0x80, 0x9e))),
                                 record(bytes(range(0xe2, 0x100)))),
        "duplicate-names": case(book(7), "BOB", record("Bob", credits=1),
                                record("bob   ", credits=2), record("Bob", credits=3)),
        "name-35-create": case(CREATE, "A" * 35, *three),
        "name-35-vs-stored-cut": case(CREATE, "B" * 35, record("B" * 30)),
        "name-30-exact": case(book(4), "C" * 30, record("C" * 30)),
        "name-31-create": case(CREATE, "D" * 31),
        "name-1000": case(CREATE, "n" * 1000, *three),
        "blanks-only-create": case(CREATE, "     "),
        "blank-record-empty-key": case(book(0), "", record(b" " * 30)),
        "non-latin-create": case(CREATE, "\u0416\u043e\u0440\u0430", record("????")),
        "latin1-create": case(CREATE, "Zo\u00eb M\u00fcller"),
        "emoji-create": case(CREATE, "\U0001F0CF joker"),
        "broken-utf8": case(CREATE, b"\xff\xfe\xc3 \xe2\x82", *three),
        "nul-in-name": case(CREATE, "a\0b", record(b"a\0b")),
        "trailing-blanks-past-30": case(CREATE, "Bob" + " " * 40),
        "leading-blanks-push-past-30": case(CREATE, " " * 29 + "xy"),
        "counters-at-limit": case(book(1), "max", record(
            "max", credits=32767, lost=16383, won=16384, played=32767,
            classes=(16384,) + (0,) * 9)),
        "counters-at-minimum": case(book(0), "min", record(
            "min", credits=-32768, lost=-32768, won=-32768, played=-32768,
            classes=(-32768,) * 10)),
        "class-out-of-range": case(book(15), "Alice", *three),
        "gap-bytes-set": case(book(5), "gap", record("gap", gap=b"\xde\xad")),
        # Blanks around a name that fits a record are no part of it, however many.
        "blanks-32-bob": case(book(10), " " * 32 + "Bob", record(b" " * 30), record("Bob")),
        "blanks-10-fitting-name": case(book(4), " " * 10 + "Maximilian Alexander Fitz",
                                       record("Maximilian Alexander"),
                                       record("Maximilian Alexander Fitz")),
        "blanks-10-fitting-create": case(CREATE, " " * 10 + "Maximilian Alexander Fitz", *three),
        # A name longer than a record, typed with or without blanks around it.
        "long-name-blanks-around": case(book(1), "  Quentin Bartholomew Alexandersson-Smythe  ",
                                        record("Quentin"),
                                        record("Quentin Bartholomew Alexandersson-Smythe")),
        "long-name-after-31-blanks": case(CREATE, " " * 31 + "Quentin Bartholomew Alexandersson",
                                          record(b" " * 30)),
        "long-name-cut-with-blanks": case(book(2), "    Rosalind Evangeline Featherstonehaugh",
                                          record("Rosalind Evangeline"),
                                          record("    Rosalind Evangeline Featherstonehaugh")),
        "long-name-vs-shorter-record": case(CREATE, "Maximilian Alexander Fitzgerald",
                                            record("Maximilian Alexander Fitz")),
        # Names the code page cannot hold are refused, not stored as question marks.
        "hebrew-refused": case(CREATE, "\u05e9\u05dc\u05d5\u05dd", record("????"), *three),
        "hebrew-second-refused": case(CREATE | ABSENT, "\u05e2\u05d1\u05e8\u05d9"),
        "decomposed-refused": case(CREATE, "e\u0301lodie", record("\u00e9lodie"),
                                   record("e?lodie")),
    }
    # Files the fuzzer found are kept beside these.
    OUT.mkdir(exist_ok=True)
    for name, data in cases.items():
        (OUT / name).write_bytes(data)


if __name__ == "__main__":
    main()
