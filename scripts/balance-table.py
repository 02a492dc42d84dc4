#!/usr/bin/env python3
"""Measures the balance: how a levelling player and the starter die alone fare at each of the 36 levels.

    scripts/balance-table.py [--game EXE] [--sim EXE] [--assets DIR] [--rounds N] [--seed S]
                             [--seeds N] [--work DIR] [--jobs N] [--tutorials]

1. The autoplayer (runeclash --autoplay) plays from a fresh profile, one round per process on the same data
   folder, until it has won the last level or played --rounds rounds (tutorials off unless --tutorials:
   the shop's tutorial holds the autoplayer in the lobby). At the battle's start of the first round played
   at each level (the lobby's level-ups and purchases done) the game is held and the folder copied: the
   dice, their levels, the open skills and the difficulty modifier the autoplayer played that level with.
2. For each level the simulator (runeclash-sim --runs) plays --seeds seeds twice: from that copy
   (--profile), and from a fresh profile, whose only die is the starter die at its first upgrade level.
   Levels the autoplayer never reached get "-" in the autoplayer's column.
3. Prints a markdown table: level, era, wins with the autoplayer's dice, wins with the starter die, the
   autoplayer's dice and skills there, and its own tries and wins at that level; then the autoplayer's
   summary line.

Executables default to build/release of this tree; the balance to this tree's assets/.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
parser.add_argument("--game", default=os.path.join(root, "build/release/app/game/runeclash"))
parser.add_argument("--sim", default=os.path.join(root, "build/release/app/simulator/runeclash-sim"))
parser.add_argument("--assets", default=os.path.join(root, "assets"))
parser.add_argument("--rounds", type=int, default=300, help="the autoplayer's round limit (default 300)")
parser.add_argument("--seed", type=int, default=7, help="the autoplayer's first seed; round n plays seed+n")
parser.add_argument("--seeds", type=int, default=20, help="simulator seeds per level and case (default 20)")
parser.add_argument("--work", help="folder for the profiles (default: a temporary one, removed after)")
parser.add_argument("--jobs", type=int, default=3, help="simulator processes at once (default 3)")
parser.add_argument("--tutorials", action="store_true", help="let the autoplayer play the tutorials")
args = parser.parse_args()

ERA_LEVELS = [8, 8, 8, 12]


def era_of(level):
    """The era (from 1) of a level counted from 1."""
    last = 0
    for era, size in enumerate(ERA_LEVELS, start=1):
        last += size
        if level <= last:
            return era
    return len(ERA_LEVELS)


LEVELS = sum(ERA_LEVELS)
env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")


def read_save(folder):
    with open(os.path.join(folder, "save.json")) as f:
        return json.load(f)


def round_line(out):
    """The words of the autoplayer's round line ("round 3 level 2 Win waves 5/5 ..."), or None."""
    for line in out.splitlines():
        words = line.split()
        if len(words) > 4 and words[0] == "round" and words[2] == "level":
            return words
    return None


def dice_text(save):
    dice = save["Dice"]["value"]["Available"]
    return " ".join(f"{d['Id']}:{d['UpgradeLevel']}" for d in sorted(dice, key=lambda d: d["Id"]))


def skills_text(save):
    skills = save.get("Spells_key", {}).get("value", {}).get("Skills", [])
    parts = [f"{s['ID']}:{s['Level']}" for s in skills if s.get("IsOpen")]
    return ",".join(parts) if parts else "-"


def play_round(data, seed, profile):
    """Plays one round on the data folder; at its battle's start (the lobby's level-ups and purchases
    done) the game is held while the folder is copied to profile, when profile is given. The round line."""
    command = [args.game, "--headless", "--no-splash", "--autoplay", "1", "--print-events", "--seed", str(seed),
               "--data", data, "--assets", args.assets]
    if not args.tutorials:
        command.insert(3, "--no-tutorials")
    game = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
    words = None
    tail = []
    for line in game.stdout:
        tail = (tail + [line])[-40:]
        if profile and line.strip() == "event RoundStarted" and not os.path.exists(profile):
            game.send_signal(signal.SIGSTOP)
            try:
                shutil.copytree(data, profile)
            finally:
                game.send_signal(signal.SIGCONT)
        if words is None:
            words = round_line(line)
    error = game.stderr.read()
    if game.wait() != 0 or words is None:
        sys.exit(f"the autoplayer stopped: {''.join(tail)}{error[-2000:]}")
    return words


def autoplay(work):
    """Plays until the last level is won or --rounds are played: {level: the profile it played that level
    with first}, the tries and wins per level and a summary line."""
    data = os.path.join(work, "autoplay")
    os.makedirs(data)
    levels = {}
    tries = {}
    wins = {}
    played = 0
    reached = 1
    while played < args.rounds and reached <= LEVELS:
        # The level the round will play: the saved one (counting from 0 there).
        saved = read_save(data)["General"]["value"]["CurrentLevel"] + 1 if played else 1
        profile = os.path.join(work, f"level{saved}") if saved not in levels else None
        words = play_round(data, args.seed + played, profile)
        played += 1
        level = int(words[3])
        if profile:
            if level != saved or not os.path.exists(profile):
                sys.exit(f"round {played} played level {level}, not the saved level {saved}")
            levels[level] = profile
        won = words[4] == "Win"
        tries[level] = tries.get(level, 0) + 1
        wins[level] = wins.get(level, 0) + (1 if won else 0)
        if won:
            reached = max(reached, level + 1)
    summary = f"autoplayer: {played} rounds, {sum(wins.values())} won, reached level {min(reached, LEVELS)}" + (
        " and won it" if reached > LEVELS else "")
    return levels, tries, wins, summary


def simulate(level, profile):
    """Wins over --seeds seeds at a level, from a profile folder or (None) a fresh profile."""
    command = [args.sim, "--assets", args.assets, "--level", str(level), "--runs", str(args.seeds), "--seed", "1"]
    if profile:
        command += ["--profile", profile]
    out = subprocess.run(command, capture_output=True, text=True, env=env)
    if out.returncode != 0:
        sys.exit(f"{' '.join(command)} failed: {out.stderr.strip()}")
    results = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    return sum(1 for r in results if r.get("result") == "Win")


def main():
    work = args.work or tempfile.mkdtemp(prefix="balance-table-")
    if args.work:
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
    try:
        levels, tries, wins, summary = autoplay(work)
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            own = {l: pool.submit(simulate, l, levels[l]) for l in levels}
            starter = {l: pool.submit(simulate, l, None) for l in range(1, LEVELS + 1)}
            print(f"| level | era | autoplayer's dice wins/{args.seeds} | starter die wins/{args.seeds} "
                  f"| autoplayer's dice (id:level) | skills (type:level) | autoplayer tries | autoplayer wins |")
            print("|---:|---:|---:|---:|---|---|---:|---:|")
            for level in range(1, LEVELS + 1):
                if level in levels:
                    save = read_save(levels[level])
                    cells = [str(own[level].result()), str(starter[level].result()), dice_text(save),
                             skills_text(save), str(tries.get(level, 0)), str(wins.get(level, 0))]
                else:
                    cells = ["-", str(starter[level].result()), "-", "-", "0", "0"]
                print(f"| {level} | {era_of(level)} | " + " | ".join(cells) + " |")
        print()
        print(summary)
    finally:
        if not args.work:
            shutil.rmtree(work, ignore_errors=True)


main()
