// Feeds arbitrary records to one binary part of a small, otherwise valid binary workbook,
// so that the fuzzer spends its time in the record readers rather than on zip structure.
// The first byte picks the part.
#include <QByteArray>
#include <array>

#include "engine/DocumentError.h"
#include "engine/xlsx/XlsxReader.h"
#include "support/ZipBuilder.h"

namespace {

using test_support::ZipBuilder;
constexpr ZipBuilder::Method kStored = ZipBuilder::Method::Stored;

QByteArray Rels(const QByteArray& elements) {
    return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + elements +
           "</Relationships>";
}

QByteArray Rel(const char* id, const char* type, const char* target) {
    return "<Relationship Id='" + QByteArray(id) +
           "' Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/" + type + "' Target='" +
           target + "'/>";
}

// A sheet entry for "rId1" named "S": visibility, tab id, relationship id, name.
const QByteArray kWorkbook = QByteArray::fromHex("9c011a0000000001000000040000007200490064003100010000005300");

constexpr std::array<const char*, 4> kParts = {"xl/workbook.bin", "xl/sharedStrings.bin", "xl/worksheets/sheet1.bin",
                                               "xl/comments1.bin"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* fuzzed = kParts[data[0] % kParts.size()];
    const QByteArray records(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const auto part = [&](const char* name, const QByteArray& valid) { return name == fuzzed ? records : valid; };
    ZipBuilder zip;
    zip.Add("_rels/.rels", Rels(Rel("rId1", "officeDocument", "xl/workbook.bin")), kStored)
        .Add(
            "xl/_rels/workbook.bin.rels",
            Rels(Rel("rId1", "worksheet", "worksheets/sheet1.bin") + Rel("rId2", "sharedStrings", "sharedStrings.bin")),
            kStored)
        .Add("xl/worksheets/_rels/sheet1.bin.rels", Rels(Rel("rId1", "comments", "../comments1.bin")), kStored)
        .Add("xl/workbook.bin", part(kParts[0], kWorkbook), kStored)
        .Add("xl/sharedStrings.bin", part(kParts[1], {}), kStored)
        .Add("xl/worksheets/sheet1.bin", part(kParts[2], {}), kStored)
        .Add("xl/comments1.bin", part(kParts[3], {}), kStored);
    try {
        engine::ReadXlsxWorkbook(zip.Build());
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
