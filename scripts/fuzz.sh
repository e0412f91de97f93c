#!/usr/bin/env bash
# Builds the file-reader fuzz target with clang, libFuzzer and AddressSanitizer
# (in build-fuzz/, apart from the normal build) and runs it for a bounded time.
#   scripts/fuzz.sh [seconds]     default 60
# Findings land in build-fuzz/findings/; the seed corpus is tests/fuzz/corpus/,
# the dictionary tests/fuzz/scene.dict. An input that takes more than 10 s or
# brings the process over 1 GB is a finding, as a crash is. The heaviest file
# the readers' limits let through (128 real puppets, each drawing its variant
# previews) takes about 3 s here, under AddressSanitizer and the fuzzer's
# instrumentation (1 s in a release build); ASan's quarantine is kept small so
# that the memory limit measures the app.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"
BUILD_DIR="${BUILD_DIR:-build-fuzz}"
mkdir -p "$BUILD_DIR"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVORLANI_FUZZ=ON -DVORLANI_BUILD_TESTS=OFF -DVORLANI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" > "$BUILD_DIR.configure.log" 2>&1 \
  || { cat "$BUILD_DIR.configure.log"; exit 1; }
cmake --build "$BUILD_DIR" -j 8 --target scene_loader_fuzz
mkdir -p "$BUILD_DIR/corpus" "$BUILD_DIR/findings"
cp -n tests/fuzz/corpus/* "$BUILD_DIR/corpus/" 2>/dev/null || true
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=64"
"$BUILD_DIR/scene_loader_fuzz" -max_total_time="$SECONDS_TO_RUN" -max_len=16384 -timeout=10 -rss_limit_mb=1024 \
  -dict=tests/fuzz/scene.dict -artifact_prefix="$BUILD_DIR/findings/" "$BUILD_DIR/corpus"
