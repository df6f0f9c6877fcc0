#include "core/CounterRegistry.h"

#include <sys/stat.h>

#include <algorithm>
#include <typeinfo>

namespace {

bool IsEmptyFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

bool ListsExtension(const CCounter& prototype, const std::string& extension) {
    std::vector<std::string> extensions;
    prototype.AddExtensions(extensions);
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& listed) { return ExtensionIs(extension, listed.c_str()); });
}

}  // namespace

void CCounterRegistry::Add(std::unique_ptr<CCounter> prototype) { m_prototypes.push_back(std::move(prototype)); }

bool CCounterRegistry::SelectCounter(CFileEntry& entry) const {
    // An empty file passes every test of content, so it goes to the counter of its extension
    // first: an empty .docx is a document without content, not an empty text.
    if (IsEmptyFile(entry.GetPath()))
        for (const auto& prototype : m_prototypes)
            if (ListsExtension(*prototype, entry.GetExtension()) && prototype->Accepts(entry))
                return prototype->CreateForEntry(entry) != nullptr;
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
