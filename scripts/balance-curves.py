#!/usr/bin/env python3
"""Writes the enemy side of the default balance from a few curves (assets/balance/README.md, "Curves"):

    scripts/balance-curves.py [--assets DIR] [--set NAME=VALUE ...]

- levels.json: each level's waves. A level's strength is a budget of enemies, counted in the era's basic
  melee enemy (a ranged one counts 1, a heavy one HEAVY_COST): ERA_BUDGET of its era times
  (1 + LEVEL_GROWTH of the era x p^LEVEL_POWER), p the level's place in the era from 0. Its waves
  (WAVES_FIRST, one more every second level of the era, at most ERA_WAVES) share the budget rising, wave n
  by weight n; from the third wave on a wave takes one heavy enemy per HEAVY_EVERY of its share, and from
  the second on one in five of the rest is a ranged enemy. The delay before the next wave starts at
  ERA_DELAY and shortens by DELAY_STEP a level, down to DELAY_LEAST.
- environment.json: the enemy tower's health, TOWER_BASE of the era times (1 + TOWER_GROWTH x place).
- dice/<colour>/era<N>.json: a level-up's price (ExpCap), UPGRADE_COST of the level times the era's
  UPGRADE_COST_ERA and UPGRADE_COST_SCALE (but the first level-up's, which the first win pays for): the
  paid level-ups come on top of the one free level-up a die gets each round.
- unit_templates.json: each enemy's health and damage are its kind's base (ENEMY_BASE) times its era's
  ENEMY_ERA_SCALE and ENEMY_STRENGTH; a kill's experience (Reward) is ENEMY_REWARD of its kind.
Only these fields are rewritten; everything else in the files stays as it is.
"""
import argparse
import glob
import json
import os
import re

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
parser.add_argument("--assets", default=os.path.join(root, "assets"))
parser.add_argument("--set", action="append", default=[], metavar="NAME=VALUE",
                    help="try another value of a curve's constant, such as LEVEL_POWER=1.5 or "
                         "ERA_BUDGET=[8,20,26,32] (the files are written with it; the script keeps its own)")
args = parser.parse_args()
folder = os.path.join(args.assets, "balance")

ERA_LEVELS = [8, 8, 8, 12]
# The enemies of each era: basic melee, ranged, heavy (names of EnemyPrefabs).
ERA_ENEMIES = [
    ("Caveman", "Stone Thrower", "Mammoth Rider"),
    ("Mummy", "Desert Archer", "Anubis Guard"),
    ("Brigand", "Bandit Archer", "Black Knight"),
    ("Raider", "Gunner", "Juggernaut"),
]
ERA_BUDGET = [4, 15, 14, 14]
LEVEL_GROWTH = [0.38, 0.28, 0.22, 0.11]
LEVEL_POWER = 2.5
HEAVY_COST = 5
HEAVY_EVERY = 8
WAVES_FIRST = 3
ERA_WAVES = [6, 6, 7, 8]
ERA_DELAY = [16.0, 15.0, 14.0, 13.0]
DELAY_STEP = 0.5
DELAY_LEAST = 10.0
TOWER_BASE = [500, 1100, 2300, 4750]
TOWER_GROWTH = 0.18
# Health and damage of an era's basic melee, ranged and heavy enemy before the era's scale.
ENEMY_BASE = [
    {"Health": 60.0, "Damage": 10.0},
    {"Health": 40.0, "Damage": 9.0},
    {"Health": 300.0, "Damage": 30.0},
]
ENEMY_ERA_SCALE = [1.0, 2.2, 4.6, 9.5]
# The battle experience a kill brings (Reward), by kind: fewer, stronger enemies than a plain count would
# give still fill the experience bar, so the round's level-ups (its card offers) keep their pace.
ENEMY_REWARD = [3, 3, 8]  # basic melee, ranged, heavy
ENEMY_STRENGTH = 2.6
# A die's level-up price in its colour's currency: the base for each level, times its era's factor.
UPGRADE_COST = [20, 40, 70, 110, 160, 220, 300, 400, 520, 660, 820, 1000]
UPGRADE_COST_ERA = [1.0, 1.5, 2.0, 2.5]
UPGRADE_COST_SCALE = 3.0


for assignment in args.set:
    name, _, text = assignment.partition("=")
    if name not in globals() or not name.isupper():
        parser.error(f"--set: no constant {name}")
    globals()[name] = json.loads(text)


def levels():
    """(era, place in era) for each level from the first."""
    for era, size in enumerate(ERA_LEVELS):
        for place in range(size):
            yield era, place


