#!/usr/bin/env python3
"""Speed of the headless simulator in game seconds per wall second, whole process, as the balance's
designers feel it: the median over a few seeds for each level, with a new player's die and with all five
dice at level 12, and one process playing --runs battles.

    scripts/sim-figures.py [SIM] [--seeds N] [--repeat N] [--cpu] [--levels 1,10,20,36] [--runs 50]
                           [--assets DIR]

SIM defaults to build/release/app/simulator/runeclash-sim of this tree. Two simulators given as SIM,SIM2
are measured turn by turn on the same cases, so both see the same machine load.
"""
import argparse
import json
import os
import resource
import statistics
import subprocess
import sys
import time

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser()
parser.add_argument("sim", nargs="?", default=os.path.join(root, "build/release/app/simulator/runeclash-sim"))
parser.add_argument("--seeds", type=int, default=5)
parser.add_argument("--levels", default="1,10,20,36")
parser.add_argument("--repeat", type=int, default=1, help="runs of each case; the fastest counts (a busy machine)")
parser.add_argument("--cpu", action="store_true",
                    help="count the process's CPU time (user and system) instead of the wall time: steadier "
                         "on a machine other jobs keep busy")
parser.add_argument("--runs", type=int, default=50, help="battles in one process (0: skip)")
parser.add_argument("--assets", default=os.path.join(root, "assets"))
args = parser.parse_args()
sims = args.sim.split(",")


def one(sim, extra):
    best = None
    for _ in range(args.repeat):
        began = time.perf_counter()
        used = resource.getrusage(resource.RUSAGE_CHILDREN)
        out = subprocess.run([sim, "--assets", args.assets] + extra, capture_output=True, text=True)
        wall = time.perf_counter() - began
        if args.cpu:
            now = resource.getrusage(resource.RUSAGE_CHILDREN)
            wall = (now.ru_utime - used.ru_utime) + (now.ru_stime - used.ru_stime)
        if out.returncode != 0:
            sys.exit(f"{sim} {' '.join(extra)} failed: {out.stderr.strip()}")
        if best is None or wall < best[1]:
            best = (out.stdout.strip().split("\n"), wall)
    return best


def median_speed(sim, extra):
    speeds = []
    for seed in range(1, args.seeds + 1):
        lines, wall = one(sim, extra + ["--seed", str(seed)])
        speeds.append(json.loads(lines[-1])["gameSeconds"] / wall)
    return statistics.median(speeds)


def many(sim, extra):
    lines, wall = one(sim, extra + ["--runs", str(args.runs)])
    return json.loads(lines[-1])["gameSeconds"] / wall


cases = []
for level in [int(x) for x in args.levels.split(",")]:
    cases.append((f"level {level:>2}, a new player's die", median_speed, ["--level", str(level)]))
    cases.append((f"level {level:>2}, five dice at level 12", median_speed,
                  ["--level", str(level), "--dice", "1,2,3,4,5", "--dice-level", "12"]))
    if args.runs > 0:
        cases.append((f"level {level:>2}, {args.runs} runs in one process", many, ["--level", str(level)]))

for i, sim in enumerate(sims):
    print(f"[{i + 1}] {sim}")
print(f"{'':<42}" + "".join(f"{'[' + str(i + 1) + ']':>14}" for i in range(len(sims))))
for label, measure, extra in cases:
    figures = [measure(sim, extra) for sim in sims]
    print(f"{label:<42}" + "".join(f"{f:>14.0f}" for f in figures), flush=True)
