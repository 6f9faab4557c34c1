#pragma once

#include "platform/base/erased_pointer.h"
#include "platform/data/value.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

/// What a reference in data must lead to.
struct Wanted {
    std::function<bool(const Tracked&)> accepts;
    std::function<std::string()> description; ///< for the error when it does not

    /// Cuts a closing ":Class" off `reference`, and wants that class as well.
    Wanted NarrowedBy(std::string_view& reference) const;
};

/// Turns the references written in data into their targets. This base knows assets ("@path", or one written in
/// place); the loader of objects adds paths within the tree being loaded.
class Resolver {
public:
    virtual ~Resolver() = default;

    /// Empty for a null; throws when the reference leads nowhere or to something unwanted.
    Ref<Tracked> Resolve(const Value& reference, const Wanted& wanted) const;

private:
    virtual Ref<Tracked> ResolvePath(const Value& path, const Wanted& wanted) const;
};

/// From the parts of an original to those of its copy.
using Remap = std::unordered_map<const Tracked*, Tracked*>;

/// How values of one C++ type are read from data, written out and copied. See `Codec`.
struct ValueType {
    void (*read)(void* target, const Value& value, const Resolver& resolver);
    Value (*write)(const void* source);
    void (*copy)(void* target, const void* source, const Remap& remap);
};

/// A class or struct as its `Describe` tells it. In the calls below, `self` points at the struct or, for a tracked
/// class, at its `Tracked` base.
class Type {
public:
    struct Field {
        std::string_view name;
        const ValueType* valueType;
        ErasedPointer member;
        void* (*locate)(void* self, const ErasedPointer& member);

        void* In(const void* self) const { return locate(const_cast<void*>(self), member); }
    };

    struct Method {
        /// Reads a constant as the parameter's type, so that its faults show at load, and resolves its references.
        using Parameter = Value (*)(const Value& constant, const Resolver& resolver);

        std::string_view name;
        std::span<const Parameter> parameters;
        ErasedPointer function;
        Value (*call)(void* self, const ErasedPointer& function, std::span<const Value> arguments);

        /// Throws when the arguments do not fit.
        Value Call(void* self, std::span<const Value> arguments = {}) const;
    };

    struct Property {
        std::string_view name;
        Method get;
        std::optional<Method> set;
    };

    const std::string& Name() const { return name; }
    const Type* Base() const { return base; }
    bool IsA(std::string_view className) const;

    /// The bases' members come first.
    const std::vector<Field>& Fields() const { return fields; }
    const std::vector<Method>& Methods() const { return methods; }
    const std::vector<Property>& Properties() const { return properties; }

    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;
    const Property* FindProperty(std::string_view propertyName) const;

    /// Reads the members of `table`, all but `skippedKey`, into the fields of the same names.
    void ReadFields(void* self, const Value& table, const Resolver& resolver, std::string_view skippedKey = {}) const;
    Value WriteFields(const void* self) const;
    void CopyFields(void* self, const void* original, const Remap& remap) const;

    bool CanCreate() const { return create != nullptr; }
    std::unique_ptr<Tracked> Create() const;

private:
    template <class T>
    friend class TypeInfo;

    void Inherit(const Type& baseType);
    void Add(const Field& field);
    void Add(const Method& method);
    void Add(const Property& property);

    std::string name;
    const Type* base = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<Property> properties;
    std::unique_ptr<Tracked> (*create)() = nullptr;
};

/// The registered classes, by their names without namespaces.
namespace Types {

const Type* Find(std::string_view name);
/// The class that `name` names; throws at its place in the data when there is none.
const Type& Named(const Value& name);
/// Null for an instance of a class that is not registered.
const Type* Of(const Tracked& instance);
const Type* Of(const std::type_info& id);
/// Throws for an instance of a class that is not registered.
const Type& Require(const Tracked& instance);
std::vector<const Type*> All();

/// Made by `REGISTER_CLASS`. The class is described on first use.
struct Registration {
    Registration(const std::type_info& id, Type (*describe)());
};

} // namespace Types

/// Access by name, for clip events, animated fields and play scripts. A property is preferred to a field of the same
/// name. Each throws when the class has no such member or the value does not fit.
Value GetMember(Tracked& instance, std::string_view name);
void SetMember(Tracked& instance, std::string_view name, const Value& value);
Value CallMethod(Tracked& instance, std::string_view name, std::span<const Value> arguments = {});
bool HasMethod(const Tracked& instance, std::string_view name);

} // namespace Platform
