#!/usr/bin/env bash
# Times `lexitally count` on packages against the least work reading them takes, in one run
# and alternating, so that both see the same load:
#  1. a 2,300-page docx against `unzip -p` of its document.xml;
#  2. a 1,000-slide pptx against `unzip -p` of all its parts;
#  3. a folder of 3,000 small docx against `cat` of the same files;
#  4. the 2,300 pages as Word 97-2003 (LibreOffice converts; skipped without it) against
#     reading every stream (bench_ReadCompoundStreams), with peak memory against the file size.
# With a second binary (an earlier build), it is measured beside the first in the same run.
# Times are processor time (user + system), the shortest of $RUNS runs (default 10).
# Usage: bench/package_speed.sh [BUILD-FOLDER] [EARLIER-LEXITALLY]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${1:-${LEXITALLY_BUILD_DIR:-$here/build}}
before=${2:-}
runs=${RUNS:-10}
binary=$build/lexitally
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# row LABEL ANCHOR-LABEL -- ANCHOR-COMMAND... : lexitally (and the earlier build) on $target
# against the anchor, each the best of $runs, taken in turns.
row() {
  local label=$1 anchor_label=$2 anchor=() best_anchor='' best_now='' best_before='' peak_now=0 peak_before=0
  shift 3
  anchor=("$@")
  for ((i = 0; i < runs; i++)); do
    measure 1 "${anchor[@]}"
    [[ -z $best_anchor ]] || (($(echo "$cpu < $best_anchor" | bc -l))) && best_anchor=$cpu
    measure 1 "$binary" count "${target[@]}"
    [[ -z $best_now ]] || (($(echo "$cpu < $best_now" | bc -l))) && best_now=$cpu
    ((peak_kb > peak_now)) && peak_now=$peak_kb
    if [[ -n $before ]]; then
      measure 1 "$before" count "${target[@]}"
      [[ -z $best_before ]] || (($(echo "$cpu < $best_before" | bc -l))) && best_before=$cpu
      ((peak_kb > peak_before)) && peak_before=$peak_kb
    fi
  done
  printf '%s\n  %-22s %7.3fs\n  %-22s %7.3fs  ratio %s  peak %d MB\n' "$label" "$anchor_label" "$best_anchor" \
    "lexitally" "$best_now" "$(ratio "$best_now" "$best_anchor")" "$((peak_now / 1024))"
  if [[ -n $before ]]; then
    printf '  %-22s %7.3fs  ratio %s  peak %d MB\n' "earlier build" "$best_before" \
      "$(ratio "$best_before" "$best_anchor")" "$((peak_before / 1024))"
  fi
}

echo "Best of $runs runs, processor time; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors."
python3 "$here/bench/make_docx.py" big "$work/big.docx" 2300 >/dev/null
target=("$work/big.docx")
row "2,300-page docx ($(($(stat -c %s "$work/big.docx") / 1024)) KB)" "unzip -p document.xml" -- \
  unzip -p "$work/big.docx" word/document.xml

python3 "$here/bench/make_growth.py" slides 1000 "$work/slides.pptx"
target=("$work/slides.pptx")
row "1,000-slide pptx" "unzip -p (all parts)" -- unzip -p "$work/slides.pptx"

mkdir -p "$work/small"
python3 "$here/bench/make_docx.py" small "$work/small" 3000
target=("$work/small")
row "3,000 small docx" "cat" -- sh -c 'cat "$0"/* >/dev/null' "$work/small"

# A conversion of 2,300 pages can hang under load; it is given five minutes.
timeout -k 10 300 soffice -env:UserInstallation="file://$work/libreoffice" --headless --convert-to doc --outdir "$work" \
  "$work/big.docx" >/dev/null 2>&1 || true
if [[ -s $work/big.doc ]]; then
  target=("$work/big.doc")
  row "2,300-page doc ($(($(stat -c %s "$work/big.doc") / 1024)) KB)" "reading every stream" -- \
    "$build/bench/bench_ReadCompoundStreams" "$work/big.doc"
else
  echo "2,300-page doc: skipped, LibreOffice did not convert the docx"
fi
