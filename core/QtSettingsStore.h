#pragma once
#include <QSettings>
#include <memory>

#include "core/Settings.h"

// The maker, under whose name the editions keep their settings and per-user data.
inline constexpr char kOrganization[] = "Northgate Software";

// The settings of one edition in the per-user QSettings file of the organization.
class CQtSettingsStore : public ISettingsStore {
public:
    explicit CQtSettingsStore(const QString& applicationName);
    int GetProfileInt(const std::string& section, const std::string& name, int defaultValue) override;
    bool WriteProfileInt(const std::string& section, const std::string& name, int value) override;
    std::string GetProfileString(const std::string& section, const std::string& name,
                                 const std::string& defaultValue) override;
    bool WriteProfileString(const std::string& section, const std::string& name, const std::string& value) override;

    QString FileName() const { return m_settings.fileName(); }

private:
    bool Write(const std::string& section, const std::string& name, const QVariant& value);

    QSettings m_settings;
};
