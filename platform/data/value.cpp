/*
 * Holds one value of data in a variant and converts it when read. The typed readers go through
 * Expect, which checks the kind held. Those that convert numbers add their own range checks. A
 * mismatch ends in RejectWith, which puts the value's file and line before the reason. File names
 * are kept in one shared set, so that a Source needs to carry only a pointer and a line.
 */
#include "platform/data/value.h"

#include "platform/base/immortal.h"

#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace Platform {
namespace {

struct FileNames {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};

// Indexed by content.index(), so the order must follow the alternatives of the variant and the
// values of Kind. Integer and Real share a name.
constexpr std::array kindNames{"null", "true or false", "a number", "a number",
                               "text", "a list",        "a table",  "a reference"};

} // namespace

Source Source::InFile(std::string_view file, int line)
{
    FileNames& files = Immortal<FileNames>();
    const std::scoped_lock lock(files.mutex);
    // A set's elements stay where they are as others are added, so the pointer remains good after
    // the lock is released. A name seen before yields the element already there, which is what
    // makes pointers comparable.
    return {&*files.names.emplace(file).first, line};
}

Value::Value() = default;
Value::Value(bool flag) : content(flag) {}
Value::Value(int64_t integer) : content(integer) {}
Value::Value(double real) : content(real) {}
Value::Value(std::string text) : content(std::move(text)) {}
Value::Value(List list) : content(std::move(list)) {}
Value::Value(Table table) : content(std::move(table)) {}
Value::Value(Ref<Tracked> reference) : content(reference) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other)
{
    // Copies in full before anything is replaced, so assigning a list's own element to the list
    // works, and a copy that throws leaves this value as it was.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept
{
    Value taken(std::move(other)); // `other` may be a part of this value
    source = taken.source;
    content = std::move(taken.content);
    return *this;
}

template <class T>
const T& Value::Expect(std::string_view what) const
{
    const T* found = std::get_if<T>(&content);
    if (!found)
        Reject("expected {}, found {}", what, kindNames[content.index()]);
    return *found;
}

bool Value::AsBool() const
{
    return Expect<bool>("true or false");
}

int64_t Value::AsInteger() const
{
    const double* real = std::get_if<double>(&content);
    // Whatever is not a real goes to Expect, so text is reported as "expected a whole number,
    // found text".
    if (!real)
        return Expect<int64_t>("a whole number");
    // Not-a-number fails the first test, as it equals nothing; infinity passes that one and fails
    // the second. The bound also keeps the cast below defined: 3.0 gives 3, while 3.5 and 1e19
    // throw.
    if (*real != std::trunc(*real) || !(std::abs(*real) < 0x1p63))
        Reject("expected a whole number, found {}", *real);
    return static_cast<int64_t>(*real);
}

int Value::AsInt() const
{
    const int64_t number = AsInteger();
    if (!std::in_range<int>(number))
        Reject("{} is out of range", number);
    return static_cast<int>(number);
}

double Value::AsDouble() const
{
    const int64_t* integer = std::get_if<int64_t>(&content);
    return integer ? static_cast<double>(*integer) : Expect<double>("a number");
}

float Value::AsFloat() const
{
    const double number = AsDouble();
    // Infinities and not-a-number pass through, since float can hold them; only a finite number
    // that is too large for float is refused.
    if (std::isfinite(number) && std::abs(number) > std::numeric_limits<float>::max())
        Reject("{} is out of range", number);
    return static_cast<float>(number);
}

const std::string& Value::AsText() const
{
    return Expect<std::string>("text");
}

const Value::List& Value::AsList() const
{
    return Expect<List>("a list");
}

const Value::Table& Value::AsTable() const
{
    return Expect<Table>("a table");
}

Ref<Tracked> Value::AsReference() const
{
    return IsNull() ? Ref<Tracked>() : Expect<Ref<Tracked>>("a reference");
}

Value::List& Value::EditList()
{
    // Only a null is replaced; other kinds throw in AsList. The cast is sound because this value
    // is not const here.
    return IsNull() ? content.emplace<List>() : const_cast<List&>(AsList());
}

Value::Table& Value::EditTable()
{
    return IsNull() ? content.emplace<Table>() : const_cast<Table&>(AsTable());
}

const Value* Value::Find(std::string_view key) const
{
    return AsTable().Find(key);
}

const Value& Value::At(std::string_view key) const
{
    const Value* member = Find(key);
    // Rejected by the table, as there is no member whose line could be named.
    if (!member)
        Reject("\"{}\" is missing", key);
    return *member;
}

bool Value::operator==(const Value& other) const
{
    // Makes 1 equal to 1.0. Two integers skip this path and compare exactly, without rounding to
    // double. The source takes no part in equality.
    if (GetKind() != other.GetKind() && IsNumber() && other.IsNumber())
        return AsDouble() == other.AsDouble();
    return content == other.content;
}

void Value::RejectWith(const std::string& reason) const
{
    if (!source.file)
        throw Error(reason);
    if (source.line == 0)
        Fail("{}: {}", *source.file, reason);
    Fail("{}:{}: {}", *source.file, source.line, reason);
}

} // namespace Platform
