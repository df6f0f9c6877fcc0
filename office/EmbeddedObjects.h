#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Automation.h"
#include "core/Counts.h"

class CCountingContext;
class CFileEntry;

// How a counter reaches one embedded object: its class name (COleException when the object
// names none, as when its program is missing) and the object's own interface, which is asked
// for only when a counter takes the object.
struct EmbeddedObjectAccess {
    std::function<std::string()> readClassName;
    std::function<DispatchPtr()> openObject;
};

// Counts an object embedded in a document through the counter prototype that accepts its class
// name: a temporary entry gets a counter of that kind, which counts the object into it. Returns
// the temporary entry's main-text plus object counts, or nothing when the object adds nothing:
// - no counter accepts the class (charts, pictures, equations): skipped silently;
// - "Include Objects" is off: not opened at all (its text would not be shown), and the outer
//   entry is marked for it;
// - the object names no class, or it fails to open or to count (damaged data, a format we
//   cannot read): left out and reported once per file, naming the file and the object, while
//   the document around it is still counted. Only a bound of the whole file
//   (CFileLimitExceeded), a stop or an abandoned count end the outer count.
// The temporary entry carries the outer file's path so that messages name the file the user added.
std::optional<CCounts> CountEmbeddedObjectByClass(const CCountingContext& context, CFileEntry& outer,
                                                  const EmbeddedObjectAccess& access);

// Whether a class name such as "Word.Document.12" begins with a lower-case prefix, in any case.
bool ClassNameStartsWith(const std::string& className, const char* lowerCasePrefix);

// Message 59415 for a linked object: its text cannot be counted; counting goes on.
void ReportLinkedDocument(const CCountingContext& context, const std::string& fileName);
