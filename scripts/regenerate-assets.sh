#!/usr/bin/env bash
# Makes every generated file of the tree again, in the order they depend on
# each other: the rig data, the clips (puppets, face accessories, objects,
# interface), the background sources, then with the engine's own renderer
# (the tools/ targets of the build) the puppet and object icons, the
# background pictures, the splash and app icon, the sample scenes, the help
# pictures and the face-accessory sheet of docs/. What a generator makes is
# a pure function of the tree, so a rerun on a tree in step changes nothing.
#
# Usage: scripts/regenerate-assets.sh [--check] [build dir]
#   --check  then lists each generated file that differs from the committed
#            one, or that is not committed, and fails when there is one.
set -euo pipefail
CHECK=0
if [ "${1:-}" = "--check" ]; then
  CHECK=1
  shift
fi
BUILD_DIR="${1:-${BUILD_DIR:-build}}"
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

[ -f "$BUILD_DIR/build.ninja" ] || { echo "no configured build in $BUILD_DIR (scripts/build.sh makes one)" >&2; exit 1; }

step() {
  echo "== $*"
  "$@"
}

# Sources: rig data first, since the puppet clips are drawn round its joints.
step python3 tools/rig_generate.py
step python3 tools/gen_puppets.py
step python3 tools/gen_face_accessories.py
step python3 tools/gen_objects.py
step python3 tools/gen_backgrounds.py
step python3 tools/gen_ui_clips.py
step python3 tools/gen_screen_clips.py
step python3 tools/gen_grid_clips.py
step python3 tools/gen_menu_clips.py
step python3 tools/gen_puppet_editor_clips.py
step python3 tools/gen_help_clips.py

# The tools are built after the sources: the rig data is compiled into the
# rig library.
TOOLS=(make_puppet_icons make_object_icons render_backgrounds make_splash make_sample_scenes
       make_help_pictures face_accessory_sheet)
cmake --build "$BUILD_DIR" --target "${TOOLS[@]}" > "$BUILD_DIR/regenerate-tools.log" 2>&1 \
  || { tail -n 40 "$BUILD_DIR/regenerate-tools.log"; exit 1; }

# Pictures drawn from those clips by the app's renderer. The sample scenes
# come before the help pictures, whose gallery shows them.
step "$BUILD_DIR/make_puppet_icons"
step "$BUILD_DIR/make_object_icons"
step "$BUILD_DIR/render_backgrounds"
step "$BUILD_DIR/make_splash"
step "$BUILD_DIR/make_sample_scenes"
step "$BUILD_DIR/make_help_pictures"
step "$BUILD_DIR/face_accessory_sheet" --out docs --cell 140 --cols 12

if [ "$CHECK" = "1" ]; then
  changed=$( { git diff --name-only; git ls-files --others --exclude-standard; } | sort -u)
  if [ -n "$changed" ]; then
    echo "These generated files differ from the committed ones (rerun scripts/regenerate-assets.sh, look, commit):"
    echo "$changed"
    exit 1
  fi
  echo "every generated file is as committed"
fi
