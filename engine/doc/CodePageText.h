#pragma once
#include <QChar>
#include <QtGlobal>
#include <array>
#include <vector>

namespace engine::doc {

// Decodes the 8-bit text of a Word 6.0/95 document, one character position per byte. A
// double-byte character takes two positions: its character stands at the first, and the
// second is marked as left out.
class CodePageText {
public:
    explicit CodePageText(int codePage);

    // Decodes count bytes into out[0..count); sets leftOut[first + i] for the second byte of
    // each double-byte character.
    void Decode(const uchar* bytes, qint64 count, QChar* out, std::vector<bool>& leftOut, qint64 first) const;

private:
    int m_codePage;
    std::array<QChar, 256> m_single{};
    std::array<bool, 256> m_lead{};  // bytes that start a double-byte character
};

}  // namespace engine::doc
