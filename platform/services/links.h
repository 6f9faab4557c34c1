#pragma once

#include <string>
#include <string_view>

namespace Platform::Links {

/// The part before the colon in lower case, or nothing when there is no colon.
std::string Scheme(std::string_view link);

/// Hands an "https", "http" or "market" link to the system and logs "Opening link: ...". Anything else, an empty link
/// too, is refused with a warning. Returns whether it was taken. A simulated device only logs.
bool Open(const std::string& link);

} // namespace Platform::Links
