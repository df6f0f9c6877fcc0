#!/usr/bin/env bash
# Measures writing a report from the default template (made into a template with per-file
# counts and costs) for 200 and for 2,000 files: the time per file at both ends must not
# grow (ratio <= 1.5), and 2,000 files take at most 2 s and 150 MB. Then the whole of
# `lexitally report` on a folder of 2,000 small text files, counting included.
# Usage: bench/report_generation.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${1:-$here/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# A template with every per-file field, made as the New Template wizard makes it.
templates="$XDG_DATA_HOME/Northgate Software/Lexitally Pro/Templates"
mkdir -p "$templates"
"$build/bench/bench_MakeReportTemplate" "$build/ReportTemplate1.dotx" "$templates/Priced.dotx"

declare -A per_file
for files in 200 2000; do
  best=''
  for run in 1 2 3; do
    seconds=$("$build/bench/bench_ReportGeneration" "$templates/Priced.dotx" "$files" "$work/report.docx")
    if [[ -z $best ]] || (($(echo "$seconds < $best" | bc -l))); then best=$seconds; fi
  done
  measure 1 "$build/bench/bench_ReportGeneration" "$templates/Priced.dotx" "$files" "$work/report.docx"
  per_file[$files]=$(echo "$best / $files" | bc -l)
  printf '%5d files: %.3f s (%.0f us per file), peak memory %d MB\n' "$files" "$best" \
    "$(echo "${per_file[$files]} * 1000000" | bc -l)" $((peak_kb / 1024))
done
echo "per-file ratio 2,000 / 200: $(ratio "${per_file[2000]}" "${per_file[200]}") (target <= 1.5)"

mkdir -p "$work/job"
for i in $(seq -w 1 2000); do echo "A short file number $i with a few words in it." >"$work/job/file$i.txt"; done
measure 3 "$build/lexitally" report --template Priced --output "$work/cli.docx" "$work/job"
printf 'lexitally report, 2,000 text files counted and reported: %.2f s, peak memory %d MB\n' "$wall" $((peak_kb / 1024))
