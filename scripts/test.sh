#!/usr/bin/env bash
# Installs what is missing, builds the debug configuration (sanitizers on) and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
jobs="$(nproc)"
cmake --preset debug
cmake --build --preset debug -j "$jobs"
# The fuzz targets build with clang in a tree of their own; ctest runs them for a bounded time.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target fuzz_all
ctest --preset debug -j "$jobs"
