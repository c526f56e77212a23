"""The screen reader itself: Orca, run in the same session without a sound card, logs each
phrase it would speak; a turn played by keys must be among them, said without the player asking.

Usage: test_orca.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import quorbix_a11y as q
from quorbix_a11y import check

GRID = [[(x // 2 + y) % 4 for x in range(7)] for y in range(7)]


def spoken(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '([^']*)'", f.read())
    except FileNotFoundError:
        return []


def main():
    game_program, _, scratch = sys.argv[1:4]
    if shutil.which("orca") is None:
        if os.environ.get("CI"):
            raise q.Failure("orca is not installed")
        print("SKIP: orca is not installed")
        sys.exit(77)
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    log = os.path.join(scratch, "orca.log")
    # Orca's speech server wants a socket in the runtime folder, whose path must stay short.
    runtime = tempfile.mkdtemp(prefix="quorbix-orca-")
    orca = subprocess.Popen(["orca", "--replace", f"--debug-file={log}"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, XDG_RUNTIME_DIR=runtime))
    game = None
    try:
        # Orca is ready when it shows on the bus as an application of its own. It writes its log
        # as it ends, so what it spoke is read after it has been stopped.
        def orca_on_bus():
            return any(app is not None and app.get_process_id() == orca.pid
                       for app in q.pyatspi.Registry.getDesktop(0))
        end = time.monotonic() + 30
        while not orca_on_bus():
            check(orca.poll() is None and time.monotonic() < end, "Orca starts on the bus")
            time.sleep(0.2)
        time.sleep(2)
        game = q.Game(game_program, os.path.join(scratch, "game"),
                      saved=q.saved_game_bytes(GRID, kinds=4, score=40))
        game.pump(1)
        # Cursor to (1, 0), select, down to (1, 1), swap: a line of three.
        for key in ("Right", "Right", "space", "Down", "space"):
            game.key(key, 0.8)
        game.pump(3)
    finally:
        if game is not None:
            game.close()
        orca.terminate()
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        shutil.rmtree(runtime, ignore_errors=True)
    said = spoken(log)
    check("Screen reader on." in said, f"Orca ran and spoke: {said[:5]}")
    turn = [s for s in said
            if re.fullmatch(r"notification \d+ points\. Score \d+, \d+ moves left\.", s)]
    check(turn, f"Orca speaks the turn: {said}")
    check("row 1, column 2." in said, f"the cell's row and column spoken: {said}")
    check("notification red ball selected." in said, f"the selection spoken: {said}")
    for phrase in said:
        if phrase.startswith("notification") or phrase.startswith("row 1, column 2"):
            print("Orca spoke:", phrase)


q.run(main)
