#pragma once
#include <QByteArray>
#include <QString>
#include <map>
#include <vector>

namespace test_support {

// Records of the PowerPoint Document stream and of OfficeArt drawings, for tests.
namespace ppt_records {
QByteArray Atom(quint16 type, const QByteArray& data, quint16 instance = 0);
QByteArray Container(quint16 type, const std::vector<QByteArray>& children, quint16 instance = 0);

// Shapes, each an OfficeArt shape container. fspType is the OfficeArt shape type
// (1 rectangle, 20 line, 75 picture frame, 202 text box).
// textExtras: records after the text atom in the shape's text box (fields, styles).
QByteArray TextShape(quint16 fspType, const QString& text, bool unicode = true,
                     const std::vector<QByteArray>& textExtras = {});
QByteArray PlaceholderShape(quint32 outlineIndex);
// A footer placeholder of the slide itself holding text, with its text records (fields).
QByteArray FooterPlaceholder(const QString& text, const std::vector<QByteArray>& textExtras);
QByteArray SlideImagePlaceholder();  // the slide's picture on a notes page: no text box
QByteArray PlainShape(quint16 fspType);
QByteArray OleShape(quint32 objectId);
QByteArray CellShape(quint16 fspType, const QString& text, qint32 top, qint32 left);
QByteArray Group(const std::vector<QByteArray>& items, bool table = false);

// extras: records of the slide container after its atom (header and footer settings).
QByteArray Slide(const std::vector<QByteArray>& shapes, quint32 notesId = 0,
                 const std::vector<QByteArray>& extras = {});
// Header and footer settings: flags of the HeadersFootersAtom, strings by instance (0 date,
// 1 header, 2 footer); instance 0 in a slide, 3 (slides) or 4 (notes pages) in the document.
QByteArray HeadersFooters(quint16 instance, quint16 flags, const std::map<quint16, QString>& strings);
QByteArray Notes(const std::vector<QByteArray>& shapes);

struct ListedSlide {
    quint32 persistId;
    quint32 slideId;
    std::vector<QString> outlineTexts;
};
QByteArray SlideList(quint16 instance, const std::vector<ListedSlide>& slides);
QByteArray ExObjList(const std::vector<QByteArray>& objects);
QByteArray OleObject(quint32 objectId, quint32 persistId, const QString& progId, bool linked);
QByteArray OleStorage(const QByteArray& compoundFile, bool compressed);
QByteArray Document(const std::vector<QByteArray>& children);
}  // namespace ppt_records

// Lays out persistent records in a PowerPoint Document stream with a persist directory and
// a user edit for each round of edits, and writes the "Current User" stream.
class PresentationBuilder {
public:
    quint32 Persist(const QByteArray& record);  // returns the new persist id
    void SetDocument(quint32 persistId) { m_documentId = persistId; }
    // A later edit that stores a new version of a persistent record.
    void Update(quint32 persistId, const QByteArray& record);
    PresentationBuilder& CurrentUserToken(quint32 token);
    PresentationBuilder& FileVersion(quint16 version);
    PresentationBuilder& EncryptedEdit();  // the last edit names an encryption session

    QByteArray DocumentStream() const;
    QByteArray CurrentUserStream() const;
    QByteArray Build() const;

private:
    struct Layout {
        QByteArray stream;
        qint64 lastEdit = 0;
    };
    Layout Lay() const;

    std::vector<std::map<quint32, QByteArray>> m_edits{{}};
    quint32 m_nextId = 1;
    quint32 m_documentId = 0;
    quint32 m_token = 0xE391C05F;
    quint16 m_version = 0x03F4;
    bool m_encryptedEdit = false;
};

}  // namespace test_support
