#include "engine/docx/AltChunk.h"

#include <QFileInfo>

#include "engine/docx/WordStoryReader.h"
#include "engine/package/OpcPackage.h"
#include "engine/rtf/RtfReader.h"
#include "engine/xml/XmlReading.h"
#include "text/HtmlText.h"
#include "text/TextDecoder.h"

namespace engine::docx {

namespace {

enum class ChunkFormat { Unknown, WordProcessing, Html, PlainText, Rtf };

ChunkFormat FormatOfContentType(const QString& contentType) {
    const QString type = contentType.toLower();
    if (type.endsWith(u"wordprocessingml.document.main+xml") || type.endsWith(u"wordprocessingml.template.main+xml") ||
        type.endsWith(u"ms-word.document.macroenabled.main+xml") ||
        type.endsWith(u"ms-word.template.macroenabledtemplate.main+xml")) {
        return ChunkFormat::WordProcessing;
    }
    if (type == u"text/html" || type == u"application/xhtml+xml") {
        return ChunkFormat::Html;
    }
    if (type == u"text/plain") {
        return ChunkFormat::PlainText;
    }
    if (type == u"application/rtf" || type == u"text/rtf") {
        return ChunkFormat::Rtf;
    }
    return ChunkFormat::Unknown;
}

// A part declared only by a generic content type is known by its extension.
ChunkFormat FormatOf(const QString& contentType, const QString& partName) {
    const ChunkFormat declared = FormatOfContentType(contentType);
    if (declared != ChunkFormat::Unknown) {
        return declared;
    }
    const QString extension = QFileInfo(partName).suffix().toLower();
    if (extension == u"html" || extension == u"htm" || extension == u"xhtml") {
        return ChunkFormat::Html;
    }
    if (extension == u"txt") {
        return ChunkFormat::PlainText;
    }
    return extension == u"rtf" ? ChunkFormat::Rtf : ChunkFormat::Unknown;
}

// Text with paragraph marks for its line ends, and one after its last line.
QString AsParagraphs(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    if (!text.isEmpty() && !text.endsWith(u'\r')) {
        text.append(u'\r');
    }
    return text;
}

// A web page's text as the count takes it, in the page's own case: the repetition analysis
// reads this text too, and sentences end before capitals. The story text has the counted
// text's characters in their own case, but a paragraph end at block tags where the counted
// text has a blank; every character that differs in more than case is taken from the counted
// text, so the chunk counts as before.
QString PageTextInItsOwnCase(const QByteArray& markup) {
    const CHtmlText html;
    const QString counted = html.PageText(markup);
    QString text = html.StoryText(markup, CHtmlText::SourceLineEnds::Blank);
    if (text.size() != counted.size()) {
        return counted;
    }
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] != counted[index] && text[index].toLower() != counted[index]) {
            text[index] = counted[index];
        }
    }
    return text;
}

}  // namespace

QString ReadAltChunkText(const OpcPackage& package, const QString& partName, const HiddenTextStyles& styles,
                         int chunkDepth) {
    xml::CheckNesting(chunkDepth);
    const std::optional<QByteArray> bytes = partName.isEmpty() ? std::nullopt : package.Zip().TryRead(partName);
    if (!bytes) {
        return {};
    }
    switch (FormatOf(package.ContentType(partName), partName)) {
        case ChunkFormat::WordProcessing:
            return WordStoryReader(package, partName, styles, chunkDepth).Read(*bytes, {u"document"}).text;
        case ChunkFormat::Html:
            return AsParagraphs(PageTextInItsOwnCase(*bytes));
        case ChunkFormat::PlainText:
            return AsParagraphs(DecodeText(*bytes));
        case ChunkFormat::Rtf:
            return ReadRtfDocument(*bytes).body;
        case ChunkFormat::Unknown:
            break;
    }
    return {};
}

}  // namespace engine::docx
