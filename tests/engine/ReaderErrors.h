#pragma once
#include <functional>
#include <string>

#include "engine/DocumentError.h"

namespace reader_tests {

// The reason of the DocumentError that an action throws; "no error" when it throws none.
inline std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const engine::DocumentError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace reader_tests
