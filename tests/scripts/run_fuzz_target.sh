#!/bin/sh
# Runs one fuzz target from the fuzz preset's build; skips (exit 77) when that tree was not built.
# Usage: run_fuzz_target.sh <target binary> <libFuzzer arguments...>
target="$1"
shift
if [ ! -x "$target" ]; then
    echo "fuzz tree not built: run 'cmake --preset fuzz && cmake --build --preset fuzz' to build $(basename "$target")"
    exit 77
fi
exec "$target" "$@"
