#pragma once
#include <memory>

#include "office/automation/WordEditSession.h"
#include "office/automation/WordEngineSelection.h"

namespace office::automation {

// What every editing object of a document shares: the document's editable side and the
// application's selection.
struct WordEditContext {
    std::shared_ptr<CWordEditSession> session;
    std::shared_ptr<CEngineWordSelection> selection;
};

}  // namespace office::automation
