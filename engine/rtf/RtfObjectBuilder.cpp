#include "engine/rtf/RtfObjectBuilder.h"

#include "engine/DocumentError.h"
#include "engine/rtf/Ole1Object.h"
#include "engine/rtf/RtfTokenizer.h"

namespace engine {

void RtfObjectBuilder::AppendHexDigits(QByteArrayView digits) {
    for (const char c : digits) {
        const int value = RtfHexDigitValue(static_cast<unsigned char>(c));
        if (value < 0) {
            continue;
        }
        if (m_highNibble < 0) {
            m_highNibble = value;
        } else {
            m_data.append(static_cast<char>(m_highNibble * 16 + value));
            m_highNibble = -1;
        }
    }
    CheckSize();
}

void RtfObjectBuilder::AppendBinary(QByteArrayView bytes) {
    m_data.append(bytes);
    CheckSize();
}

void RtfObjectBuilder::CheckSize() const {
    if (m_data.size() > limits::kMaxPartSize) {
        throw DocumentError(QT_TRANSLATE_NOOP("DocumentError", "An embedded object of the document is too large."));
    }
}

EmbeddedObjectPtr RtfObjectBuilder::Build() const {
    auto object = std::make_shared<EmbeddedObject>();
    object->progId = QString::fromLatin1(m_className).trimmed();
    object->linked = m_linked;
    const auto ole1 = ParseOle1Object(m_data);
    if (ole1) {
        object->linked = object->linked || ole1->linked;
        if (object->progId.isEmpty()) {
            object->progId = ole1->className;
        }
    }
    if (!object->linked) {
        object->data = ole1 ? ole1->nativeData : m_data;
    }
    return object;
}

}  // namespace engine
