#pragma once
#include <QByteArray>
#include <QByteArrayView>

#include "engine/model/EmbeddedObject.h"

namespace engine {

// Collects one {\object ...} group: its class (\objclass), whether it is linked, and its
// \objdata, written as hex digits or as \bin data.
class RtfObjectBuilder {
public:
    void SetLinked() { m_linked = true; }
    void AppendClassName(QByteArrayView text) { m_className.append(text); }
    void AppendHexDigits(QByteArrayView digits);  // anything else between the digits is ignored
    void AppendBinary(QByteArrayView bytes);

    // The object with the OLE 1.0 wrapper taken off its data; the class stored in the wrapper
    // stands in when the group names none.
    EmbeddedObjectPtr Build() const;

private:
    void CheckSize() const;

    bool m_linked = false;
    QByteArray m_className;
    QByteArray m_data;
    int m_highNibble = -1;  // a first hex digit waiting for its second
};

}  // namespace engine
