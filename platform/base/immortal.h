#pragma once

#include <cstddef>
#include <new>

namespace Platform {

/// The process's one `T`, made on first use and never destroyed, so that other static objects may use it while they
/// are made and while they end.
template <class T>
T& Immortal()
{
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = ::new (storage) T();
    return *instance;
}

} // namespace Platform
