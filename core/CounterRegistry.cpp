#include "core/CounterRegistry.h"

#include <algorithm>
#include <typeinfo>

void CCounterRegistry::Add(std::unique_ptr<CCounter> prototype) { m_prototypes.push_back(std::move(prototype)); }

bool CCounterRegistry::SelectCounter(CFileEntry& entry) const {
    for (const auto& prototype : m_prototypes)
        if (prototype->Accepts(entry)) return prototype->CreateForEntry(entry) != nullptr;
    return false;
}

bool CCounterRegistry::SelectObjectCounter(CFileEntry& entry, const std::string& className) const {
    for (const auto& prototype : m_prototypes)
        if (prototype->AcceptsObjectClass(className)) return prototype->CreateForEntry(entry) != nullptr;
    return false;
}

std::vector<std::string> CCounterRegistry::GetSupportedExtensions() const {
    std::vector<std::string> result;
    for (const auto& prototype : m_prototypes) {
        std::vector<std::string> collected;
        prototype->AddExtensions(collected);
        for (auto& extension : collected)
            if (std::find(result.begin(), result.end(), extension) == result.end()) result.push_back(extension);
    }
    return result;
}

bool CCounterRegistry::CreateLike(const CCounter& counter, CFileEntry& entry) const {
    for (const auto& prototype : m_prototypes)
        if (typeid(*prototype) == typeid(counter)) return prototype->CreateForEntry(entry) != nullptr;
    return false;
}
