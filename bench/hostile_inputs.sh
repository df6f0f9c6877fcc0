#!/usr/bin/env bash
# Hostile inputs: small files that describe hours of work or gigabytes of memory, and a
# stand-in pdftotext that never ends or floods its output. Prints, for each, the time and peak
# memory of `lexitally count` and how it ended (its exit status and first message).
#
#   bench/hostile_inputs.sh [PROGRAM]     (default build/lexitally)
#
# Every run is stopped after LIMIT seconds (default 60) and runs under an address-space cap of
# CAP_MB (default 4096), so that a program without bounds cannot swap the machine: "stopped"
# and a failed allocation are results too. The PDF time limit is set to PDF_SECONDS (default
# 10) in a settings file of the run's own.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-build/lexitally}")
limit=${LIMIT:-60}
cap_mb=${CAP_MB:-4096}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Settings of the run's own: the PDF time limit.
mkdir -p "$work/config/Northgate Software" "$work/bin"
printf '[General]\nPDF%%20Time%%20Limit=%s\n' "${PDF_SECONDS:-10}" >"$work/config/Northgate Software/Lexitally.conf"
export XDG_CONFIG_HOME=$work/config

# A stand-in pdftotext, one behaviour per PDF name; the text goes to "$2" ("-": standard output).
cat >"$work/bin/pdftotext" <<'SH'
#!/bin/sh
write() { if [ "$2" = - ]; then cat; else cat >"$2"; fi; }
case $1 in
  *slow.pdf) exec sleep 3600 ;;
  *messages.pdf) yes 'Syntax Error (1234): Illegal character <2f> in hex string' | head -c 400000000 >&2
                 echo 'a few words' | write "$@" ;;
  *text.pdf) yes 'many words in a line' | head -c 600000000 | write "$@" ;;
esac
SH
chmod +x "$work/bin/pdftotext"
for name in slow messages text; do printf '%%PDF-1.4\n%%\xe2\xe3\xcf\xd3\n\x01\n' >"$work/pdf-$name.pdf"; done

cases=(pdf-slow.pdf pdf-messages.pdf pdf-text.pdf zip-padding.docx zip-overlap.pptx html-breaks.html
  html-comments.html sparse.html xml-declarations.docx sparse.docx nested-objects.docx shared-string.xlsx
  slide-references.pptx shared-header.docx)
printf '%-24s %10s %9s %9s %7s  %s\n' File Size Wall_s Peak_MB Status 'First message'
for name in "${cases[@]}"; do
  file=$work/$name
  [[ -e $file ]] || python3 "$here/make_hostile.py" "$work" "$name" >/dev/null
  # One run: wall time and peak memory from /usr/bin/time, the exit status from the runner
  # (124: stopped at the limit), the messages from standard error.
  (
    ulimit -v $((cap_mb * 1024))
    PATH=$work/bin:$PATH /usr/bin/time -f '%e %M' -o "$work/time.txt" \
      python3 "$here/make_hostile.py" run "$limit" "$program" count "$file" 2>"$work/messages.txt"
    status=$?
    [[ $status == 124 ]] && status=stopped
    read -r wall peak_kb < <(tail -1 "$work/time.txt")
    message=$(grep -v '^$' "$work/messages.txt" | head -2 | tr '\n' ' ' | cut -c1-110)
    printf '%-24s %10s %9s %9d %7s  %s\n' "$name" "$(du -h --apparent-size "$file" | cut -f1)" "$wall" \
      $((peak_kb / 1024)) "$status" "$message"
  )
  rm -f "$file"
done
