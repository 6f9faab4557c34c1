/*
 * Holds the codecs for plain values and the parts of the others that need no template. The
 * `Detail` functions work on `Tracked` pointers, with the wanted class passed as a type and a test
 * function, and the templates in the header cast their results back. Owned objects are read,
 * written and copied through the description of their class, while references are only looked up
 * or remapped.
 */
#include "platform/data/codec.h"

namespace Platform {

void Codec<bool>::Read(bool& target, const Value& value, const Resolver&)
{
    target = value.AsBool();
}

Value Codec<bool>::Write(const bool& source)
{
    return source;
}

void Codec<float>::Read(float& target, const Value& value, const Resolver&)
{
    target = value.AsFloat();
}

Value Codec<float>::Write(const float& source)
{
    return source;
}

void Codec<double>::Read(double& target, const Value& value, const Resolver&)
{
    target = value.AsDouble();
}

Value Codec<double>::Write(const double& source)
{
    return source;
}

void Codec<std::string>::Read(std::string& target, const Value& value, const Resolver&)
{
    target = value.AsText();
}

Value Codec<std::string>::Write(const std::string& source)
{
    return source;
}

// Goes through lists and tables to the references at any depth. `target` and `source` may be the
// same object, as in the recursive calls, which fix up each element in place.
void Codec<Value>::Copy(Value& target, const Value& source, const Remap& remap)
{
    target = source;
    if (target.IsReference())
        target = Ref<Tracked>(Detail::Remapped(target.AsReference().Get(), remap));
    else if (target.IsList()) {
        for (Value& element : target.EditList())
            Copy(element, element, remap);
    } else if (target.IsTable()) {
        for (auto& [name, member] : target.EditTable())
            Copy(member, member, remap);
    }
}

namespace Detail {

int ReadEnumerator(const Value& value, const std::vector<Enumerator>& enumerators)
{
    if (value.IsNumber()) {
        // A number counts only if an enumerator has that value, so the cast in the enumeration
        // codec can't give an unlisted one.
        if (std::ranges::find(enumerators, value.AsInt(), &Enumerator::value) != enumerators.end())
            return value.AsInt();
    } else if (const std::optional<int> found = ValueOfName(enumerators, value.AsText())) {
        return *found;
    }

    std::string names;
    for (const Enumerator& enumerator : enumerators)
        names += (names.empty() ? "" : ", ") + enumerator.name;
    value.Reject("\"{}\" is none of: {}", value.IsText() ? value.AsText() : std::to_string(value.AsInt()), names);
}

Ref<Tracked> ReadReference(const Value& value, const Resolver& resolver, const std::type_info& type,
                           bool (*accepts)(const Tracked&))
{
    return resolver.Resolve(value, {accepts, [&type] { return ClassName(type); }});
}

// The map leads from originals to their copies. What isn't in it was not copied, so a reference to
// it stays as it is.
Tracked* Remapped(Tracked* original, const Remap& remap)
{
    const auto found = remap.find(original);
    return found != remap.end() ? found->second : original;
}

std::unique_ptr<Tracked> ReadOwned(const Value& value, const Resolver& resolver, const std::type_info& declared,
                                   bool (*accepts)(const Tracked&))
{
    if (value.IsNull())
        return nullptr;

    const Type* type = Types::Of(declared);
    // "type" may be left out when the declared class can itself be created. For one that can't,
    // such as an abstract class, it is looked up and so has to be there.
    if (value.Find("type") || !type || !type->CanCreate())
        type = &Types::Named(value.At("type"));
    std::unique_ptr<Tracked> owned = type->Create();
    // The caller casts the result to the declared class without a test of its own, so this one has
    // to come before the return.
    if (!accepts(*owned))
        value.Reject("expected {}, found {}", ClassName(declared), type->Name());
    type->ReadFields(owned.get(), value, resolver, "type");
    return owned;
}

Value WriteOwned(const Tracked* source)
{
    if (!source)
        return {};
    const Type& type = Types::Require(*source);
    Value table = type.WriteFields(source);
    table["type"] = type.Name();
    return table;
}

std::unique_ptr<Tracked> CopyOwned(const Tracked* source, const Remap& remap)
{
    if (!source)
        return nullptr;
    // The object's own class decides what is created, so a derived object held by a base pointer
    // is copied whole.
    const Type& type = Types::Require(*source);
    std::unique_ptr<Tracked> copy = type.Create();
    type.CopyFields(copy.get(), source, remap);
    return copy;
}

} // namespace Detail

} // namespace Platform
