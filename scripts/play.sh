#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game. Works from any folder:
# the game finds its balance from its own place, and relative paths in the options are the caller's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target runeclash
)
exec "$root/build/release/app/game/runeclash" "$@"
