#!/usr/bin/env python3
"""Lets the bot play every level on several seeds, prints a line for each level, and fails if the balance is off."""

import argparse
import json
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

CHAPTERS = range(1, 11)
GRADES = range(1, 6)
FIRST_LEVEL = "L01001001"
FIRST_CHAPTER_BEHIND = 3
LEAST_WINS = {"start": 0.9, "reference": 0.6}
SHORTEST, LONGEST = 180, 480
LEAST_CHOICES = 15
MEDIANS = ("heroLevel", "teamAttack", "kills", "largestCrowd", "bossSeconds", "lowestHealth", "progress")


def play(options, level, team, seed):
    command = [options.tool, "autoplay", level, "--team", team, "--seed", str(seed)]
    command += ["--reaction", options.reaction] if options.reaction else []
    done = subprocess.run(command, capture_output=True, text=True)
    if not done.stdout:
        sys.exit(f"{' '.join(map(str, command))} gave no result:\n{done.stderr}")
    return json.loads(done.stdout.splitlines()[-1])


def faults(team, runs):
    wins = [run for run in runs if run["won"]]
    if any(run["errors"] for run in runs):
        yield "caught a failure"
    if any(run["stalled"] for run in runs):
        yield "stalled"
    if team == "behind":
        return
    if len(wins) / len(runs) < LEAST_WINS[team]:
        yield "too hard"
    if any(not SHORTEST <= run["gameSeconds"] <= LONGEST for run in wins):
        yield "wrong length"
    if any(run["choices"] < LEAST_CHOICES for run in wins):
        yield "too few choices"


def describe(runs):
    wins = [run for run in runs if run["won"]]
    spans = (f"{name} {min(run[name] for run in wins or runs):.0f}-{max(run[name] for run in wins or runs):.0f}"
             for name in ("gameSeconds", "choices"))
    medians = (f"{name} {round(statistics.median(run[name] for run in runs), 2):g}" for name in MEDIANS)
    return "  ".join([f"won {len(wins)}/{len(runs)}", *spans, *medians])


def trials(options):
    if "start" in options.teams:
        yield FIRST_LEVEL, "start", 2 * options.seeds
    for team, first_chapter in (("reference", 1), ("behind", FIRST_CHAPTER_BEHIND)):
        if team in options.teams:
            yield from ((f"L01{chapter:03}{grade:03}", team, options.seeds)
                        for chapter in options.chapters if chapter >= first_chapter for grade in options.grades)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tool", default=Path(__file__).parent.parent / "build/release/bin/kestrun-dev")
    parser.add_argument("--teams", nargs="+", default=["start", "reference", "behind"])
    parser.add_argument("--chapters", nargs="+", type=int, default=CHAPTERS)
    parser.add_argument("--grades", nargs="+", type=int, default=GRADES, help="the levels of each chapter")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--reaction", help="passed on to the bot")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    failed = False
    wins_behind = {}
    with ThreadPoolExecutor(options.jobs) as pool:
        pending = [(level, team, [pool.submit(play, options, level, team, seed) for seed in range(1, seeds + 1)])
                   for level, team, seeds in trials(options)]
        for level, team, futures in pending:
            runs = [future.result() for future in futures]
            found = ", ".join(faults(team, runs)).upper()
            failed |= bool(found)
            print(f"{level} {team:9} {describe(runs)}  {found}".rstrip(), flush=True)
            if team == "behind":
                wins_behind.setdefault(level[:-3], []).extend(run["won"] for run in runs)
    for chapter, wins in wins_behind.items():
        too_easy = 2 * sum(wins) >= len(wins)
        failed |= too_easy
        print(f"{chapter} behind won {sum(wins)}/{len(wins)}{'  TOO EASY' if too_easy else ''}")
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
