#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "core/Automation.h"

namespace office {

// Creates application objects by programmatic identifier ("Word.Application",
// "Excel.Application", "PowerPoint.Application"). The office engine registers itself under
// those names; tests register fakes. Creating an unregistered identifier throws
// COleException with the class-not-registered status. Counting workers create servers at
// the same time, so the table is guarded.
class CAutomationServers {
public:
    using Factory = std::function<DispatchPtr()>;

    static CAutomationServers& Instance();
    void Register(const std::string& progId, Factory factory);
    void Unregister(const std::string& progId);
    DispatchPtr Create(const std::string& progId) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Factory> m_factories;
};

}  // namespace office
