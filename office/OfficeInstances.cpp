#include "office/OfficeInstances.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/UserInterface.h"
#include "office/AutomationServers.h"

namespace {

constexpr int32_t kNoInterface = static_cast<int32_t>(0x80004002);

const char* const kWordProgId = "Word.Application";
const char* const kExcelProgId = "Excel.Application";
const char* const kPowerPointProgId = "PowerPoint.Application";

// A server that has gone away answers the visibility probe with a status-code error; it is
// then started once more. Errors that the server describes reach the caller.
template <typename T, typename Start>
office::Ref<T>& ProbeOrRestart(office::Ref<T>& instance, Start start) {
    try {
        if (!instance) start();
        if (instance) instance->Visible();
    } catch (const COleException&) {
        start();
    }
    return instance;
}

// The system's own text for a status code, as its error report shows it.
std::string StatusCodeText(int32_t code) {
    switch (code) {
        case scode::kServerUnavailable:
            return "Class not registered";
        case scode::kServerGone:
            return "The remote procedure call failed.";
        case kNoInterface:
            return "No such interface supported";
        case scode::kMemberNotFound:
            return "Member not found.";
        default:
            return StrFormat("Unknown error 0x%08X", static_cast<unsigned>(code));
    }
}

std::string DescribeDispatchError(const CDispatchException& error) {
    std::string text = error.Source().empty() ? std::string() : error.Source() + " - ";
    return text + (error.Description().empty() ? std::string("unknown error") : error.Description());
}

std::string LowerCase(const QString& text) { return text.toLower().toStdString(); }

void AddIfAbsent(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

COfficeInstances::~COfficeInstances() = default;

template <typename T>
office::Ref<T> COfficeInstances::CreateServer(const char* progId) const {
    auto typed = std::dynamic_pointer_cast<T>(m_servers.Create(progId));
    if (!typed) throw COleException(kNoInterface);
    return typed;
}

// The spreadsheet and presentation applications: created, never made visible or hidden.
template <typename T>
bool COfficeInstances::StartServer(office::Ref<T>& instance, const char* progId, const char* displayName) {
    instance.reset();
    try {
        instance = CreateServer<T>(progId);
        return true;
    } catch (const COleException&) {
    } catch (const CDispatchException&) {
    }
    m_ui.ShowMessage(FormatString(IDS_APP_NOT_LOADED, std::string(displayName)), MessageIcon::Information, false);
    return false;
}

bool COfficeInstances::StartWordApplication() {
    m_word.reset();
    try {
        m_word = CreateServer<office::IWordApplication>(kWordProgId);
    } catch (const COleException& error) {
        ReportWordStartFailure(error.Scode());
        return false;
    } catch (const CDispatchException& error) {
        m_ui.ShowMessage(FormatString(IDS_APP_NOT_LOADED, std::string("Microsoft Word")), MessageIcon::Information,
                         false);
        m_ui.ShowMessage(DescribeDispatchError(error), MessageIcon::None, false);
        return false;
    }
    m_word->SetVisible(false);
    m_wordVersionText = m_word->Version();
    m_wordMajorVersion = MajorVersion(m_wordVersionText);
    BuildWordExtensionList();
    return true;
}

void COfficeInstances::ReportWordStartFailure(int32_t code) {
    m_ui.ShowMessage(FormatString(IDS_APP_NOT_LOADED, std::string("Microsoft Word")), MessageIcon::Information, false);
    m_ui.ShowMessage(StrFormat("Word create exception, SCODE = %x", static_cast<unsigned>(code)),
                     MessageIcon::Information, false);
    m_ui.ShowMessage(StatusCodeText(code), MessageIcon::None, false);
}

office::Ref<office::IWordApplication>& COfficeInstances::GetWordApplication() {
    return ProbeOrRestart(m_word, [this] { StartWordApplication(); });
}

bool COfficeInstances::StartExcelApplication() { return StartServer(m_excel, kExcelProgId, "Microsoft Excel"); }

office::Ref<office::IExcelApplication>& COfficeInstances::GetExcelApplication() {
    return ProbeOrRestart(m_excel, [this] { StartExcelApplication(); });
}

bool COfficeInstances::StartPowerPointApplication() {
    return StartServer(m_powerPoint, kPowerPointProgId, "Microsoft PowerPoint");
}

office::Ref<office::IPptApplication>& COfficeInstances::GetPowerPointApplication() {
    return ProbeOrRestart(m_powerPoint, [this] { StartPowerPointApplication(); });
}

void COfficeInstances::QuitWordIfIdle() {
    if (!m_word) return;
    try {
        auto documents = m_word->Documents();
        if (!m_word->Visible() && !m_word->UserControl() && documents->Count() == 0)
            m_word->Quit(int16_t{0}, int16_t{1}, false);
    } catch (const COleException&) {
    }
}

void COfficeInstances::BuildWordExtensionList() {
    m_wordExtensions.clear();
    if (m_wordMajorVersion == 12 || m_wordMajorVersion == 14)
        m_wordExtensions = {"doc", "docx", "dot", "dotx"};
    else
        m_wordExtensions = {"doc", "dot"};
    m_wordExtensions.push_back("rtf");

    auto converters = m_word->FileConverters();
    const int32_t count = converters->Count();
    for (int32_t index = 1; index <= count; ++index) {
        auto converter = converters->Item(index);
        const QString extensions = converter->Extensions();
        if (converter->Path().isEmpty()) continue;
        // Split at every single space: two spaces in a row give an empty extension.
        for (const QString& piece : extensions.split(QLatin1Char(' '), Qt::KeepEmptyParts))
            AddIfAbsent(m_wordExtensions, LowerCase(piece));
    }
    // These belong to the text, mark-up and PDF counters whatever converters exist.
    for (const char* leftToOthers : {"*", "txt", "htm", "html", "pdf"}) {
        auto found = std::find(m_wordExtensions.begin(), m_wordExtensions.end(), leftToOthers);
        if (found != m_wordExtensions.end()) m_wordExtensions.erase(found);
    }
}

bool COfficeInstances::IsWordExtension(const std::string& extension) const {
    const std::string lower = LowerCase(QString::fromStdString(extension));
    return std::find(m_wordExtensions.begin(), m_wordExtensions.end(), lower) != m_wordExtensions.end();
}

QString COfficeInstances::MajorVersionText(const QString& versionText) {
    const qsizetype dot = versionText.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : versionText.left(dot);
}

bool COfficeInstances::IsVersionTwelve(const QString& versionText) {
    return MajorVersionText(versionText).compare(u"12", Qt::CaseInsensitive) == 0;
}

int COfficeInstances::MajorVersion(const QString& versionText) {
    return std::atoi(MajorVersionText(versionText).toStdString().c_str());
}
