#include "app/Edition.h"

#include <QFileInfo>

#include "core/Strings.h"

Edition EditionFromProgramName(const QString& argv0) {
    const QString name = QFileInfo(argv0).completeBaseName();
    if (name.compare(QLatin1String("LexitallyPro"), Qt::CaseInsensitive) == 0) return Edition::Professional;
    if (name.compare(QLatin1String("Quotera"), Qt::CaseInsensitive) == 0) return Edition::QuoteService;
    return Edition::Standard;
}

QString ApplicationName(Edition edition) {
    switch (edition) {
        case Edition::Professional:
            return QStringLiteral("Lexitally Pro");
        case Edition::QuoteService:
            return QString::fromStdString(LoadString(IDS_QUOTE_APP_NAME));
        case Edition::Standard:
            break;
    }
    return QString::fromStdString(LoadString(IDS_APP_TITLE));
}
