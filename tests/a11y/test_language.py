"""The game in another language on the accessibility bus: the board's cells carry the tiles'
names from that language's catalogue, the toolbar and the spoken texts are translated, and the
screen reader (Orca, logging what it would speak) says the turn in that language.

Usage: test_language.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER LANGUAGE CATALOGUE_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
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
        "where": "Zeile 1, Spalte 2",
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
        "where": "строка 1, столбец 2",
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


def spoken(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '([^']*)'", f.read())
    except FileNotFoundError:
        return []


def main():
    game_program, dump_program, scratch, language, catalogues = sys.argv[1:6]
    words = LANGUAGES[language]
    translated = catalogue_tiles(os.path.join(catalogues, f"quorbix_{language}.ts"))
    names = [translated[n] for n in q.tile_names(dump_program)[PLASTIC]]
    check(len(set(names)) == len(names), f"the tileset's names differ from each other: {names}")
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
        def orca_on_bus():
            return any(app is not None and app.get_process_id() == orca.pid
                       for app in q.pyatspi.Registry.getDesktop(0))
        end = time.monotonic() + 30
        while not orca_on_bus():
            check(orca.poll() is None and time.monotonic() < end, "Orca starts on the bus")
            time.sleep(0.2)
        # Orca shows on the bus before it listens to events: as in the English screen reader
        # test, it is given a moment to start listening.
        time.sleep(2)
        game = q.Game(game_program, os.path.join(scratch, "game"),
                      saved=q.saved_game_bytes(GRID, kinds=4, score=40),
                      environment={"LANG": words["LANG"]}, view_name=words["view"])

        # The board: its cells named by the language's tile names, with the hint after them.
        table = game.table()
        check(table is not None and table.name == words["table"],
              f"the board's table named {words['table']!r}: {table and table.name!r}")
        board = game.board()
        check([[q.tile_of(n) for n in row] for row in board] ==
              [[names[k] for k in row] for row in GRID],
              f"cells named by the catalogue's tile names: {board}")
        check(table.getChildAtIndex(1).description == words["where"],
              f"a cell's place: {table.getChildAtIndex(1).description!r}")
        status = game.child("label")
        check(status is not None and re.fullmatch(words["status"], status.name),
              f"the status in the language: {status and status.name!r}")
        buttons = [o.name for o in game.view if o.getRoleName() == "push button"]
        check(buttons == words["buttons"], f"the toolbar's buttons: {buttons}")

        # Cursor to (1, 0), select it, try (2, 0), which makes no line, then (1, 1) below the
        # selection: a line of three. Each step waits for what the game says on the bus.
        game.key("Right", 0.8)
        game.key("Right", 0.8)
        mark = game.mark()
        game.key("space", 0.8)
        check(game.notice(mark) == words["selected"].format(names[GRID[0][1]]),
              "the selection said in the language")
        game.key("Right", 0.8)
        mark = game.mark()
        game.key("space", 0.8)
        check(game.notice(mark) == words["refused"], "the refused swap said in the language")
        game.key("Left", 0.8)
        game.key("Down", 0.8)
        mark = game.mark()
        game.key("space", 0.8)
        turn = game.notice(mark)
        check(re.fullmatch(words["turn"], turn), f"the turn said in the language: {turn!r}")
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
    check(said, "Orca ran and spoke")
    heard = [s for s in said if s == f"notification {turn}"]
    check(heard, f"Orca speaks the turn in the language: {said}")
    print("Orca spoke:", heard[0])


q.run(main)
