#!/usr/bin/env bash
# Runs the tests that need a real X server (typing into the native text
# area) under a virtual one. Usage: scripts/run-x-tests.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$BUILD_DIR/vorlani_tests" --gtest_filter='*RealX*'
