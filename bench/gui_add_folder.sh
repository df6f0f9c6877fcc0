#!/usr/bin/env bash
# Time to add a folder of 10,000 small text files in the desktop program, against
# "lexitally count" on the same folder. Prints the best of three runs of each and their ratio
# (target: at most 1.5). The window runs on Qt's offscreen platform, or under a virtual X
# server with --xvfb (timed inside the X session, so starting the server is not counted).
# Uses the build in $LEXITALLY_BUILD_DIR (default: build/), building the program first.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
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

# Runs the command line "runs" times and prints the shortest time in milliseconds.
cat >"$work/best-time.sh" <<'SCRIPT'
#!/usr/bin/env bash
runs=$1; shift
best=
for ((run = 0; run < runs; run++)); do
  start=$(date +%s%N)
  "$@" >/dev/null 2>>"${LOG:-/dev/null}"
  ms=$((($(date +%s%N) - start) / 1000000))
  if [[ -z $best || $ms -lt $best ]]; then best=$ms; fi
done
echo "$best"
SCRIPT
chmod +x "$work/best-time.sh"
export XDG_CONFIG_HOME=$work/config

count_ms=$("$work/best-time.sh" "$runs" "$build/lexitally" count "$work/files")
window=("$build/lexitally" "--x-add-folder=$work/files" --x-quit)
if [[ ${1:-} == --xvfb ]]; then
  gui_ms=$(LOG=$work/window.log xvfb-run -a -s "-screen 0 1280x1024x24" "$work/best-time.sh" "$runs" "${window[@]}")
else
  gui_ms=$(LOG=$work/window.log QT_QPA_PLATFORM=offscreen "$work/best-time.sh" "$runs" "${window[@]}")
fi
grep -q "^added $files files" "$work/window.log" || { cat "$work/window.log" >&2; exit 1; }

echo "files: $files"
echo "lexitally count: $count_ms ms"
echo "window, add folder: $gui_ms ms"
awk -v gui="$gui_ms" -v count="$count_ms" 'BEGIN { printf "ratio: %.2f\n", gui / count }'
