#pragma once
#include <QByteArray>
#include <QString>

#include "engine/rtf/RtfCodePages.h"

namespace engine {

// The text of one story as it is read. 8-bit text waits until something else is appended or
// its code page changes, so that the two bytes of a double-byte character, which RTF may
// write as two \'hh escapes or as an escape and a letter, decode together.
class RtfStoryText {
public:
    explicit RtfStoryText(RtfTextDecoder& decoder) : m_decoder(&decoder) {}

    void AppendBytes(int codePage, QByteArrayView bytes);
    void Append(QChar character);
    // The text read, its last paragraph ended with '\r' when it is not empty.
    QString Take();

private:
    void DecodePending();

    RtfTextDecoder* m_decoder;
    QString m_text;
    QByteArray m_pending;
    int m_pendingCodePage = 0;
};

}  // namespace engine
