#pragma once
#include <QStringView>
#include <memory>
#include <string>
#include <vector>

#include "core/Automation.h"
#include "core/CountingContext.h"
#include "core/FileEntry.h"

// A counter for one file format, bound to the entry it counts. The registry keeps one
// unbound prototype of each class. A count runs with a context, which the counter's
// helpers use while it lasts.
class CCounter {
public:
    CCounter() = default;
    explicit CCounter(CFileEntry* entry) : m_entry(entry) {}
    virtual ~CCounter() = default;
    CCounter(const CCounter&) = delete;
    CCounter& operator=(const CCounter&) = delete;

    // Counts the entry's file into its counts.
    void Count(const CCountingContext& context);
    // Counts an object of another document into the entry's counts.
    void CountEmbeddedObject(const CCountingContext& context, const std::string& className, DispatchPtr object);
    // Creates a counter of the same class bound to the entry and attaches it there.
    virtual CCounter* CreateForEntry(CFileEntry& entry) const = 0;
    virtual bool Accepts(const CFileEntry& entry) = 0;
    virtual bool AcceptsObjectClass(const std::string& className) const;
    virtual void AddExtensions(std::vector<std::string>& extensions) const = 0;

    CFileEntry* GetEntry() const { return m_entry; }

protected:
    virtual void CountFile() = 0;
    virtual void CountObject(const std::string& className, DispatchPtr object);

    // The context of the count in progress.
    const CCountingContext& Context() const;
    // Counts a text held in memory into the entry's main-text counts through the word
    // processor (lines, paragraphs and pages become 0).
    void CountText(QStringView text) { CountText(text, text); }
    // The same, handing the text sink `story` in place of the text counted: the words laid
    // out for reading where the counted text is not (lower-cased, cut at printed lines).
    void CountText(QStringView text, QStringView story);
    // The counts of a text by the same rules, for a record other than the main text.
    CCounts MeasureText(QStringView text) const;
    // Hands one whole story to the context's text sink, if the count has one.
    void TapStory(QStringView text) const;
    // Refuses a file in use (message 59400 + 59406, CUserException) and records its size.
    void CheckFileAccess();
    // CheckFileAccess for a document format, where a file of 0 bytes holds no document and is
    // refused (message 59400 + 59422) rather than counted as an empty one.
    void CheckDocumentFileAccess();
    // Steps the status-bar spinner; ends the count when a stop was requested.
    void ActivityTick() const;

    // The entry's file name, for messages.
    std::string FileName() const { return m_entry ? m_entry->GetFileName() : std::string(); }
    // Shows "The file '%s' will be ignored.\n" + reason (topmost, no icon) and throws CUserException.
    [[noreturn]] void Reject(const std::string& reason) const;

    template <typename Derived, typename... Arguments>
    static CCounter* Attach(CFileEntry& entry, Arguments&&... arguments) {
        auto counter = std::make_unique<Derived>(&entry, std::forward<Arguments>(arguments)...);
        CCounter* raw = counter.get();
        entry.SetCounter(std::move(counter));
        return raw;
    }

    // Binds a context to the counter for the lifetime of the object, and the one bound
    // before again afterwards.
    class CContextBinding {
    public:
        CContextBinding(CCounter& counter, const CCountingContext& context)
            : m_counter(counter), m_previous(counter.m_context) {
            m_counter.m_context = &context;
        }
        ~CContextBinding() { m_counter.m_context = m_previous; }
        CContextBinding(const CContextBinding&) = delete;
        CContextBinding& operator=(const CContextBinding&) = delete;

    private:
        CCounter& m_counter;
        const CCountingContext* m_previous;
    };

    CFileEntry* m_entry = nullptr;

private:
    const CCountingContext* m_context = nullptr;
};
