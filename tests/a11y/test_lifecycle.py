"""The game's life as the desktop sees it: the window named on the bus, a second copy started
while the first plays, the signals a logout or a terminal sends, in a turn and while the name
dialog waits, and the close box clicked as the end of a game shows its dialogs. Nothing may be
lost on the way.

Usage: test_lifecycle.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import os
import ctypes
import ctypes.util
import fcntl
import random
import re
import shutil
import signal
import struct
import subprocess
import sys

import quorbix_a11y as q
from quorbix_a11y import check

PLASTIC = 4

# A 7 x 7 board of four kinds with no line on it; (1, 0) down to (1, 1) makes one.
GRID = [[(x // 2 + y) % 4 for x in range(7)] for y in range(7)]


def sparse_board():
    """A 7 x 7 board of all fifteen kinds with no line and exactly one move: a game that ends
    within a few turns."""
    rng = random.Random(22)
    while True:
        grid = [[rng.randrange(15) for _ in range(7)] for _ in range(7)]
        if not q.has_runs(grid) and len(q.moves(grid)) == 1:
            return grid


def saved_score(path):
    with open(path, "rb") as f:
        return struct.unpack_from("<i", f.read(), 12 + 4)[0]


def frame_of(game):
    return next((c for c in game.app if c is not None and c.getRoleName() == "frame"), None)


def ended(game, seconds=15):
    """Waits for the program to end by itself; its exit status."""
    try:
        return game.process.wait(seconds)
    except subprocess.TimeoutExpired:
        raise q.Failure(f"the game still runs {seconds} s after the signal")


def window_ids(game):
    ids = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                          str(game.process.pid)], capture_output=True, text=True).stdout.split()
    check(ids, "the game's window on the X server")
    return ids


def window_title(game):
    ids = window_ids(game)
    return subprocess.run(["xdotool", "getwindowname", ids[0]], capture_output=True,
                          text=True).stdout.rstrip("\n")


def swap_first_move(game):
    """The swap (1, 0) with (1, 1) by keys; the turn's text."""
    game.key("Right")  # shows the cursor at the top left
    game.key("Right")
    mark = game.mark()
    game.key("space")
    game.notice(mark)
    game.key("Down")
    mark = game.mark()
    game.key("space")
    said = game.notice(mark)
    m = re.fullmatch(r"(\d+) points\. Score (\d+), (\d+) moves? left\.", said)
    check(m, f"the turn's text: {said!r}")
    return int(m.group(2))


def window_name_and_second_copy(game_program, scratch):
    first = q.Game(game_program, scratch, saved=q.saved_game_bytes(GRID, kinds=4, score=40))
    saved_path = os.path.join(scratch, "state/quorbix/game.sav")
    second = None
    try:
        # The window reads as "Quorbix" to a screen reader; its title bar stays as it was.
        frame = frame_of(first)
        check(frame is not None, "the main window on the bus")
        check(frame.name == "Quorbix", f"the window's accessible name: {frame.name!r}")
        title = window_title(first)
        check(title == "Quorbix", f"the title bar as it was: {title!r}")
        status = first.child("label")
        check(status.name.startswith("Score 40, "), f"the first copy restored: {status.name!r}")

        # A second copy: a new game of its own, said once; the first's game stays the first's.
        with open(saved_path, "rb") as f:
            kept = f.read()
        second = q.Game(game_program, scratch, focus=False)
        told = second.wait_for(
            lambda: second.find(lambda o: "already running" in (o.name or "")),
            10, "the second copy saying another copy keeps the game")
        check("not kept" in told.name, f"and that its own game is not kept: {told.name!r}")
        second_status = second.child("label")
        check(second_status.name.startswith("Score 0, "),
              f"the second copy plays a new game: {second_status.name!r}")
        second.process.send_signal(signal.SIGTERM)
        check(ended(second) == 0, "the second copy ends in order on SIGTERM")
        with open(saved_path, "rb") as f:
            check(f.read() == kept, "the first copy's game is not written over")

        # A signal in a turn: the turn is played out and kept, and the program ends in order.
        score = swap_first_move(first)
        first.process.send_signal(signal.SIGTERM)
        check(ended(first) == 0, "SIGTERM in a turn ends the game in order")
        check(saved_score(saved_path) == score,
              f"the turn in play is kept: {saved_score(saved_path)}, not {score}")
    finally:
        if second is not None:
            second.close()
        first.close()


