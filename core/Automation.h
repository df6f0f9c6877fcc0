#pragma once
#include <memory>

// Base of every object that an office application hands out. An automation reference is a
// shared pointer to one; a reference that does not own its object is a shared pointer with
// a no-op deleter.
class IDispatchObject {
public:
    virtual ~IDispatchObject() = default;
};

using DispatchPtr = std::shared_ptr<IDispatchObject>;

template <typename T>
std::shared_ptr<T> AttachWithoutOwnership(T* object) {
    return std::shared_ptr<T>(object, [](T*) {});
}
