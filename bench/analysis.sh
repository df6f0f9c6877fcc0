#!/usr/bin/env bash
# Measures `lexitally analyze` against `lexitally count` on the same job: 2,000 generated text
# files of about 500 words (1,000,000 words) with the repetition of real jobs
# (bench/make_analysis_job.py). Targets: the analysis takes at most 2 x the time of the count,
# and its peak memory stays under 500 MB.
# The same job as word-processing documents (docx) shows the analysis beside a count that reads
# office files, as translators' jobs mostly are.
# Usage: bench/analysis.sh [path/to/lexitally] [files] [txt|docx]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
binary=${1:-$here/build/lexitally}
files=${2:-2000}
format=${3:-txt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

/usr/bin/python3 "$here/bench/make_analysis_job.py" "$work/job" "$files" 500 "$format"
words=$("$binary" count --format csv "$work/job" | awk -F, 'NR > 1 { total += $2 } END { print total }')
echo "job: $files $format files, $words words"

measure 3 "$binary" count "$work/job"
count_wall=$wall count_cpu=$cpu count_kb=$peak_kb
measure 3 "$binary" analyze "$work/job"
analyze_wall=$wall analyze_cpu=$cpu analyze_kb=$peak_kb
printf 'count:   %6.2f s wall  %6.2f s cpu  %6d MB peak\n' "$count_wall" "$count_cpu" $((count_kb / 1024))
printf 'analyze: %6.2f s wall  %6.2f s cpu  %6d MB peak\n' "$analyze_wall" "$analyze_cpu" $((analyze_kb / 1024))
echo "analyze / count: $(ratio "$analyze_wall" "$count_wall") (wall), $(ratio "$analyze_cpu" "$count_cpu") (cpu)"
