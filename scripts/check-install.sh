#!/usr/bin/env bash
# Installs the built app into a fresh temporary prefix and starts it from
# there with fresh storage: it must find its data beside itself (the sample
# scenes get installed, the catalogue loads) without a source or build path.
# Usage: scripts/check-install.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$BUILD_DIR" --prefix "$work/prefix" --strip > "$work/install.log"
# Run from elsewhere, with the source and build folders out of sight.
cd "$work"
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$work/prefix/bin/Vorlani" --storage-dir "$work/storage" \
  > "$work/app.log" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "check-install: the installed app stopped by itself (exit $status)"; cat "$work/app.log"; exit 1
fi
if grep -E "type:(Error|Exception)" "$work/app.log"; then
  echo "check-install: the installed app logged errors"; exit 1
fi
count=$(find "$work/storage/scene" -maxdepth 1 -name '*.xml' | wc -l)
if [ "$count" -lt 8 ]; then
  echo "check-install: expected the 8 sample scenes in storage, found $count"; cat "$work/app.log"; exit 1
fi
if strings "$work/prefix/bin/Vorlani" | grep -qF "$(cd - >/dev/null; pwd)"; then
  echo "check-install: the binary names the source folder"; exit 1
fi
echo "check-install: the installed app starts from $work/prefix and installed $count sample scenes"
