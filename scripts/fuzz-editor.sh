#!/usr/bin/env bash
# Random user sessions on the running editor, checked against the truth after
# every step (tests/differential/EditorDifferentialTest.cpp): fresh random
# seeds for as long as asked, the 768 x 1024 and the 1536 x 2048 tablet in
# turn. Prints each seed as it starts; on a failure, the seed, the failing
# step and the shortest failing sequence it finds, as a line to replay:
#   VORLANI_EDITOR_SCREEN=768 VORLANI_EDITOR_REPLAY="..." \
#     build/vorlani_tests --gtest_filter=EditorDifferential.Replay
#   scripts/fuzz-editor.sh [minutes] [build dir]     default 10, build
# VORLANI_EDITOR_FUZZ_STEPS sets the length of each session (300). The
# pictures of a failure land in <build>/test-output/editor-differential/.
set -euo pipefail
cd "$(dirname "$0")/.."
MINUTES="${1:-10}"
BUILD="${2:-build}"
[ -x "$BUILD/vorlani_tests" ] || { echo "no $BUILD/vorlani_tests: build first (scripts/build.sh)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
export VORLANI_EDITOR_FUZZ_SECONDS=$((MINUTES * 60))
exec "$BUILD/vorlani_tests" --gtest_filter=EditorDifferential.RandomSeeds --gtest_brief=1
