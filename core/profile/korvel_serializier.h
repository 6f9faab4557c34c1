#pragma once

#include "core/profile/json_text.h"
#include "core/profile/stored_form.h"

namespace Game {

/// Turns values into the game's JSON and back. The top level always carries the value's type.
class KorvelSerializier {
public:
    template <class T>
    static std::string JSONSerialize(const T& value)
    {
        return JsonText::Print(Tagged(StoredForm<T>::Write(value), StoredForm<T>::TypeName()));
    }

    /// Throws when the text is empty or malformed. Gives nothing for "null" and for JSON that is no `T`.
    template <class T>
    static std::optional<T> JSONDeserialize(std::string_view text)
    {
        const std::optional<Value> content = Untagged(JsonText::Parse(text), &Holds<T>);
        try {
            return content ? std::optional(StoredForm<T>::Read(*content)) : std::nullopt;
        } catch (const Error&) {
            return std::nullopt;
        }
    }

    /// Appends "$type" to an object, and wraps anything else in one under "$content".
    static Value Tagged(Value json, std::string typeName);

private:
    static std::optional<Value> Untagged(Value json, bool (*holds)(std::string_view typeName));
    static bool IsConvertible(std::string_view typeName);

    template <class T>
    static bool Holds(std::string_view typeName)
    {
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
            return IsConvertible(typeName);
        else
            return typeName == StoredForm<T>::TypeName();
    }
};

} // namespace Game
