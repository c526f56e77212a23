"""The game in another language on the accessibility bus: the board's cells carry the tiles'
names from that language's catalogue, the toolbar and the spoken texts are translated, and the
screen reader (Orca, logging what it would speak) says the turn in that language.

Usage: test_language.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER LANGUAGE CATALOGUE_FOLDER
"""

import os
import re
import shutil
import sys
import xml.etree.ElementTree as ET

import quorbix_a11y as q
from quorbix_a11y import check

PLASTIC = 4  # the tileset of a new player

# A 7 x 7 board of four kinds with no line on it; (1, 0) down to (1, 1) makes one.
GRID = [[(x // 2 + y) % 4 for x in range(7)] for y in range(7)]

# What each language says, written out here rather than read from the catalogue, so a message
# left in English or translated into the wrong words fails.
LANGUAGES = {
    "de": {
        "LANG": "de_DE.UTF-8",
        "view": "Quorbix-Spielfeld",
        "table": "Spielfeld",
        "where": "Zeile {}, Spalte {}",
        "selected": "{} ausgewählt.",
        "refused": "Keine Reihe: nicht getauscht.",
        "status": r"Punktestand 40, noch (?:ein Zug|\d+ Züge)\.",
        "turn": r"(?:Ein Punkt|\d+ Punkte)\. Punktestand \d+, noch (?:ein Zug|\d+ Züge)\.",
        "buttons": ["Neu", "Ton AN", "Tipps AN", "Turnier spielen", "Nächstes Motiv"],
    },
    "ru": {
        "LANG": "ru_RU.UTF-8",
        "view": "Поле Quorbix",
        "table": "Поле",
        "where": "строка {}, столбец {}",
        "selected": "Выбрана фишка: {}.",
        "refused": "Ряда нет: фишки не поменялись.",
        "status": r"Очки: 40, остал(?:ся|ось) \d+ ход(?:а|ов)?\.",
        "turn": r"\d+ очк(?:о|а|ов)\. Очки: \d+, остал(?:ся|ось) \d+ ход(?:а|ов)?\.",
        "buttons": ["Новая игра", "Звук ВКЛ", "Подск. ВКЛ", "Играть турнир", "Другие фишки"],
    },
}


def catalogue_tiles(path):
    """{English tile name: translated name} from a catalogue's context "Tile"."""
    names = {}
    for context in ET.parse(path).getroot():
        if context.findtext("name") == "Tile":
            for message in context.findall("message"):
                names[message.findtext("source")] = message.findtext("translation")
    return names


def main():
    game_program, dump_program, scratch, language, catalogues = sys.argv[1:6]
    words = LANGUAGES[language]
    translated = catalogue_tiles(os.path.join(catalogues, f"quorbix_{language}.ts"))
    names = [translated[n] for n in q.tile_names(dump_program)[PLASTIC]]
    check(len(set(names)) == len(names), f"the tileset's names differ from each other: {names}")
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    with q.Orca(scratch) as orca:
        game = q.Game(game_program, os.path.join(scratch, "game"),
                      saved=q.saved_game_bytes(GRID, kinds=4, score=40),
                      environment={"LANG": words["LANG"]}, view_name=words["view"])
        try:
            turn = play(game, words, names)
            # The screen reader says the turn in the language, without being asked.
            heard = orca.hears(game, 0, lambda s: s == f"notification {turn}",
                               "the turn in the language")
            print("Orca spoke:", heard)
        finally:
            game.close()


def play(game, words, names):
    """Reads the board and plays one turn by keys; returns what the game said of the turn."""
    def where(x, y):
        return words["where"].format(y + 1, x + 1)

    def cursor(keys, x, y):
        """Presses the arrow keys and waits for the focus on cell (x, y)."""
        mark = game.mark()
        for key in keys:
            game.key(key)
        game.wait_event(mark, 30, f"the focus on the cell at {where(x, y)}",
                        "object:state-changed:focused", None,
                        lambda e: e[3] == 1 and e[4].description == where(x, y))

    # The board: its cells named by the language's tile names, with the hint after them.
    table = game.table()
    check(table is not None and table.name == words["table"],
          f"the board's table named {words['table']!r}: {table and table.name!r}")
    board = game.board()
    check([[q.tile_of(n) for n in row] for row in board] ==
          [[names[k] for k in row] for row in GRID],
          f"cells named by the catalogue's tile names: {board}")
    check(table.getChildAtIndex(1).description == where(1, 0),
          f"a cell's place: {table.getChildAtIndex(1).description!r}")
    status = game.child("label")
    check(status is not None and re.fullmatch(words["status"], status.name),
          f"the status in the language: {status and status.name!r}")
    buttons = [o.name for o in game.view if o.getRoleName() == "push button"]
    check(buttons == words["buttons"], f"the toolbar's buttons: {buttons}")

    # Cursor to (1, 0), select it, try (2, 0), which makes no line, then (1, 1) below the
    # selection: a line of three. Each step waits for what the game says on the bus.
    cursor(["Right", "Right"], 1, 0)
    mark = game.mark()
    game.key("space")
    check(game.notice(mark, 30) == words["selected"].format(names[GRID[0][1]]),
          "the selection said in the language")
    cursor(["Right"], 2, 0)
    mark = game.mark()
    game.key("space")
    check(game.notice(mark, 30) == words["refused"], "the refused swap said in the language")
    cursor(["Left", "Down"], 1, 1)
    mark = game.mark()
    game.key("space")
    turn = game.notice(mark, 30)
    check(re.fullmatch(words["turn"], turn), f"the turn said in the language: {turn!r}")
    return turn


q.run(main)
