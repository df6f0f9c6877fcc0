# Helpers shared by the benchmark scripts; source this file.

# seconds COMMAND...: the wall time of one run, in seconds (output and failure ignored).
seconds() {
  local start end
  start=$(date +%s.%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

# ratio A B: A / B with two decimals.
ratio() { printf '%.2f' "$(echo "$1 / $2" | bc -l)"; }

# measure RUNS COMMAND...: runs the command RUNS times and sets
#   wall, cpu  the shortest wall time and the shortest processor time (user + system), in
#              seconds: the shortest run is the one least disturbed by other work on the machine;
#   peak_kb    the largest resident size of any run (from /usr/bin/time).
# Times come from bash's own `time`, which resolves milliseconds where /usr/bin/time gives
# hundredths. Standard output is dropped; standard error is appended to $LOG when it is set.
measure() {
  local runs=$1 run times memory TIMEFORMAT="%3R %3U %3S" real user system used kb
  shift
  times=$(mktemp) memory=$(mktemp)
  wall='' cpu='' peak_kb=0
  for ((run = 0; run < runs; run++)); do
    { time /usr/bin/time -f %M -o "$memory" "$@" >/dev/null 2>>"${LOG:-/dev/null}"; } 2>"$times" || true
    read -r real user system <"$times"
    kb=$(tail -1 "$memory")
    used=$(echo "$user + $system" | bc -l)
    if [[ -z $wall ]] || (($(echo "$real < $wall" | bc -l))); then wall=$real; fi
    if [[ -z $cpu ]] || (($(echo "$used < $cpu" | bc -l))); then cpu=$used; fi
    if ((kb > peak_kb)); then peak_kb=$kb; fi
  done
  rm -f "$times" "$memory"
}

# best_ms RUNS COMMAND...: the shortest wall time of RUNS runs, in milliseconds.
best_ms() {
  measure "$@"
  printf '%.0f\n' "$(echo "$wall * 1000" | bc -l)"
}

# ensure_packages PACKAGE...: installs the Debian packages that are missing; fails when
# installing fails.
ensure_packages() {
  local missing=() package sudo_cmd=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}
