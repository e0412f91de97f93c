#!/usr/bin/env bash
# Runs the tests that need a real X server (typing into the native text
# area, the user journeys through the real app) under virtual ones:
# - a screen of 2200 x 2200 without a window manager, large enough for a
#   1536 x 2048 window one to one, for the journeys and the window tests;
# - desktop screens of 1366 x 768, 1920 x 1080 and 3840 x 2160 with a window
#   manager (Openbox: title bars, borders, 40 pixels kept free for a panel)
#   for the window's fit on them, and the resizing by hand on 1920 x 1080;
# - a desktop of 1280 x 1280, on which the large tablet's whole journey runs
#   in a window at about 0.6 (not in the sanitizer build).
# All in true colour so screenshots can be checked.
# Usage: scripts/run-x-tests.sh [build dir]
set -euo pipefail
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
TESTS="$BUILD_DIR/vorlani_tests"
# Qt's xcb platform keeps a libdbus buffer for the process's life, and the
# sanitizer build's leak checker needs the same settings as the other tests
# (see scripts/run-tests.sh and tests/lsan.supp).
export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp"
export QT_QPA_PLATFORM=xcb

DESKTOP_ONLY='*WindowFitRealXTest.*:WindowResizeRealXTest.*:*WholeJourneyRealXTest.*/ScaledLargeTablet'

# The tests of `filter` on a screen of `size` with the window manager, once
# it has taken the screen.
on_desktop() {
  local size=$1 filter=$2
  echo "== on a desktop of $size: $filter"
  xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    openbox --config-file tests/journey/desktop/openbox-rc.xml > /dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id" && break
      sleep 0.05
    done
    status=0
    "$0" --gtest_filter="$1" || status=$?
    kill "$wm" 2> /dev/null || true
    exit "$status"' "$TESTS" "$filter"
}

echo "== on a screen of 2200x2200 without a window manager"
xvfb-run -a -s "-screen 0 2200x2200x24" "$TESTS" --gtest_filter="*RealX*-$DESKTOP_ONLY"
on_desktop 1366x768 '*WindowFitRealXTest.*'
on_desktop 1920x1080 '*WindowFitRealXTest.*/Tablet:WindowResizeRealXTest.*'
on_desktop 3840x2160 '*WindowFitRealXTest.*'
# The sanitizer build runs the scaled window through the tests above; the
# whole journey once more, at its speed, would add minutes and find nothing new.
if grep -q '^VORLANI_SANITIZE:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" 2> /dev/null; then
  echo "== the scaled whole journey: not in the sanitizer build"
else
  on_desktop 1280x1280 '*WholeJourneyRealXTest.*/ScaledLargeTablet'
fi
