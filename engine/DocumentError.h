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

// Bounds that keep a damaged or hostile file from exhausting memory or the stack.
namespace limits {
constexpr qint64 kMaxPartSize = 512LL * 1024 * 1024;        // one inflated part
constexpr qint64 kMaxTotalInflated = 2048LL * 1024 * 1024;  // all parts of one package
constexpr int kMaxCompressionRatio = 1000;                  // inflated / compressed, per part
constexpr int kMaxNesting = 64;                             // groups in groups, objects in objects
}  // namespace limits

}  // namespace engine
