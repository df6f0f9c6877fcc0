#include "engine/docx/VmlStyle.h"

#include <QList>

namespace engine::docx {

bool IsAbsolutelyPositioned(QStringView style) {
    for (QStringView declaration : style.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0 && declaration.left(colon).trimmed() == u"position") {
            return declaration.mid(colon + 1).trimmed() == u"absolute";
        }
    }
    return false;
}

}  // namespace engine::docx