def level_waves(era, place):
    melee, ranged, heavy = ERA_ENEMIES[era]
    budget = ERA_BUDGET[era] * (1.0 + LEVEL_GROWTH[era] * place**LEVEL_POWER)
    count = min(ERA_WAVES[era], WAVES_FIRST + place // 2)
    weights = list(range(1, count + 1))
    delay = max(DELAY_LEAST, ERA_DELAY[era] - DELAY_STEP * place)
    waves = []
    for n, weight in enumerate(weights):
        share = budget * weight / sum(weights)
        heavies = int(share // HEAVY_EVERY) if n >= 2 else 0
        rest = max(1.0, share - heavies * HEAVY_COST)
        ranges = int(rest // 5) if n >= 1 else 0
        melees = max(1, round(rest - ranges))
        entries = [{"UnitPrefab": melee, "Count": melees}]
        if ranges:
            entries.append({"UnitPrefab": ranged, "Count": ranges})
        if heavies:
            entries.append({"UnitPrefab": heavy, "Count": heavies})
        waves.append({"DelayStart": delay, "Propirties": entries})
    return {"EnemiesWaves": waves}


def layout(value, depth=0):
    """JSON as the balance files are laid out: objects and lists of objects one entry a line, lists of
    plain values on one line."""
    pad = "  " * depth
    if isinstance(value, dict) and value:
        items = [f"{pad}  {json.dumps(k)}: {layout(v, depth + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    if isinstance(value, list) and any(isinstance(v, (dict, list)) for v in value):
        items = [f"{pad}  {layout(v, depth + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + f"\n{pad}]"
    if isinstance(value, list):
        return "[" + ", ".join(json.dumps(v) for v in value) + "]"
    return json.dumps(value)


def main():
    all_levels = [level_waves(era, place) for era, place in levels()]
    lines = ["["]
    for i, level in enumerate(all_levels):
        lines.append("  {")
        lines.append('    "EnemiesWaves": [')
        for j, wave in enumerate(level["EnemiesWaves"]):
            entries = ",\n".join(f"          {json.dumps(e)}" for e in wave["Propirties"])
            lines.append("      {")
            lines.append(f'        "DelayStart": {wave["DelayStart"]},')
            lines.append('        "Propirties": [')
            lines.append(entries)
            lines.append("        ]")
            lines.append("      }" + ("," if j + 1 < len(level["EnemiesWaves"]) else ""))
        lines.append("    ]")
        lines.append("  }" + ("," if i + 1 < len(all_levels) else ""))
    lines.append("]")
    with open(os.path.join(folder, "levels.json"), "w") as f:
        f.write("\n".join(lines) + "\n")

    with open(os.path.join(folder, "environment.json")) as f:
        environment = json.load(f)
    towers = [round(TOWER_BASE[era] * (1.0 + TOWER_GROWTH * place) / 10) * 10 for era, place in levels()]
    environment["EnemyTowers"] = [{"Health": h} for h in towers]
    with open(os.path.join(folder, "environment.json"), "w") as f:
        f.write("{\n")
        f.write(f'  "Environments": {json.dumps(environment["Environments"])},\n')
        f.write('  "EnemyTowers": [\n')
        f.write(",\n".join(f'    {{"Health": {h}}}' for h in towers))
        f.write("\n  ]\n}\n")

    with open(os.path.join(folder, "game_balance.json")) as f:
        prefab_of = {e["Name"]: e["Prefab"] for e in json.load(f)["EnemyPrefabs"]}
    path = os.path.join(folder, "unit_templates.json")
    with open(path) as f:
        templates = json.load(f)
    by_name = {t["Name"]: t for t in templates}
    for era, names in enumerate(ERA_ENEMIES):
        for kind, name in enumerate(names):
            stats = by_name[prefab_of[name]]["Config"]["Stats"][0]
            for field, base in ENEMY_BASE[kind].items():
                stats[field] = round(base * ENEMY_ERA_SCALE[era] * ENEMY_STRENGTH, 2)
            stats["Reward"] = ENEMY_REWARD[kind]
    with open(path, "w") as f:
        f.write(layout(templates) + "\n")

    for path in sorted(glob.glob(os.path.join(folder, "dice", "*", "era*.json"))):
        era = int(re.search(r"era(\d+)\.json$", path).group(1)) - 1
        with open(path) as f:
            text = f.read()
        # The first level-up keeps its price: the first win pays for the upgrade tutorial's level-up.
        prices = iter(round(c * UPGRADE_COST_ERA[era] * (UPGRADE_COST_SCALE if level else 1.0))
                      for level, c in enumerate(UPGRADE_COST))
        # Only the numbers change, so the file keeps its layout.
        text = re.sub(r'"ExpCap": \d+', lambda m: f'"ExpCap": {next(prices)}', text)
        with open(path, "w") as f:
            f.write(text)


main()
