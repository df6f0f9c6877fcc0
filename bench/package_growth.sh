#!/usr/bin/env bash
# Grows each dimension of an office package by 8 (slides, sections with their headers and
# footers, links, embedded objects, imported chunks, text boxes, sheets, objects on one
# slide; bench/make_growth.py) and prints the processor time of `lexitally count --objects`
# per unit at both ends, with lexitally's start-up taken off. A ratio above 1.3 means work
# that grows faster than the document.
# Also prints, for the slides, the time against `unzip -p` of all parts of the same file.
# Times are the shortest of $RUNS runs (default 5).
# Usage: bench/package_growth.sh [BUILD-FOLDER] [KIND...]
#   (default: $LEXITALLY_BUILD_DIR or build/; every kind of make_growth.py)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${1:-${LEXITALLY_BUILD_DIR:-$here/build}}
shift || true
runs=${RUNS:-5}
binary=$build/lexitally
[[ -x $binary ]] || { echo "no $binary: build lexitally first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# kind, units at the small end, extension
declare -A small=([slides]=125 [sections]=250 [links]=1000 [objects]=125 [chunks]=250 [drawings]=1000
  [sheets]=125 [slide-objects]=125)
declare -A extension=([slides]=pptx [slide-objects]=pptx [sheets]=xlsx)
kinds=("$@")
((${#kinds[@]})) || kinds=(slides sections links objects chunks drawings sheets slide-objects)

echo "Best of $runs runs; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors."
mkdir -p "$work/empty"
measure "$runs" "$binary" count "$work/empty"
startup=$cpu
printf 'Start-up of lexitally count: cpu %.3fs\n' "$startup"
printf '%-14s %8s %10s %12s %8s %10s %12s %7s\n' kind units cpu "per unit" units cpu "per unit" ratio
for kind in "${kinds[@]}"; do
  n=${small[$kind]} ext=${extension[$kind]:-docx}
  line=$(printf '%-14s' "$kind")
  for units in "$n" "$((n * 8))"; do
    file=$work/$kind-$units.$ext
    python3 "$here/bench/make_growth.py" "$kind" "$units" "$file"
    # A file left out would measure nothing.
    "$binary" count --objects "$file" >/dev/null 2>&1 || { echo "$file was not counted" >&2; exit 1; }
    measure "$runs" "$binary" count --objects "$file"
    per_unit=$(echo "($cpu - $startup) / $units * 1000000" | bc -l)
    line+=$(printf ' %8d %9.3fs %9.1f us' "$units" "$cpu" "$per_unit")
    if ((units == n)); then first=$per_unit; fi
  done
  printf '%s %7s\n' "$line" "$(ratio "$per_unit" "$first")"
done
echo "(target: ratio <= 1.3 for every kind)"

if [[ " ${kinds[*]} " == *" slides "* ]]; then
  echo
  echo "Slides against unzip -p of all parts (the same file, best of $runs):"
  for units in 125 250 500 1000; do
    file=$work/slides-$units.pptx
    [[ -f $file ]] || python3 "$here/bench/make_growth.py" slides "$units" "$file"
    measure "$runs" "$binary" count --objects "$file"; lexitally=$cpu
    measure "$runs" unzip -p "$file"
    printf '  %5d slides: lexitally %.3fs, unzip -p %.3fs, ratio %s\n' "$units" "$lexitally" "$cpu" \
      "$(ratio "$lexitally" "$cpu")"
  done
fi
