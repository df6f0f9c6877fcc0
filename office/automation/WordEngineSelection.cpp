/*
 * Holds the single selected field together with the session of its document; SetText replaces that
 * field in an edit and Clear empties the selection.
 */
#include "office/automation/WordEngineSelection.h"

namespace office::automation {

void CEngineWordSelection::Select(std::shared_ptr<CWordEditSession> session, engine::wordedit::FieldRef field) {
    m_session = std::move(session);
    m_field = std::move(field);
}

void CEngineWordSelection::SetText(const QString& text) {
    if (!m_session) ThrowDispatchError(QT_TRANSLATE_NOOP("DocumentError", "Nothing is selected."));
    // Cleared first: the field is gone afterwards, and a failure leaves nothing half-selected.
    const auto session = std::move(m_session);
    const auto field = std::move(m_field);
    Clear();
    // Edits through the moved-out session, which stays alive here although the selection no longer
    // holds it.
    session->Edit([&](engine::wordedit::EditableDocument& document) { document.ReplaceField(field, text); });
}

void CEngineWordSelection::Clear() {
    m_session.reset();
    m_field.reset();
}

}  // namespace office::automation
