#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Counter.h"

// The counter prototypes in their order of precedence.
class CCounterRegistry {
public:
    void Add(std::unique_ptr<CCounter> prototype);
    // The first prototype that accepts the entry creates its counter for it.
    bool SelectCounter(CFileEntry& entry) const;
    bool SelectObjectCounter(CFileEntry& entry, const std::string& className) const;
    // The union of the prototypes' extensions in order of first appearance.
    std::vector<std::string> GetSupportedExtensions() const;
    // A counter of the same class as counter, from this registry's prototypes, for the entry
    // (a recount on another thread uses that thread's office instances).
    bool CreateLike(const CCounter& counter, CFileEntry& entry) const;

private:
    std::vector<std::unique_ptr<CCounter>> m_prototypes;
};
