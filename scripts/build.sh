#!/usr/bin/env bash
# Configures and builds out of tree. BUILD_DIR picks the folder (default
# build/); VORLANI_SANITIZE=1 builds with ASan and UBSan; CI=true makes
# warnings errors.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
SANITIZE="${VORLANI_SANITIZE:-0}"
EXTRA=()
if [ "$SANITIZE" = "1" ]; then
  EXTRA+=(-DVORLANI_SANITIZE=ON -DVORLANI_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
else
  EXTRA+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
# CI's builds treat a warning as an error; elsewhere warnings only show.
if [ "${CI:-}" = "true" ]; then
  EXTRA+=(-DVORLANI_WERROR=ON)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${EXTRA[@]}" > "$BUILD_DIR.configure.log" 2>&1 || { cat "$BUILD_DIR.configure.log"; exit 1; }
cmake --build "$BUILD_DIR" -j "$(nproc)"
