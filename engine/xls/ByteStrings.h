#pragma once
#include <QString>
#include <memory>

#include "engine/cfb/ByteView.h"

namespace engine {
class RtfTextDecoder;
}

namespace engine::xls {

// The strings of an Excel 5.0/95 workbook: a length, then as many 8-bit characters of the
// workbook's code page.
class ByteStrings {
public:
    explicit ByteStrings(int codePage);
    ~ByteStrings();
    ByteStrings(ByteStrings&&) noexcept;
    ByteStrings& operator=(ByteStrings&&) noexcept;

    // The string whose length (lengthSize bytes, 1 or 2) is at offset of the record's data.
    // Throws DocumentError when the characters run past the record.
    QString Decode(const ByteView& data, qint64 offset, int lengthSize) const;
    QString Characters(const ByteView& data, qint64 offset, qint64 count) const;

private:
    int m_codePage;
    std::unique_ptr<RtfTextDecoder> m_decoder;
};

}  // namespace engine::xls
