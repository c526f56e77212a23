"""The board, the cursor, turns and the toolbar, by keys and the accessibility bus alone.

Usage: test_board.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import os
import re
import shutil
import struct
import sys

import quorbix_a11y as q
from quorbix_a11y import check

PLASTIC, METAL = 4, 5  # the tileset of a new player, and the one after it

# A 7 x 7 board of four kinds with no line on it; (1, 0) down to (1, 1) makes one, (0, 0) with
# (1, 0) swaps two equal tiles and makes none.
GRID = [[(x // 2 + y) % 4 for x in range(7)] for y in range(7)]


def read_saved(path):
    """(tileset, score, grid) of the game the program keeps on disk."""
    with open(path, "rb") as f:
        data = f.read()
    _, size, _, tileset, score = struct.unpack_from("<BBbBi", data, 12)
    edge = size + 7
    cells = data[12 + 22:12 + 22 + edge * edge]
    return tileset, score, [list(cells[y * edge:(y + 1) * edge]) for y in range(edge)]


def main():
    game_program, dump_program, scratch = sys.argv[1:4]
    names = q.tile_names(dump_program)
    shutil.rmtree(scratch, ignore_errors=True)
    check(not q.has_runs(GRID) and ((1, 0), (1, 1)) in q.moves(GRID), "the test's board is sound")
    game = q.Game(game_program, scratch, saved=q.saved_game_bytes(GRID, kinds=4, score=40))
    saved_path = os.path.join(scratch, "state/quorbix/game.sav")
    try:
        # The board: a table of 7 x 7 cells named by their tiles, in rows from the top.
        table = game.table()
        check(table is not None, "a table among the view's children")
        t = table.queryTable()
        check((t.nRows, t.nColumns, table.childCount) == (7, 7, 49),
              f"a 7 x 7 table of 49 cells, not {t.nRows} x {t.nColumns} of {table.childCount}")
        board = game.board()
        expected = [[names[PLASTIC][k] for k in row] for row in GRID]
        check([[q.tile_of(n) for n in row] for row in board] == expected,
              f"cells named by the board's tiles: {board}")
        for index in (0, 8, 48):
            cell = table.getChildAtIndex(index)
            check((t.getRowAtIndex(index), t.getColumnAtIndex(index)) == divmod(index, 7),
                  f"cell {index} at row and column {divmod(index, 7)}")
            check(cell.getRoleName() == "table cell", "cells are table cells")
        movable = [(x, y) for y in range(7) for x in range(7) if board[y][x].endswith(", movable")]
        in_moves = {c for m in q.moves(GRID) for c in m}
        check(movable and set(movable) <= in_moves,
              f"the hinted cells are cells of moves: {movable}")

        status = game.child("label")
        check(status is not None and re.fullmatch(r"Score 40, \d+ moves left\.", status.name),
              f"the status as text: {status and status.name!r}")
        text = status.queryText()
        check(text.getText(0, -1) == status.name, "the status readable through its text")

        # The cursor is the focus: each arrow reports the cell under it.
        def arrow(key, cell):
            mark = game.mark()
            game.key(key)
            x, y = cell
            ev = game.wait_event(mark, 5, f"the focus on cell {cell}", "object:state-changed:focused",
                                 "table cell", lambda e: e[3] == 1)
            check(ev[4].getIndexInParent() == y * 7 + x and ev[2] == board[y][x],
                  f"focus on cell {cell} ({board[y][x]}), not {ev[2]!r} "
                  f"at {ev[4].getIndexInParent()}")
            check(ev[4].getState().contains(q.pyatspi.STATE_FOCUSED), "the focused cell says so")

        arrow("Right", (0, 0))  # the first arrow shows the cursor where it is
        arrow("Right", (1, 0))
        arrow("Down", (1, 1))
        arrow("Left", (0, 1))
        arrow("Up", (0, 0))

        # A swap that makes no line is refused, and said so; the selection is a cell state.
        mark = game.mark()
        game.key("space")
        check(game.notice(mark) == f"{board[0][0].split(',')[0]} selected.",
              "selecting a tile is said")
        check(table.getChildAtIndex(0).getState().contains(q.pyatspi.STATE_SELECTED),
              "the selected cell is selected")
        arrow("Right", (1, 0))
        mark = game.mark()
        game.key("space")
        check(game.notice(mark) == "No line: not swapped.", "a refused swap is said")
        mark = game.mark()
        game.key("Escape")
        check(game.notice(mark) == "Selection cleared.", "Esc clears the selection, and says so")
        check(not table.getChildAtIndex(0).getState().contains(q.pyatspi.STATE_SELECTED),
              "no cell stays selected")

        # A turn by keys: its text is said at once, and the cells take the board's new tiles.
        mark = game.mark()
        game.key("space")
        game.notice(mark)
        arrow("Down", (1, 1))
        before = game.board()
        mark = game.mark()
        os.remove(saved_path)  # the program keeps the game again when the turn has ended
        game.key("space")
        said = game.notice(mark)
        m = re.fullmatch(r"(\d+) points\. Score (\d+), (\d+) moves? left\.", said)
        check(m and int(m.group(2)) == 40 + int(m.group(1)), f"the turn's text: {said!r}")
        # The cells take their new names as the cascade ends, well after the turn's text: the
        # board has settled once the game is kept again, as a reader's next key would find it.
        game.wait_for(lambda: os.path.exists(saved_path), 10, "the game kept after the turn")
        # Every cell whose tile changed says so; a refilled cell that got the tile it had
        # has nothing new to say.
        after = game.board()
        changed = {y * 7 + x for y in range(7) for x in range(7) if after[y][x] != before[y][x]}
        check(len(changed) >= 2, f"the turn changed cells: {sorted(changed)}")

        def renamed():
            return {e[4].getIndexInParent()
                    for e in game.since(mark, "object:property-change:accessible-name",
                                        "table cell")}
        game.wait_for(lambda: changed <= renamed(), 10,
                      "every cell whose tile changed to report its new name")
        tileset, score, grid = read_saved(saved_path)
        check(score == int(m.group(2)), "the score said is the game's")
        board = game.board()
        check([[q.tile_of(n) for n in row] for row in board] ==
              [[names[PLASTIC][k] for k in row] for row in grid],
              "after the turn every cell names the board's tile")
        check(status.name.startswith(f"Score {score}, "), f"the status follows: {status.name!r}")

        # The toolbar: push buttons named as their faces read, pressed through their action.
        buttons = [o for o in game.view if o.getRoleName() == "push button"]
        check([b.name for b in buttons] == ["New", "Sound ON", "Hint ON", "Get Tour",
                                            "Next tileset"],
              f"five toolbar buttons: {[b.name for b in buttons]}")
        check(buttons[1].description == "Sound is on: switch it off (S)",
              "the button's description tells its key")
        action = buttons[1].queryAction()
        check(action.getName(0) == "Press", f"a Press action: {action.getName(0)!r}")
        mark = game.mark()
        action.doAction(0)
        check(game.notice(mark) == "Sound off.", "the sound switch is said")
        check(buttons[1].name == "Sound OFF", "the button now reads Sound OFF")
        with open(os.path.join(scratch, "config/Velmont/Quorbix.conf")) as f:
            check("musicon=1" in f.read(), "the press switched the sound off like a click")

        mark = game.mark()
        buttons[4].queryAction().doAction(0)
        check(game.notice(mark) == "Tileset Metall.", "the next tileset is said")
        board = game.board()
        check([[q.tile_of(n) for n in row] for row in board] ==
              [[names[METAL][k] for k in row] for row in grid],
              "the cells take the names of the new tileset")
    finally:
        game.close()


q.run(main)
