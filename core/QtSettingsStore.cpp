/*
 * Maps the ISettingsStore calls onto one QSettings object in the native per-user format, filed
 * under kOrganization and the edition's name. Each section and name pair becomes one key. Reads
 * fall back to the given default, and writes sync at once and report whether the store took the
 * value.
 */
#include "core/QtSettingsStore.h"

namespace {
// Section "" leaves the name at the top level; any other section becomes a group, so section "Tip"
// with name "StartUp" gives "Tip/StartUp".
QString Key(const std::string& section, const std::string& name) {
    const QString value = QString::fromStdString(name);
    return section.empty() ? value : QString::fromStdString(section) + QLatin1Char('/') + value;
}
}  // namespace

CQtSettingsStore::CQtSettingsStore(const QString& applicationName)
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganization), applicationName) {}

int CQtSettingsStore::GetProfileInt(const std::string& section, const std::string& name, int defaultValue) {
    bool ok = false;
    // toInt fails for an absent key or a value that is not a number, and then defaultValue is
    // returned; a stored "abc" reads as the default.
    const int value = m_settings.value(Key(section, name)).toInt(&ok);
    return ok ? value : defaultValue;
}

bool CQtSettingsStore::WriteProfileInt(const std::string& section, const std::string& name, int value) {
    return Write(section, name, value);
}

std::string CQtSettingsStore::GetProfileString(const std::string& section, const std::string& name,
                                               const std::string& defaultValue) {
    const QVariant value = m_settings.value(Key(section, name));
    // Only an absent key gives the default; a stored empty string comes back empty.
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

bool CQtSettingsStore::WriteProfileString(const std::string& section, const std::string& name,
                                          const std::string& value) {
    return Write(section, name, QString::fromStdString(value));
}

bool CQtSettingsStore::Write(const std::string& section, const std::string& name, const QVariant& value) {
    if (!m_settings.isWritable()) return false;
    m_settings.setValue(Key(section, name), value);
    // Syncing at once lets status() tell whether the value reached storage, so false means a
    // read-only file or a failed sync.
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
