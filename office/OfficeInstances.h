#pragma once
#include <QString>
#include <string>
#include <vector>

#include "office/OfficeObjectModel.h"

class IUserInterface;

namespace office {
class CAutomationServers;
}

// The long-lived, hidden office applications that the counters use, and the list of
// extensions that the word processor opens. Each thread that counts has its own set, made
// from the servers given; failures to start one are reported to the user interface given.
class COfficeInstances {
public:
    COfficeInstances(const office::CAutomationServers& servers, IUserInterface& ui) : m_servers(servers), m_ui(ui) {}
    ~COfficeInstances();
    COfficeInstances(const COfficeInstances&) = delete;
    COfficeInstances& operator=(const COfficeInstances&) = delete;

    // Starts a hidden word processor; reports a failure itself and returns false.
    bool StartWordApplication();
    // The word processor, restarted once when it has gone away; empty when starting failed.
    office::Ref<office::IWordApplication>& GetWordApplication();
    void ReleaseWordApplication() { m_word.reset(); }

    bool StartExcelApplication();
    office::Ref<office::IExcelApplication>& GetExcelApplication();
    void ReleaseExcelApplication() { m_excel.reset(); }

    bool StartPowerPointApplication();
    office::Ref<office::IPptApplication>& GetPowerPointApplication();
    void ReleasePowerPointApplication() { m_powerPoint.reset(); }

    // Quits the word processor when it is hidden, not under user control and holds no document.
    void QuitWordIfIdle();

    const QString& WordVersionText() const { return m_wordVersionText; }
    int WordMajorVersion() const { return m_wordMajorVersion; }

    void BuildWordExtensionList();
    bool IsWordExtension(const std::string& extension) const;
    const std::vector<std::string>& WordExtensions() const { return m_wordExtensions; }

    // The number before the first "." of a version text (atoi semantics); 0 without a ".".
    static int MajorVersion(const QString& versionText);
    // The text before the first "." of a version text; empty without a ".".
    static QString MajorVersionText(const QString& versionText);
    // Whether an application reports major version 12, the one whose xml formats the
    // spreadsheet and presentation counters take.
    static bool IsVersionTwelve(const QString& versionText);

private:
    template <typename T>
    office::Ref<T> CreateServer(const char* progId) const;
    template <typename T>
    bool StartServer(office::Ref<T>& instance, const char* progId, const char* displayName);
    void ReportWordStartFailure(int32_t scode);

    const office::CAutomationServers& m_servers;
    IUserInterface& m_ui;

    std::vector<std::string> m_wordExtensions;
    office::Ref<office::IWordApplication> m_word;
    QString m_wordVersionText;
    int m_wordMajorVersion = 0;
    office::Ref<office::IPptApplication> m_powerPoint;
    office::Ref<office::IExcelApplication> m_excel;
};
