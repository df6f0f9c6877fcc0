#pragma once
#include <QtGlobal>
#include <stdexcept>
#include <string>

namespace engine {

// A document that the engine cannot read; the text says why, for the user.
class DocumentError : public std::runtime_error {
public:
    explicit DocumentError(const std::string& reason) : std::runtime_error(reason) {}
};

// A bound of the whole file was passed; an embedded object that passes it fails its host too.
class DocumentLimitError : public DocumentError {
public:
    using DocumentError::DocumentError;
};

// Bounds that keep a damaged or hostile file from exhausting memory or the stack.
namespace limits {
// One inflated part: ten times the largest part of our real samples (a 12 MB document.xml),
// room for a document of thousands of pages; docs/office-engine.md says more.
constexpr qint64 kMaxPartSize = 128LL * 1024 * 1024;
constexpr qint64 kMaxTotalInflated = 1024LL * 1024 * 1024;  // all parts read from one package
constexpr qint64 kMaxDocumentFile = 2048LL * 1024 * 1024;   // the file itself, read whole
constexpr int kMaxCompressionRatio = 1000;
// The text one document gives its counter, repeated references each counted in full, in
// UTF-16 units: forty times a 1,000-page book, and a few seconds of counting.
constexpr qint64 kMaxExpandedText = 128LL * 1024 * 1024;  // inflated / compressed, per part
constexpr int kMaxNesting = 64;                           // groups in groups, objects in objects
}  // namespace limits

}  // namespace engine
