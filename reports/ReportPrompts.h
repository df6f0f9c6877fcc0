#pragma once
#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "document/LexitallyDoc.h"
#include "document/Rates.h"

// A contact's properties as the reports read them: text by address-book property tag.
using ContactProperties = std::map<uint32_t, QString>;

// What a report asks of the person making it. The desktop program shows dialogs; the command
// line answers from its options.
class IReportPrompts {
public:
    virtual ~IReportPrompts() = default;
    // The customer whose address the report shows; nothing when none was chosen.
    virtual std::optional<ContactProperties> ChooseCustomer() = 0;
    // The rate of the unit is 0 and the report shows it: the user may enter and store rates.
    virtual void AskForRate(RateUnit unit, const FileListTotals& totals) = 0;
};
