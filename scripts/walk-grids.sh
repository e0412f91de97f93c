#!/usr/bin/env bash
# Walks the grid screens from random seeds (the grids' differential test,
# GridPicturesDifferentialTest, at both screen sizes) until the time is up
# or a walk fails. Each walk prints its seed; a failing one also prints the
# shortest sequence of its steps found to fail too.
#   scripts/walk-grids.sh [minutes] [build dir]     default 30, build
#   STEPS=n scripts/walk-grids.sh                   steps per walk (300)
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES="${1:-30}"
BUILD_DIR="${2:-${BUILD_DIR:-build}}"
end=$(( $(date +%s) + MINUTES * 60 ))
export QT_QPA_PLATFORM=offscreen VORLANI_GRID_WALK_SEED=random VORLANI_GRID_WALK_STEPS="${STEPS:-300}"
runs=0
while [ "$(date +%s)" -lt "$end" ]; do
  if ! "$BUILD_DIR/vorlani_tests" --gtest_filter='*GridPicturesDifferentialTest*' --gtest_brief=1; then
    echo "a walk failed after $runs runs: its seed and shortest failing walk are above"
    exit 1
  fi
  runs=$((runs + 1))
done
echo "$runs runs of two walks of $VORLANI_GRID_WALK_STEPS steps: no failure"
