#!/usr/bin/env bash
# Measures two revisions side by side: builds the release tree of each in a git worktree under a temporary
# folder, runs the benchmarks (bench_battle_sim, bench_startup), times whole runeclash-sim processes, the game's
# start-up in a window under a virtual display and the game's peak memory headless through a level, and prints
# both figures on each line.
#
#   scripts/bench-compare.sh BASE [HEAD]       # HEAD defaults to HEAD
#
# Settings (environment):
#   BASE_BUILD, HEAD_BUILD  an existing release build folder to use instead of building that revision
#   SAME_BENCH=1            build HEAD's bench/ sources in BASE's tree too, so both run the same benchmarks
#                           (BASE keeps its own where they do not build there); 0 keeps BASE's own
#   RUNS=5                  whole-process runs per case (the median is printed)
#   JOBS=6                  build jobs
#   BENCH_FILTER            a --benchmark_filter for both benchmark programs
set -euo pipefail

usage() {
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'
}
if [[ $# -lt 1 || $# -gt 2 || "$1" == "-h" || "$1" == "--help" ]]; then
    usage
    exit 2
fi

root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
base_rev="$(git -C "$root" rev-parse --verify "$1^{commit}")"
head_rev="$(git -C "$root" rev-parse --verify "${2:-HEAD}^{commit}")"
runs="${RUNS:-5}"
jobs="${JOBS:-6}"
same_bench="${SAME_BENCH:-1}"
work="$(mktemp -d "${TMPDIR:-/tmp}/bench-compare-XXXXXX")"

# build() runs in a subshell, so the worktrees it may have made are found by their paths.
cleanup() {
    local tree
    for tree in "$work/base" "$work/head"; do
        if [[ -e "$tree" ]]; then
            git -C "$root" worktree remove --force "$tree" >/dev/null 2>&1 || true
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
targets=(bench_battle_sim bench_startup runeclash runeclash-sim)

# build NAME REV -> prints the build folder
build() {
    local name="$1" rev="$2" tree="$work/$1"
    git -C "$root" worktree add --detach "$tree" "$rev" >/dev/null 2>&1
    if [[ "$name" == base && "$same_bench" == 1 ]]; then
        git -C "$root" archive "$head_rev" bench | tar -x -C "$tree"
    fi
    cmake --preset release -S "$tree" "${launcher[@]}" >"$work/$name-configure.log" 2>&1
    local attempt
    for attempt in 1 2; do
        if cmake --build "$tree/build/release" -j "$jobs" --target "${targets[@]}" -- -k 0 \
            >"$work/$name-build.log" 2>&1; then
            break
        fi
        # A newer benchmark file that does not build against the base revision: the base keeps its own.
        local failed
        failed="$(sed -n 's|^FAILED: bench/CMakeFiles/bench_[A-Za-z0-9_]*\.dir/\([A-Za-z0-9_]*\.cpp\)\.o.*|\1|p' \
            "$work/$name-build.log" | sort -u)"
        if [[ "$name" != base || "$same_bench" != 1 || "$attempt" == 2 || -z "$failed" ]]; then
            cat "$work/$name-build.log" >&2
            exit 1
        fi
        local file
        for file in $failed; do
            echo "note: bench/$file does not build in the base tree; the base keeps its own" >&2
            if git -C "$tree" cat-file -e "HEAD:bench/$file" 2>/dev/null; then
                git -C "$tree" checkout -- "bench/$file"
            else
                rm -f "$tree/bench/$file"
                cmake "$tree/build/release" >/dev/null
            fi
        done
    done
    echo "$tree/build/release"
}

echo "base $(git -C "$root" log -1 --format='%h %s' "$base_rev")" >&2
echo "head $(git -C "$root" log -1 --format='%h %s' "$head_rev")" >&2
base_build="${BASE_BUILD:-}"
head_build="${HEAD_BUILD:-}"
if [[ -z "$base_build" ]]; then
    echo "building base..." >&2
    base_build="$(build base "$base_rev")"
fi
if [[ -z "$head_build" ]]; then
    echo "building head..." >&2
    head_build="$(build head "$head_rev")"
fi
base_build="$(cd "$base_build" && pwd)"
head_build="$(cd "$head_build" && pwd)"
# Both run over the same balance: HEAD's.
assets="$work/assets"
mkdir -p "$assets"
git -C "$root" archive "$head_rev" assets | tar -x -C "$work"

filter=()
if [[ -n "${BENCH_FILTER:-}" ]]; then
    filter=(--benchmark_filter="$BENCH_FILTER")
fi
for side in base head; do
    dir="${side}_build"
    for bench in bench_battle_sim bench_startup; do
        echo "running $side $bench..." >&2
        "${!dir}/bench/$bench" "${filter[@]}" --benchmark_format=json \
            --benchmark_out="$work/$side-$bench.json" --benchmark_out_format=json >/dev/null 2>"$work/$side-$bench.err" ||
            echo "note: $side $bench failed (see below)" >&2
    done
done

echo "timing whole processes..." >&2
python3 - "$work" "$base_build" "$head_build" "$assets" "$runs" <<'PY'
import json, os, shutil, statistics, subprocess, sys, time

work, base, head, assets, runs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
sides = {"base": base, "head": head}

def row(label, a, b, unit="", better="higher"):
    def fmt(v):
        return "-" if v is None else (f"{v:,.1f}" if abs(v) >= 10 else f"{v:.3f}")
    change = ""
    if a and b:
        ratio = b / a if better == "higher" else a / b
        change = f"x{ratio:.2f}"
    print(f"{label:<58} {fmt(a):>12} {fmt(b):>12} {change:>7} {unit}")

print(f"{'':<58} {'base':>12} {'head':>12}")
print("== benchmarks (real time in ms; game seconds per wall second)")
for bench in ("bench_battle_sim", "bench_startup"):
    results = {}
    for side in sides:
        path = os.path.join(work, f"{side}-{bench}.json")
        try:
            with open(path) as f:
                results[side] = {b["name"]: b for b in json.load(f)["benchmarks"]}
        except (OSError, ValueError, KeyError):
            results[side] = {}
    names = list(results["head"]) + [n for n in results["base"] if n not in results["head"]]
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    ms = lambda b: b and b["real_time"] * scale.get(b.get("time_unit", "ns"), 1e-6)
    for name in names:
        a, b = results["base"].get(name), results["head"].get(name)
        row(name, ms(a), ms(b), "ms", better="lower")
        if (a or b or {}).get("game_s_per_wall_s") is not None:
            row("  game_s_per_wall_s", a and a.get("game_s_per_wall_s"), b and b.get("game_s_per_wall_s"))

print(f"== runeclash-sim, whole process (median of {runs}; game seconds per wall second)")
cases = [(lvl, dice) for dice in ("1", "1,2,3,4,5") for lvl in (1, 10, 20, 36)]
for lvl, dice in cases:
    figures = {}
    for side, build in sides.items():
        cmd = [os.path.join(build, "app/simulator/runeclash-sim"), "--level", str(lvl), "--dice", dice,
               "--assets", assets]
        if dice != "1":
            cmd += ["--dice-level", "12"]
        walls, game = [], None
        for _ in range(runs):
            began = time.perf_counter()
            out = subprocess.run(cmd, capture_output=True, text=True)
            walls.append(time.perf_counter() - began)
            if out.returncode != 0:
                break
            game = json.loads(out.stdout)["gameSeconds"]
        figures[side] = game / statistics.median(walls) if game else None
    label = f"level {lvl}, " + ("a new player's die" if dice == "1" else "five dice at level 12")
    row(label, figures["base"], figures["head"])

print(f"== game start-up to the first battle frame in a window, no splash hold (median of {runs}; s)")
xvfb = shutil.which("xvfb-run")
startup = {}
if xvfb is None:
    print("(no xvfb-run: skipped)")
else:
    timer = os.path.join(work, "startup_timer.py")
    with open(timer, "w") as f:
        f.write(
            "import subprocess, sys, time\n"
            "began = time.perf_counter()\n"
            "game = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, text=True)\n"
            "seen, inner = None, None\n"
            "for line in game.stdout:\n"
            "    if line.startswith('startup ') and seen is None:\n"
            "        seen, inner = time.perf_counter() - began, line.split()[1]\n"
            "ok = game.wait() == 0 and seen is not None\n"
            "print(seen if ok else 'none', inner if ok else 'none')\n")
    for side, build in sides.items():
        game = os.path.join(build, "app/game/runeclash")
        help_text = subprocess.run([game, "--help"], capture_output=True, text=True).stdout
        if "--startup-time" not in help_text:
            startup[side] = (None, None)
            continue
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", RUNECLASH_ASSETS=assets)
        env.pop("SDL_VIDEODRIVER", None)
        outer, inner = [], []
        for _ in range(runs):
            out = subprocess.run([xvfb, "-a", "-s", "-screen 0 1080x1920x24", sys.executable, timer, game,
                                  "--no-splash", "--startup-time"], capture_output=True, text=True, env=env)
            words = (out.stdout.strip().splitlines() or ["none none"])[-1].split()
            if words[0] != "none":
                outer.append(float(words[0]))
                inner.append(float(words[1]))
        startup[side] = (statistics.median(outer) if outer else None, statistics.median(inner) if inner else None)
    row("from the process's start to the battle frame's line", startup["base"][0], startup["head"][0], "s",
        better="lower")
    row("in the process, from main to the battle frame", startup["base"][1], startup["head"][1], "s",
        better="lower")

print("== peak memory, the game headless through the first level (MB)")
peak = {}
for side, build in sides.items():
    out = subprocess.run(["/usr/bin/time", "-v", os.path.join(build, "app/game/runeclash"), "--headless",
                          "--assets", assets], capture_output=True, text=True)
    kb = [l.split(":")[1] for l in out.stderr.splitlines() if "Maximum resident set size" in l]
    peak[side] = int(kb[0]) / 1024.0 if kb and out.returncode == 0 else None
row("maximum resident set size", peak["base"], peak["head"], "MB", better="lower")
PY

for side in base head; do
    for bench in bench_battle_sim bench_startup; do
        if [[ -s "$work/$side-$bench.err" ]]; then
            echo "--- $side $bench stderr:" >&2
            tail -5 "$work/$side-$bench.err" >&2
        fi
    done
done
