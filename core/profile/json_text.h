#pragma once

#include "core/game.h"

/// The dialect of JSON that saved games are written in. Unlike the standard it has the escapes \a and \0 and the
/// numbers NaN and Infinity, and it is written in ASCII.
namespace Game::JsonText {

/// Throws when the text is empty or malformed.
Value Parse(std::string_view text);

/// Without white space; a real has at most 15 significant digits and always looks like one.
std::string Print(const Value& value);

} // namespace Game::JsonText
