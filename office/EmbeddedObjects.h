#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Automation.h"
#include "core/Counts.h"

class CCountingContext;
class CFileEntry;

// Counts an object embedded in a document through the counter prototype that accepts its
// class name: a temporary entry gets a counter of that kind, which counts the object into it.
// Returns the temporary entry's main-text plus object counts, or nothing when no counter
// accepts the class (the object is then skipped silently). openObject hands over the
// object's own interface and is called only when a counter was found. The temporary entry
// carries the outer file's path so that messages about it name the file the user added.
// With "Include Objects" off the object is not opened at all (its text would not be shown)
// and the outer entry is marked for it.
std::optional<CCounts> CountEmbeddedObjectByClass(const CCountingContext& context, CFileEntry& outer,
                                                  const std::string& className,
                                                  const std::function<DispatchPtr()>& openObject);

// Whether a class name such as "Word.Document.12" begins with a lower-case prefix, in any case.
bool ClassNameStartsWith(const std::string& className, const char* lowerCasePrefix);

// Message 59415 for a linked object: its text cannot be counted; counting goes on.
void ReportLinkedDocument(const CCountingContext& context, const std::string& fileName);
