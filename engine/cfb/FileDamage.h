#pragma once
#include <string>

#include "engine/DocumentError.h"

namespace engine {

// Ends the reading of a damaged file; what completes "The file is damaged: ...".
[[noreturn]] inline void ThrowDamaged(const std::string& what) { throw DocumentError("The file is damaged: " + what); }

}  // namespace engine
