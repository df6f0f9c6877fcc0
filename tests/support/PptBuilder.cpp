#include "support/PptBuilder.h"

#include <QtEndian>
#include <zlib.h>

#include "support/CompoundFileBuilder.h"

namespace test_support {

namespace {
QByteArray U16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray U32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Utf16(const QString& text) {
    QByteArray bytes;
    for (QChar c : text) bytes += U16(c.unicode());
    return bytes;
}

QByteArray Fsp(quint16 fspType, quint32 flags = 0x0A00) {
    return ppt_records::Atom(0xF00A, U32(1024) + U32(flags), fspType);
}
}  // namespace

namespace ppt_records {

QByteArray Atom(quint16 type, const QByteArray& data, quint16 instance) {
    return U16(static_cast<quint16>(instance << 4)) + U16(type) + U32(static_cast<quint32>(data.size())) + data;
}

QByteArray Container(quint16 type, const std::vector<QByteArray>& children, quint16 instance) {
    QByteArray data;
    for (const QByteArray& child : children) data += child;
    return U16(static_cast<quint16>((instance << 4) | 0x0F)) + U16(type) + U32(static_cast<quint32>(data.size())) +
           data;
}

QByteArray TextShape(quint16 fspType, const QString& text, bool unicode, const std::vector<QByteArray>& textExtras) {
    const QByteArray atom = unicode ? Atom(0x0FA0, Utf16(text)) : Atom(0x0FA8, text.toLatin1());
    std::vector<QByteArray> textbox{Atom(0x0F9F, U32(4)), atom};
    textbox.insert(textbox.end(), textExtras.begin(), textExtras.end());
    return Container(0xF004, {Fsp(fspType), Container(0xF00D, textbox)});
}

QByteArray PlaceholderShape(quint32 outlineIndex) {
    return Container(0xF004, {Fsp(1), Container(0xF011, {Atom(0x0BC3, U32(0) + U16(1) + U16(0))}),
                              Container(0xF00D, {Atom(0x0F9E, U32(outlineIndex))})});
}

QByteArray FooterPlaceholder(const QString& text, const std::vector<QByteArray>& textExtras) {
    std::vector<QByteArray> textbox{Atom(0x0F9F, U32(4)), Atom(0x0FA0, Utf16(text))};
    textbox.insert(textbox.end(), textExtras.begin(), textExtras.end());
    return Container(
        0xF004, {Fsp(1), Container(0xF011, {Atom(0x0BC3, U32(0) + U16(0x09) + U16(0))}), Container(0xF00D, textbox)});
}

QByteArray SlideImagePlaceholder() {
    return Container(0xF004, {Fsp(1), Container(0xF011, {Atom(0x0BC3, U32(0) + U16(0x0B) + U16(0))})});
}

QByteArray PlainShape(quint16 fspType) { return Container(0xF004, {Fsp(fspType)}); }

QByteArray OleShape(quint32 objectId) {
    return Container(0xF004, {Fsp(75, 0x0A10), Container(0xF011, {Atom(0x0BC1, U32(objectId))})});
}

QByteArray CellShape(quint16 fspType, const QString& text, qint32 top, qint32 left) {
    QByteArray anchor = U32(static_cast<quint32>(left)) + U32(static_cast<quint32>(top)) + U32(0) + U32(0);
    QByteArray shape = fspType == 20 ? PlainShape(fspType) : TextShape(fspType, text);
    // Insert the child anchor after the shape container's header.
    return Container(0xF004, {shape.mid(8), Atom(0xF00F, anchor)});
}

QByteArray Group(const std::vector<QByteArray>& items, bool table) {
    std::vector<QByteArray> groupShape{Fsp(0, 0x0201)};
    if (table) groupShape.push_back(Atom(0xF122, U16(0x039F) + U32(1), 1));
    std::vector<QByteArray> children{Container(0xF004, groupShape)};
    children.insert(children.end(), items.begin(), items.end());
    return Container(0xF003, children);
}

QByteArray Drawing(const std::vector<QByteArray>& shapes) {
    std::vector<QByteArray> patriarch{Container(0xF004, {Fsp(0, 0x0005)})};
    patriarch.insert(patriarch.end(), shapes.begin(), shapes.end());
    return Container(0x040C, {Container(0xF002, {Atom(0xF008, U32(0) + U32(0)), Container(0xF003, patriarch)})});
}

QByteArray Slide(const std::vector<QByteArray>& shapes, quint32 notesId, const std::vector<QByteArray>& extras) {
    const QByteArray slideAtom = U32(0) + QByteArray(8, '\0') + U32(0x80000000) + U32(notesId) + U16(0) + U16(0);
    std::vector<QByteArray> children{Atom(0x03EF, slideAtom)};
    children.insert(children.end(), extras.begin(), extras.end());
    children.push_back(Drawing(shapes));
    return Container(0x03EE, children);
}

QByteArray HeadersFooters(quint16 instance, quint16 flags, const std::map<quint16, QString>& strings) {
    std::vector<QByteArray> children{Atom(0x0FDA, U16(0) + U16(flags))};
    for (const auto& [stringInstance, text] : strings) children.push_back(Atom(0x0FBA, Utf16(text), stringInstance));
    return Container(0x0FD9, children, instance);
}

QByteArray Notes(const std::vector<QByteArray>& shapes) {
    return Container(0x03F0, {Atom(0x03F1, U32(0) + U16(0) + U16(0)), Drawing(shapes)});
}

QByteArray SlideList(quint16 instance, const std::vector<ListedSlide>& slides) {
    std::vector<QByteArray> children;
    for (const ListedSlide& slide : slides) {
        children.push_back(Atom(0x03F3, U32(slide.persistId) + U32(0) + U32(0) + U32(slide.slideId) + U32(0)));
        for (const QString& text : slide.outlineTexts) {
            children.push_back(Atom(0x0F9F, U32(1)));
            children.push_back(Atom(0x0FA0, Utf16(text)));
        }
    }
    return Container(0x0FF0, children, instance);
}

QByteArray ExObjList(const std::vector<QByteArray>& objects) {
    std::vector<QByteArray> children{Atom(0x040A, U32(static_cast<quint32>(objects.size())))};
    children.insert(children.end(), objects.begin(), objects.end());
    return Container(0x0409, children);
}

QByteArray OleObject(quint32 objectId, quint32 persistId, const QString& progId, bool linked) {
    const QByteArray atom =
        Atom(0x0FC3, U32(1) + U32(linked ? 1 : 0) + U32(objectId) + U32(0) + U32(persistId) + U32(0));
    return Container(linked ? 0x0FCE : 0x0FCC,
                     {atom, Atom(0x0FBA, Utf16("Object"), 1), Atom(0x0FBA, Utf16(progId), 2)});
}

QByteArray OleStorage(const QByteArray& compoundFile, bool compressed) {
    if (!compressed) return Atom(0x1011, compoundFile, 0);
    uLongf length = compressBound(static_cast<uLong>(compoundFile.size()));
    QByteArray packed(static_cast<qsizetype>(length), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(compoundFile.constData()),
             static_cast<uLong>(compoundFile.size()));
    packed.truncate(static_cast<qsizetype>(length));
    return Atom(0x1011, U32(static_cast<quint32>(compoundFile.size())) + packed, 1);
}

QByteArray Document(const std::vector<QByteArray>& children) {
    QByteArray documentAtom(40, '\0');
    documentAtom[32] = 1;  // the first slide's number, as PowerPoint writes it
    std::vector<QByteArray> all{Atom(0x03E9, documentAtom)};
    all.insert(all.end(), children.begin(), children.end());
    return Container(0x03E8, all);
}

}  // namespace ppt_records

quint32 PresentationBuilder::Persist(const QByteArray& record) {
    m_edits.front()[m_nextId] = record;
    return m_nextId++;
}

void PresentationBuilder::Update(quint32 persistId, const QByteArray& record) {
    m_edits.push_back({{persistId, record}});
}

PresentationBuilder& PresentationBuilder::CurrentUserToken(quint32 token) {
    m_token = token;
    return *this;
}

PresentationBuilder& PresentationBuilder::FileVersion(quint16 version) {
    m_version = version;
    return *this;
}

PresentationBuilder& PresentationBuilder::EncryptedEdit() {
    m_encryptedEdit = true;
    return *this;
}

PresentationBuilder::Layout PresentationBuilder::Lay() const {
    QByteArray stream;
    qint64 previousEdit = 0;
    for (const auto& edit : m_edits) {
        QByteArray directory;
        for (const auto& [id, record] : edit) {
            directory += U32(id | (1u << 20)) + U32(static_cast<quint32>(stream.size()));
            stream += record;
        }
        const auto directoryOffset = static_cast<quint32>(stream.size());
        stream += ppt_records::Atom(0x1772, directory);
        QByteArray userEdit = U32(256) + U16(0) + QByteArray(1, '\0') + QByteArray(1, '\3') +
                              U32(static_cast<quint32>(previousEdit)) + U32(directoryOffset) + U32(m_documentId) +
                              U32(m_nextId) + U16(1) + U16(0);
        if (m_encryptedEdit && &edit == &m_edits.back()) userEdit += U32(m_nextId);
        previousEdit = stream.size();
        stream += ppt_records::Atom(0x0FF5, userEdit);
    }
    return {stream, previousEdit};
}

QByteArray PresentationBuilder::DocumentStream() const { return Lay().stream; }

QByteArray PresentationBuilder::CurrentUserStream() const {
    const QByteArray user = U32(0x14) + U32(m_token) + U32(static_cast<quint32>(Lay().lastEdit)) + U16(4) +
                            U16(m_version) + QByteArray(1, '\3') + QByteArray(1, '\0') + U16(0) + "test" + U32(8);
    return ppt_records::Atom(0x0FF6, user);
}

QByteArray PresentationBuilder::Build() const {
    return CompoundFileBuilder()
        .Stream("Current User", CurrentUserStream())
        .Stream("PowerPoint Document", DocumentStream())
        .Build();
}

}  // namespace test_support
