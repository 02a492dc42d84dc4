#!/usr/bin/env bash
# Installs what is missing, builds the headless simulator (release configuration) and runs it with the
# options given. Works from any folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
(
  cd "$root"
  cmake --preset release >/dev/null
  cmake --build --preset release --target runeclash-sim >&2
)
exec "$root/build/release/app/simulator/runeclash-sim" "$@"
