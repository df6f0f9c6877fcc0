#include "support/DocFileBuilder.h"

#include <QtEndian>
#include <algorithm>

namespace test_support {

namespace {
constexpr int kFibSize = 154 + 93 * 8;  // base, 14 shorts, 22 longs, 93 pairs with their counts
constexpr qint64 kTextOffset = 1024;
constexpr int kPageSize = 512;
constexpr int kPairsAt = 154;
constexpr int kStoryLengthsAt = 76;  // ccpText and the seven lengths after it
constexpr int kTextBoxDescriptorSize = 22;
// Indices of the FIB's (offset, length) pairs.
constexpr int kStshf = 1, kPlcfBtePapx = 13;
constexpr int kPlcffndTxt = 3, kPlcfSed = 6, kPlcfHdd = 11, kPlcfBteChpx = 12, kClx = 33, kPlcfendTxt = 47,
              kPlcftxbxTxt = 56, kPlcfHdrtxbxTxt = 58;

void PutU16(QByteArray& bytes, qint64 offset, quint16 value) { qToLittleEndian(value, bytes.data() + offset); }
void PutU32(QByteArray& bytes, qint64 offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }
QByteArray U32Bytes(quint32 value) {
    QByteArray bytes(4, '\0');
    PutU32(bytes, 0, value);
    return bytes;
}
QByteArray U16Bytes(quint16 value) {
    QByteArray bytes(2, '\0');
    PutU16(bytes, 0, value);
    return bytes;
}

char Windows1252(QChar c) {
    static const std::pair<char16_t, uchar> kHigh[] = {{0x20AC, 0x80}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93},
                                                       {0x201D, 0x94}, {0x2013, 0x96}, {0x2014, 0x97}};
    for (const auto& [unicode, byte] : kHigh) {
        if (c.unicode() == unicode) return static_cast<char>(byte);
    }
    return c.unicode() < 0x100 ? static_cast<char>(c.unicode()) : '?';
}

// Parts of a story, one after the other, closed by a final paragraph mark that belongs to
// no part, with the PLC positions that divide them.
struct DividedStory {
    QString text;
    std::vector<quint32> cps;
};

DividedStory Divide(const std::vector<QString>& parts) {
    DividedStory story;
    if (parts.empty()) return story;
    story.cps.push_back(0);
    for (const QString& part : parts) {
        story.text += part;
        story.cps.push_back(static_cast<quint32>(story.text.size()));
    }
    story.text += u'\r';
    story.cps.push_back(static_cast<quint32>(story.text.size()));
    return story;
}

QByteArray PlcBytes(const std::vector<quint32>& cps, const std::vector<QByteArray>& data = {}) {
    QByteArray bytes;
    for (quint32 cp : cps) bytes += U32Bytes(cp);
    for (const QByteArray& element : data) bytes += element;
    return bytes;
}

QByteArray TextBoxDescriptors(const std::vector<DocFileBuilder::TextBox>& boxes) {
    QByteArray bytes;
    for (const auto& box : boxes) {
        QByteArray descriptor(kTextBoxDescriptorSize, '\0');
        PutU16(descriptor, 8, box.reusable ? 1 : 0);
        bytes += descriptor;
    }
    return bytes + QByteArray(kTextBoxDescriptorSize, '\0');  // the closing part's
}

std::vector<QString> TextBoxTexts(const std::vector<DocFileBuilder::TextBox>& boxes) {
    std::vector<QString> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
}

// One formatted disk page of character properties; gaps between runs get empty runs.
QByteArray CharacterPage(std::vector<std::pair<std::pair<qint64, qint64>, QByteArray>> runs) {
    std::sort(runs.begin(), runs.end());
    std::vector<std::pair<std::pair<qint64, qint64>, QByteArray>> filled;
    for (const auto& run : runs) {
        if (!filled.empty() && filled.back().first.second < run.first.first)
            filled.push_back({{filled.back().first.second, run.first.first}, QByteArray()});
        filled.push_back(run);
    }
    QByteArray page(kPageSize, '\0');
    const int count = static_cast<int>(filled.size());
    int free = kPageSize - 1;
    for (int i = 0; i < count; ++i) {
        PutU32(page, 4 * i, static_cast<quint32>(filled[i].first.first));
        const QByteArray& grpprl = filled[i].second;
        if (grpprl.isEmpty()) continue;
        free = (free - 1 - static_cast<int>(grpprl.size())) & ~1;
        page[free] = static_cast<char>(grpprl.size());
        page.replace(free + 1, grpprl.size(), grpprl);
        page[4 * (count + 1) + i] = static_cast<char>(free / 2);
    }
    PutU32(page, 4 * count, static_cast<quint32>(filled.back().first.second));
    page[kPageSize - 1] = static_cast<char>(count);
    return page;
}
// One formatted disk page of paragraph properties: each run's paragraphs have a style.
QByteArray ParagraphPage(const std::vector<std::tuple<qint64, qint64, quint16>>& runs) {
    constexpr int kBxSize = 13;
    QByteArray page(kPageSize, '\0');
    const int count = static_cast<int>(runs.size());
    for (int i = 0; i < count; ++i) {
        const auto& [start, end, istd] = runs[i];
        PutU32(page, 4 * i, static_cast<quint32>(start));
        PutU32(page, 4 * (i + 1), static_cast<quint32>(end));
        const int at = kPageSize - 8 * (i + 1);  // size 2 words: the style and a spare byte
        page[at] = 2;
        PutU16(page, at + 1, istd);
        page[4 * (count + 1) + kBxSize * i] = static_cast<char>(at / 2);
    }
    page[kPageSize - 1] = static_cast<char>(count);
    return page;
}

// A style sheet: the header with the number of styles and the size of their base part, then
// each style with its name "S" and its property groups.
QByteArray StyleSheetBytes(const std::vector<DocFileBuilder::Style>& styles) {
    QByteArray header(18, '\0');
    PutU16(header, 0, static_cast<quint16>(styles.size()));
    PutU16(header, 2, 10);
    QByteArray sheet = U16Bytes(static_cast<quint16>(header.size())) + header;
    const auto group = [](const QByteArray& bytes) {
        QByteArray upx = U16Bytes(static_cast<quint16>(bytes.size())) + bytes;
        return bytes.size() % 2 ? upx + '\0' : upx;
    };
    for (const auto& style : styles) {
        QByteArray std(10, '\0');
        PutU16(std, 0, 0x0FFE);
        PutU16(std, 2, static_cast<quint16>((style.paragraph ? 1 : 2) | (style.base << 4)));
        PutU16(std, 4, static_cast<quint16>(style.paragraph ? 2 : 1));
        std += U16Bytes(1) + U16Bytes('S') + U16Bytes(0);
        if (style.paragraph) std += group(U16Bytes(0));  // paragraph properties: none but the style
        std += group(style.characterGrpprl);
        sheet += U16Bytes(static_cast<quint16>(std.size())) + std;
    }
    return sheet;
}
}  // namespace

