/*
 * Decides whether a file is plain text, then counts it. Accepts takes "txt" files outright and
 * rejects a fixed list of extensions and any PDF. Other files pass on a test of their first bytes.
 * CountFile reads the file in blocks and decodes each one to UTF-16. It feeds the text to three
 * consumers: the line-break counter, the chunker that passes text to the word processor session,
 * and the optional text sink. The session supplies the word and character counts, and the
 * line-break counter supplies lines, paragraphs and pages.
 */
#include "core/TextCounter.h"

#include <QFile>

#include "core/LineBreakCounter.h"
#include "core/Strings.h"
#include "core/TextCountService.h"
#include "core/TextSink.h"
#include "text/TextDecoder.h"
#include "core/FileReading.h"

namespace {
constexpr const char* kNeverText[] = {"dll", "exe", "com", "jpg",  "gif",   "bmp",
                                      "rtf", "php", "asp", "aspx", "shtml", "doc"};
constexpr qsizetype kReadBlock = 4 * 1024 * 1024;
constexpr const char* kPdfSignature = "%PDF-";
}  // namespace

bool CTextCounter::LooksLikeText(QByteArrayView head) {
    // UTF-16 text is full of zero bytes, so it is recognised first. Otherwise the control-byte
    // test below would reject it.
    if (CTextDecoder::StartsWithUtf16Bom(head) ||
        CTextDecoder::Utf16WithoutBom(head) != CTextDecoder::Encoding::Undecided)
        return true;
    for (char c : head) {
        const auto byte = static_cast<unsigned char>(c);
        // Tab, line feed, vertical tab, form feed and carriage return (0x09 to 0x0D) pass, as does
        // every byte from 0x20 up. An empty head passes as well.
        if (byte <= 0x08 || (byte >= 0x0E && byte <= 0x1F)) return false;
    }
    return true;
}

bool CTextCounter::Accepts(const CFileEntry& entry) {
    if (ExtensionIs(entry.GetExtension(), "txt")) return true;
    for (const char* extension : kNeverText)
        if (ExtensionIs(entry.GetExtension(), extension)) return false;
    auto head = ReadFileHead(entry.GetPath(), kTextTestSize);
    // A PDF may be all ASCII (uncompressed streams); its signature says what it is.
    return head && !head->startsWith(kPdfSignature) && LooksLikeText(*head);
}

void CTextCounter::CountFile() {
    CheckFileAccess();
    CFileReader reader(m_entry->GetPath());
    QByteArray block;
    if (!reader.ReadBlock(block, kTextTestSize) && reader.Failed()) Reject(reader.ErrorText());
    // A "txt" file is taken for its extension alone; binary content would give meaningless counts.
    if (!LooksLikeText(block)) Reject(LoadString(IDS_NOT_TEXT));

    auto session = Context().TextCounting().Begin(Context());
    CTextChunker chunker(*session);
    ITextSink* sink = Context().TextSink();
    CTextDecoder decoder;
    CLineBreakCounter lineBreaks([this] { ActivityTick(); });
    QString text;
    // A do-while loop, so the block already read for the text test is counted before the next
    // read.
    do {
        text.clear();
        decoder.Decode(block, text);
        lineBreaks.Scan(text);
        chunker.Append(text);
        if (sink) sink->AddText(text);
    } while (reader.ReadBlock(block, kReadBlock));
    if (reader.Failed()) Reject(reader.ErrorText());
    text.clear();
    // Finish flushes what the decoder still holds, such as the end of a character that was split
    // across blocks.
    decoder.Finish(text);
    lineBreaks.Scan(text);
    chunker.Append(text);
    lineBreaks.Finish();
    if (sink) {
        sink->AddText(text);
        sink->EndStory();
    }

    m_entry->mainCounts = chunker.Finish();
    // Lines, paragraphs and pages come from the line-break counter; the session leaves them at 0.
    m_entry->mainCounts.SetLinesParagraphsPages(lineBreaks.Lines(), lineBreaks.Paragraphs(), lineBreaks.Pages());
}
