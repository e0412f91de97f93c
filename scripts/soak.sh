#!/usr/bin/env bash
# Long use of the editor in one process (tests/soak/soak_editor.cpp): 5 000
# random user actions and 300 scenes opened from the gallery, with the memory
# curve printed after every 25 opens and every 500 actions. Not a CI test.
#   scripts/soak.sh [build dir] [soak_editor options...]      default build
# In a release build resident memory may grow by at most 10 MB after the
# first 50 opens, measured on a new empty scene with the grids' cached cells
# dropped (they grow with the scenes the session saves; the growth with them
# is printed too). In the sanitizer build (VORLANI_SANITIZE) the sanitizers
# judge instead: any report or leak fails the run; the curve is printed but
# not judged (the sanitizer's own shadow and quarantine grow with use).
# The app's log goes to <build>/test-output/soak/app.log.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${1:-build}"
shift || true
[ -x "$BUILD/soak_editor" ] || { echo "no $BUILD/soak_editor: build first (scripts/build.sh)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
mkdir -p "$BUILD/test-output/soak"
ARGS=("--log=$BUILD/test-output/soak/app.log")
if grep -q '^VORLANI_SANITIZE:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  # As scripts/run-tests.sh: this toolchain's leak checker crashes scanning
  # thread storage once an image plugin has been unloaded, so thread storage
  # is left out and the system libraries' thread-held buffers are suppressed.
  export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export UBSAN_OPTIONS="print_stacktrace=1"
  ARGS+=("--max-growth-mb=-1")
fi
# The leak checker reports at exit, after the driver's own verdict.
rc=0
"$BUILD/soak_editor" "${ARGS[@]}" "$@" || rc=$?
if [ "$rc" -ne 0 ]; then echo "soak.sh: FAILED (exit code $rc)"; else echo "soak.sh: passed"; fi
exit "$rc"
