#pragma once

#include "platform/data/value.h"

#include <deque>
#include <functional>
#include <memory>

struct lua_State;

namespace Drive {

using namespace Platform;

/// What a script passed to a native function. An argument that was left out reads as null.
struct Arguments {
    const Value& operator[](size_t index) const;

    Value::List values;
};

/// A Lua state that speaks in `Value`s: a reference arrives in Lua as a handle, and a list of two to four numbers as a
/// vector. The prelude gives those their behaviour through the metatables `native.Handle` and `native.Vector`.
class Interpreter {
public:
    using Function = std::function<Value(const Arguments&)>;

    Interpreter();

    /// Adds a function to the global table `native`. What it throws becomes a Lua error.
    template <class Callable>
    void Define(const char* name, Callable callable)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Callable, Arguments>>)
            Add(name, [callable](const Arguments& arguments) { return callable(arguments), Value(); });
        else
            Add(name, callable);
    }

    /// Runs a file with one argument and returns its result. Throws when it raises an error.
    Value RunFile(const std::string& path, const Value& argument);

private:
    void Add(const char* name, Function function);

    std::deque<Function> functions; ///< Lua holds their addresses
    std::unique_ptr<lua_State, void (*)(lua_State*)> state;
};

} // namespace Drive
