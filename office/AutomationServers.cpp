/*
 * Process-wide table from programmatic identifier to a factory returning a dispatch object,
 * guarded by one mutex for Register, Unregister and Create.
 */
#include "office/AutomationServers.h"

#include "core/Exceptions.h"

namespace office {

CAutomationServers& CAutomationServers::Instance() {
    static CAutomationServers servers;
    return servers;
}

// Registering an existing identifier replaces its factory.
void CAutomationServers::Register(const std::string& progId, Factory factory) {
    std::lock_guard lock(m_mutex);
    m_factories[progId] = std::move(factory);
}

void CAutomationServers::Unregister(const std::string& progId) {
    std::lock_guard lock(m_mutex);
    m_factories.erase(progId);
}

// The factory is copied under the lock and called after it is released, so a slow factory holds no
// lock. A missing identifier and a null result both throw COleException with kServerUnavailable.
DispatchPtr CAutomationServers::Create(const std::string& progId) const {
    Factory factory;
    {
        std::lock_guard lock(m_mutex);
        auto found = m_factories.find(progId);
        if (found == m_factories.end()) throw COleException(scode::kServerUnavailable);
        factory = found->second;
    }
    DispatchPtr object = factory();
    if (!object) throw COleException(scode::kServerUnavailable);
    return object;
}

}  // namespace office
