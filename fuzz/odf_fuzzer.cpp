// Feeds arbitrary XML to one part of a small, otherwise valid OpenDocument package, read as a
// text, a spreadsheet and a presentation. The first byte picks the part.
#include <QByteArray>
#include <array>

#include "engine/DocumentError.h"
#include "engine/odp/OdpReader.h"
#include "engine/ods/OdsReader.h"
#include "engine/odt/OdtReader.h"
#include "support/ZipBuilder.h"

namespace {

using test_support::ZipBuilder;

// Minimal contents of the four parts. The manifest lists "Object 1/", which the zip never holds,
// while "Object 2" is in the zip but not in the manifest.
const std::array<std::pair<QString, QByteArray>, 4> kParts = {{
    {"content.xml", "<office:document-content/>"},
    {"styles.xml", "<office:document-styles/>"},
    {"meta.xml", "<office:document-meta/>"},
    {"META-INF/manifest.xml",
     "<manifest:manifest xmlns:manifest='urn:oasis:names:tc:opendocument:xmlns:manifest:1.0'>"
     "<manifest:file-entry manifest:full-path='Object 1/' manifest:media-type='x'/>"
     "</manifest:manifest>"},
}};

// Catches DocumentError around one reader, so a rejection by one format does not stop the others
// from reading the same file.
template <typename Read>
void ReadIgnoringErrors(const QByteArray& file, Read read) {
    try {
        read(file);
    } catch (const engine::DocumentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    // First byte modulo 4 picks the part, e.g. 6 gives styles.xml.
    const size_t fuzzedPart = data[0] % kParts.size();
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    ZipBuilder zip;
    // Added first and stored, as OpenDocument places the mimetype entry; it names a text document
    // even when read as a spreadsheet or presentation.
    zip.Add("mimetype", "application/vnd.oasis.opendocument.text", ZipBuilder::Method::Stored);
    for (size_t i = 0; i < kParts.size(); ++i) {
        zip.Add(kParts[i].first, i == fuzzedPart ? xml : kParts[i].second, ZipBuilder::Method::Stored);
    }
    // A zip entry whose bytes are not a compound file.
    zip.Add("Object 2", "not a compound file", ZipBuilder::Method::Stored);
    const QByteArray file = zip.Build();
    ReadIgnoringErrors(file, [](const QByteArray& bytes) { engine::ReadOdtDocument(bytes); });
    ReadIgnoringErrors(file, [](const QByteArray& bytes) { engine::ReadOdsWorkbook(bytes); });
    ReadIgnoringErrors(file, [](const QByteArray& bytes) { engine::ReadOdpPresentation(bytes); });
    return 0;
}
