#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace Platform {

/// A pointer to any function, method or field with its type forgotten, to be stored and compared.
class ErasedPointer {
public:
    ErasedPointer() = default;

    template <class Pointer>
    explicit ErasedPointer(Pointer pointer)
    {
        static_assert(std::is_trivially_copyable_v<Pointer> && sizeof(Pointer) <= sizeof(bytes));
        std::memcpy(bytes.data(), &pointer, sizeof(Pointer));
    }

    template <class Pointer>
    Pointer As() const
    {
        Pointer pointer;
        std::memcpy(&pointer, bytes.data(), sizeof(Pointer));
        return pointer;
    }

    bool operator==(const ErasedPointer&) const = default;

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes{};
};

} // namespace Platform