DocFileBuilder& DocFileBuilder::Styles(const std::vector<Style>& styles) {
    m_styles = styles;
    return *this;
}

DocFileBuilder& DocFileBuilder::ParagraphStyle(qint64 cpStart, qint64 cpEnd, quint16 istd) {
    m_paragraphStyles.emplace_back(cpStart, cpEnd, istd);
    return *this;
}

DocFileBuilder& DocFileBuilder::Body(const QString& text) {
    m_body = text;
    return *this;
}
DocFileBuilder& DocFileBuilder::Footnotes(const std::vector<QString>& notes) {
    m_footnotes = notes;
    return *this;
}
DocFileBuilder& DocFileBuilder::Endnotes(const std::vector<QString>& notes) {
    m_endnotes = notes;
    return *this;
}
DocFileBuilder& DocFileBuilder::Comments(const QString& story) {
    m_comments = story;
    return *this;
}
DocFileBuilder& DocFileBuilder::HeaderStories(const std::vector<QString>& stories) {
    m_headerStories = stories;
    return *this;
}
DocFileBuilder& DocFileBuilder::Sections(int count) {
    m_sections = count;
    return *this;
}
DocFileBuilder& DocFileBuilder::TextBoxes(const std::vector<TextBox>& boxes) {
    m_textBoxes = boxes;
    return *this;
}
DocFileBuilder& DocFileBuilder::HeaderTextBoxes(const std::vector<TextBox>& boxes) {
    m_headerTextBoxes = boxes;
    return *this;
}
DocFileBuilder& DocFileBuilder::Storage(TextStorage storage) {
    m_storage = storage;
    return *this;
}
DocFileBuilder& DocFileBuilder::Version(quint16 nFib) {
    m_version = nFib;
    return *this;
}
DocFileBuilder& DocFileBuilder::Flags(quint16 flags) {
    m_flags = flags;
    return *this;
}
DocFileBuilder& DocFileBuilder::Faults(const DocFaults& faults) {
    m_faults = faults;
    return *this;
}

