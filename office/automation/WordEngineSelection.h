#pragma once
#include <memory>

#include "engine/wordedit/DocumentFields.h"
#include "office/OfficeObjectModel.h"
#include "office/automation/WordEditSession.h"

namespace office::automation {

// The word processor's one selection, shared by its documents. Only a whole field can be
// selected (Field.Select); writing text replaces the field and leaves nothing selected, as
// does Collapse.
class CEngineWordSelection : public office::IWordSelection {
public:
    void Select(std::shared_ptr<CWordEditSession> session, engine::wordedit::FieldRef field);

    void SetText(const QString& text) override;
    void Collapse(std::optional<int32_t>) override { Clear(); }

private:
    void Clear();

    std::shared_ptr<CWordEditSession> m_session;
    engine::wordedit::FieldRef m_field;
};

}  // namespace office::automation
