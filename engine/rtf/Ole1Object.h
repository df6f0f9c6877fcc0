#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace engine {

// An OLE 1.0 object as RTF stores it in \objdata (ObjectHeader followed by the native data
// of an embedded object, or by the link data of a linked one).
struct Ole1Object {
    QString className;
    bool linked = false;
    QByteArray nativeData;  // the compound file or package of an embedded object; may be truncated
};

// nullopt when the bytes do not start with an OLE 1.0 object header.
std::optional<Ole1Object> ParseOle1Object(QByteArrayView bytes);

}  // namespace engine
