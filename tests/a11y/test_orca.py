"""The screen reader itself: Orca, run in the same session without a sound card, logs each
phrase it would speak; a turn played by keys must be among them, said without the player asking.

Usage: test_orca.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import os
import re
import shutil
import sys

import quorbix_a11y as q
from quorbix_a11y import check

GRID = [[(x // 2 + y) % 4 for x in range(7)] for y in range(7)]


def main():
    game_program, _, scratch = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    with q.Orca(scratch) as orca:
        check("Screen reader on." in orca.said(), f"Orca ran and spoke: {orca.said()[:5]}")
        game = q.Game(game_program, os.path.join(scratch, "game"),
                      saved=q.saved_game_bytes(GRID, kinds=4, score=40))
        try:
            # Cursor to (1, 0): Orca says the cell with its row and column.
            mark = orca.mark()
            game.key("Right")
            game.key("Right")
            orca.hears(game, mark, lambda s: s == "row 1, column 2.", "the cell's row and column")
            # Select it: the game's notification, spoken without being asked for.
            mark = orca.mark()
            game.key("space")
            orca.hears(game, mark, lambda s: s == "notification red ball selected.",
                       "the selection")
            # Down to (1, 1) and swap: a line of three, and the turn said once it has played.
            mark = orca.mark()
            game.key("Down")
            orca.hears(game, mark, lambda s: s == "row 2, column 2.", "the cell below")
            mark = orca.mark()
            game.key("space")
            turn = orca.hears(
                game, mark,
                lambda s: re.fullmatch(r"notification \d+ points\. Score \d+, \d+ moves left\.", s),
                "the turn")
            print("Orca spoke:", turn)
        finally:
            game.close()


q.run(main)
