#!/usr/bin/env bash
# Peak memory of the whole process with a scene of N real items, for each
# item count and screen: one process saves the scene, a fresh one loads it,
# uses it and reports its peak resident size (VmHWM). See bench/MemoryMode.cpp.
# Usage: scripts/bench-memory.sh [build dir] [items...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
shift || true
ITEMS=("$@")
[ ${#ITEMS[@]} -gt 0 ] || ITEMS=(5 20 100 400)
export QT_QPA_PLATFORM=offscreen
# The scene's folder goes however a run ends, a failed one too.
dir=""
trap '[ -z "$dir" ] || rm -rf "$dir"' EXIT
for screen in 0 1 2; do
  for n in "${ITEMS[@]}"; do
    dir="$(mktemp -d)"
    "$BUILD/vorlani_bench" "--vorlani_make_scene=$n,$screen,$dir/storage" > /dev/null
    "$BUILD/vorlani_bench" "--vorlani_peak_memory=$n,$screen,$dir/storage"
    rm -rf "$dir"
  done
done
