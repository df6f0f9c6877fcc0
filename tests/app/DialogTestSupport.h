#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLocale>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <vector>

#include "FrameFixture.h"
#include "core/NumberFormat.h"

inline QLocale EnglishLocale() { return QLocale(QLocale::English, QLocale::UnitedStates); }
inline QLocale GermanLocale() { return QLocale(QLocale::German, QLocale::Germany); }

// A test with widgets among its members: the application exists before they are made. Numbers
// are formatted in an English locale unless the test chooses another.
class QtWidgetTest : public testing::Test {
protected:
    QtWidgetTest() {
        TestApplication();  // the one application of the test program
        SetNumberLocale(EnglishLocale());
    }
    ~QtWidgetTest() override { SetNumberLocale(EnglishLocale()); }
};

// Types each character as a key press, as the user would.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

inline void PressKey(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Catches the addresses that the program opens through the desktop, instead of starting a
// browser. A text browser is a ready-made receiver with a slot that takes a QUrl; it keeps the
// address instead of loading it.
class COpenedUrls {
public:
    explicit COpenedUrls(std::initializer_list<const char*> schemes) : m_schemes(schemes.begin(), schemes.end()) {
        for (const QString& scheme : m_schemes) QDesktopServices::setUrlHandler(scheme, &m_receiver, "setSource");
    }
    ~COpenedUrls() {
        for (const QString& scheme : m_schemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    // The last address opened, or an empty one.
    QUrl Last() const { return m_receiver.last; }

private:
    class CReceiver : public QTextBrowser {
    public:
        QUrl last;

    protected:
        void doSetSource(const QUrl& url, QTextDocument::ResourceType) override { last = url; }
    };

    std::vector<QString> m_schemes;
    CReceiver m_receiver;
};
