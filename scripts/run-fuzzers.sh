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

status=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  seeds=$build/seeds/$target
  mkdir -p "$corpus" "$seeds"
  case $target in
    zip_fuzzer) cp -f "$samples"/docx/*.docx "$samples"/xlsx/*.xlsx "$samples"/pptx/*.pptx "$samples"/odt/*.odt "$seeds"/ ;;
    ooxml_fuzzer) seed_ooxml "$seeds" ;;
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
  esac
  echo "== $target for ${seconds}s"
  (cd "$build" && "$build/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=2560 -print_final_stats=1 \
    "$corpus" "$seeds") || status=1
done
exit $status
