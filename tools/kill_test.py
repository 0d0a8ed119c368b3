#!/usr/bin/env python3
"""Kills the game at random moments, and fails if a save then does not load or holds a spend without its grant."""

import argparse
import json
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

GEMS = 1_000_000
DRAW_PRICE = 80
DRAWS = 45
KILLS_PER_FOLDER = 10

PREPARE = f"start main\nset amount matCash {GEMS}\nset amount mtl601 0\n"
# Each run has a day of its own, since a day allows only so many draws; an earlier one opens no patrol haul.
RECRUIT = """clock -{day} days
start main
wait 1
tap TabBar/shop
scroll to supply/buy[0]
tap supply/buy[0]/Cost_Mat_Item
""" + "tap OpenBoxWindow/again[0]/Cost_Mat_Item\n" * DRAWS
LOAD = "clock -{day} days\nstart main\n"


class Victim:
    """A data folder, and the games that run on it."""

    def __init__(self, tool, folder):
        self.tool, self.folder = tool, folder
        self.script = folder.with_suffix(".drive")

    def start(self, *arguments):
        command = [self.tool, *arguments, "--data-dir", self.folder]
        return subprocess.Popen(command, stdout=subprocess.DEVNULL)

    def drive(self, script):
        self.script.write_text(script)
        return self.start("drive", self.script)

    def finish(self, script):
        if self.drive(script).wait() != 0 or list(self.folder.glob("*damaged*")):
            sys.exit("the save did not load cleanly")

    def holdings(self):
        """Gems and heroes, read from a copy so that the game is the first to open the real files."""
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(self.folder, copy, dirs_exist_ok=True)
            with closing(sqlite3.connect(Path(copy, "save.db"))) as save:
                prefs = dict(save.execute("SELECT key, value FROM prefs"))
        items = {item["id"]: item["num"] for item in json.loads(prefs["items"])["values"]}
        return items["matCash"], len(json.loads(prefs["heroInfos"])["target"])


def kill(game, longest):
    """Gives whether the game was still running."""
    time.sleep(random.uniform(0, longest))
    game.kill()
    if game.wait() > 0:
        sys.exit("the game failed before it was killed")
    return game.returncode < 0


def kill_recruiting(victim, kills):
    """Gives the number of draws that were saved."""
    victim.finish(PREPARE)
    began = time.monotonic()
    victim.finish(RECRUIT.format(day=1))
    seconds = time.monotonic() - began
    day = draws = 0
    while kills:
        day += 2
        gems, heroes = victim.holdings()
        kills -= kill(victim.drive(RECRUIT.format(day=day)), seconds)
        gems_left, heroes_now = victim.holdings()
        if gems - gems_left != (heroes_now - heroes) * DRAW_PRICE:
            sys.exit(f"{gems - gems_left} gems were spent for {heroes_now - heroes} heroes")
        draws += heroes_now - heroes
        victim.finish(LOAD.format(day=day))
    return draws


def kill_monkey(victim, kills):
    for _ in range(kills):
        kill(victim.start("monkey", "--seed", str(random.randrange(1000)), "--actions", "1000000"), 2)
        victim.finish("wait 2\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", default=Path(__file__).parents[1] / "build/release/bin/kestrun-dev")
    parser.add_argument("--kills", type=int, default=200, help="of a game that recruits, and as many of the monkey")
    options = parser.parse_args()

    draws = 0
    for done in range(0, options.kills, KILLS_PER_FOLDER):
        kills = min(KILLS_PER_FOLDER, options.kills - done)
        with tempfile.TemporaryDirectory() as folder:
            draws += kill_recruiting(Victim(options.tool, Path(folder, "recruiting")), kills)
            kill_monkey(Victim(options.tool, Path(folder, "monkey")), kills)
    print(json.dumps({"kills": 2 * options.kills, "drawsSaved": draws, "errors": 0}))


if __name__ == "__main__":
    main()
