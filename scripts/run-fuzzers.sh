#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each one for a while. Not part of CI.
#
#   scripts/run-fuzzers.sh [seconds per target (60)] [target ...]
#
# Crashes and leaks are written to the build folder (LEXITALLY_FUZZ_BUILD, default ../build-fuzz
# beside the source tree) as crash-* / leak-* files; the corpus grows in <build>/corpus/<target>.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift $(( $# > 0 ? 1 : 0 ))
build=${LEXITALLY_FUZZ_BUILD:-$root/../build-fuzz}

# clang with its runtime libraries (libFuzzer, AddressSanitizer); fuzzing is not part of the
# normal setup, so they are installed here.
source "$root/scripts/install-packages.sh"
install_packages clang libclang-rt-14-dev

# The libraries are instrumented for coverage too, or the fuzzer would see only its own file.
# The character tables of engine/stats are built at compile time and need more constexpr steps
# than clang allows by default.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLEXITALLY_BUILD_FUZZERS=ON -DLEXITALLY_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer -fconstexpr-steps=100000000"

targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(sed -n 's/^add_lexitally_fuzzer(\([A-Za-z0-9_]*\) .*/\1/p' "$root/fuzz/CMakeLists.txt")
fi
cmake --build "$build" --target "${targets[@]}" -j2

samples=$root/tests/fixtures/samples/real
# Seeds for the XML readers: real parts, each behind the byte that selects its slot.
seed_ooxml() {
  python3 - "$samples" "$1" <<'PY'
import pathlib, sys, zipfile
samples, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
slots = ["xl/workbook.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml", "xl/drawings/drawing1.xml",
         "xl/comments1.xml", "ppt/presentation.xml", "ppt/slides/slide1.xml", "ppt/notesSlides/notesSlide1.xml"]
for package in list(samples.glob("xlsx/*.xlsx")) + list(samples.glob("pptx/*.pptx")):
    with zipfile.ZipFile(package) as z:
        for slot, name in enumerate(slots):
            if name in z.namelist():
                (out / f"{package.stem}-{slot}").write_bytes(bytes([slot]) + z.read(name))
PY
}

# The main XML parts of the real word-processing samples, as mark-up for the text filters.
seed_markup() {
  for package in "$samples"/docx/*.docx "$samples"/odt/*.odt; do
    unzip -p "$package" word/document.xml content.xml > "$1/$(basename "$package").xml" 2>/dev/null || true
  done
}

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  seeds=$build/seeds/$target
  mkdir -p "$corpus" "$seeds"
  case $target in
    zip_fuzzer) cp -f "$samples"/docx/*.docx "$samples"/xlsx/*.xlsx "$samples"/pptx/*.pptx "$samples"/odt/*.odt \
      "$samples"/ods/*.ods "$samples"/odp/*.odp "$seeds"/ ;;
    ooxml_fuzzer) seed_ooxml "$seeds" ;;
    # content.xml of the OpenDocument samples, each behind the byte that picks that part.
    odf_fuzzer) for package in "$samples"/odt/*.odt "$samples"/ods/*.ods "$samples"/odp/*.odp; do
        { printf '\x00'; unzip -p "$package" content.xml; } > "$seeds/$(basename "$package").xml" 2>/dev/null || true
      done ;;
    # The default report template's body behind a run of changes (15 operation bytes).
    wordedit_fuzzer) python3 - "$root/resources/report-template/word/document.xml" "$seeds" <<'PY'
import pathlib, random, re, sys
body = re.search(rb"<w:body>(.*)</w:body>", pathlib.Path(sys.argv[1]).read_bytes(), re.S).group(1)
random.seed(1)
for i in range(20):
    (pathlib.Path(sys.argv[2]) / f"template-{i}").write_bytes(bytes([15] + random.choices(range(256), k=15)) + body)
PY
      ;;
    xml_fuzzer) for package in "$samples"/docx/*.docx "$samples"/odt/*.odt; do
        unzip -p "$package" word/document.xml content.xml > "$seeds/$(basename "$package").xml" 2>/dev/null || true
      done ;;
    # The samples hold no web pages or plain text files: the mark-up of their XML parts and
    # the text-like files (RTF, vCard, TSV, Markdown) stand in, real text all the same.
    html_fuzzer) seed_markup "$seeds" ;;
    text_decoder_fuzzer) seed_markup "$seeds"
      # Samples of the same name live in several folders; the path's checksum keeps them apart.
      find "$root/../shared/samples" "$root/tests/fixtures" -type f \( -iname '*.rtf' -o -iname '*.vcf' \
        -o -iname '*.tsv' -o -iname '*.md' \) -size -256k -print0 |
        while IFS= read -r -d '' sample; do
          cp -f "$sample" "$seeds/$(printf '%s' "$sample" | md5sum | cut -c1-8)-$(basename "$sample")"
        done
      # The first two bytes choose where the blocks end.
      for seed in "$seeds"/*; do { printf '\x07\x3d'; cat "$seed"; } > "$seed.blocks" && mv -f "$seed.blocks" "$seed"; done ;;
    # Text as the analysis gets it (UTF-16, stories ended by U+0001, files by U+0002) behind the
    # byte that sets the length of the pieces: generated sentences with their repetitions and
    # near repetitions, and text with abbreviations, numbers, CJK and invisible characters.
    analysis_fuzzer) python3 - "$root/bench/make_analysis_job.py" "$seeds" <<'PY'
import pathlib, subprocess, sys, tempfile, textwrap
seeds = pathlib.Path(sys.argv[2])
with tempfile.TemporaryDirectory() as job:
    subprocess.run([sys.executable, sys.argv[1], job, "6", "150"], check=True)
    files = [path.read_text() for path in sorted(pathlib.Path(job).iterdir())]
stories = ["See e.g. Dr. Smith, p. 4. He said: \u201cYes!\u201d Then he left.\n3.5 kg.\u00a0Done?",
           "\u6587\u66f8\u3002\u6587\u66f8\u3002\u3053\u308c\u306f\u30c6\u30b9\u30c8\u3067\u3059\uff01",
           "Soft\u00adhyphen and zero\u200bwidth. Soft\u00adhyphen and zero\u200bwidth.\r\n\u2029Next one."]
for number, text in enumerate(["\x02".join(files), "\x01".join(stories), "\x02".join(stories * 2)]):
    (seeds / f"text-{number}").write_bytes(bytes([number * 17]) + text.encode("utf-16-le"))
# As a PDF's text comes: printed lines of up to 60 characters, a blank line between paragraphs
# (the top bit of the first byte).
printed = "\n\n".join("\n".join(textwrap.wrap(paragraph, 60)) for paragraph in files[0].split("\n"))
(seeds / "printed").write_bytes(bytes([0x80 | 40]) + printed.encode("utf-16-le"))
PY
      ;;
  esac
  echo "== $target for ${seconds}s"
  # -timeout: one input of the corpus taking longer than this is a hang (a quadratic filter).
  (cd "$build" && "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2560 -timeout=10 \
    -print_final_stats=1 \
    "$corpus" "$seeds") || status=1
done
exit $status
