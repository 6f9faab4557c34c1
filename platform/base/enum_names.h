#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

/// Every `enum class` knows the names of its values from -1 to this. Specialise it for one that goes higher.
template <class Enum>
inline constexpr int highestEnumerator = 127;
/// Specialise it for an `enum class` with names below -1.
template <class Enum>
inline constexpr int lowestEnumerator = -1;

struct Enumerator {
    int value;
    std::string name;
};

namespace Detail {

/// The compiler spells out each of `values` in this function's signature: by name where it has one.
template <auto... values>
const char* SpellValues()
{
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... offsets>
const char* SpellEnumerators(std::integer_sequence<int, offsets...>)
{
    return SpellValues<static_cast<Enum>(lowestEnumerator<Enum> + offsets)...>();
}

/// `lowest` is the value spelt first.
std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int lowest);
std::string NameOfValue(const std::vector<Enumerator>& enumerators, int value);
std::optional<int> ValueOfName(const std::vector<Enumerator>& enumerators, std::string_view name);

} // namespace Detail

/// The enumerators of `Enum`, by rising value.
template <class Enum>
const std::vector<Enumerator>& Enumerators()
{
    using Offsets = std::make_integer_sequence<int, highestEnumerator<Enum> - lowestEnumerator<Enum> + 1>;
    static const auto enumerators =
        Detail::ParseEnumerators(Detail::SpellEnumerators<Enum>(Offsets{}), lowestEnumerator<Enum>);
    return enumerators;
}

template <class Enum>
std::vector<Enum> EnumValues()
{
    std::vector<Enum> values;
    for (const Enumerator& enumerator : Enumerators<Enum>())
        values.push_back(static_cast<Enum>(enumerator.value));
    return values;
}

/// The enumerator's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value)
{
    return Detail::NameOfValue(Enumerators<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name)
{
    const std::optional<int> value = Detail::ValueOfName(Enumerators<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Platform
