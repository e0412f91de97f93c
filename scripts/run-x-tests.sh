#!/usr/bin/env bash
# Runs the tests that need a real X server (typing into the native text
# area) under a virtual one. Usage: scripts/run-x-tests.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
# Qt's xcb platform keeps a libdbus buffer for the process's life, and the
# sanitizer build's leak checker needs the same settings as the other tests
# (see scripts/run-tests.sh and tests/lsan.supp).
export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp"
xvfb-run -a env QT_QPA_PLATFORM=xcb "$BUILD_DIR/vorlani_tests" --gtest_filter='*RealX*'
