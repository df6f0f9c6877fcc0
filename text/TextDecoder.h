#pragma once
#include <QByteArrayView>
#include <QString>

// Turns the bytes of a text file into text, piece by piece. A UTF-8 or UTF-16 byte-order
// mark selects that encoding; otherwise the text is UTF-8, and each byte that does not
// belong to a valid UTF-8 sequence is read as Windows-1252.
class CTextDecoder {
public:
    enum class Encoding { Undecided, Utf8, Utf16LE, Utf16BE };

    // Appends the text of the next bytes to out. Bytes of an incomplete sequence at the end
    // wait for the next call.
    void Decode(QByteArrayView bytes, QString& out);
    // Flushes what is left at the end of the file.
    void Finish(QString& out);
    Encoding GetEncoding() const { return m_encoding; }

    static bool StartsWithUtf16Bom(QByteArrayView bytes);
    // UTF-16 without a byte-order mark, told by the first bytes of a file: zero bytes on one
    // side of the pairs (the high bytes of Latin letters, spaces and line ends), at least one
    // unit in 64 and four times as many as on the other side, which 8-bit text never has; and
    // read in that byte order, characters without control codes or broken surrogate pairs.
    // Undecided otherwise.
    static Encoding Utf16WithoutBom(QByteArrayView head);

private:
    void DecodeUtf8(QByteArrayView bytes, bool atEnd, QString& out);
    void DecodeUtf16(QByteArrayView bytes, QString& out);

    Encoding m_encoding = Encoding::Undecided;
    QByteArray m_pending;  // bytes waiting for the rest of their sequence (or of the mark)
};

// The text of the whole of a file's bytes.
QString DecodeText(QByteArrayView bytes);

// The character that a Windows-1252 byte stands for.
char16_t Windows1252ToUnicode(unsigned char byte);
