#!/usr/bin/env bash
# Time to add a folder of 10,000 small text files in the desktop program, against
# "lexitally count" on the same folder. Prints the best of three runs of each and their ratio
# (target: at most 1.5). The window runs on Qt's offscreen platform, or under a virtual X
# server with --xvfb (timed inside the X session, so starting the server is not counted).
# Uses the build in $LEXITALLY_BUILD_DIR (default: build/), building the program first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${LEXITALLY_BUILD_DIR:-$here/build}
files=${FILES:-10000}
runs=${RUNS:-3}
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target lexitally >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files" "$work/config"
for ((i = 0; i < files; i++)); do
  printf 'File number %d has a few words of text.\r\nAnd a second line.\r\n' "$i" >"$work/files/file$i.txt"
done

export XDG_CONFIG_HOME=$work/config

count_ms=$(best_ms "$runs" "$build/lexitally" count "$work/files")
window=("$build/lexitally" "--x-add-folder=$work/files" --x-quit)
if [[ ${1:-} == --xvfb ]]; then
  # The timing runs inside the X session, so it needs the helpers sourced there.
  gui_ms=$(LOG=$work/window.log xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c 'source "$0"; best_ms "$@"' "$here/bench/lib.sh" "$runs" "${window[@]}")
else
  gui_ms=$(LOG=$work/window.log QT_QPA_PLATFORM=offscreen best_ms "$runs" "${window[@]}")
fi
grep -q "^added $files files" "$work/window.log" || { cat "$work/window.log" >&2; exit 1; }

echo "files: $files"
echo "lexitally count: $count_ms ms"
echo "window, add folder: $gui_ms ms"
awk -v gui="$gui_ms" -v count="$count_ms" 'BEGIN { printf "ratio: %.2f\n", gui / count }'
