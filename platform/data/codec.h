/*
 * Chooses at compile time how each type is read from a `Value`, written to one and copied. The
 * codecs of lists, arrays, optionals and maps call the codec of their element, so nested types
 * work to any depth. A `Resolver` passes through reading for the references met on the way, and a
 * `Remap` through copying, so that references between copied objects lead to the copies.
 * `valueTypeOf` hides the type behind untyped pointers for code that handles fields of any kind.
 */
#pragma once

#include "platform/base/enum_names.h"
#include "platform/data/type.h"

#include <array>
#include <limits>

namespace Platform {

// Only declared here. The codec of a described struct calls its `Build` and `Erase`, so the
// definition must be known wherever such a codec is used.
template <class T>
class TypeInfo;

/// How a `T` is read from data, written out and copied. Ready for numbers, text, enumerations (by name), the math
/// types, `Value`, references, lists, arrays, optionals, `OrderedMap`s, owned classes (`std::unique_ptr`, written with
/// a "type") and any struct with a `Describe`. A type with a notation of its own declares instead `static T
/// FromValue(const Value&)` and `Value ToValue() const`.
template <class T>
struct Codec;

// `T` needs a default constructor: the codec fills an existing object, which starts
// value-initialized, so a number starts at 0.
template <class T>
T FromValue(const Value& value, const Resolver& resolver = {})
{
    T result{};
    Codec<T>::Read(result, value, resolver);
    return result;
}

template <class T>
Value ToValue(const T& source)
{
    // A tracked object becomes a reference to itself and isn't written out field by field. `Ref`
    // takes a mutable object, hence the cast.
    if constexpr (std::is_base_of_v<Tracked, T>)
        return Ref<Tracked>(const_cast<T&>(source));
    else
        return Codec<T>::Write(source);
}

// Three functions without captures, one set for each type. The untyped pointers must point to
// exactly a `T`, because nothing checks the casts.
template <class T>
inline constexpr ValueType valueTypeOf{
    [](void* target, const Value& value, const Resolver& resolver) {
        Codec<T>::Read(*static_cast<T*>(target), value, resolver);
    },
    [](const void* source) { return Codec<T>::Write(*static_cast<const T*>(source)); },
    [](void* target, const void* source, const Remap& remap) {
        Codec<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), remap);
    },
};

/// The base of a codec whose values hold no references.
template <class T>
struct PlainCodec {
    // Ignores the remap, so a type that can hold a reference must not use this base: its copy
    // would still point to the original's objects.
    static void Copy(T& target, const T& source, const Remap&) { target = source; }
};

/// Declares a codec whose `Read` and `Write` are in a source file.
#define DECLARE_PLAIN_CODEC(T)                                                                                         \
    template <>                                                                                                        \
    struct Codec<T> : PlainCodec<T> {                                                                                  \
        static void Read(T& target, const Value& value, const Resolver&);                                              \
        static Value Write(const T& source);                                                                           \
    }

// As full specializations these take precedence over the templates below, so `bool` isn't treated
// as an integer although it is an integral type.
DECLARE_PLAIN_CODEC(bool);
DECLARE_PLAIN_CODEC(float);
DECLARE_PLAIN_CODEC(double);
DECLARE_PLAIN_CODEC(std::string);

namespace Detail {

int ReadEnumerator(const Value& value, const std::vector<Enumerator>& enumerators);
Ref<Tracked> ReadReference(const Value& value, const Resolver& resolver, const std::type_info& type,
                           bool (*accepts)(const Tracked&));
Tracked* Remapped(Tracked* original, const Remap& remap);
std::unique_ptr<Tracked> ReadOwned(const Value& value, const Resolver& resolver, const std::type_info& declared,
                                   bool (*accepts)(const Tracked&));
Value WriteOwned(const Tracked* source);
std::unique_ptr<Tracked> CopyOwned(const Tracked* source, const Remap& remap);

// Accepts derived classes too. Its address is an ordinary function pointer, which lets the
// functions above test for `T` without being templates.
template <class T>
bool Is(const Tracked& candidate)
{
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

template <class Range>
Value WriteList(const Range& range)
{
    Value::List list;
    for (const typename Range::value_type& element : range)
        list.push_back(Codec<typename Range::value_type>::Write(element));
    return list;
}

} // namespace Detail

// Keeps the data as it stands and resolves nothing while reading. It has a `Copy` of its own
// because a `Value` can hold references, also inside lists and tables.
template <>
struct Codec<Value> {
    static void Read(Value& target, const Value& value, const Resolver&) { target = value; }
    static Value Write(const Value& source) { return source; }
    static void Copy(Value& target, const Value& source, const Remap& remap);
};

template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& target, const Value& value, const Resolver&)
    {
        const int64_t number = value.AsInteger();
        // For `uint8_t`, 300 is rejected here; the cast alone would make it 44. Negative numbers
        // are rejected for unsigned types in the same way.
        if (!std::in_range<T>(number))
            value.Reject("{} is out of range", number);
        target = static_cast<T>(number);
    }
    static Value Write(T source) { return static_cast<int64_t>(source); }
};

// Written by name, but read from either a name or a number that belongs to an enumerator.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& target, const Value& value, const Resolver&)
    {
        target = static_cast<T>(Detail::ReadEnumerator(value, Enumerators<T>()));
    }
    static Value Write(T source) { return EnumName(source); }
};

// Tests for `FromValue` alone; a type without `ToValue` fails to compile only once its `Write` is
// used.
template <class T>
concept HasOwnNotation = requires(const Value& value)
{
    T::FromValue(value);
};

template <HasOwnNotation T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& target, const Value& value, const Resolver&) { target = T::FromValue(value); }
    static Value Write(const T& source) { return source.ToValue(); }
};

