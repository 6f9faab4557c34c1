#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {

/// A fault that ends the hook, listener or routine it happens in. It is logged there and play goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args)
{
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Platform
