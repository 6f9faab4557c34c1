/*
 * Puts the type tag on a value's JSON and takes it off again, refusing a tag that the caller's
 * check does not accept.
 */
#include "core/profile/korvel_serializier.h"

namespace Game {

Value KorvelSerializier::Tagged(Value json, std::string typeName)
{
    if (!json.IsTable())
        json = Value::Table{{"$content", json}};
    json["$type"] = std::move(typeName);
    return json;
}

std::optional<Value> KorvelSerializier::Untagged(Value json, bool (*holds)(std::string_view typeName))
{
    // JSON without a tag passes without a type check.
    if (const Value* typeName = json.IsTable() ? json.Find("$type") : nullptr) {
        if (!typeName->IsText() || !holds(typeName->AsText()))
            return std::nullopt;
        // A stored map reads every member as an entry, so the tag must not stay behind.
        json.EditTable().Remove("$type");
        if (const Value* content = json.Find("$content"))
            json = *content;
    }
    return json.IsNull() ? std::nullopt : std::optional(std::move(json));
}

bool KorvelSerializier::IsConvertible(std::string_view typeName)
{
    // These types are read as one another, so an entry saved as a float may be fetched as a
    // double.
    constexpr std::array names{storedTypeName<bool>,  storedTypeName<int>,    storedTypeName<int64_t>,
                               storedTypeName<float>, storedTypeName<double>, storedTypeName<std::string>};
    return std::ranges::find(names, typeName) != names.end();
}

} // namespace Game
