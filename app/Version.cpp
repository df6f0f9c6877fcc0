#include "app/Version.h"

QString GetVersionText(bool plain) {
    const QString numbers = QStringLiteral("%1.%2.%3.%4")
                                .arg(LEXITALLY_VERSION_MAJOR)
                                .arg(LEXITALLY_VERSION_MINOR)
                                .arg(LEXITALLY_VERSION_PATCH)
                                .arg(LEXITALLY_VERSION_TWEAK);
    if (plain) return numbers;
#ifdef LEXITALLY_DEBUG_BUILD
    const QString marker = QStringLiteral(" - debug build");
#else
    const QString marker;
#endif
    return QStringLiteral("V%1 %2").arg(numbers, marker);
}
