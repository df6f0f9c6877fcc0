#!/usr/bin/env bash
# Measures `lexitally analyze` against `lexitally count` on the same job: 2,000 generated text
# files of about 500 words (1,000,000 words) with the repetition of real jobs
# (bench/make_analysis_job.py). Targets: the analysis takes at most 2 x the time of the count,
# and its peak memory stays under 500 MB.
# The same job as word-processing documents (docx) shows the analysis beside a count that reads
# office files, as translators' jobs mostly are.
# A folder given instead of the number of files is measured as it is: real documents, such as
# the help files of the Vim editor (/usr/share/vim/vim90/doc, a plain-text manual of 1.3
# million words) where Debian's vim-runtime is installed.
# Usage: bench/analysis.sh [path/to/lexitally] [files | folder] [txt|docx]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
binary=${1:-$here/build/lexitally}
files=${2:-2000}
format=${3:-txt}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

if [[ -d $files ]]; then
  job=$files
else
  job=$work/job
  /usr/bin/python3 "$here/bench/make_analysis_job.py" "$job" "$files" 500 "$format"
fi
# A real folder may hold a file that is not counted (exit status 1); the rest still counts.
words=$({ "$binary" count --format csv "$job" 2>/dev/null || true; } | awk -F, 'NR > 1 { total += $2 } END { print total }')
echo "job: $job, $words words"

measure 3 "$binary" count "$job"
count_wall=$wall count_cpu=$cpu count_kb=$peak_kb
measure 3 "$binary" analyze "$job"
analyze_wall=$wall analyze_cpu=$cpu analyze_kb=$peak_kb
printf 'count:   %6.2f s wall  %6.2f s cpu  %6d MB peak\n' "$count_wall" "$count_cpu" $((count_kb / 1024))
printf 'analyze: %6.2f s wall  %6.2f s cpu  %6d MB peak\n' "$analyze_wall" "$analyze_cpu" $((analyze_kb / 1024))
echo "analyze / count: $(ratio "$analyze_wall" "$count_wall") (wall), $(ratio "$analyze_cpu" "$count_cpu") (cpu)"
