#!/usr/bin/env bash
# Measures `lexitally count` on office documents, each beside the least work that reading the
# file takes, in one run:
#  1. a 300-page docx (about 150,000 words, tables, header and footer, footnotes, a text box):
#     time against inflating its parts (`unzip -p`), and peak memory against the unzipped size;
#  2. folders of 100, 1,000 and 3,000 small docx files: time per file as the folder grows;
#  3. the same 300 pages saved as Word 97-2003 by LibreOffice: time against reading every
#     stream of the file (bench_ReadCompoundStreams). LibreOffice is installed when missing;
#     the part is skipped when that fails.
# Times are wall and processor (user + system) time, the shortest of $RUNS runs (default 10).
# Usage: bench/office_documents.sh [BUILD-FOLDER]   (default: $LEXITALLY_BUILD_DIR or build/;
# lexitally and bench_ReadCompoundStreams are built there first)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${1:-${LEXITALLY_BUILD_DIR:-$here/build}}
runs=${RUNS:-10}
[[ -f $build/CMakeCache.txt ]] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The build's own messages are shown only when it fails.
if ! log=$(cmake --build "$build" --target lexitally bench_ReadCompoundStreams 2>&1); then
  echo "$log" >&2
  exit 1
fi
binary=$build/lexitally
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

words_of() { # the total words `lexitally count` finds in the paths
  "$binary" count --format json "$@" | python3 -c 'import json, sys; print(json.load(sys.stdin)["totals"]["words"])'
}
# compare LABEL-A LABEL-B TARGET COMMAND-A... -- COMMAND-B...: measures both commands and
# prints their times and the ratios A / B; leaves A's times in wall_a and cpu_a.
compare() {
  local label_a=$1 label_b=$2 target=$3 a=()
  shift 3
  while [[ $1 != -- ]]; do a+=("$1"); shift; done
  shift
  measure "$runs" "${a[@]}"; wall_a=$wall cpu_a=$cpu
  measure "$runs" "$@"
  printf '  %-26s wall %7.3fs  cpu %7.3fs\n' "$label_a" "$wall_a" "$cpu_a" "$label_b" "$wall" "$cpu"
  printf '  %-26s wall %7.2f   cpu %7.2f   (target <= %s)\n' ratio "$(ratio "$wall_a" "$wall")" \
    "$(ratio "$cpu_a" "$cpu")" "$target"
}

# without_startup: after compare, the ratios once lexitally's start-up is taken off its times.
without_startup() {
  printf '  %-26s wall %7.2f   cpu %7.2f\n' "ratio without start-up" \
    "$(ratio "($wall_a - $startup_wall)" "$wall")" "$(ratio "($cpu_a - $startup_cpu)" "$cpu")"
}

echo "Best of $runs runs; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors."
# The start-up, taken as the time to count an empty folder, is printed apart: it is the same
# for every run, and the per-file times of the folders leave it out.
mkdir -p "$work/empty"
measure "$runs" "$binary" count "$work/empty"
startup_wall=$wall startup_cpu=$cpu startup_mb=$((peak_kb / 1024))
printf 'Start-up of lexitally count: wall %.3fs, cpu %.3fs, %d MB\n' "$wall" "$cpu" "$startup_mb"

big=$work/big.docx
python3 "$here/bench/make_docx.py" big "$big" >/dev/null
unzipped=$(unzip -l "$big" | tail -1 | awk '{print $1}')
printf '\n300-page docx: %d words counted, %d KB, %d KB unzipped\n' "$(words_of "$big")" \
  "$(($(stat -c %s "$big") / 1024))" "$((unzipped / 1024))"
compare "lexitally count" "unzip -p (inflate only)" 3 "$binary" count "$big" -- unzip -p "$big"
without_startup
measure 1 "$binary" count "$big"
printf '  peak memory %d MB = %s x unzipped size (target < 20); %d MB more than start-up\n' \
  "$((peak_kb / 1024))" "$(ratio "$((peak_kb * 1024))" "$unzipped")" "$((peak_kb / 1024 - startup_mb))"

echo
echo "Small docx files:"
declare -A per_file_wall per_file_cpu
for n in 100 1000 3000; do
  mkdir -p "$work/f$n"
  python3 "$here/bench/make_docx.py" small "$work/f$n" "$n"
  measure "$runs" "$binary" count "$work/f$n"
  per_file_wall[$n]=$(echo "($wall - $startup_wall) / $n * 1000000" | bc -l)
  per_file_cpu[$n]=$(echo "($cpu - $startup_cpu) / $n * 1000000" | bc -l)
  printf '  %5d files: wall %6.2fs, %5.0f us per file; cpu %6.2fs, %5.0f us per file; ratio to 100 files %s wall, %s cpu\n' \
    "$n" "$wall" "${per_file_wall[$n]}" "$cpu" "${per_file_cpu[$n]}" \
    "$(ratio "${per_file_wall[$n]}" "${per_file_wall[100]}")" "$(ratio "${per_file_cpu[$n]}" "${per_file_cpu[100]}")"
done
echo "  (target: per-file time flat, ratios ~1)"

echo
if ! command -v soffice >/dev/null && ! ensure_packages libreoffice-writer-nogui >/dev/null 2>&1 &&
  ! ensure_packages libreoffice-writer >/dev/null 2>&1; then
  echo "300-page doc: skipped, LibreOffice could not be installed"
  exit 0
fi
# A profile of its own keeps LibreOffice from touching (or waiting on) the user's.
soffice -env:UserInstallation="file://$work/libreoffice" --headless --convert-to doc --outdir "$work" "$big" \
  >/dev/null 2>&1 || true
doc=$work/big.doc
if [[ ! -s $doc ]]; then
  echo "300-page doc: skipped, LibreOffice did not convert the docx"
  exit 0
fi
printf '300-page doc (Word 97-2003, saved by LibreOffice): %d words counted, %d KB\n' "$(words_of "$doc")" \
  "$(($(stat -c %s "$doc") / 1024))"
compare "lexitally count" "reading every stream" 3 "$binary" count "$doc" -- \
  "$build/bench/bench_ReadCompoundStreams" "$doc"
without_startup
