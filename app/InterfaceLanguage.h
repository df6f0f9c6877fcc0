#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>

// The language of the window, chosen from a locale: installs the translation of the program's
// texts (embedded) and Qt's own (for the standard dialogs) when there is one, and names the
// language so that its strings file and manual can be found. Without a translation the texts
// stay the English ones in the code. Removes its translators again when it goes.
class CInterfaceLanguage {
public:
    explicit CInterfaceLanguage(const QLocale& locale);
    ~CInterfaceLanguage();
    CInterfaceLanguage(const CInterfaceLanguage&) = delete;
    CInterfaceLanguage& operator=(const CInterfaceLanguage&) = delete;

    // The language translated to ("de"), empty for English.
    const QString& Language() const { return m_language; }
    // The numbered texts of the language in the program folder: "strings-de.txt"; empty for English.
    QString StringsFileName() const;

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
};
