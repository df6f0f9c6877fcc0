#pragma once
#include <QByteArray>
#include <map>
#include <optional>

namespace engine {

// Property numbers of the summary information streams.
namespace pidsi {
constexpr quint32 kPageCount = 14;
constexpr quint32 kWordCount = 15;
constexpr quint32 kCharCount = 16;
}  // namespace pidsi
namespace piddsi {
constexpr quint32 kLineCount = 5;
constexpr quint32 kParagraphCount = 6;
}  // namespace piddsi

// The integer properties of the first section of a property set stream, such as
// "\x05SummaryInformation" and "\x05DocumentSummaryInformation".
class PropertySet {
public:
    // A damaged or unknown stream gives an empty set rather than an error: the stored
    // statistics are a hint about the document, and the document stays readable without them.
    static PropertySet Read(const QByteArray& stream);

    std::optional<qint32> Integer(quint32 id) const;

private:
    void ReadSection(const QByteArray& stream, qint64 sectionOffset);

    std::map<quint32, qint32> m_integers;
};

}  // namespace engine
