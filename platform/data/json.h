#pragma once

#include "platform/data/value.h"

namespace Platform {

/// Throws an error naming `file` and the line when the text is malformed or a table repeats a key. Comments are
/// allowed.
Value ParseJson(std::string_view text, std::string_view file = {});

enum class JsonLayout { Compact, Indented };

/// A reference is printed as its target's name.
std::string PrintJson(const Value& value, JsonLayout layout = JsonLayout::Compact);

} // namespace Platform
