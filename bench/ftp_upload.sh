#!/usr/bin/env bash
# Uploading a large file to a local FTP server (pyftpdlib, tests/support/ftp_server.py)
# through the quote service's transfer engine, against `curl -T` of the same file to the same
# server. Prints the best of three runs of each, their ratio (target: at most 1.5) and the
# engine's peak resident size (target: under 100 MB whatever the file size).
# SIZE_MB sets the file's size (default 500). Uses the build in $LEXITALLY_BUILD_DIR
# (default: build/).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
build=${LEXITALLY_BUILD_DIR:-$here/build}
size_mb=${SIZE_MB:-500}
runs=${RUNS:-3}
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target bench_FtpUpload >/dev/null

work=$(mktemp -d)
server=''
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/root/ftpusers" "$work/local"
head -c "$((size_mb * 1024 * 1024))" /dev/urandom >"$work/local/big.bin"

/usr/bin/python3 "$here/tests/support/ftp_server.py" "$work/root" bench:bench >"$work/port" &
server=$!
for _ in $(seq 50); do grep -q PORT "$work/port" 2>/dev/null && break; sleep 0.1; done
port=$(awk '/PORT/ {print $2}' "$work/port")

measure "$runs" curl -s -T "$work/local/big.bin" "ftp://bench:bench@127.0.0.1:$port/ftpusers/curl.bin"
curl_wall=$wall
measure "$runs" "$build/bench/bench_FtpUpload" "$work/local/big.bin" "$port" bench bench /ftpusers/engine.bin
engine_wall=$wall engine_peak_kb=$peak_kb
cmp -s "$work/local/big.bin" "$work/root/ftpusers/engine.bin" || { echo "uploaded file differs" >&2; exit 1; }

echo "file: $size_mb MB"
echo "curl -T:          ${curl_wall} s"
echo "transfer engine:  ${engine_wall} s  (ratio $(ratio "$engine_wall" "$curl_wall"))"
echo "engine peak RSS:  $((engine_peak_kb / 1024)) MB"
