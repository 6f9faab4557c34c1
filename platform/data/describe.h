#pragma once

#include "platform/data/math_codecs.h"

namespace Platform {
namespace Detail {

/// What a parameter is read into before the call. A tracked class passed as `T&` travels as a reference.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
struct Argument {
    using Stored = Plain;
    static Plain&& Pass(Plain&& stored) { return std::move(stored); }
};

template <class Parameter, std::derived_from<Tracked> Plain>
struct Argument<Parameter, Plain> {
    using Stored = Ref<Plain>;
    static Plain& Pass(Ref<Plain> stored) { return *stored; }
};

template <class Parameter>
struct Argument<Parameter, std::string_view> : Argument<std::string> {
};

template <class Stored>
Value CheckConstant(const Value& constant, const Resolver& resolver)
{
    return Codec<Stored>::Write(FromValue<Stored>(constant, resolver));
}

template <class... Parameters>
struct ParameterList {
    static constexpr std::array<Type::Method::Parameter, sizeof...(Parameters)> checks{
        &CheckConstant<typename Argument<Parameters>::Stored>...};

    template <class Call>
    static Value Apply(Call call, std::span<const Value> arguments)
    {
        return [&]<size_t... i>(std::index_sequence<i...>)->Value
        {
            const auto run = [&]() -> decltype(auto) {
                return call(
                    Argument<Parameters>::Pass(FromValue<typename Argument<Parameters>::Stored>(arguments[i]))...);
            };
            if constexpr (std::is_void_v<decltype(run())>)
                return run(), Value();
            else
                return ToValue(run());
        }
        (std::index_sequence_for<Parameters...>{});
    }
};

// The parameters that a caller supplies. A lambda's first one is the instance.
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (Class::*)(Parameters...) const);
template <class Result, class... Parameters>
ParameterList<Parameters...> ParametersOf(Result (*)(Parameters...));
template <class Result, class Lambda, class Self, class... Parameters>
ParameterList<Parameters...> ParametersAfterSelf(Result (Lambda::*)(Self, Parameters...) const);
template <class Lambda>
auto ParametersOf(Lambda) -> decltype(ParametersAfterSelf(&Lambda::operator()));

} // namespace Detail

/// What a class's `static void Describe(TypeInfo<T>& type)` fills in. That one description serves loading, copying,
/// bound calls and play scripts. A base class's members are inherited. Names must be literals.
template <class T>
class TypeInfo {
public:
    /// A member that data sets and that a copy takes from its original. Loading writes it directly, before any hook.
    template <class Member, class Owner>
    TypeInfo& Field(std::string_view name, Member Owner::*member)
    {
        type.Add(
            Type::Field{name, &valueTypeOf<Member>, ErasedPointer(static_cast<Member T::*>(member)), &Locate<Member>});
        return *this;
    }

    /// Callable from a button, a channel, a clip event or a script: a method, a static function, or (to pick an
    /// overload or fill in a default) a lambda without captures whose first parameter is `T&`.
    template <class Function>
    TypeInfo& Method(std::string_view name, Function function)
    {
        type.Add(Bind(name, function));
        return *this;
    }

    /// Run-time state that scripts and animations can read, and write when there is a setter. The getter may also be a
    /// plain member. It is neither loaded nor copied.
    template <class Getter>
    TypeInfo& Property(std::string_view name, Getter getter)
    {
        type.Add(Type::Property{name, Bind(name, getter), std::nullopt});
        return *this;
    }

    template <class Getter, class Setter>
    TypeInfo& Property(std::string_view name, Getter getter, Setter setter)
    {
        type.Add(Type::Property{name, Bind(name, getter), Bind(name, setter)});
        return *this;
    }

    template <class Base = void>
    static Type Build()
    {
        TypeInfo info;
        info.type.name = ClassName(typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::derived_from<T, Base>);
            if (const Type* base = Types::Of(typeid(Base)))
                info.type.Inherit(*base);
            else if (!std::is_same_v<Base, Tracked>)
                Fail("the base of {} is not registered", info.type.name);
        }
        if constexpr (std::derived_from<T, Tracked> && std::is_default_constructible_v<T>)
            info.type.create = []() -> std::unique_ptr<Tracked> { return std::make_unique<T>(); };
        if constexpr (DescribesItself<T>)
            T::Describe(info);
        return std::move(info.type);
    }

    /// The `self` that `Type` expects for this instance.
    static void* Erase(const T& instance) { return const_cast<Root*>(static_cast<const Root*>(&instance)); }

private:
    using Root = std::conditional_t<std::is_base_of_v<Tracked, T>, Tracked, T>;

    static T& Restore(void* self) { return static_cast<T&>(*static_cast<Root*>(self)); }

    template <class Member>
    static void* Locate(void* self, const ErasedPointer& member)
    {
        return &(Restore(self).*member.As<Member T::*>());
    }

    template <class Function>
    static Type::Method Bind(std::string_view name, Function function)
    {
        if constexpr (std::is_member_object_pointer_v<Function>)
            return {name, {}, ErasedPointer(function), &Call<Function, Detail::ParameterList<>>};
        else {
            using Parameters = decltype(Detail::ParametersOf(function));
            if constexpr (std::is_class_v<Function>)
                return {name, Parameters::checks, {}, &Call<Function, Parameters>};
            else
                return {name, Parameters::checks, ErasedPointer(function), &Call<Function, Parameters>};
        }
    }

    template <class Function, class Parameters>
    static Value Call(void* self, const ErasedPointer& function, std::span<const Value> arguments)
    {
        const auto call = [&]<class... Values>(Values&&... values) -> decltype(auto) {
            if constexpr (std::is_class_v<Function>)
                return Function{}(Restore(self), std::forward<Values>(values)...);
            else if constexpr (std::is_pointer_v<Function>)
                return function.As<Function>()(std::forward<Values>(values)...);
            else
                return std::invoke(function.As<Function>(), Restore(self), std::forward<Values>(values)...);
        };
        return Parameters::Apply(call, arguments);
    }

    Type type;
};

} // namespace Platform

#define PLATFORM_JOIN_EXPANDED(a, b) a##b
#define PLATFORM_JOIN(a, b) PLATFORM_JOIN_EXPANDED(a, b)

/// Makes a class known to data under its name without namespaces. Written once, in the class's source file; `Base` is
/// its nearest registered base class, or `Tracked`. The class needs a `Describe` only when it adds members.
#define REGISTER_CLASS(Class, Base)                                                                                    \
    static const ::Platform::Types::Registration PLATFORM_JOIN(registration, __LINE__)(                                \
        typeid(Class), &::Platform::TypeInfo<Class>::Build<Base>)
