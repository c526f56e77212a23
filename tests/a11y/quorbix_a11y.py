"""The game seen through the desktop's accessibility bus, as a screen reader sees it.

Runs inside run-on-bus.sh (a private X server, D-Bus session and accessibility bus). A Game starts
the program in private folders, finds it on the bus by its process id, gives its window the
keyboard (as a window manager would), types keys through the bus's own key synthesis and records
the events the program sends.
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

KEYSYMS = {
    "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53, "Down": 0xFF54, "space": 0x20,
    "Return": 0xFF0D, "Escape": 0xFF1B, "Tab": 0xFF09, "BackSpace": 0xFF08, "F1": 0xFFBE,
}


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# ---- boards ----------------------------------------------------------------------------------

def has_run_at(grid, x, y):
    """Whether cell (x, y) of grid[y][x] lies in a line of three or more equal kinds."""
    rows, cols = len(grid), len(grid[0])
    k = grid[y][x]
    for dx, dy in ((1, 0), (0, 1)):
        n = 1
        i = 1
        while 0 <= x + dx * i < cols and 0 <= y + dy * i < rows and grid[y + dy * i][x + dx * i] == k:
            n += 1
            i += 1
        i = 1
        while 0 <= x - dx * i < cols and 0 <= y - dy * i < rows and grid[y - dy * i][x - dx * i] == k:
            n += 1
            i += 1
        if n >= 3:
            return True
    return False


def has_runs(grid):
    return any(has_run_at(grid, x, y) for y in range(len(grid)) for x in range(len(grid[0])))


def moves(grid):
    """Every swap of two neighbours that makes a line: ((x, y), (x2, y2)) pairs."""
    found = []
    rows, cols = len(grid), len(grid[0])
    for y in range(rows):
        for x in range(cols):
            for nx, ny in ((x + 1, y), (x, y + 1)):
                if nx >= cols or ny >= rows:
                    continue
                g = [row[:] for row in grid]
                g[y][x], g[ny][nx] = g[ny][nx], g[y][x]
                if has_run_at(g, x, y) or has_run_at(g, nx, ny):
                    found.append(((x, y), (nx, ny)))
    return found


def saved_game_bytes(grid, kinds, score=0, tileset=4, difficulty=-1, level_target=150):
    """A kept unfinished simple game of a 7 x 7 board, as the game writes it."""
    edge = len(grid)
    body = struct.pack("<BBbBiiiiBB", 0, edge - 7, difficulty, tileset, score, 0, 0,
                       level_target, kinds, 0)
    body += bytes(grid[y][x] for y in range(edge) for x in range(edge))
    data = b"QRBXGAME" + struct.pack("<HH", 1, len(body)) + body
    return data + struct.pack("<I", zlib.crc32(data) & 0xFFFFFFFF)


def tile_names(dump_program):
    """{tileset: [name of kind 0, ...]} from the program that prints the game's table."""
    names = {}
    out = subprocess.run([dump_program], check=True, capture_output=True, text=True).stdout
    for line in out.splitlines():
        t, k, name = line.split("\t")
        names.setdefault(int(t), []).append(name)
    return names


def tile_of(cell_name):
    """The tile's own name in a cell's name ("red ball, movable" -> "red ball")."""
    return cell_name.split(",")[0]


