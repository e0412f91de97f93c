#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
if [ "${VORLANI_SANITIZE:-0}" = "1" ]; then
  # The leak checker of this toolchain crashes scanning thread storage once an
  # image plugin has been unloaded; thread storage is left out of the scan and
  # the system libraries' thread-held buffers are suppressed (tests/lsan.supp).
  export LSAN_OPTIONS="use_tls=0:suppressions=$PWD/tests/lsan.supp"
fi
cd "${BUILD_DIR:-build}"
ctest -j "$(nproc)" --output-on-failure --timeout 300 | tee ctest.log
exit "${PIPESTATUS[0]}"
