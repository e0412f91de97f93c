#!/usr/bin/env bash
# Checks that every C++ file in the tree follows .clang-format (clang-format
# 14, Debian's); names the files that do not. To apply it to a file:
#   clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format > /dev/null || { echo "clang-format is missing (scripts/install-deps.sh)" >&2; exit 2; }
off=()
while IFS= read -r f; do
  clang-format --dry-run --Werror "$f" > /dev/null 2>&1 || off+=("$f")
done < <(git ls-files '*.cpp' '*.h')
if [ "${#off[@]}" -gt 0 ]; then
  echo "These files do not follow .clang-format:"
  printf '  %s\n' "${off[@]}"
  exit 1
fi
echo "every C++ file follows .clang-format"
