#include "office/ObjectBudget.h"

#include <string>
#include <unordered_set>

#include "core/Exceptions.h"
#include "engine/DocumentError.h"
#include "engine/model/ExpandedText.h"

namespace {
// Counting runs on one thread at a time; thread_local keeps a test's other threads apart.
thread_local int t_owners = 0;
thread_local int t_spent = 0;
thread_local qint64 t_text = 0;
thread_local std::unordered_set<std::string> t_reports;
}  // namespace

CObjectBudget::CObjectBudget() {
    if (t_owners++ == 0) {
        t_spent = t_text = 0;
        t_reports.clear();
    }
}

CObjectBudget::~CObjectBudget() { --t_owners; }

void CObjectBudget::Spend() {
    if (++t_spent > kMaxObjects)
        throw CFileLimitExceeded(scode::kDispatchException, "Lexitally",
                                 "The document opens more than " + std::to_string(kMaxObjects) +
                                     " embedded objects, counting those inside others");
}

void CObjectBudget::SpendText(qint64 units) {
    const qint64 spent = t_owners > 0 ? t_text : 0;
    if (units > engine::limits::kMaxExpandedText - spent) engine::ThrowTextTooLarge();
    if (t_owners > 0) t_text = spent + units;
}

bool CObjectBudget::IsFirstReport(const std::string& message) {
    return t_owners == 0 || t_reports.insert(message).second;
}
