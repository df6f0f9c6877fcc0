#pragma once
#include <QStringView>
#include <memory>
#include <string>
#include <vector>

#include "core/Automation.h"
#include "core/FileEntry.h"

// A counter for one file format, bound to the entry it counts. The registry keeps one
// unbound prototype of each class.
class CCounter {
public:
    CCounter() = default;
    explicit CCounter(CFileEntry* entry) : m_entry(entry) {}
    virtual ~CCounter() = default;
    CCounter(const CCounter&) = delete;
    CCounter& operator=(const CCounter&) = delete;

    // Counts a text held in memory into the entry's main-text counts through the word
    // processor (lines, paragraphs and pages become 0).
    void CountText(QStringView text);
    virtual void CountEmbeddedObject(const std::string& className, DispatchPtr object);
    virtual void Count() = 0;
    // Creates a counter of the same class bound to the entry and attaches it there.
    virtual CCounter* CreateForEntry(CFileEntry& entry) const = 0;
    virtual bool Accepts(const CFileEntry& entry) = 0;
    virtual bool AcceptsObjectClass(const std::string& className) const;
    virtual void AddExtensions(std::vector<std::string>& extensions) const = 0;

    // Refuses a file in use (message 59400 + 59406, CUserException) and records its size.
    void CheckFileAccess();
    // Steps the status-bar spinner.
    static void ActivityTick();

    CFileEntry* GetEntry() const { return m_entry; }

protected:
    // The entry's file name, for messages.
    std::string FileName() const { return m_entry ? m_entry->GetFileName() : std::string(); }
    // Shows "The file '%s' will be ignored.\n" + reason (topmost, no icon) and throws CUserException.
    [[noreturn]] void Reject(const std::string& reason) const;

    template <typename Derived>
    static CCounter* Attach(CFileEntry& entry) {
        auto counter = std::make_unique<Derived>(&entry);
        CCounter* raw = counter.get();
        entry.SetCounter(std::move(counter));
        return raw;
    }

    CFileEntry* m_entry = nullptr;
};

// Byte offsets and sizes larger than the counts can hold are clamped.
uint32_t ClampToUint32(uint64_t value);
