"""The menus, the best results and the help window by keyboard alone, followed on the
accessibility bus.

Usage: test_keyboard.py GAME TILE_NAMES_PROGRAM SCRATCH_FOLDER
"""

import shutil
import subprocess
import sys

import quorbix_a11y as q
from quorbix_a11y import check


def focused(game, mark, role, seconds=5, name=None):
    """The next object of `role` (and `name`) that takes the focus after `mark`."""
    return game.wait_event(mark, seconds, f"the focus on a {role or 'control'} {name or ''}",
                           "object:state-changed:focused", role,
                           lambda e: e[3] == 1 and (name is None or e[2] == name))


def windows_titled(game, title):
    return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(game.process.pid),
                           "--name", title], capture_output=True, text=True).stdout.split()


def main():
    game_program, _, scratch = sys.argv[1:4]
    shutil.rmtree(scratch, ignore_errors=True)
    game = q.Game(game_program, scratch)
    try:
        # Every menu opens with Alt and its letter; Esc closes it and the board has the keys.
        for letter, first in (("f", "New"), ("g", "Size of game"), ("h", "About ...")):
            mark = game.mark()
            game.key(f"alt+{letter}")
            # The menu bar's title takes the focus, then the menu's first item.
            focused(game, mark, "menu item", name=first)
            game.key("Escape")
            game.key("Escape")
            menu = game.find(lambda o: o.getRoleName() == "menu item" and o.name == first)
            game.wait_for(lambda: not menu.getState().contains(q.pyatspi.STATE_SHOWING), 5,
                          f"Esc to close the menu of {first!r}")

        # Best results from the Help menu: OK holds the focus, Tab reaches the tables' choices,
        # Space shows another table, Esc closes.
        mark = game.mark()
        game.key("alt+h")
        focused(game, mark, "menu item", name="About ...")
        mark = game.mark()
        game.key("Down")
        game.key("Down")
        focused(game, mark, "menu item", name="Best results")
        mark = game.mark()
        game.key("Return")
        try:
            focused(game, mark, "push button", 3, "OK")
        except q.Failure:  # the window was not given the keyboard
            game.focus_window("Best results", lambda m: focused(game, m, "push button", 2, "OK"))
        seen = []
        for _ in range(12):
            mark = game.mark()
            game.key("Tab")
            seen.append(focused(game, mark, None)[2])
            if seen[-1] == "8 x 8":
                break
        check(seen[-1] == "8 x 8", f"Tab reaches the size choices: {seen}")
        button = game.since(mark, "object:state-changed:focused")[-1][4]
        game.key("space")
        game.wait_for(lambda: button.getState().contains(q.pyatspi.STATE_CHECKED), 5,
                      "the 8 x 8 table chosen by Space")
        game.key("Escape")
        game.wait_for(lambda: not windows_titled(game, "Best results"), 5,
                      "Esc to close the best results")

        # The help window: F1 opens it, Esc closes it.
        game.focus_window()
        game.key("F1")
        game.wait_for(lambda: windows_titled(game, "Quorbix Help"), 5, "F1 to open the help")
        help_window = next(o for o in game.app if o.name == "Quorbix Help")
        check(help_window.getRoleName() == "frame",
              f"the help window is a window: {help_window.getRoleName()}")
        game.focus_window("Quorbix Help", lambda m: game.wait_for(
            lambda: help_window.getState().contains(q.pyatspi.STATE_ACTIVE), 2,
            "the help window active"))
        game.key("Escape")
        game.wait_for(lambda: not windows_titled(game, "Quorbix Help"), 5,
                      "Esc to close the help window")
    finally:
        game.close()


q.run(main)
