#!/usr/bin/env bash
# Builds the desktop program and takes pictures of its windows into docs/screenshots/ (English)
# and docs/screenshots/de/ (German): the main window of each edition with the sample documents
# listed, the window while it counts, the quote-service window with reference files and its
# FTP server and progress dialogs, and the dialogs (the Pro edition's New Template wizard
# among them). The program runs under a virtual X server (xvfb-run) with settings and data
# folders of its own, so no report templates of the user's show, driven by its hidden options
# --x-add-folder=PATH (add a folder without asking) and --x-screenshots=DIR (save the
# pictures, then quit).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${LEXITALLY_BUILD_DIR:-$here/build}
shots=$here/docs/screenshots
samples=$here/tests/fixtures/samples/real

cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target lexitally bench_MakeReportTemplate
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

# A few made-up customers for the contact chooser and the report.
contacts() {
  printf '%s\r\n' BEGIN:VCARD VERSION:3.0 'FN:Anna Berger' 'N:Berger;Anna;;;' 'ORG:Berger Legal Translations' \
    'EMAIL:anna@berger.example' 'ADR;TYPE=WORK:;;Hauptstraße 12;Wien;;1010;Austria' END:VCARD \
    BEGIN:VCARD VERSION:3.0 'FN:Bob Carter' 'N:Carter;Bob;;;' 'ORG:Carter & Sons Engineering' \
    'EMAIL:bob@carter.example' 'ADR;TYPE=WORK:;;4 Mill Lane;Leeds;;LS1 4AB;United Kingdom' \
    'NOTE:WordRate=0.11' END:VCARD \
    BEGIN:VCARD VERSION:3.0 'FN:Clara Díaz' 'N:Díaz;Clara;;;' 'ORG:Editorial Sol' 'EMAIL:clara@sol.example' \
    'ADR;TYPE=WORK:;;Calle Mayor 8;Madrid;;28013;Spain' END:VCARD
}
for language in en_US de_DE; do
  folder=$shots
  [[ $language == en_US ]] || folder=$shots/${language%_*}
  mkdir -p "$folder"
  pro_data="$config/$language/data/Northgate Software/Lexitally Pro"
  mkdir -p "$pro_data"
  contacts >"$pro_data/contacts.vcf"
  for program in lexitally lexitallypro quotera; do
    LANG=$language.UTF-8 LANGUAGE= LC_ALL= XDG_CONFIG_HOME=$config/$language \
      XDG_DATA_HOME=$config/$language/data xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$build/$program" "--x-add-folder=$samples" "--x-screenshots=$folder" 2>/dev/null
  done
  ls "$folder"
done

# A report for the sample documents, made as the Pro edition makes it and rendered through
# LibreOffice, when it is installed.
if command -v soffice >/dev/null && command -v pdftoppm >/dev/null; then
  export XDG_CONFIG_HOME=$config/en_US XDG_DATA_HOME=$config/en_US/data
  templates="$XDG_DATA_HOME/Northgate Software/Lexitally Pro/Templates"
  mkdir -p "$templates"
  "$build/bench/bench_MakeReportTemplate" "$build/ReportTemplate1.dotx" "$templates/Agency.dotx"
  mapfile -t some < <(ls "$samples"/docx/*.docx | head -6)
  "$build/lexitally" report --template Agency --customer Carter --output "$config/report.docx" "${some[@]}" \
    >/dev/null 2>&1 || true
  soffice --headless --convert-to pdf --outdir "$config" "$config/report.docx" >/dev/null 2>&1
  pdftoppm -png -r 70 -f 1 -l 1 -singlefile "$config/report.pdf" "$shots/report"
  ls "$shots/report.png"
fi
