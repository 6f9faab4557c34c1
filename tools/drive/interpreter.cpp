/*
 * Connects Lua with the game's `Value`s in both directions. `RunFile` pushes its argument, runs
 * the script and reads back the result. When the script calls a native, `CallNative` reads the
 * arguments from the Lua stack, runs the function stored by `Add` and pushes what it returns.
 * `Push` and `Read` recurse through lists and tables. Objects travel as handles, which a cache in
 * the Lua registry keeps unique per target.
 */
#include "tools/drive/interpreter.h"

#include "platform/base/text.h"

#include <lua.hpp>

#include <cmath>
#include <map>

namespace Drive {
namespace {

constexpr const char* nativeTable = "native";
constexpr const char* handleMetatable = "Handle";
constexpr const char* vectorMetatable = "Vector";
constexpr const char* handleCache = "handles";
constexpr int deepestNesting = 64;

using Handle = Ref<Tracked>;
static_assert(std::is_trivially_destructible_v<Handle>, "Lua frees handles without destroying them");

void Push(lua_State* lua, const Value& value);

/// One target always has the same handle, so handles can be compared and used as keys.
void PushHandle(lua_State* lua, Handle target)
{
    if (!target) {
        lua_pushnil(lua);
        return;
    }
    const auto identity = static_cast<lua_Integer>(target.Identity());
    // Leaves the cache table on the stack, creating it on first use.
    luaL_getsubtable(lua, LUA_REGISTRYINDEX, handleCache);
    if (lua_geti(lua, -1, identity) == LUA_TNIL) {
        lua_pop(lua, 1);
        std::construct_at(static_cast<Handle*>(lua_newuserdatauv(lua, sizeof(Handle), 0)), target);
        luaL_setmetatable(lua, handleMetatable);
        // `lua_seti` consumes this copy, so the handle itself stays on the stack as the result.
        lua_pushvalue(lua, -1);
        lua_seti(lua, -3, identity);
    }
    // Takes the cache from beneath the handle, whether that was found or just made.
    lua_remove(lua, -2);
}

/// The game's floats are widened by their shortest digits, so that 0.1f equals a script's 0.1.
double Widened(double number)
{
    // The range is tested first, because casting a double beyond a float's range is undefined. NaN
    // and infinity fail the test and pass through unchanged.
    const bool isFloat = std::abs(number) <= std::numeric_limits<float>::max() && static_cast<float>(number) == number;
    // 0.1f is really about 0.100000001; its shortest digits "0.1" are parsed to the double 0.1.
    // The double 0.1 does not survive the cast to float, so it is returned as it is.
    return isFloat ? ParseDouble(FormatFloat(static_cast<float>(number))).value() : number;
}

void PushList(lua_State* lua, const Value::List& list)
{
    lua_newtable(lua);
    lua_Integer index = 0;
    for (const Value& element : list) {
        Push(lua, element);
        lua_seti(lua, -2, ++index);
    }
    // {1, 2} becomes a vector, but {1} and a list of five numbers stay plain tables.
    if (list.size() >= 2 && list.size() <= 4 && std::ranges::all_of(list, &Value::IsNumber))
        luaL_setmetatable(lua, vectorMetatable);
}

void PushTable(lua_State* lua, const Value::Table& table)
{
    lua_newtable(lua);
    for (const auto& [key, member] : table) {
        Push(lua, member);
        // Assigning nil stores nothing, so a null member is simply absent in Lua.
        lua_setfield(lua, -2, key.c_str());
    }
}

void Push(lua_State* lua, const Value& value)
{
    // Each level of nesting leaves its table on the stack while its members are pushed, so each
    // level reserves room of its own.
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return lua_pushnil(lua);
    case Value::Kind::Bool:
        return lua_pushboolean(lua, value.AsBool());
    case Value::Kind::Integer:
        return lua_pushinteger(lua, value.AsInteger());
    case Value::Kind::Real:
        return lua_pushnumber(lua, Widened(value.AsDouble()));
    case Value::Kind::Text:
        lua_pushlstring(lua, value.AsText().data(), value.AsText().size());
        return;
    case Value::Kind::List:
        return PushList(lua, value.AsList());
    case Value::Kind::Table:
        return PushTable(lua, value.AsTable());
    case Value::Kind::Reference:
        return PushHandle(lua, value.AsReference());
    }
}

Value Read(lua_State* lua, int index, int depth = 0);

Value ReadList(lua_State* lua, int index, int depth)
{
    Value::List list;
    // Reading stops at the first nil: {1, nil, 3} gives a list with just the 1. Indices passed on
    // are absolute, as deeper calls push more values.
    for (; lua_rawgeti(lua, index, std::ssize(list) + 1) != LUA_TNIL; lua_pop(lua, 1))
        list.push_back(Read(lua, lua_gettop(lua), depth + 1));
    lua_pop(lua, 1);
    return list;
}

/// Lua's own order of keys differs from run to run, so they are sorted. An empty table is taken for a list.
Value ReadTable(lua_State* lua, int index, int depth)
{
    std::map<std::string, Value> members;
    for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 2)) {
        Value member = Read(lua, lua_gettop(lua), depth + 1);
        // `luaL_tolstring` pushes a converted copy. Converting the key in place would turn a
        // number into a string and confuse `lua_next`. The loop then pops the copy and the value,
        // and leaves the key for the next step.
        members[luaL_tolstring(lua, -2, nullptr)] = std::move(member);
    }
    Value table = members.empty() ? Value(Value::List()) : Value();
    for (auto& [key, member] : members)
        table[key] = std::move(member);
    return table;
}

