#pragma once
#include <QByteArray>
#include <QList>

#include "reports/VCardContact.h"

// Writes contacts as vCard 3.0 in UTF-8 with CRLF lines folded at 75 octets. Properties
// are written as they were read; only what 3.0 says differently (transfer encodings,
// charsets) is changed.
class CVCardWriter {
public:
    static QByteArray Write(const QList<CVCardContact>& contacts);
};
