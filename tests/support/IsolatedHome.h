#pragma once
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <utility>
#include <vector>

// Points HOME and the XDG data folder at a temporary folder for the lifetime of a test, so
// that per-user data (report templates) and the trash stay out of the real home.
class CIsolatedHome {
public:
    CIsolatedHome() {
        Set("HOME", m_dir.path());
        Set("XDG_DATA_HOME", DataFolder());
        QDir().mkpath(DataFolder());
    }
    ~CIsolatedHome() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first);
            else
                qputenv(it->first, it->second);
        }
    }
    CIsolatedHome(const CIsolatedHome&) = delete;
    CIsolatedHome& operator=(const CIsolatedHome&) = delete;

    QString Path() const { return m_dir.path(); }
    QString DataFolder() const { return m_dir.path() + QStringLiteral("/data"); }
    // The files the desktop's trash holds in this home.
    QStringList TrashedFiles() const {
        return QDir(DataFolder() + QStringLiteral("/Trash/files")).entryList(QDir::Files);
    }
    // Sets a variable of the environment until the end of the test.
    void Set(const char* name, const QString& value) {
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        qputenv(name, value.toLocal8Bit());
    }

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};
