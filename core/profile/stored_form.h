#pragma once

#include "core/game.h"
#include "platform/device/date_time.h"

namespace Game {

/// The "$type" of a stored enumeration or record. Saved games depend on it, so each spells its own out:
///
///     template <> inline constexpr std::string_view storedTypeName<Shop::Loadout> = "Game.Shop.Loadout";
template <class T>
inline constexpr std::string_view storedTypeName{};

template <>
inline constexpr std::string_view storedTypeName<bool> = "System.Boolean";
template <>
inline constexpr std::string_view storedTypeName<int> = "System.Int32";
template <>
inline constexpr std::string_view storedTypeName<int64_t> = "System.Int64";
template <>
inline constexpr std::string_view storedTypeName<float> = "System.Single";
template <>
inline constexpr std::string_view storedTypeName<double> = "System.Double";
template <>
inline constexpr std::string_view storedTypeName<std::string> = "System.String";
template <>
inline constexpr std::string_view storedTypeName<DateTime> = "System.DateTime";

struct IgnoreMembers {
    void operator()(std::string_view, const auto&) const {}
};

/// A struct that is stored as a JSON object lists its members in one method, which serves writing and reading:
///
///     void Store(auto& member) { member("isDone", isDone); member("achiveCounter", achiveCounter); }
///
/// A member that the JSON lacks keeps its initial value, and one that the struct lacks is ignored.
template <class T>
concept StoredRecord = requires(T record, IgnoreMembers member)
{
    record.Store(member);
};

/// How a `T` looks in the game's JSON, without its type tag. `Read` throws when the JSON does not fit.
template <class T>
struct StoredForm;

template <class T>
struct NamedForm {
    static std::string TypeName()
    {
        static_assert(!storedTypeName<T>.empty(), "specialise storedTypeName for this type");
        return std::string(storedTypeName<T>);
    }
};

/// Numbers, booleans and numeric texts are read as one another; a real becomes an integer by rounding half to even.
template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, DateTime> ||
    std::same_as<T, Vector3> || std::same_as<T, Quaternion>
struct StoredForm<T> : NamedForm<T> {
    static Value Write(const T& value);
    static T Read(const Value& json);
};

#define DECLARE_STORED_FORM(T)                                                                                         \
    template <>                                                                                                        \
    Value StoredForm<T>::Write(const T&);                                                                              \
    template <>                                                                                                        \
    T StoredForm<T>::Read(const Value&)

DECLARE_STORED_FORM(bool);
DECLARE_STORED_FORM(int);
DECLARE_STORED_FORM(int64_t);
DECLARE_STORED_FORM(float);
DECLARE_STORED_FORM(double);
DECLARE_STORED_FORM(std::string);
DECLARE_STORED_FORM(DateTime);
DECLARE_STORED_FORM(Vector3);
DECLARE_STORED_FORM(Quaternion);

#undef DECLARE_STORED_FORM

template <class T>
requires std::is_enum_v<T>
struct StoredForm<T> : NamedForm<T> {
    static Value Write(T value) { return EnumName(value); }
    static T Read(const Value& json) { return FromValue<T>(json.AsText()); }
};

template <StoredRecord T>
struct StoredForm<T> : NamedForm<T> {
    static Value Write(const T& record)
    {
        Value::Table table;
        const auto write = [&]<class Member>(std::string_view name, const Member& member) {
            table[std::string(name)] = StoredForm<Member>::Write(member);
        };
        const_cast<T&>(record).Store(write);
        return table;
    }

    static T Read(const Value& json)
    {
        T record{};
        const auto read = [&]<class Member>(std::string_view name, Member& member) {
            if (const Value* stored = json.Find(name); stored && !stored->IsNull())
                member = StoredForm<Member>::Read(*stored);
        };
        record.Store(read);
        return record;
    }
};

template <class T>
struct StoredForm<std::vector<T>> {
    static std::string TypeName() { return StoredForm<T>::TypeName() + "[]"; }

    static Value Write(const std::vector<T>& elements)
    {
        Value::List list;
        for (const T& element : elements)
            list.push_back(StoredForm<T>::Write(element));
        return list;
    }

    static std::vector<T> Read(const Value& json)
    {
        std::vector<T> elements;
        for (const Value& element : json.AsList())
            elements.push_back(StoredForm<T>::Read(element));
        return elements;
    }
};

/// An object when the keys are written as text, else a list of {"Key", "Value"}.
template <class Key, class Mapped>
struct StoredForm<OrderedMap<Key, Mapped>> {
    static std::string TypeName()
    {
        return fmt::format("System.Collections.Generic.Dictionary`2[[{}],[{}]]", StoredForm<Key>::TypeName(),
                           StoredForm<Mapped>::TypeName());
    }

    static Value Write(const OrderedMap<Key, Mapped>& map)
    {
        constexpr bool keysAreText = std::is_enum_v<Key> || std::same_as<Key, std::string>;
        Value json = keysAreText ? Value(Value::Table()) : Value(Value::List());
        for (const auto& [key, mapped] : map) {
            const Value storedKey = StoredForm<Key>::Write(key);
            if (keysAreText)
                json[storedKey.AsText()] = StoredForm<Mapped>::Write(mapped);
            else
                json.EditList().push_back(
                    Value::Table{{"Key", storedKey}, {"Value", StoredForm<Mapped>::Write(mapped)}});
        }
        return json;
    }

    static OrderedMap<Key, Mapped> Read(const Value& json)
    {
        OrderedMap<Key, Mapped> map;
        if (json.IsList()) {
            for (const Value& entry : json.AsList())
                map[StoredForm<Key>::Read(entry.At("Key"))] = StoredForm<Mapped>::Read(entry.At("Value"));
        } else {
            for (const auto& [name, member] : json.AsTable())
                map[StoredForm<Key>::Read(name)] = StoredForm<Mapped>::Read(member);
        }
        return map;
    }
};

} // namespace Game
