/*
 * Builds the counting services: a counter registry whose Word, Excel and PowerPoint counters share
 * one COfficeInstances, a text-count service on the same instances, and, when asked, the engine's
 * automation servers. Start launches Word; the destructor quits Word if idle and releases all
 * three applications.
 */
#include "office/CountingEnvironment.h"

#include "core/AnyFileCounter.h"
#include "core/HtmlCounter.h"
#include "core/PdfCounter.h"
#include "core/TextCounter.h"
#include "office/automation/EngineApplications.h"
#include "office/AutomationServers.h"
#include "office/ExcelCounter.h"
#include "office/PowerPointCounter.h"
#include "office/WordCounter.h"

// Adds seven counters in a fixed order; the three office counters share the caller's instances,
// and only CAnyFileCounter gets takesAnyFile.
std::unique_ptr<CCounterRegistry> BuildCounterRegistry(COfficeInstances& instances, bool takesAnyFile) {
    auto registry = std::make_unique<CCounterRegistry>();
    registry->Add(std::make_unique<CHtmlCounter>());
    registry->Add(std::make_unique<CExcelCounter>(instances));
    registry->Add(std::make_unique<CTextCounter>());
    registry->Add(std::make_unique<CWordCounter>(instances));
    registry->Add(std::make_unique<CPdfCounter>());
    registry->Add(std::make_unique<CPowerPointCounter>(instances));
    registry->Add(std::make_unique<CAnyFileCounter>(takesAnyFile));
    return registry;
}

// Registers the engine's factories under the three identifiers, replacing any factory registered
// before, such as a test fake.
void RegisterEngineServers() {
    auto& servers = office::CAutomationServers::Instance();
    servers.Register("Word.Application", [] { return office::automation::CreateWordApplication(); });
    servers.Register("Excel.Application", [] { return office::automation::CreateExcelApplication(); });
    servers.Register("PowerPoint.Application", [] { return office::automation::CreatePowerPointApplication(); });
}

// m_registry and m_textCountService both take m_instances, so it must already be constructed.
CCountingEnvironment::CCountingEnvironment(IUserInterface& ui, bool takesAnyFile, bool useOfficeEngine)
    : m_instances(office::CAutomationServers::Instance(), ui),
      m_registry(BuildCounterRegistry(m_instances, takesAnyFile)),
      m_textCountService(m_instances) {
    // Without useOfficeEngine, Create uses whatever factories are already registered.
    if (useOfficeEngine) RegisterEngineServers();
}

// Exceptions from quitting are swallowed so the three release calls still run.
CCountingEnvironment::~CCountingEnvironment() {
    try {
        m_instances.QuitWordIfIdle();
    } catch (...) {
        // A server that describes an error at exit is left running; nothing is to be done.
    }
    m_instances.ReleaseWordApplication();
    m_instances.ReleasePowerPointApplication();
    m_instances.ReleaseExcelApplication();
}

bool CCountingEnvironment::Start() { return m_instances.StartWordApplication(); }

// Start's result is ignored; the environment is returned even when Word did not start.
std::unique_ptr<ICountingServices> CCountingEnvironment::MakeStarted(IUserInterface& ui, bool takesAnyFile) {
    auto environment = std::make_unique<CCountingEnvironment>(ui, takesAnyFile);
    environment->Start();
    return environment;
}
