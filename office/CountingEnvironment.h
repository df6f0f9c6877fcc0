#pragma once
#include <memory>

#include "core/CounterRegistry.h"
#include "office/OfficeInstances.h"
#include "office/OfficeTextCountService.h"

// The seven counter prototypes in their order of precedence.
std::unique_ptr<CCounterRegistry> BuildCounterRegistry(bool quoteEdition);

// Registers our office engine as "Word.Application", "Excel.Application" and
// "PowerPoint.Application".
void RegisterEngineServers();

// Everything a run needs for counting: the office servers, the counter prototypes, the
// office instances and the text counting of the word processor, installed for the
// counters to reach. Destruction quits an idle word processor, releases the instances and
// uninstalls the services. One environment at a time.
class CCountingEnvironment {
public:
    // useOfficeEngine false leaves the servers as they are registered (tests register fakes).
    explicit CCountingEnvironment(bool quoteEdition, bool useOfficeEngine = true);
    ~CCountingEnvironment();
    CCountingEnvironment(const CCountingEnvironment&) = delete;
    CCountingEnvironment& operator=(const CCountingEnvironment&) = delete;

    // Starts the hidden word processor; false when it could not be started (already told).
    bool Start();

    COfficeInstances& Instances() { return m_instances; }
    CCounterRegistry& Registry() { return *m_registry; }

private:
    COfficeInstances m_instances;
    std::unique_ptr<CCounterRegistry> m_registry;
    COfficeTextCountService m_textCountService;
};
