#!/usr/bin/env bash
# Runs the tests that need a real X server (typing into the native text
# area, the user journeys through the real app) under a virtual one, large
# enough for a 1536 x 2048 window, in true colour so screenshots can be
# checked. Usage: scripts/run-x-tests.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
# Qt's xcb platform keeps a libdbus buffer for the process's life, and the
# sanitizer build's leak checker needs the same settings as the other tests
# (see scripts/run-tests.sh and tests/lsan.supp).
export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp"
xvfb-run -a -s "-screen 0 2200x2200x24" env QT_QPA_PLATFORM=xcb "$BUILD_DIR/vorlani_tests" --gtest_filter='*RealX*'
