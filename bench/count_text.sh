#!/usr/bin/env bash
# Measures `lexitally count` on plain text against wc and cat, side by side in one run:
#  1. a 100 MB text file: time against `wc -w`, and peak memory against the file's size;
#  2. folders of small text files: time per file at 1,000 and at 20,000 files, and the
#     time for 10,000 files against `cat` over the same files.
# Usage: bench/count_text.sh [path/to/lexitally]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
binary=${1:-$here/build/lexitally}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

python3 - "$work/big.txt" <<'PY'
import random, sys
random.seed(1)
words = ["translation", "word", "count", "the", "of", "and", "document", "file", "price", "line",
         "über", "café", "naïve", "—", "&", "well-known", "don't", "and/or"]
with open(sys.argv[1], "w", encoding="utf-8") as out:
    size = 0
    while size < 100 * 1024 * 1024:
        line = " ".join(random.choice(words) for _ in range(12)) + "\r\n"
        out.write(line); size += len(line.encode())
PY
size=$(stat -c %s "$work/big.txt")
t_ours=$(seconds "$binary" count "$work/big.txt")
t_wc=$(seconds wc -w "$work/big.txt")
peak_kb=$(/usr/bin/time -f %M "$binary" count "$work/big.txt" 2>&1 >/dev/null | tail -1)
echo "100 MB text: lexitally ${t_ours}s, wc -w ${t_wc}s, ratio $(ratio "$t_ours" "$t_wc") (target <= 3)"
echo "100 MB text: peak memory $((peak_kb / 1024)) MB = $(ratio "$((peak_kb * 1024))" "$size") x file size (target < 4)"

make_folder() { # make_folder DIR COUNT
  mkdir -p "$1"
  python3 - "$1" "$2" <<'PY'
import sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    with open(f"{folder}/file{i:06d}.txt", "w") as f:
        f.write(f"Small file number {i} with a few words of text.\r\n")
PY
}
declare -A per_file
for n in 1000 20000; do
  make_folder "$work/f$n" "$n"
  t=$(seconds "$binary" count "$work/f$n")
  per_file[$n]=$(echo "$t / $n * 1000000" | bc -l)
  printf '%6d files: %.2fs, %.0f us per file\n' "$n" "$t" "${per_file[$n]}"
done
echo "per-file time 20,000 vs 1,000 files: ratio $(ratio "${per_file[20000]}" "${per_file[1000]}") (target ~1)"
make_folder "$work/f10000" 10000
t_ours=$(seconds "$binary" count "$work/f10000")
t_cat=$(seconds sh -c "cat '$work'/f10000/* > /dev/null")
echo "10,000 files: lexitally ${t_ours}s, cat ${t_cat}s, ratio $(ratio "$t_ours" "$t_cat") (target <= 5)"
