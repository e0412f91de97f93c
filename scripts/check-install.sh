#!/usr/bin/env bash
# Starts the app of the build folder, then installs it into a fresh
# temporary prefix and starts it from there, each with fresh storage: both
# must find their data beside themselves (the sample scenes get installed,
# the catalogue loads, nothing is logged as an error), the installed one
# without a source or build path.
# Usage: scripts/check-install.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# start BINARY NAME: runs it offscreen for 5 s with fresh storage and checks
# its log and the sample scenes it installed.
start() {
  local binary="$1" name="$2" status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$binary" --storage-dir "$work/storage-$name" \
    > "$work/app-$name.log" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    echo "check-install: the $name app stopped by itself (exit $status)"; cat "$work/app-$name.log"; exit 1
  fi
  if grep -E "type: ?(Error|Exception)" "$work/app-$name.log"; then
    echo "check-install: the $name app logged errors"; exit 1
  fi
  local count
  count=$(find "$work/storage-$name/scene" -maxdepth 1 -name '*.xml' | wc -l)
  if [ "$count" -lt 8 ]; then
    echo "check-install: the $name app installed $count of the 8 sample scenes"; cat "$work/app-$name.log"; exit 1
  fi
}

start "$(cd "$BUILD_DIR" && pwd)/bin/Vorlani" build
source_dir="$PWD"
cmake --install "$BUILD_DIR" --prefix "$work/prefix" --strip > "$work/install.log"
# Run from elsewhere, with the source and build folders out of sight.
cd "$work"
start "$work/prefix/bin/Vorlani" installed
if strings "$work/prefix/bin/Vorlani" | grep -qF "$source_dir"; then
  echo "check-install: the binary names the source folder"; exit 1
fi
echo "check-install: the app starts from the build folder and from $work/prefix"
