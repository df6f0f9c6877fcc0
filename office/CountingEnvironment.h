#pragma once
#include <memory>

#include "core/CounterRegistry.h"
#include "core/CountingServices.h"
#include "office/OfficeInstances.h"
#include "office/OfficeTextCountService.h"

namespace office {
class CAutomationServers;
}

// The seven counter prototypes in their order of precedence, the office counters over the
// instances given.
std::unique_ptr<CCounterRegistry> BuildCounterRegistry(COfficeInstances& instances, bool takesAnyFile);

// Registers our office engine as "Word.Application", "Excel.Application" and
// "PowerPoint.Application" with the process's servers.
void RegisterEngineServers();

// What one counting thread needs: its own office instances over the process's servers, the
// counter prototypes bound to them and the word processor's text counting. Destruction quits
// an idle word processor and releases the instances. Failures to start an office
// application are reported to the user interface given.
class CCountingEnvironment : public ICountingServices {
public:
    // useOfficeEngine false leaves the servers as they are registered (tests register fakes).
    CCountingEnvironment(IUserInterface& ui, bool takesAnyFile, bool useOfficeEngine = true);
    ~CCountingEnvironment() override;
    CCountingEnvironment(const CCountingEnvironment&) = delete;
    CCountingEnvironment& operator=(const CCountingEnvironment&) = delete;

    // Starts the hidden word processor; false when it could not be started (already told).
    bool Start();
    // The services of one counting worker: an environment, started.
    static std::unique_ptr<ICountingServices> MakeStarted(IUserInterface& ui, bool takesAnyFile);

    COfficeInstances& Instances() { return m_instances; }
    const CCounterRegistry& Registry() const override { return *m_registry; }
    ITextCountService& TextCounting() override { return m_textCountService; }

private:
    COfficeInstances m_instances;
    std::unique_ptr<CCounterRegistry> m_registry;
    COfficeTextCountService m_textCountService;
};
