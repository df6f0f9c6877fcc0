#pragma once
#include <cstddef>

// What the views are told when the file list changes.
enum class UpdateHint {
    ListChanged = 0,     // the list or its counts changed: refill the rows
    OptionsChanged = 1,  // the counting options changed: rebuild the columns, then the rows
    CountsChanged = 2,   // counts of listed entries changed, the rows stay: keep the selection
};

class IDocumentObserver {
public:
    virtual ~IDocumentObserver() = default;
    // One entry was added at index; nothing else changed but the totals.
    virtual void EntryInserted(size_t index) = 0;
    virtual void Update(UpdateHint hint) = 0;
};
