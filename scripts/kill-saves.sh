#!/usr/bin/env bash
# Kills the real scene save at every commit point and then KILLS times at
# random moments (default 300; CI runs 16 with the unit tests), listing the
# gallery after each kill as the next start does; prints the tallies.
#   scripts/kill-saves.sh [kills] [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
KILLS="${1:-300}"
BUILD="${2:-build}"
VORLANI_SAVE_KILLS="$KILLS" QT_QPA_PLATFORM=offscreen "$BUILD/vorlani_tests" --gtest_filter='ScenaSaveKillTest.*'
