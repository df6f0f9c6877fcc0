#include "app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

CInterfaceLanguage::CInterfaceLanguage(const QLocale& locale) {
    // load() walks the locale's languages in the user's order and takes the first one found.
    if (!m_program.load(locale, QStringLiteral("lexitally"), QStringLiteral("_"), QStringLiteral(":/translations")))
        return;
    QCoreApplication::installTranslator(&m_program);
    m_language = m_program.language().section(QLatin1Char('_'), 0, 0);
    // Qt's dialogs (file chooser, print dialog) in the same language when its translations are installed.
    if (m_qt.load(QLocale(m_program.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
}

CInterfaceLanguage::~CInterfaceLanguage() {
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_program);
}

QString CInterfaceLanguage::StringsFileName() const {
    return m_language.isEmpty() ? QString() : QStringLiteral("strings-%1.txt").arg(m_language);
}
