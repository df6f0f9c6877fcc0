#include "app/Edition.h"

#include <QFileInfo>

#include "app/EditionProfile.h"

Edition EditionFromProgramName(const QString& argv0) {
    const QString name = QFileInfo(argv0).completeBaseName();
    if (name.compare(QLatin1String("LexitallyPro"), Qt::CaseInsensitive) == 0) return Edition::Professional;
    if (name.compare(QLatin1String("Quotera"), Qt::CaseInsensitive) == 0) return Edition::QuoteService;
    return Edition::Standard;
}

QString ApplicationName(Edition edition) { return CEditionProfile(edition).ApplicationName(); }
