#include "engine/docx/NestingDepth.h"

#include "engine/DocumentError.h"

namespace engine::docx {

void NestingDepth::Enter() {
    if (m_depth >= limits::kMaxNesting) {
        throw DocumentError(QT_TRANSLATE_NOOP(
            "DocumentError", "The document is nested too deeply (tables or shapes inside each other)."));
    }
    ++m_depth;
}

}  // namespace engine::docx
