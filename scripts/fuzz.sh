#!/usr/bin/env bash
# Builds the fuzz targets of the app's readers of outside files with clang,
# libFuzzer and AddressSanitizer (in build-fuzz/, apart from the normal
# build) and runs each for its share of a bounded time.
#   scripts/fuzz.sh [seconds] [target...]     default 60 s, every target
# Targets (tests/fuzz/<target>_fuzz.cpp): the scene loader with the real
# items, the catalogue's records (custom puppets, gallery entries, thumbnail
# digests), the message catalogue, the SVG clip reader, the local stores, the
# picture file readers and the rig data. Each starts from its seeds
# (tests/fuzz/corpus/<target>/ and the shipped files of its kind) with its
# dictionary (tests/fuzz/<target>.dict). Findings land in
# build-fuzz/findings/<target>/. An input that takes more than 10 s or brings
# the process over 1 GB is a finding, as a crash is. The heaviest scene file
# the readers' limits let through (128 real puppets, each drawing its variant
# previews) takes about 3 s there under AddressSanitizer and the fuzzer's
# instrumentation (1 s in a release build); ASan's quarantine is kept small
# so that the memory limit measures the app. The last line per target gives
# its executions per second.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-60}"
shift || true
ALL_TARGETS=(scene_loader catalogue_records message_catalogue svg_clip local_store picture_file rig_data)
[ "$#" -gt 0 ] && TARGETS=("$@") || TARGETS=("${ALL_TARGETS[@]}")
BUILD_DIR="${BUILD_DIR:-build-fuzz}"
JOBS="${VORLANI_JOBS:-4}"
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON
mkdir -p "$BUILD_DIR"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLANI_WERROR="$WERROR" \
  -DCMAKE_CXX_COMPILER=clang++ -DVORLANI_FUZZ=ON -DVORLANI_BUILD_TESTS=OFF -DVORLANI_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" > "$BUILD_DIR.configure.log" 2>&1 \
  || { cat "$BUILD_DIR.configure.log"; exit 1; }
cmake --build "$BUILD_DIR" -j "$JOBS" --target "${TARGETS[@]/%/_fuzz}"

# The shipped files each target starts from, beside its own seeds.
seeds() {
  case "$1" in
    scene_loader) ls assets/scene/*.xml ;;
    catalogue_records) ls assets/scene/*.xml assets/scene/*_icon.jpg ;;
    message_catalogue) ls vorlani.QNLang.xml ;;
    svg_clip) ls assets/clips/*.svg assets/objects/*/*.svg ;;
    picture_file) ls assets/puppets/*_icon.png assets/scene/*_icon.jpg assets/background/*_icon.jpg ;;
    rig_data) ls rigs/data/*.json ;;
  esac
}
# The longest input per target: above its shipped files, below its limits.
max_len() {
  case "$1" in
    svg_clip) echo 131072 ;;
    picture_file) echo 65536 ;;
    message_catalogue) echo 32768 ;;
    local_store) echo 4096 ;;
    *) echo 16384 ;;
  esac
}

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:quarantine_size_mb=64"
SHARE=$(( SECONDS_TO_RUN / ${#TARGETS[@]} ))
[ "$SHARE" -ge 1 ] || SHARE=1
for target in "${TARGETS[@]}"; do
  corpus="$BUILD_DIR/corpus/$target"
  findings="$BUILD_DIR/findings/$target"
  mkdir -p "$corpus" "$findings"
  if [ -d "tests/fuzz/corpus/$target" ]; then cp -n tests/fuzz/corpus/"$target"/* "$corpus/" 2>/dev/null || true; fi
  for f in $(seeds "$target"); do cp -n "$f" "$corpus/" 2>/dev/null || true; done
  echo "== $target ($SHARE s) =="
  "$BUILD_DIR/${target}_fuzz" -max_total_time="$SHARE" -max_len="$(max_len "$target")" -timeout=10 -rss_limit_mb=1024 \
    -dict="tests/fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" \
    > "$BUILD_DIR/$target.log" 2>&1 || { tail -n 40 "$BUILD_DIR/$target.log"; exit 1; }
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD_DIR/$target.log" | grep -o '[0-9]*$' || echo 0)
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$BUILD_DIR/$target.log" | grep -o '[0-9]*$' || echo 0)
  echo "$target: $runs runs, $rate executions per second, no finding"
done