def end_process(process):
    """Asks a process to end and waits ten seconds at most, then kills it."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ---- the game on the bus ---------------------------------------------------------------------

class Game:
    def __init__(self, program, home, saved=None, settings=None, focus=True, environment=None,
                 view_name="Quorbix board"):
        """With focus=False the window is not given the keyboard (a second copy, whose first
        window may be a message of its own). `environment` adds variables (LANG), `view_name` is
        the view's name in the language asked for."""
        self.home = home
        for sub in ("config", "data", "state/quorbix", "cwd"):
            os.makedirs(os.path.join(home, sub), exist_ok=True)
        if saved is not None:
            with open(os.path.join(home, "state/quorbix/game.sav"), "wb") as f:
                f.write(saved)
        if settings:
            os.makedirs(os.path.join(home, "config/Velmont"), exist_ok=True)
            with open(os.path.join(home, "config/Velmont/Quorbix.conf"), "w") as f:
                f.write("[General]\n")
                for key, value in settings.items():
                    f.write(f"{key}={value}\n")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_STATE_HOME=os.path.join(home, "state"), **(environment or {}))
        self.events = []
        self.listener = pyatspi.Registry
        self.listener.registerEventListener(
            self._record, "focus:", "object:state-changed:focused",
            "object:property-change:accessible-name", "object:state-changed:showing",
            "window:activate")
        self.process = subprocess.Popen([program], env=env, cwd=os.path.join(home, "cwd"))
        self.app = self.wait_for(self._find_app, 20, "the game on the accessibility bus")
        self.view = self.wait_for(
            lambda: self.find(lambda o: o.getRoleName() == "panel" and o.name == view_name),
            10, "the game's view on the bus")
        if focus:
            self.focus_window()
            self.wait_for(lambda: self.view.getState().contains(pyatspi.STATE_FOCUSED), 10,
                          "the view holding the keyboard")

    def close(self):
        self.listener.deregisterEventListener(
            self._record, "focus:", "object:state-changed:focused",
            "object:property-change:accessible-name", "object:state-changed:showing",
            "window:activate")
        end_process(self.process)

    # -- events

    def _record(self, event):
        try:
            role = event.source.getRoleName()
            name = event.source.name
        except Exception:  # the object may be gone already
            role = name = ""
        self.events.append((event.type, role, name, event.detail1, event.source))

    def pump(self, seconds):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, probe, seconds, what):
        end = time.monotonic() + seconds
        while True:
            try:
                value = probe()
            except Exception:
                value = None
            if value:
                return value
            if time.monotonic() >= end:
                raise Failure(f"timed out waiting for {what}")
            self.pump(0.05)

    def mark(self):
        return len(self.events)

    def since(self, mark, kind=None, role=None):
        return [e for e in self.events[mark:]
                if (kind is None or e[0].startswith(kind)) and (role is None or e[1] == role)]

    def wait_event(self, mark, seconds, what, kind, role=None, test=lambda e: True):
        return self.wait_for(
            lambda: next((e for e in self.since(mark, kind, role) if test(e)), None), seconds,
            what)

    def notice(self, mark, seconds=10):
        """The text of the next notification shown after `mark`."""
        event = self.wait_event(mark, seconds, "a notification to be shown",
                                "object:state-changed:showing", "notification",
                                lambda e: e[3] == 1)
        return event[4].name

    # -- the tree

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find(self, predicate, root=None):
        return pyatspi.findDescendant(root or self.app, predicate)

    def child(self, role, name=None):
        for o in self.view:
            if o.getRoleName() == role and (name is None or o.name == name):
                return o
        return None

    def table(self):
        return self.child("table")

    def board(self):
        """Cell names as rows of the table: names[row][column]."""
        table = self.table().queryTable()
        return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(table.nRows)]

    # -- the keyboard

    def focus_window(self, title=None, focused=None):
        """Gives the program's window (the one whose title holds `title`, else the first) the
        keyboard, as a window manager does when a window is shown or clicked. With `focused`,
        a function of an event mark that waits for the focus to arrive, it is tried again until
        the focus arrives (a window just mapped may not take it yet); returns what it returns."""
        command = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.process.pid)]
        if title is not None:
            command += ["--name", title]
        for attempt in range(5):
            windows = self.wait_for(
                lambda: subprocess.run(command, capture_output=True, text=True).stdout.split(),
                10, f"a window {title or ''} on the X server")
            mark = self.mark()
            subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], check=False,
                           stderr=subprocess.DEVNULL)
            if focused is None:
                return None
            try:
                return focused(mark)
            except Failure:
                if attempt == 4:
                    raise
        return None

    def key(self, name, settle=0.15):
        """Presses a key ("Right", "space", "a", "F1") through the bus's key synthesis; a
        combination ("alt+g") through the X server's test extension, since the bus types a key
        symbol with the modifiers it needs for it, not with those held."""
        if "+" in name:
            subprocess.run(["xdotool", "key", name], check=True)
        else:
            keysym = KEYSYMS.get(name, ord(name) if len(name) == 1 else None)
            check(keysym is not None, f"a known key: {name}")
            Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)
        self.pump(settle)

    def move_cursor(self, frm, to):
        """Arrow keys from cursor cell `frm` to cell `to` (both (x, y))."""
        x, y = frm
        while x < to[0]:
            self.key("Right", 0.05)
            x += 1
        while x > to[0]:
            self.key("Left", 0.05)
            x -= 1
        while y < to[1]:
            self.key("Down", 0.05)
            y += 1
        while y > to[1]:
            self.key("Up", 0.05)
            y -= 1
        self.pump(0.2)


# ---- the screen reader ------------------------------------------------------------------------

# Orca as installed, run with its log written line by line: Orca opens its log with Python's
# default 8 KB buffer and writes the rest only as it ends, so without this what it has spoken
# cannot be read while it runs, and a test could only stop it after a guessed time and look.
ORCA_LAUNCHER = """
import builtins, runpy, sys
orca, log = sys.argv[1:3]
real_open = builtins.open
def open_line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return real_open(file, mode, buffering, *args, **kwargs)
builtins.open = open_line_buffered
sys.argv = ["orca", "--replace", "--debug-file=" + log]
runpy.run_path(orca, run_name="__main__")
"""


class Orca:
    """The screen reader in this session, without a sound card: each phrase it would speak is
    read from its log as it speaks it. Use in a with statement; it is stopped at the end."""

    def __init__(self, scratch):
        program = shutil.which("orca")
        if program is None:
            if os.environ.get("CI"):
                raise Failure("orca is not installed")
            print("SKIP: orca is not installed")
            sys.exit(77)
        self.log = os.path.join(scratch, "orca.log")
        # Orca's speech server wants a socket in the runtime folder, whose path must stay short.
        self.runtime = tempfile.mkdtemp(prefix="quorbix-orca-")
        self.process = subprocess.Popen(
            [sys.executable, "-c", ORCA_LAUNCHER, program, self.log], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime))
        try:
            # Orca listens to the bus once it has started its registry, which it logs.
            end = time.monotonic() + 60
            while "ORCA: Starting ATSPI registry." not in self._text():
                check(self.process.poll() is None, "Orca runs")
                check(time.monotonic() < end, "Orca starts listening within a minute")
                time.sleep(0.1)
        except BaseException:
            self.stop()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def stop(self):
        end_process(self.process)
        shutil.rmtree(self.runtime, ignore_errors=True)

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def said(self):
        """Every phrase spoken so far, in order."""
        return re.findall(r"SPEECH OUTPUT: '([^']*)'", self._text())

    def mark(self):
        return len(self.said())

    def hears(self, game, mark, test, what, seconds=30):
        """The first phrase spoken after `mark` for which test(phrase) holds, waited for while
        the game's events are taken in."""
        try:
            return game.wait_for(
                lambda: next((s for s in self.said()[mark:] if test(s)), None), seconds, what)
        except Failure:
            raise Failure(f"Orca to say {what}; it said {self.said()[mark:]}") from None


def run(test):
    """Runs one test function; exit status 0 when it passed, 1 with the reason when not."""
    try:
        test()
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("PASS")
