// Feeds arbitrary XML to one part of a small, otherwise valid word-processing document, so that
// the fuzzer spends its time in the part readers rather than on zip structure. The first byte
// picks the part; the document refers to every part, so each one is read.
#include <QByteArray>
#include <array>

#include "engine/DocumentError.h"
#include "engine/docx/DocxReader.h"
#include "support/OpcBuilder.h"

namespace {

using test_support::OpcBuilder;

// Namespace declarations spliced into the root element of every Word part, so that the w: and r:
// prefixes in the valid XML below resolve.
const QByteArray kWordNamespaces =
    "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
    "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'";

// Content type given to word/chunk.xml only (the endsWith check in WordPackage); every other part
// is added with an empty QString.
const QString kWordChunkType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// Default contents of the eight parts, indexed by the first input byte; the fuzzed XML replaces
// exactly one entry, e.g. first byte 10 gives 10 % 8 = 2, settings.xml. The main document cites
// footnote and endnote id 1, a default header, a first-page footer (with titlePg) and two
// altChunks, so reading it reaches the other parts.
const std::array<std::pair<QString, QByteArray>, 8> kParts = {{
    {"word/document.xml",
     "<w:document " + kWordNamespaces +
         "><w:body><w:p><w:r><w:t>a</w:t><w:footnoteReference w:id='1'/>"
         "<w:endnoteReference w:id='1'/></w:r></w:p><w:altChunk r:id='rC'/><w:altChunk "
         "r:id='rW'/><w:sectPr><w:headerReference w:type='default' r:id='rH'/>"
         "<w:footerReference w:type='first' r:id='rF'/><w:titlePg/></w:sectPr></w:body></w:document>"},
    {"word/styles.xml", "<w:styles " + kWordNamespaces + "/>"},
    {"word/settings.xml", "<w:settings " + kWordNamespaces + "/>"},
    {"word/header1.xml", "<w:hdr " + kWordNamespaces + "/>"},
    {"word/footnotes.xml", "<w:footnotes " + kWordNamespaces + "/>"},
    {"word/endnotes.xml", "<w:endnotes " + kWordNamespaces + "/>"},
    {"docProps/app.xml", "<Properties/>"},
    {"word/chunk.xml",
     "<w:document " + kWordNamespaces + "><w:body><w:p><w:r><w:t>c</w:t></w:r></w:p></w:body></w:document>"},
}};

// Relationships from word/document.xml use targets relative to word/. rH and rF both point at
// header1.xml, so one part is read as both header and footer, and word/chunk.xml names itself as
// an aFChunk, a chunk that refers back to itself.
QByteArray WordPackage(size_t fuzzedPart, const QByteArray& xml) {
    OpcBuilder builder;
    builder.Relate("", "rId1", "officeDocument", "word/document.xml")
        .Relate("", "rId2", "extended-properties", "docProps/app.xml")
        .Relate("word/document.xml", "rS", "styles", "styles.xml")
        .Relate("word/document.xml", "rT", "settings", "settings.xml")
        .Relate("word/document.xml", "rH", "header", "header1.xml")
        .Relate("word/document.xml", "rF", "footer", "header1.xml")
        .Relate("word/document.xml", "rN", "footnotes", "footnotes.xml")
        .Relate("word/document.xml", "rE", "endnotes", "endnotes.xml")
        .Relate("word/document.xml", "rO", "oleObject", "embeddings/o.bin")
        .Relate("word/document.xml", "rC", "aFChunk", "chunk.xml")
        .Relate("word/document.xml", "rW", "aFChunk", "chunk.html")
        .Relate("word/chunk.xml", "rC", "aFChunk", "chunk.xml");
    // Only the part at fuzzedPart takes the input; the rest keep their valid contents.
    for (size_t i = 0; i < kParts.size(); ++i) {
        const bool chunk = kParts[i].first.endsWith("chunk.xml");
        builder.AddPart(kParts[i].first, i == fuzzedPart ? xml : kParts[i].second, chunk ? kWordChunkType : QString());
    }
    // The OLE object and the HTML chunk lie outside kParts and so are never fuzzed.
    return builder.AddPart("word/embeddings/o.bin", "object").AddPart("word/chunk.html", "<p>web</p>").Build();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    // Byte 0 only picks the part; the XML is everything after it and is empty when size is 1.
    const QByteArray xml(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    try {
        // Only DocumentError is caught, so any other exception escapes to libFuzzer and is
        // reported as a crash.
        engine::ReadDocxDocument(WordPackage(data[0] % kParts.size(), xml));
    } catch (const engine::DocumentError&) {
    }
    return 0;
}
