/*
 * Serves a field collection's count and items, each read inside an edit of the session. Without a
 * lister they come straight from the document's field index; with one, the lister's list is kept
 * and reused until the document's version changes, so All's Count-then-Item walk lists once.
 */
#include "office/automation/FieldListView.h"

namespace office::automation {

using engine::wordedit::EditableDocument;
using engine::wordedit::FieldRef;

// The stored version starts empty, so the first call always lists; later calls list again only
// after an edit changed the version.
const std::vector<FieldRef>& CFieldListView::Listed(EditableDocument& document) {
    if (m_listedVersion != document.Version()) {
        m_listed = m_lister(document);
        m_listedVersion = document.Version();
    }
    return m_listed;
}

int32_t CFieldListView::Count() {
    return m_session->Edit([&](EditableDocument& document) {
        return m_lister ? static_cast<int32_t>(Listed(document).size()) : document.Fields().Count();
    });
}

FieldRef CFieldListView::Item(int32_t index) {
    return m_session->Edit([&](EditableDocument& document) -> FieldRef {
        if (!m_lister) {
            if (index < 1 || index > document.Fields().Count()) throw COleException(kBadIndex);
            return document.Fields().Item(index);
        }
        return ElementAt(Listed(document), index);
    });
}

std::vector<FieldRef> CFieldListView::All() {
    std::vector<FieldRef> all;
    for (int32_t index = 1, count = Count(); index <= count; ++index) all.push_back(Item(index));
    return all;
}

}  // namespace office::automation
