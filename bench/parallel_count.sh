#!/usr/bin/env bash
# Measures parallel counting: `lexitally count --jobs N` against `--jobs 1` on
#  1. a folder of 3,000 small docx files,
#  2. a folder of 300 PDF files (each through pdftotext),
# with N the number of processor cores; the target is a speed-up of at least 0.6 x N. Also
# the time of one small file, to show that starting the workers costs nothing to speak of.
# Usage: bench/parallel_count.sh [path/to/lexitally]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/bench/lib.sh"
binary=${1:-$here/build/lexitally}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
cores=$(nproc)

mkdir -p "$work/docx"
python3 "$here/bench/make_docx.py" small "$work/docx" 3000
mkdir -p "$work/pdf"
# One text PDF made by hand with a compressed page (pdftotext reads it; the text counter does
# not take it for text), copied 300 times under other names.
python3 - "$work/pdf/file000.pdf" <<'PY'
import sys, zlib
lines = [f"Line {i} of a page of text that is counted for the benchmark." for i in range(60)]
stream = zlib.compress(("BT /F1 10 Tf 40 800 Td 12 TL " + " ".join(f"({l}) '" for l in lines) + " ET").encode())
objects = [b"<< /Type /Catalog /Pages 2 0 R >>", b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
           b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
           b"/Resources << /Font << /F1 5 0 R >> >> >>",
           b"<< /Length %d /Filter /FlateDecode >>\nstream\n" % len(stream) + stream + b"\nendstream",
           b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
out, offsets = b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n", []
for number, body in enumerate(objects, 1):
    offsets.append(len(out)); out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1) + b"".join(b"%010d 00000 n \n" % o for o in offsets)
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(out)
PY
for i in $(seq -w 1 299); do cp "$work/pdf/file000.pdf" "$work/pdf/file$i.pdf"; done

for kind in docx pdf; do
  measure 3 "$binary" count --jobs 1 "$work/$kind"; serial=$wall
  measure 3 "$binary" count --jobs "$cores" "$work/$kind"; parallel=$wall
  files=$(ls "$work/$kind" | wc -l)
  echo "$files $kind files: --jobs 1 ${serial}s, --jobs $cores ${parallel}s, speed-up $(ratio "$serial" "$parallel")" \
       "(target >= $(echo "0.6 * $cores" | bc -l | xargs printf '%.1f'))"
done
measure 10 "$binary" count --jobs 1 "$work/docx/file00000.docx"; one_serial=$wall
measure 10 "$binary" count "$work/docx/file00000.docx"; one_default=$wall
echo "one docx: --jobs 1 ${one_serial}s, default (${cores} workers) ${one_default}s"
