#pragma once
#include <functional>
#include <string>

#include "engine/DocumentError.h"

namespace test_support {

// The reason of the DocumentError that action throws, or "no error".
inline std::string DocumentErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const engine::DocumentError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace test_support
