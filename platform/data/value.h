#pragma once

#include "platform/base/error.h"
#include "platform/base/ordered_map.h"
#include "platform/base/ref.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// Where a value was written.
struct Source {
    const std::string* file = nullptr; ///< one string per file, so the pointers can be compared; null for code
    int line = 0;

    static Source InFile(std::string_view file, int line = 0);
};

/// A tree of JSON values that remembers where each came from. At run time it can also hold a reference, which is how
/// bound calls and play scripts pass objects around. Reading a value as the wrong kind throws an error that names its
/// file and line.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Table, Reference };
    using List = std::vector<Value>;
    using Table = OrderedMap<std::string, Value>;

    Value();
    Value(bool flag);
    Value(int64_t integer);
    Value(int integer) : Value(int64_t{integer}) {}
    Value(double real);
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(List list);
    Value(Table table);
    Value(Ref<Tracked> reference);
    Value(const void*) = delete; // would become a bool

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(content.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsTable() const { return GetKind() == Kind::Table; }
    bool IsReference() const { return GetKind() == Kind::Reference; }

    bool AsBool() const;
    int64_t AsInteger() const; ///< also of a real without a fraction
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Table& AsTable() const;
    Ref<Tracked> AsReference() const;

    /// These two turn a null into an empty list or table.
    List& EditList();
    Table& EditTable();

    /// The member of a table, or null.
    const Value* Find(std::string_view key) const;
    /// The member of a table; throws when it is missing.
    const Value& At(std::string_view key) const;
    /// The member of a table, added when it is missing.
    Value& operator[](const std::string& key) { return EditTable()[key]; }

    bool operator==(const Value& other) const;

    /// Throws an error that names this value's file and line.
    template <class... Args>
    [[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) const
    {
        RejectWith(fmt::format(format, std::forward<Args>(args)...));
    }

    Source source;

private:
    [[noreturn]] void RejectWith(const std::string& reason) const;

    template <class T>
    const T& Expect(std::string_view what) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, List, Table, Ref<Tracked>> content;
};

} // namespace Platform
