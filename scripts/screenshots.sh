#!/usr/bin/env bash
# Builds the desktop program and takes pictures of its windows into docs/screenshots/ (English)
# and docs/screenshots/de/ (German): the main window of each edition with the sample documents
# listed, the window while it counts, and the dialogs (the Pro edition's New Template wizard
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
cmake --build "$build" --target lexitally
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for language in en_US de_DE; do
  folder=$shots
  [[ $language == en_US ]] || folder=$shots/${language%_*}
  mkdir -p "$folder"
  for program in lexitally lexitallypro quotera; do
    LANG=$language.UTF-8 LANGUAGE= LC_ALL= XDG_CONFIG_HOME=$config/$language \
      XDG_DATA_HOME=$config/$language/data xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$build/$program" "--x-add-folder=$samples" "--x-screenshots=$folder" 2>/dev/null
  done
  ls "$folder"
done
