#!/usr/bin/env bash
# Runs the tests that need a real X server (typing into the native text
# area) under a virtual one. Usage: scripts/run-x-tests.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
# Qt's xcb platform loads libdbus, which keeps one buffer for the process's
# life; a sanitizer build would report it as a leak of ours.
SUPPRESSIONS="$(mktemp)"
trap 'rm -f "$SUPPRESSIONS"' EXIT
echo "leak:libdbus-1.so" >"$SUPPRESSIONS"
export LSAN_OPTIONS="suppressions=$SUPPRESSIONS${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$BUILD_DIR/vorlani_tests" --gtest_filter='*RealX*'
