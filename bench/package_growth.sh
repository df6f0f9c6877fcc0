#!/usr/bin/env bash
# Grows each dimension of an office package by 8 (slides, sections with their headers and
# footers, links, embedded objects, imported chunks, text boxes, sheets, objects on one
# slide; bench/make_growth.py) and prints the cost of `lexitally count --objects` per unit
# at both ends, with lexitally's start-up taken off. A ratio above 1.3 means work that grows
# faster than the document.
# The cost is counted in instructions (valgrind's callgrind, one worker), which other work on
# the machine does not disturb; MEASURE=time (or no valgrind) takes processor time instead,
# the shortest of $RUNS runs (default 5).
# Also prints, for the slides, the time against `unzip -p` of all parts of the same file.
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

mode=${MEASURE:-instructions}
command -v valgrind >/dev/null || mode=time
# cost FILE: sets cost (millions of instructions, or seconds of processor time) of counting FILE.
cost() {
  if [[ $mode == instructions ]]; then
    cost=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$binary" count --objects --jobs 1 "$1" 2>&1 |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
    cost=$(echo "$cost / 1000000" | bc -l)
  else
    measure "$runs" "$binary" count --objects "$1"
    cost=$cpu
  fi
}
unit=$([[ $mode == instructions ]] && echo "M instr" || echo "s cpu")
per=$([[ $mode == instructions ]] && echo "K instr" || echo "us")
echo "Cost in $unit; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors."
mkdir -p "$work/empty"
cost "$work/empty"
startup=$cost
printf 'Start-up of lexitally count: %.3f %s\n' "$startup" "$unit"
printf '%-14s %8s %10s %12s %8s %10s %12s %7s\n' kind units "$unit" "$per/unit" units "$unit" "$per/unit" ratio
for kind in "${kinds[@]}"; do
  n=${small[$kind]} ext=${extension[$kind]:-docx}
  line=$(printf '%-14s' "$kind")
  for units in "$n" "$((n * 8))"; do
    file=$work/$kind-$units.$ext
    python3 "$here/bench/make_growth.py" "$kind" "$units" "$file"
    # A file left out would measure nothing.
    "$binary" count --objects "$file" >/dev/null 2>&1 || { echo "$file was not counted" >&2; exit 1; }
    cost "$file"
    per_unit=$(echo "($cost - $startup) / $units * 1000" | bc -l)
    line+=$(printf ' %8d %10.3f %12.1f' "$units" "$cost" "$per_unit")
    if ((units == n)); then first=$per_unit; fi
  done
  printf '%s %7s\n' "$line" "$(ratio "$per_unit" "$first")"
done
echo "(target: ratio <= 1.3 for every kind)"

if [[ " ${kinds[*]} " == *" slides "* ]]; then
  echo
  echo "Slides against unzip -p of all parts (the same file, processor time, best of $runs):"
  for units in 125 250 500 1000; do
    file=$work/slides-$units.pptx
    [[ -f $file ]] || python3 "$here/bench/make_growth.py" slides "$units" "$file"
    measure "$runs" "$binary" count --objects "$file"; lexitally=$cpu
    measure "$runs" unzip -p "$file"
    printf '  %5d slides: lexitally %.3fs, unzip -p %.3fs, ratio %s\n' "$units" "$lexitally" "$cpu" \
      "$(ratio "$lexitally" "$cpu")"
  done
fi
