# Packs the default report template from its XML sources. Run in the folder of the parts
# (their paths become the names inside the archive); TARGET is the .dotx to write. The
# archive is made beside the target and renamed onto it, so a failed build never leaves a
# half-written template. The content types come first, as word processors write them.
set(parts
  "[Content_Types].xml"
  _rels/.rels
  word/document.xml
  word/_rels/document.xml.rels
  word/styles.xml
  word/settings.xml
  docProps/core.xml
  docProps/app.xml)
set(partial "${TARGET}.partial")
file(REMOVE "${partial}")
# A fixed time keeps the archive the same from build to build.
file(ARCHIVE_CREATE OUTPUT "${partial}" PATHS ${parts} FORMAT zip MTIME "2026-01-01 00:00:00 UTC")
file(RENAME "${partial}" "${TARGET}")
