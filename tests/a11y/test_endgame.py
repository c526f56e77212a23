"""A game played to its end by keys alone, reading the board from the accessibility bus, and
the player's name entered in the name dialog by the keyboard.

Usage: test_endgame.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import os
import random
import re
import shutil
import sys

import quorbix_a11y as q
from quorbix_a11y import check

PLASTIC = 4


def sparse_board():
    """A 7 x 7 board of all fifteen kinds with no line and exactly one move: a game that ends
    within a few turns."""
    rng = random.Random(22)
    while True:
        grid = [[rng.randrange(15) for _ in range(7)] for _ in range(7)]
        if not q.has_runs(grid) and len(q.moves(grid)) == 1:
            return grid


def main():
    game_program, dump_program, scratch = sys.argv[1:4]
    names = q.tile_names(dump_program)
    kind_of = {name: k for k, name in enumerate(names[PLASTIC])}
    shutil.rmtree(scratch, ignore_errors=True)
    game = q.Game(game_program, scratch, saved=q.saved_game_bytes(sparse_board(), kinds=15,
                                                                  score=40))
    try:
        cursor = None
        said = ""
        for turn in range(40):
            # The board as a screen reader reads it, and a move found on it.
            grid = [[kind_of[q.tile_of(n)] for n in row] for row in game.board()]
            found = q.moves(grid)
            check(found, f"a move on a board the game goes on with (turn {turn})")
            a, b = found[0]
            if cursor is None:
                game.key("Right")  # shows the cursor at the top left
                cursor = (0, 0)
            game.move_cursor(cursor, a)
            mark = game.mark()
            game.key("space")
            check(game.notice(mark).endswith(" selected."), "the tile is selected")
            game.move_cursor(a, b)
            cursor = b
            mark = game.mark()
            game.key("space")
            said = game.notice(mark)
            check(re.match(r"\d+ points\. ", said), f"the turn's text: {said!r}")
            if "game over" in said:
                break
        m = re.search(r"No moves left: game over\. Score (\d+)\.$", said)
        check(m, f"the game played to its end: {said!r}")

        # The result enters the empty table: the name dialog, its field holding the keyboard.
        def field_focused(since, seconds):
            return game.wait_event(since, seconds, "the focus in the name field",
                                   "object:state-changed:focused", "text", lambda e: e[3] == 1)

        try:  # the dialog may take the keyboard by itself
            field = field_focused(mark, 3)
        except q.Failure:  # else it gets it as a window manager would give it
            field = game.focus_window("Your result", lambda since: field_focused(since, 2))
        check(field[2] == "Your name", f"the field is named: {field[2]!r}")
        dialog = field[4].parent
        check(dialog.name == f"Your result: {m.group(1)}.", f"the dialog says: {dialog.name!r}")
        for ch in "Blind":
            game.key(ch, 0.05)
        mark = game.mark()
        game.key("Return")
        # Back at the board: a new game, said so.
        said = game.notice(mark)
        check(said.startswith("New game, 7 by 7, "), f"the new game said: {said!r}")
        with open(os.path.join(scratch, "cwd/rec.dat"), "rb") as f:
            check(b"     Blind" in f.read(), "the name typed is stored with the result")
    finally:
        game.close()


q.run(main)
