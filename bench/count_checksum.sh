#!/usr/bin/env bash
# Prints one checksum of the counts of every sample (tests/fixtures and the shared samples),
# counted with embedded objects and without, so that a change that must keep every count can
# be checked in one line: run it before and after and compare.
# The counts of the files left out and their messages are part of it; paths are made relative
# to the folder counted, lines sorted.
# Usage: bench/count_checksum.sh [LEXITALLY-BINARY] [FOLDER...]
#   (default: $LEXITALLY_BUILD_DIR/lexitally or build/lexitally; tests/fixtures and
#   ../shared/samples beside the repository, or /work/shared/samples)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
binary=${1:-${LEXITALLY_BUILD_DIR:-$here/build}/lexitally}
shift || true
folders=("$@")
if ((${#folders[@]} == 0)); then
  folders=("$here/tests/fixtures")
  for shared in "$here/../shared/samples" /work/shared/samples; do
    if [[ -d $shared ]]; then
      folders+=("$shared")
      break
    fi
  done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A configuration of its own keeps the user's stored settings out of the counts.
export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen

for folder in "${folders[@]}"; do
  root=$(cd "$folder" && pwd)
  for objects in --objects --no-objects; do
    "$binary" count --format csv --jobs 2 --with-spaces --line-length 55 "$objects" "$root" \
      >"$work/out" 2>"$work/err" || true
    # The root may stand in the messages with or without its closing slash.
    sed -e "s|$root/||g" -e "s|$root||g" "$work/out" "$work/err" | sed "s|^|$objects |"
  done
done | LC_ALL=C sort | sha256sum | cut -d' ' -f1