def play_a_move(game, kind_of, cursor=None):
    """A move found on the board as the bus reads it, made by keys; the cursor after it, and
    the turn's text."""
    grid = [[kind_of[q.tile_of(n)] for n in row] for row in game.board()]
    found = q.moves(grid)
    check(found, "a move on a board the game goes on with")
    a, b = found[0]
    if cursor is None:
        game.key("Right")  # shows the cursor at the top left
        cursor = (0, 0)
    game.move_cursor(cursor, a)
    mark = game.mark()
    game.key("space")
    game.notice(mark)
    game.move_cursor(a, b)
    mark = game.mark()
    game.key("space")
    said = game.notice(mark)
    check(re.match(r"\d+ points\. ", said), f"the turn's text: {said!r}")
    return b, said


def play_to_the_end(game, kind_of):
    """Plays the game by keys to its end, reading the board from the bus; the result."""
    cursor = None
    said = ""
    for _ in range(40):
        cursor, said = play_a_move(game, kind_of, cursor)
        if "game over" in said:
            break
    m = re.search(r"game over\. Score (\d+)\.$", said)
    check(m, f"the game played to its end: {said!r}")
    return int(m.group(1))


def close_box(window):
    """What a window manager sends when the player clicks a window's close box."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    check(display, "the X server opened")

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    x11.XCloseDisplay(display)


def press(game, what, name, role="push button"):
    button = game.wait_for(lambda: game.find(lambda o: o.getRoleName() == role and
                                             o.name == name), 15, what)
    button.queryAction().doAction(0)


def signal_in_the_name_dialog(game_program, dump_program, scratch):
    names = q.tile_names(dump_program)
    kind_of = {name: k for k, name in enumerate(names[PLASTIC])}
    game = q.Game(game_program, scratch, saved=q.saved_game_bytes(sparse_board(), kinds=15,
                                                                  score=40),
                  settings={"Name": "Tester"})
    try:
        result = play_to_the_end(game, kind_of)
        game.wait_for(lambda: game.find(lambda o: o.name == f"Your result: {result}."),
                      15, "the name dialog")

        # SIGINT, as Ctrl+C in the terminal: the result is stored under the name in the field.
        game.process.send_signal(signal.SIGINT)
        check(ended(game) == 0, "SIGINT in the name dialog ends the game in order")
        with open(os.path.join(scratch, "cwd/rec.dat"), "rb") as f:
            first = f.read(14)
        check(first == b"    Tester" + struct.pack("<i", result),
              f"the result stored under the name in the field: {first!r}")
    finally:
        game.close()


def close_box_in_the_name_dialog(game_program, dump_program, scratch):
    """The main window's close box clicked as the name dialog opens, so that the close arrives
    while the dialog is in front: the result is stored under the name typed, and once the end
    of the game has run, the window closes with the new game kept."""
    names = q.tile_names(dump_program)
    kind_of = {name: k for k, name in enumerate(names[PLASTIC])}
    game = q.Game(game_program, scratch, saved=q.saved_game_bytes(sparse_board(), kinds=15,
                                                                  score=40),
                  settings={"Name": "Tester"})
    saved_path = os.path.join(scratch, "state/quorbix/game.sav")
    try:
        window = int(window_ids(game)[0])  # the main window, the only one yet
        result = play_to_the_end(game, kind_of)
        game.wait_for(lambda: game.find(lambda o: o.name == f"Your result: {result}."),
                      15, "the name dialog")
        close_box(window)

        # The name typed reaches the game after the close, as the X server sends both in the
        # order it got them: once the name shows in the field, the game has had the close.
        field = game.wait_for(lambda: game.find(lambda o: o.getRoleName() == "text" and
                                                o.name == "Your name"), 15, "the name field")

        def field_focused(since):
            return game.wait_for(lambda: field.getState().contains(q.pyatspi.STATE_FOCUSED),
                                 2, "the focus in the name field")
        if not field.getState().contains(q.pyatspi.STATE_FOCUSED):
            game.focus_window("Your result", field_focused)
        for ch in "Ada":
            game.key(ch, 0.05)
        game.wait_for(lambda: field.queryText().getText(0, -1) == "Ada", 15,
                      "the name typed in the field")
        press(game, "the name dialog's OK", "OK")

        check(ended(game) == 0, "the window closes once the end of the game has run")
        with open(os.path.join(scratch, "cwd/rec.dat"), "rb") as f:
            first = f.read(14)
        check(first == b"       Ada" + struct.pack("<i", result),
              f"the result stored under the name typed: {first!r}")
        check(saved_score(saved_path) == 0,
              f"the new game kept, not the one that ended: score {saved_score(saved_path)}")
    finally:
        game.close()


def close_while_the_record_file_waits(game_program, dump_program, scratch):
    """The close box clicked while the game waits for a record file another program holds:
    once the dialogs are answered, the window closes."""
    names = q.tile_names(dump_program)
    kind_of = {name: k for k, name in enumerate(names[PLASTIC])}
    os.makedirs(os.path.join(scratch, "cwd"), exist_ok=True)
    records = os.path.join(scratch, "cwd/rec.dat")
    with open(records, "wb") as f:
        f.write((b" " * 10 + b"\0" * 4) * 300)
    game = q.Game(game_program, scratch, saved=q.saved_game_bytes(sparse_board(), kinds=15,
                                                                  score=40))
    holder = open(records, "r+b")
    try:
        fcntl.lockf(holder, fcntl.LOCK_EX)
        window = int(window_ids(game)[0])
        play_to_the_end(game, kind_of)

        def waits_for_the_file():
            fds = os.path.join("/proc", str(game.process.pid), "fd")
            return any(os.path.realpath(os.path.join(fds, fd)) == os.path.realpath(records)
                       for fd in os.listdir(fds))
        game.wait_for(waits_for_the_file, 15, "the game waiting for the record file")
        close_box(window)
        # The file is still held: the player gives the result up, and the game is over.
        press(game, "the Retry box", "Cancel")
        press(game, "the game-over dialog", "OK")
        check(ended(game) == 0, "the window closes once the dialogs are answered")
    finally:
        holder.close()
        game.close()


def told_once_what_cannot_be_kept(game_program, dump_program, scratch):
    """A state folder and a settings file that cannot be written: the player is told once
    each, and why."""
    for folder in ("state/quorbix/game.sav/x", "state/quorbix/game.sav.aside/x",
                   "config/Velmont/Quorbix.conf/x"):
        os.makedirs(os.path.join(scratch, folder))
    game = q.Game(game_program, scratch)
    try:
        def told(words):
            return [o for o in q.pyatspi.findAllDescendants(game.app,
                                                            lambda o: words in (o.name or ""))]
        names = q.tile_names(dump_program)
        play_a_move(game, {name: k for k, name in enumerate(names[PLASTIC])})  # not kept
        said = game.wait_for(lambda: told("unfinished game cannot be kept"), 10,
                             "the player told the game cannot be kept")
        check("Is a directory" in said[0].name, f"and why: {said[0].name!r}")

        # The sound switched twice by its button: two settings written, one message.
        buttons = [o for o in game.view if o.getRoleName() == "push button"]
        for _ in range(2):
            mark = game.mark()
            buttons[1].queryAction().doAction(0)
            game.notice(mark)
        said = game.wait_for(lambda: told("settings cannot be kept"), 10,
                             "the player told the settings cannot be kept")
        check("settings file cannot be written" in said[0].name, f"and why: {said[0].name!r}")
        # One more command handled: whatever the two writes asked for has been shown by then.
        mark = game.mark()
        buttons[4].queryAction().doAction(0)
        game.notice(mark)
        check(len(told("settings cannot be kept")) == 1 and
              len(told("unfinished game cannot be kept")) == 1, "each said once")
    finally:
        game.close()

def main():
    game_program, dump_program, scratch = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    window_name_and_second_copy(game_program, os.path.join(scratch, "copies"))
    signal_in_the_name_dialog(game_program, dump_program, os.path.join(scratch, "ending"))
    close_box_in_the_name_dialog(game_program, dump_program, os.path.join(scratch, "closing"))
    close_while_the_record_file_waits(game_program, dump_program, os.path.join(scratch, "busy"))
    told_once_what_cannot_be_kept(game_program, dump_program, os.path.join(scratch, "unkept"))


q.run(main)
