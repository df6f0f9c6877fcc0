#!/usr/bin/env bash
# Measures `lexitally count` on office files whose cost is their text, each beside inflating
# the same parts with `unzip -p`, alternating the two and keeping the best of $RUNS (default 10):
#  1. a workbook of 200,000 text cells (shared strings) against `unzip -p` of all its parts;
#  2. OpenDocument texts of 300 and 2,300 pages against `unzip -p` of content.xml;
#  3. the 300-page docx of office_documents.sh against `unzip -p` of all its parts.
# A second program (the build before a change) may be given to be measured in the same run.
# Times are processor time (user + system); the files are written by make_office_text.py and
# make_docx.py.
# Usage: bench/office_text.sh [PROGRAM [OTHER-PROGRAM]]   (default: build/lexitally)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
programs=("${1:-$here/build/lexitally}")
[[ $# -ge 2 ]] && programs+=("$2")
runs=${RUNS:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

python3 "$here/bench/make_office_text.py" xlsx "$work/cells.xlsx"
python3 "$here/bench/make_office_text.py" odt "$work/p300.odt" 300
python3 "$here/bench/make_office_text.py" odt "$work/p2300.odt" 2300
python3 "$here/bench/make_docx.py" big "$work/big.docx" >/dev/null

echo "Best of $runs runs, alternating; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors."
# row LABEL FILE UNZIP-ARGS...: the processor time of unzip and of each program, and the ratios.
row() {
  local label=$1 file=$2 best_unzip='' program i
  shift 2
  declare -A best
  for ((i = 0; i < runs; i++)); do
    measure 1 unzip -p "$file" "$@"
    if [[ -z $best_unzip ]] || (($(echo "$cpu < $best_unzip" | bc -l))); then best_unzip=$cpu; fi
    for program in "${programs[@]}"; do
      measure 1 "$program" count "$file"
      if [[ -z ${best[$program]:-} ]] || (($(echo "$cpu < ${best[$program]}" | bc -l))); then best[$program]=$cpu; fi
    done
  done
  printf '%-24s unzip -p %6.3fs' "$label" "$best_unzip"
  for program in "${programs[@]}"; do
    printf ' | %s %6.3fs = %5.2f x' "$(basename "$(dirname "$program")")/$(basename "$program")" "${best[$program]}" \
      "$(ratio "${best[$program]}" "$best_unzip")"
  done
  echo
}
row "xlsx, 200,000 cells" "$work/cells.xlsx"
row "odt, 300 pages" "$work/p300.odt" content.xml
row "odt, 2,300 pages" "$work/p2300.odt" content.xml
row "docx, 300 pages" "$work/big.docx"
echo "(targets: xlsx <= 1.5 x, odt <= 1.3 x unzip -p)"
