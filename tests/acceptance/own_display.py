#!/usr/bin/env python3
"""Runs a command on a virtual X display of its own, and ends the display after it.

Usage: own_display.py COMMAND [ARG ...]

The X server picks a free display number itself and says which only once it takes
connections, so tests started side by side never race for a number or talk to a
server that is not ready yet (as fixed numbers with xvfb-run could).
"""
import os
import subprocess
import sys
import tempfile

SCREEN = ["-screen", "0", "1024x768x24"]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    read_end, write_end = os.pipe()
    log = tempfile.TemporaryFile()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), *SCREEN, "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        number = announced.readline().strip()
    if not number.isdigit():
        server.kill()
        server.wait()
        log.seek(0)
        sys.exit(f"Xvfb did not start: {log.read().decode(errors='replace').strip()}")
    # The server's pid lets a test take the display away under a running game.
    env = dict(os.environ, DISPLAY=f":{number}", DW_X_SERVER_PID=str(server.pid))
    env.pop("XAUTHORITY", None)
    try:
        code = subprocess.call(sys.argv[1:], env=env)
    finally:
        server.terminate()  # one a test has ended already is reaped all the same
        try:
            server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server.kill()
            server.wait()
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
