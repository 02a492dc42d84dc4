#!/usr/bin/env bash
# Instructions per simulator run (callgrind, whole process), the steadiest speed figure on a busy machine:
# levels 1, 10, 20 and 36 with a new player's die and with all five dice at level 12, one column per
# simulator given, so two builds are compared side by side.
#
#   scripts/sim-instructions.sh [SIM...]     # SIM defaults to this tree's release simulator
#
# Settings (environment): SEED=1, LEVELS="1 10 20 36", ASSETS=<this tree's assets/>
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [[ "${1:-}" == "-h" || "${1:-}" == "--help" ]]; then
    sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
fi
command -v valgrind >/dev/null || { echo "sim-instructions: valgrind is needed" >&2; exit 2; }
sims=("$@")
[[ ${#sims[@]} -gt 0 ]] || sims=("$root/build/release/app/simulator/runeclash-sim")
seed="${SEED:-1}"
assets="${ASSETS:-$root/assets}"
read -r -a levels <<<"${LEVELS:-1 10 20 36}"

count() {  # SIM ARGS...: the run's instructions, in millions
    local sim="$1"
    shift
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$sim" --assets "$assets" --seed "$seed" "$@" \
        2>&1 >/dev/null | awk '/refs:/ { gsub(",", "", $NF); printf "%.1fM", $NF / 1e6 }'
}

for i in "${!sims[@]}"; do
    echo "[$((i + 1))] ${sims[$i]}"
done
for dice in new five; do
    for level in "${levels[@]}"; do
        args=(--level "$level")
        label="level $level, a new player's die"
        if [[ "$dice" == five ]]; then
            args+=(--dice 1,2,3,4,5 --dice-level 12)
            label="level $level, five dice at level 12"
        fi
        line="$(printf '%-38s' "$label")"
        for sim in "${sims[@]}"; do
            line+="$(printf '%12s' "$(count "$sim" "${args[@]}")")"
        done
        echo "$line"
    done
done