DocFileBuilder& DocFileBuilder::CharacterProperties(qint64 cpStart, qint64 cpEnd, const QByteArray& grpprl) {
    m_runs.push_back({cpStart, cpEnd, grpprl});
    return *this;
}

DocFileBuilder& DocFileBuilder::Stream(const QString& path, const QByteArray& data) {
    m_extra.Stream(path, data);
    return *this;
}

QByteArray DocFileBuilder::Build() const {
    // The stories in their order: main, footnotes, headers, macros, comments, endnotes,
    // text boxes, header text boxes.
    const DividedStory footnotes = Divide(m_footnotes);
    std::vector<QString> headerParts(6);
    headerParts.insert(headerParts.end(), m_headerStories.begin(), m_headerStories.end());
    const DividedStory headers = m_headerStories.empty() ? DividedStory() : Divide(headerParts);
    const DividedStory endnotes = Divide(m_endnotes);
    const DividedStory textBoxes = Divide(TextBoxTexts(m_textBoxes));
    const DividedStory headerTextBoxes = Divide(TextBoxTexts(m_headerTextBoxes));
    const QString stories[] = {m_body,     footnotes.text, headers.text,   QString(),
                               m_comments, endnotes.text,  textBoxes.text, headerTextBoxes.text};
    QString text;
    for (const QString& story : stories) text += story;
    if (text.size() > m_body.size()) text += u'\r';  // the final mark after the last subdocument

    // The text: one 8-bit piece, one UTF-16 piece, or one of each.
    const qint64 split = m_storage == TextStorage::Compressed ? text.size()
                         : m_storage == TextStorage::Unicode  ? 0
                                                              : text.size() / 2;
    QByteArray document(kTextOffset, '\0');
    for (qint64 i = 0; i < split; ++i) document.append(Windows1252(text[i]));
    if (document.size() % 2) document.append('\0');
    const qint64 unicodeAt = document.size();
    for (qint64 i = split; i < text.size(); ++i) {
        document.append(static_cast<char>(text[i].unicode() & 0xFF));
        document.append(static_cast<char>(text[i].unicode() >> 8));
    }
    const auto byteOffset = [&](qint64 cp) { return cp < split ? kTextOffset + cp : unicodeAt + 2 * (cp - split); };

    QByteArray fib(kFibSize, '\0');
    PutU16(fib, 0, 0xA5EC);
    PutU16(fib, 2, m_version);
    PutU16(fib, 10, static_cast<quint16>(0x0200 | m_flags));  // the table stream is 1Table
    PutU32(fib, 24, kTextOffset);
    PutU16(fib, 32, 14);
    PutU16(fib, 62, 22);
    PutU16(fib, 152, 93);
    for (int i = 0; i < 8; ++i) PutU32(fib, kStoryLengthsAt + 4 * i, static_cast<quint32>(stories[i].size()));
    if (m_faults.mainStoryLength) PutU32(fib, kStoryLengthsAt, static_cast<quint32>(*m_faults.mainStoryLength));

    QByteArray table;
    const auto add = [&](int entry, const QByteArray& bytes) {
        PutU32(fib, kPairsAt + 8 * entry, static_cast<quint32>(table.size()));
        PutU32(fib, kPairsAt + 8 * entry + 4, static_cast<quint32>(bytes.size()));
        table += bytes;
    };

    std::vector<quint32> pieceCps{0};
    QByteArray descriptors;
    for (const auto& [cpStart, cpEnd, compressed] :
         {std::tuple{qint64(0), split, true}, std::tuple{split, qint64(text.size()), false}}) {
        if (cpEnd <= cpStart) continue;
        quint32 fc = compressed ? quint32(2 * kTextOffset) | 0x40000000 : quint32(unicodeAt);
        if (m_faults.firstPieceOffset && pieceCps.size() == 1) fc = *m_faults.firstPieceOffset;
        QByteArray descriptor(8, '\0');
        PutU32(descriptor, 2, fc);
        descriptors += descriptor;
        pieceCps.push_back(static_cast<quint32>(cpEnd));
    }
    const QByteArray plcPcd = PlcBytes(pieceCps) + descriptors;
    add(kClx, QByteArray(1, '\x02') + U32Bytes(static_cast<quint32>(plcPcd.size())) + plcPcd);

    if (!footnotes.cps.empty()) {
        std::vector<quint32> cps = footnotes.cps;
        if (m_faults.notePositionsBackwards) std::reverse(cps.begin(), cps.end());
        add(kPlcffndTxt, PlcBytes(cps));
    }
    if (!headers.cps.empty()) add(kPlcfHdd, PlcBytes(headers.cps));
    if (!endnotes.cps.empty()) add(kPlcfendTxt, PlcBytes(endnotes.cps));
    if (!textBoxes.cps.empty()) add(kPlcftxbxTxt, PlcBytes(textBoxes.cps, {TextBoxDescriptors(m_textBoxes)}));
    if (!headerTextBoxes.cps.empty())
        add(kPlcfHdrtxbxTxt, PlcBytes(headerTextBoxes.cps, {TextBoxDescriptors(m_headerTextBoxes)}));
    std::vector<quint32> sectionCps;
    for (int s = 0; s <= m_sections; ++s) sectionCps.push_back(static_cast<quint32>(m_body.size() * s / m_sections));
    add(kPlcfSed, PlcBytes(sectionCps, {QByteArray(12 * m_sections, '\0')}));

    if (!m_runs.empty()) {
        std::vector<std::pair<std::pair<qint64, qint64>, QByteArray>> runs;
        for (const Run& run : m_runs)
            runs.push_back(
                {{byteOffset(run.cpStart), byteOffset(run.cpEnd - 1) + (run.cpEnd - 1 < split ? 1 : 2)}, run.grpprl});
        document.append(QByteArray(kPageSize - document.size() % kPageSize, '\0'));
        const auto pageNumber = static_cast<quint32>(document.size() / kPageSize);
        const QByteArray page = CharacterPage(runs);
        document += page;
        add(kPlcfBteChpx, U32Bytes(qFromLittleEndian<quint32>(page.constData())) +
                              U32Bytes(qFromLittleEndian<quint32>(page.constData() + 4 * page.back())) +
                              U32Bytes(pageNumber));
    }

    if (!m_styles.empty()) add(kStshf, StyleSheetBytes(m_styles));
    if (!m_paragraphStyles.empty()) {
        std::vector<std::tuple<qint64, qint64, quint16>> runs;
        for (const auto& [cpStart, cpEnd, istd] : m_paragraphStyles)
            runs.emplace_back(byteOffset(cpStart), byteOffset(cpEnd - 1) + (cpEnd - 1 < split ? 1 : 2), istd);
        document.append(QByteArray(kPageSize - document.size() % kPageSize, '\0'));
        const auto pageNumber = static_cast<quint32>(document.size() / kPageSize);
        document += ParagraphPage(runs);
        add(kPlcfBtePapx, U32Bytes(static_cast<quint32>(std::get<0>(runs.front()))) +
                              U32Bytes(static_cast<quint32>(std::get<1>(runs.back()))) + U32Bytes(pageNumber));
    }

    document.replace(0, kFibSize, fib);
    CompoundFileBuilder file = m_extra;
    file.Stream("WordDocument", document);
    if (!m_faults.withoutTableStream) file.Stream("1Table", table);
    return file.Build();
}