template <class T>
concept DescribesItself = requires(TypeInfo<T>& type)
{
    T::Describe(type);
};

// A type with both a notation and a `Describe` uses its notation. Without the second condition
// both specializations would fit and the compiler could not choose. Fields may hold references, so
// this one copies field by field and not as a plain value.
template <class T>
requires(DescribesItself<T> && !HasOwnNotation<T>) struct Codec<T> {
    static void Read(T& target, const Value& value, const Resolver& resolver)
    {
        Described().ReadFields(TypeInfo<T>::Erase(target), value, resolver);
    }
    static Value Write(const T& source) { return Described().WriteFields(TypeInfo<T>::Erase(source)); }
    static void Copy(T& target, const T& source, const Remap& remap)
    {
        Described().CopyFields(TypeInfo<T>::Erase(target), TypeInfo<T>::Erase(source), remap);
    }

private:
    static const Type& Described()
    {
        // Built on first use and then shared by all reads, writes and copies of `T`.
        static const Type type = TypeInfo<T>::Build();
        return type;
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const Resolver& resolver)
    {
        target = Detail::ReadReference(value, resolver, typeid(T), &Detail::Is<T>).template As<T>();
    }
    // Stays a reference in the result, so the object it points to isn't written.
    static Value Write(const Ref<T>& source) { return source.template As<Tracked>(); }
    static void Copy(Ref<T>& target, const Ref<T>& source, const Remap& remap)
    {
        // The remap knows only `Tracked` pointers, so the class is tested again on the way back;
        // null stays null.
        target = dynamic_cast<T*>(Detail::Remapped(source.template As<Tracked>().Get(), remap));
    }
};

// Owns its object, so a copy makes a new one, where a `Ref` would only be pointed elsewhere.
template <std::derived_from<Tracked> T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& target, const Value& value, const Resolver& resolver)
    {
        // `ReadOwned` has tested the class, so the static cast holds. A null value releases the
        // old object and leaves the pointer empty.
        target.reset(static_cast<T*>(Detail::ReadOwned(value, resolver, typeid(T), &Detail::Is<T>).release()));
    }
    static Value Write(const std::unique_ptr<T>& source) { return Detail::WriteOwned(source.get()); }
    static void Copy(std::unique_ptr<T>& target, const std::unique_ptr<T>& source, const Remap& remap)
    {
        target.reset(static_cast<T*>(Detail::CopyOwned(source.get(), remap).release()));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, const Resolver& resolver)
    {
        // The list in the data replaces the old elements, defaults included, and isn't appended to
        // them.
        target.clear();
        for (const Value& element : value.AsList())
            target.push_back(FromValue<T>(element, resolver));
    }
    static Value Write(const std::vector<T>& source) { return Detail::WriteList(source); }
    static void Copy(std::vector<T>& target, const std::vector<T>& source, const Remap& remap)
    {
        target.clear();
        for (const T& original : source) {
            // Filled by the codec and then moved in, so elements that can't be copied directly,
            // such as `std::unique_ptr`, work as well.
            T copy{};
            Codec<T>::Copy(copy, original, remap);
            target.push_back(std::move(copy));
        }
    }
};

template <class T, size_t count>
struct Codec<std::array<T, count>> {
    static void Read(std::array<T, count>& target, const Value& value, const Resolver& resolver)
    {
        // The length must match exactly and is checked before any element changes: an array of 3
        // given 2 numbers is rejected untouched.
        if (value.AsList().size() != count)
            value.Reject("expected a list of {}", count);
        for (size_t i = 0; i < count; ++i)
            Codec<T>::Read(target[i], value.AsList()[i], resolver);
    }
    static Value Write(const std::array<T, count>& source) { return Detail::WriteList(source); }
    static void Copy(std::array<T, count>& target, const std::array<T, count>& source, const Remap& remap)
    {
        for (size_t i = 0; i < count; ++i)
            Codec<T>::Copy(target[i], source[i], remap);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const Resolver& resolver)
    {
        target.reset();
        // Null means empty. For anything else a default `T` is made first and then filled, so null
        // never reaches the inner codec.
        if (!value.IsNull())
            Codec<T>::Read(target.emplace(), value, resolver);
    }
    static Value Write(const std::optional<T>& source) { return source ? Codec<T>::Write(*source) : Value(); }
    static void Copy(std::optional<T>& target, const std::optional<T>& source, const Remap& remap)
    {
        target.reset();
        if (source)
            Codec<T>::Copy(target.emplace(), *source, remap);
    }
};

/// Written as a table, so the keys are text or enumerations.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    static void Read(OrderedMap<Key, Mapped>& target, const Value& value, const Resolver& resolver)
    {
        target.clear();
        for (const auto& [name, member] : value.AsTable()) {
            // The name goes through the key's codec as text, which is how enumeration names become
            // keys. It takes the member's source, having none of its own.
            Value key = name;
            key.source = member.source;
            // The subscript adds a default entry, which the codec then fills in place.
            Codec<Mapped>::Read(target[FromValue<Key>(key)], member, resolver);
        }
    }
    static Value Write(const OrderedMap<Key, Mapped>& source)
    {
        Value::Table table;
        for (const auto& [key, mapped] : source)
            table[Codec<Key>::Write(key).AsText()] = Codec<Mapped>::Write(mapped);
        return table;
    }
    static void Copy(OrderedMap<Key, Mapped>& target, const OrderedMap<Key, Mapped>& source, const Remap& remap)
    {
        target.clear();
        // Only the mapped values are remapped; the keys are taken over as they are.
        for (const auto& [key, mapped] : source)
            Codec<Mapped>::Copy(target[key], mapped, remap);
    }
};

} // namespace Platform
