#include "office/EmbeddedObjects.h"

#include <strings.h>
#include <cstring>

#include "core/Counter.h"
#include "core/CounterRegistry.h"
#include "core/CountingContext.h"
#include "core/Exceptions.h"
#include "core/Strings.h"
#include "core/UserInterface.h"
#include "office/NestingGuard.h"
#include "office/ObjectBudget.h"

namespace {

std::optional<std::string> ReadClassName(const EmbeddedObjectAccess& access) {
    try {
        std::string className = access.readClassName();
        if (!className.empty()) return className;
    } catch (const COleException&) {
        // The object names no program that could open it.
    }
    return std::nullopt;
}

std::string WithoutFullStop(std::string text) {
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Why opening or counting an object failed, from the exception in flight.
std::string DescribeObjectFailure() {
    try {
        throw;
    } catch (const CDispatchException& error) {
        if (!error.Description().empty()) return error.Description();
        return WithoutFullStop(FormatString(IDS_COM_EXCEPTION, static_cast<unsigned>(error.Scode())));
    } catch (const COleException& error) {
        if (error.Scode() == scode::kServerUnavailable || error.Scode() == scode::kMemberNotFound)
            return LoadString(IDS_OBJECT_KIND_UNKNOWN);
        return WithoutFullStop(FormatString(IDS_COM_EXCEPTION, static_cast<unsigned>(error.Scode())));
    }
}

// One message per object and reason in a file: a document that repeats an object, or holds
// many of one kind we cannot read, is not reported over and over.
void ReportObjectLeftOut(const CCountingContext& context, const CFileEntry& outer,
                         const std::optional<std::string>& className, const std::string& reason) {
    const std::string object = className ? "'" + *className + "'" : LoadString(IDS_OBJECT_WITHOUT_CLASS);
    const std::string message = FormatString(IDS_OBJECT_NOT_COUNTED, object, outer.GetFileName(), reason);
    if (CObjectBudget::IsFirstReport(message)) context.Ui().ShowMessage(message, MessageIcon::None, true);
}

}  // namespace

std::optional<CCounts> CountEmbeddedObjectByClass(const CCountingContext& context, CFileEntry& outer,
                                                  const EmbeddedObjectAccess& access) {
    CNestingGuard nesting;
    const std::optional<std::string> className = ReadClassName(access);
    CFileEntry temporary(outer.GetPath());
    if (className && !context.Registry().SelectObjectCounter(temporary, *className)) return std::nullopt;
    if (!context.Settings().includeObjects) {
        if (className) outer.embeddedObjectsSkipped = true;
        return std::nullopt;
    }
    if (!className) {
        ReportObjectLeftOut(context, outer, className, LoadString(IDS_OBJECT_KIND_UNKNOWN));
        return std::nullopt;
    }
    CObjectBudget::Spend();
    try {
        temporary.GetCounter()->CountEmbeddedObject(context, *className, access.openObject());
    } catch (const CFileLimitExceeded&) {
        throw;
    } catch (const CDispatchException&) {
        ReportObjectLeftOut(context, outer, className, DescribeObjectFailure());
        return std::nullopt;
    } catch (const COleException&) {
        ReportObjectLeftOut(context, outer, className, DescribeObjectFailure());
        return std::nullopt;
    }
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