QByteArray DocFileBuilder::CompObj(const QString& progId) {
    const auto ansi = [](const QByteArray& text) {
        return U32Bytes(static_cast<quint32>(text.size() + 1)) + text + '\0';
    };
    return QByteArray(28, '\0') + ansi("Some Object") + U32Bytes(0) + ansi(progId.toLatin1());
}

QByteArray DocFileBuilder::OleObjectProperties(quint32 storageNumber) {
    QByteArray grpprl(9, '\0');
    PutU16(grpprl, 0, 0x080A);
    grpprl[2] = 1;
    PutU16(grpprl, 3, 0x6A03);
    PutU32(grpprl, 5, storageNumber);
    return grpprl;
}

QByteArray DocFileBuilder::DeletedProperties(quint8 operand) {
    QByteArray grpprl(3, '\0');
    PutU16(grpprl, 0, 0x0800);
    grpprl[2] = static_cast<char>(operand);
    return grpprl;
}

QByteArray DocFileBuilder::CharacterStyleProperties(quint16 istd) {
    QByteArray grpprl(4, '\0');
    PutU16(grpprl, 0, 0x4A30);
    PutU16(grpprl, 2, istd);
    return grpprl;
}

QByteArray DocFileBuilder::HiddenProperties(quint8 operand) {
    QByteArray grpprl(3, '\0');
    PutU16(grpprl, 0, 0x083C);
    grpprl[2] = static_cast<char>(operand);
    return grpprl;
}

}  // namespace test_support
