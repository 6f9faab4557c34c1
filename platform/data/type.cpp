#include "platform/data/type.h"

#include "platform/base/immortal.h"

#include <map>
#include <typeindex>

namespace Platform {
namespace {

struct Registry {
    struct Entry {
        Type (*describe)();
        std::optional<Type> type;

        const Type& Described() { return type ? *type : type.emplace(describe()); }
    };

    std::unordered_map<std::type_index, Entry> byId;
    std::multimap<std::string, Entry*, std::less<>> byName;
};

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name)
{
    const auto found = std::ranges::find(members, name, &Member::name);
    return found != members.end() ? &*found : nullptr;
}

/// A subclass's member takes the place of its base's of the same name.
template <class Member>
void AddOrReplace(std::vector<Member>& members, const Member& member)
{
    const auto found = std::ranges::find(members, member.name, &Member::name);
    if (found != members.end())
        *found = member;
    else
        members.push_back(member);
}

std::string FieldNames(const Type& type)
{
    std::string names;
    for (const Type::Field& field : type.Fields())
        names += fmt::format("{}{}", names.empty() ? "" : ", ", field.name);
    return names;
}

const Type::Field& RequireField(const Type& type, std::string_view name)
{
    const Type::Field* field = type.FindField(name);
    if (!field)
        Fail("{} has no field or property \"{}\"", type.Name(), name);
    return *field;
}

} // namespace

Value Type::Method::Call(void* self, std::span<const Value> arguments) const
{
    if (arguments.size() != parameters.size())
        Fail("{} takes {} arguments, not {}", name, parameters.size(), arguments.size());
    return call(self, function, arguments);
}

bool Type::IsA(std::string_view className) const
{
    return name == className || (base && base->IsA(className));
}

const Type::Field* Type::FindField(std::string_view fieldName) const
{
    return FindNamed(fields, fieldName);
}

const Type::Method* Type::FindMethod(std::string_view methodName) const
{
    return FindNamed(methods, methodName);
}

const Type::Property* Type::FindProperty(std::string_view propertyName) const
{
    return FindNamed(properties, propertyName);
}

void Type::ReadFields(void* self, const Value& table, const Resolver& resolver, std::string_view skippedKey) const
{
    for (const auto& [key, value] : table.AsTable()) {
        if (const Field* field = FindField(key))
            field->valueType->read(field->In(self), value, resolver);
        else if (skippedKey.empty() || key != skippedKey)
            value.Reject("{} has no field \"{}\" (it has: {})", name, key, FieldNames(*this));
    }
}

Value Type::WriteFields(const void* self) const
{
    Value::Table table;
    for (const Field& field : fields)
        table[std::string(field.name)] = field.valueType->write(field.In(self));
    return table;
}

void Type::CopyFields(void* self, const void* original, const Remap& remap) const
{
    for (const Field& field : fields)
        field.valueType->copy(field.In(self), field.In(original), remap);
}

std::unique_ptr<Tracked> Type::Create() const
{
    if (!create)
        Fail("{} cannot be made from data: it is abstract or its constructor takes arguments", name);
    return create();
}

void Type::Inherit(const Type& baseType)
{
    base = &baseType;
    fields = baseType.fields;
    methods = baseType.methods;
    properties = baseType.properties;
}

void Type::Add(const Field& field)
{
    AddOrReplace(fields, field);
}

void Type::Add(const Method& method)
{
    AddOrReplace(methods, method);
}

void Type::Add(const Property& property)
{
    AddOrReplace(properties, property);
}

namespace Types {

const Type* Find(std::string_view name)
{
    const auto [first, last] = Immortal<Registry>().byName.equal_range(name);
    if (first == last)
        return nullptr;
    if (std::next(first) != last)
        Fail("two classes are registered as {}", name);
    return &first->second->Described();
}

const Type& Named(const Value& name)
{
    const Type* type = Find(name.AsText());
    if (!type)
        name.Reject("there is no class \"{}\"", name.AsText());
    if (!type->CanCreate())
        name.Reject("{} cannot be made from data", type->Name());
    return *type;
}

const Type* Of(const Tracked& instance)
{
    return Of(typeid(instance));
}

const Type* Of(const std::type_info& id)
{
    auto& byId = Immortal<Registry>().byId;
    const auto found = byId.find(id);
    return found != byId.end() ? &found->second.Described() : nullptr;
}

const Type& Require(const Tracked& instance)
{
    const Type* type = Of(instance);
    if (!type)
        Fail("the class {} is not registered", ClassName(typeid(instance)));
    return *type;
}

std::vector<const Type*> All()
{
    std::vector<const Type*> types;
    for (const auto& [name, entry] : Immortal<Registry>().byName)
        types.push_back(&entry->Described());
    return types;
}

Registration::Registration(const std::type_info& id, Type (*describe)())
{
    Registry& registry = Immortal<Registry>();
    Registry::Entry& entry = registry.byId[id];
    entry.describe = describe;
    registry.byName.emplace(ClassName(id), &entry);
}

} // namespace Types

Value GetMember(Tracked& instance, std::string_view name)
{
    const Type& type = Types::Require(instance);
    if (const Type::Property* property = type.FindProperty(name))
        return property->get.Call(&instance);
    const Type::Field& field = RequireField(type, name);
    return field.valueType->write(field.In(&instance));
}

void SetMember(Tracked& instance, std::string_view name, const Value& value)
{
    const Type& type = Types::Require(instance);
    const Type::Property* property = type.FindProperty(name);
    if (property && property->set) {
        property->set->Call(&instance, {&value, 1});
        return;
    }
    if (property && !type.FindField(name))
        Fail("{}.{} cannot be set", type.Name(), name);
    const Type::Field& field = RequireField(type, name);
    field.valueType->read(field.In(&instance), value, Resolver());
}

Value CallMethod(Tracked& instance, std::string_view name, std::span<const Value> arguments)
{
    const Type& type = Types::Require(instance);
    const Type::Method* method = type.FindMethod(name);
    if (!method)
        Fail("{} has no method \"{}\"", type.Name(), name);
    return method->Call(&instance, arguments);
}

bool HasMethod(const Tracked& instance, std::string_view name)
{
    const Type* type = Types::Of(instance);
    return type && type->FindMethod(name);
}

} // namespace Platform
