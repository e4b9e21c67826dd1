#!/usr/bin/env python3
"""Tries the real program in a real window, on a virtual display with a real pointer.

Usage: real_window.py <program>              a drag that survives a quit, and the refusals to start
       real_window.py <program> <kills>      kills it that often and looks at what is left; takes minutes
"""

import contextlib
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Pixels of the 540 x 960 display, which the window fills.
SKIP_TUTORIAL = (270, 858)
CONTINUE = (270, 707)
SLOTS = [(78, 746), (207, 746), (335, 746)]
ABOVE_MIDDLE_OF_BOARD = (257, 523)

SAVE_INTERVAL = 62  # sixty ticks, each of which may drop part of a frame
KILLS_PER_PLAYER = 40


class Machine:
    """A display and a data folder of its own."""

    def __init__(self, program):
        self.program = program
        self.games = []

    def __enter__(self):
        self.folder = tempfile.TemporaryDirectory()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            "PATH": os.environ["PATH"],
            "DISPLAY": ":" + self.server.stdout.readline().strip(),
            "XDG_DATA_HOME": self.folder.name,
            "ASAN_OPTIONS": "detect_leaks=0",  # the display's libraries keep what they allocate
        }
        self.store = Path(self.folder.name, "tarsel/prefs.db")
        return self

    def __exit__(self, *_):
        for game in self.games:
            game.kill()
            game.wait()
        self.server.terminate()
        self.server.wait()
        self.folder.cleanup()

    def start(self, **changes):
        self.games.append(subprocess.Popen([self.program], env=self.environment | changes,
                                           stderr=subprocess.PIPE, text=True))
        return self.games[-1]

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True,
                       stdout=subprocess.DEVNULL, timeout=120)

    def wait_for_window(self):
        self.xdotool("search", "--sync", "--onlyvisible", "--name", "Tarsel")

    def tap(self, point):
        self.xdotool("mousemove", *point, "click", 1)

    def drag(self, start, end, pace=0.2):
        self.xdotool("mousemove", *start, "mousedown", 1, "sleep", pace, "mousemove", *end,
                     "sleep", pace, "mouseup", 1)

    def saved_game(self):
        """The running game in the store, which must be sound; None before the first save."""
        with contextlib.closing(sqlite3.connect(self.store)) as store:
            assert store.execute("PRAGMA integrity_check").fetchone() == ("ok",)
            row = store.execute("SELECT value FROM prefs WHERE key = '/user_data'").fetchone()
        return json.loads(row[0])["GameData"] if row else None


def expect_refusal(game, reason):
    log = game.communicate(timeout=120)[1]
    assert game.returncode == 1 and reason in log.splitlines()[-1], log


def quit_by(game, how):
    game.send_signal(how)
    log = game.communicate(timeout=120)[1]
    assert game.returncode == 0 and "[exception]" not in log, log


def first_game(machine, pace):
    """Skips the tutorial and drops a block; says whether the drop was saved."""
    game = machine.start()
    machine.wait_for_window()
    time.sleep(2 * pace)
    machine.tap(SKIP_TUTORIAL)
    time.sleep(2 * pace)
    machine.drag(SLOTS[1], ABOVE_MIDDLE_OF_BOARD, pace / 2)
    time.sleep(pace)
    expect_refusal(machine.start(), "already running")
    quit_by(game, signal.SIGTERM)
    saved = machine.saved_game()
    return saved is not None and saved["DropBlockTimes"] == 1


def check_drag(program):
    # The window does not say when it is ready, so a slow machine gets a slower player.
    for pace in (1, 3, 9):
        with Machine(program) as machine:
            if not first_game(machine, pace):
                continue
            saved = machine.saved_game()
            assert saved["Tiles"].count(False) == saved["CurrentScore"] > 0, saved
            assert machine.store.stat().st_mode & 0o777 == 0o600

            game = machine.start()
            machine.wait_for_window()
            time.sleep(pace)
            quit_by(game, signal.SIGINT)
            assert machine.saved_game() == saved
            expect_refusal(machine.start(DISPLAY=""), "no display")
            return
    sys.exit("the dragged block never reached the saved game")


def kill_repeatedly(program, kills, seed):
    """Returns the most play time that one kill cost."""
    dice = random.Random(seed)
    most_lost = 0
    with Machine(program) as machine:
        assert first_game(machine, 2)
        for number in range(kills):
            before = machine.saved_game()
            game = machine.start()
            played = 0
            if number % 20 == 0:  # around and past the periodic save
                machine.wait_for_window()
                time.sleep(3)
                machine.tap(CONTINUE)
                played = dice.uniform(54, 70)
                time.sleep(played)
            elif number % 2:  # while it writes its save and closes the store
                machine.wait_for_window()
                time.sleep(dice.uniform(0.5, 1.5))
                game.terminate()
                time.sleep(dice.uniform(0, 0.04))
            else:  # during the writes of its start-up
                time.sleep(dice.uniform(0, 1.5))
            game.kill()
            log = game.communicate()[1]
            after = machine.saved_game()
            assert "[error]" not in log and "[exception]" not in log, log
            assert (after["Tiles"], after["Slots"]) == (before["Tiles"], before["Slots"])
            most_lost = max(most_lost, played - (after["UseTime"] - before["UseTime"]))
    assert most_lost <= SAVE_INTERVAL, f"a kill cost {most_lost:.1f} s"
    return most_lost


def check_kills(program, kills):
    shares = [min(KILLS_PER_PLAYER, kills - done) for done in range(0, kills, KILLS_PER_PLAYER)]
    with ThreadPoolExecutor() as pool:
        losses = pool.map(kill_repeatedly, [program] * len(shares), shares, range(len(shares)))
        print(f"{kills} kills: the store was always sound; at most {max(losses):.1f} s of play lost")


if __name__ == "__main__":
    if len(sys.argv) == 3:
        check_kills(sys.argv[1], int(sys.argv[2]))
    else:
        check_drag(sys.argv[1])
