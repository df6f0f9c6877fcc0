#include "office/EmbeddedObjects.h"

#include <strings.h>
#include <cstring>

#include "core/Counter.h"
#include "core/CounterRegistry.h"
#include "core/CountingContext.h"
#include "core/UserInterface.h"
#include "core/Strings.h"
#include "office/NestingGuard.h"
#include "office/ObjectBudget.h"

std::optional<CCounts> CountEmbeddedObjectByClass(const CCountingContext& context, CFileEntry& outer,
                                                  const std::string& className,
                                                  const std::function<DispatchPtr()>& openObject) {
    CNestingGuard nesting;
    CFileEntry temporary(outer.GetPath());
    if (!context.Registry().SelectObjectCounter(temporary, className)) return std::nullopt;
    if (!context.Settings().includeObjects) {
        outer.embeddedObjectsSkipped = true;
        return std::nullopt;
    }
    CObjectBudget::Spend();
    temporary.GetCounter()->CountEmbeddedObject(context, className, openObject());
    CCounts counts = temporary.mainCounts;
    counts.Add(temporary.objectCounts);
    return counts;
}

bool ClassNameStartsWith(const std::string& className, const char* lowerCasePrefix) {
    const size_t length = std::strlen(lowerCasePrefix);
    return className.size() >= length && strncasecmp(className.c_str(), lowerCasePrefix, length) == 0;
}

void ReportLinkedDocument(const CCountingContext& context, const std::string& fileName) {
    context.Ui().ShowMessage(FormatString(IDS_LINKED_DOCUMENT, fileName), MessageIcon::None, true);
}
