#include "support/BiffBuilder.h"

#include <QtEndian>
#include <cstring>

#include "support/CompoundFileBuilder.h"

namespace test_support {

namespace {
constexpr quint16 kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C, kBoundSheet = 0x0085;

QByteArray Bof(quint16 version, quint16 substreamType) {
    return BiffRecords::U16(version) + BiffRecords::U16(substreamType) + QByteArray(12, '\0');
}

constexpr quint16 kBiff5 = 0x0500;

// BIFF5 names the sheet in 8-bit characters of the workbook's code page (Latin-1 here).
QByteArray BoundSheet(quint32 offset, const QString& name, quint8 type, quint16 version) {
    const QByteArray head = BiffRecords::U32(offset) + QByteArray(1, '\0') + QByteArray(1, static_cast<char>(type)) +
                            QByteArray(1, static_cast<char>(name.size()));
    return head + (version == kBiff5 ? name.toLatin1() : BiffRecords::UnicodeString(name, true).mid(2));
}
}  // namespace

BiffRecords& BiffRecords::Add(quint16 type, const QByteArray& data) {
    m_bytes += U16(type) + U16(static_cast<quint16>(data.size())) + data;
    return *this;
}

BiffRecords& BiffRecords::AddContinued(quint16 type, const std::vector<QByteArray>& parts) {
    for (size_t i = 0; i < parts.size(); ++i) Add(i == 0 ? type : kContinue, parts[i]);
    return *this;
}

QByteArray BiffRecords::U16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray BiffRecords::U32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray BiffRecords::F64(double value) {
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}

QByteArray BiffRecords::CellHeader(int row, int column) {
    return U16(static_cast<quint16>(row)) + U16(static_cast<quint16>(column)) + U16(0);
}

QByteArray BiffRecords::UnicodeString(const QString& text, bool highByte) {
    QByteArray bytes = U16(static_cast<quint16>(text.size())) + QByteArray(1, highByte ? '\x01' : '\0');
    for (QChar c : text) bytes += highByte ? U16(c.unicode()) : QByteArray(1, static_cast<char>(c.unicode()));
    return bytes;
}

QByteArray BiffRecords::Object(quint16 objectType, quint16 id) {
    return U16(0x15) + U16(0x12) + U16(objectType) + U16(id) + QByteArray(14, '\0') + U32(0);
}

QByteArray BiffRecords::TextObject(int length) {
    return QByteArray(10, '\0') + U16(static_cast<quint16>(length)) + U16(16) + QByteArray(4, '\0');
}

WorkbookBuilder& WorkbookBuilder::Global(quint16 type, const QByteArray& data) {
    m_globals.Add(type, data);
    return *this;
}

WorkbookBuilder& WorkbookBuilder::GlobalContinued(quint16 type, const std::vector<QByteArray>& parts) {
    m_globals.AddContinued(type, parts);
    return *this;
}

WorkbookBuilder& WorkbookBuilder::Sheet(const QString& name, const BiffRecords& records, quint8 sheetType) {
    m_sheets.push_back({name, records, sheetType});
    return *this;
}

WorkbookBuilder& WorkbookBuilder::Version(quint16 version) {
    m_version = version;
    return *this;
}

QByteArray WorkbookBuilder::Stream() const {
    // The sheet offsets depend on the size of the globals, which does not depend on them.
    std::vector<qint64> offsets;
    for (int pass = 0; pass < 2; ++pass) {
        BiffRecords globals;
        globals.Add(kBof, Bof(m_version, 0x0005));
        for (size_t i = 0; i < m_sheets.size(); ++i)
            globals.Add(kBoundSheet, BoundSheet(static_cast<quint32>(pass ? offsets[i] : 0), m_sheets[i].name,
                                                m_sheets[i].type, m_version));
        QByteArray stream = globals.Bytes() + m_globals.Bytes() + BiffRecords().Add(kEof, {}).Bytes();
        offsets.clear();
        for (const SheetPart& sheet : m_sheets) {
            offsets.push_back(stream.size());
            stream += BiffRecords().Add(kBof, Bof(m_version, 0x0010)).Bytes() + sheet.records.Bytes() +
                      BiffRecords().Add(kEof, {}).Bytes();
        }
        if (pass == 1) return stream;
    }
    return {};
}

QByteArray WorkbookBuilder::Build() const {
    return CompoundFileBuilder().Stream(m_version == kBiff5 ? "Book" : "Workbook", Stream()).Build();
}

}  // namespace test_support
