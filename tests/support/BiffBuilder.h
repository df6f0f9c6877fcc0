#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

namespace test_support {

// Records of a BIFF8 substream, for building workbook streams in tests.
class BiffRecords {
public:
    BiffRecords& Add(quint16 type, const QByteArray& data);
    // A record followed by CONTINUE records, one for each further part.
    BiffRecords& AddContinued(quint16 type, const std::vector<QByteArray>& parts);
    QByteArray Bytes() const { return m_bytes; }

    static QByteArray U16(quint16 value);
    static QByteArray U32(quint32 value);
    static QByteArray F64(double value);
    static QByteArray CellHeader(int row, int column);  // 0-based, with format 0
    // cch, flags and characters, 8-bit unless highByte.
    static QByteArray UnicodeString(const QString& text, bool highByte = false);
    // An OBJ record's data with the given object type; a TXO record's data for text.
    static QByteArray Object(quint16 objectType, quint16 id);
    static QByteArray TextObject(int length);

private:
    QByteArray m_bytes;
};

// A workbook stream: globals (BOF, extra records, BOUNDSHEETs, EOF) and one substream per
// sheet, with the sheet offsets filled in.
class WorkbookBuilder {
public:
    WorkbookBuilder& Global(quint16 type, const QByteArray& data);
    WorkbookBuilder& GlobalContinued(quint16 type, const std::vector<QByteArray>& parts);
    WorkbookBuilder& Sheet(const QString& name, const BiffRecords& records, quint8 sheetType = 0);
    WorkbookBuilder& Version(quint16 version);  // 0x0500: BIFF5 sheet names, in a "Book" stream

    QByteArray Stream() const;
    QByteArray Build() const;  // a compound file with the stream as "Workbook" (BIFF5: "Book")

private:
    struct SheetPart {
        QString name;
        BiffRecords records;
        quint8 type;
    };
    BiffRecords m_globals;
    std::vector<SheetPart> m_sheets;
    quint16 m_version = 0x0600;
};

}  // namespace test_support