Value Read(lua_State* lua, int index, int depth)
{
    // The top level has depth 0, so 64 levels below it are accepted. A table that contains itself
    // would otherwise recurse without end.
    if (depth > deepestNesting)
        Fail("a table contains itself");
    luaL_checkstack(lua, LUA_MINSTACK, nullptr);
    switch (lua_type(lua, index)) {
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
        // Lua tells 3 from 3.0, and the difference is kept as integer or real.
        return lua_isinteger(lua, index) ? Value(int64_t{lua_tointeger(lua, index)}) : Value(lua_tonumber(lua, index));
    case LUA_TSTRING:
        return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
    case LUA_TTABLE:
        // A table with a sequence is read as a list, without its named keys: {1, 2, name = "x"}
        // gives 1 and 2.
        return lua_rawlen(lua, index) > 0 ? ReadList(lua, index, depth) : ReadTable(lua, index, depth);
    case LUA_TUSERDATA:
        return *static_cast<Handle*>(luaL_checkudata(lua, index, handleMetatable));
    default:
        Fail("a {} cannot be passed to the game", luaL_typename(lua, index));
    }
}

int CallNative(lua_State* lua)
{
    const auto& function = *static_cast<const Interpreter::Function*>(lua_touserdata(lua, lua_upvalueindex(1)));
    try {
        Arguments arguments;
        for (int index = 1; index <= lua_gettop(lua); ++index)
            arguments.values.push_back(Read(lua, index));
        Push(lua, function(arguments));
        return 1;
    } catch (const std::exception& error) {
        lua_pushstring(lua, error.what());
    }
    // Raised outside the `try`, because `lua_error` does not return and may jump past destructors.
    // The arguments and the exception are gone by now, and Lua has its own copy of the message.
    return lua_error(lua);
}

} // namespace

const Value& Arguments::operator[](size_t index) const
{
    // Static, so that the returned reference outlives the call.
    static const Value missing;
    return index < values.size() ? values[index] : missing;
}

// The state is declared after the functions and so is closed before they are destroyed.
Interpreter::Interpreter() : state(luaL_newstate(), lua_close)
{
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    lua_newtable(lua);
    // The same tables are in the registry, where natives look them up by name, and in `native`,
    // where a script can fill them.
    for (const char* metatable : {handleMetatable, vectorMetatable}) {
        luaL_newmetatable(lua, metatable);
        lua_setfield(lua, -2, metatable);
    }
    lua_setglobal(lua, nativeTable);
}

void Interpreter::Add(const char* name, Function function)
{
    lua_State* lua = state.get();
    lua_getglobal(lua, nativeTable);
    // Growing a deque at its end does not move its elements, so the addresses held by Lua stay
    // valid.
    lua_pushlightuserdata(lua, &functions.emplace_back(std::move(function)));
    lua_pushcclosure(lua, CallNative, 1);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
}

Value Interpreter::RunFile(const std::string& path, const Value& argument)
{
    lua_State* lua = state.get();
    // An empty stack puts the script's result at index 1. A failure to load or to run leaves its
    // error on top instead.
    lua_settop(lua, 0);
    if (luaL_loadfile(lua, path.c_str()) == LUA_OK) {
        Push(lua, argument);
        if (lua_pcall(lua, 1, 1, 0) == LUA_OK)
            return Read(lua, 1);
    }
    // A script can raise a value that is not a string, so the error is converted.
    throw Error(luaL_tolstring(lua, -1, nullptr));
}

} // namespace Drive
