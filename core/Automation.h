#pragma once
#include <memory>

// Base of every object that an office application hands out. An automation reference is a
// shared pointer to one.
class IDispatchObject {
public:
    virtual ~IDispatchObject() = default;
};

using DispatchPtr = std::shared_ptr<IDispatchObject>;
