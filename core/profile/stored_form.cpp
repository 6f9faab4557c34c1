/*
 * Defines how the simple types look in JSON and how leniently they are read back. ReadNumber lets
 * the numeric types accept booleans and numeric texts as well. Larger forms build on smaller ones:
 * int reads through int64_t, Vector3 writes through float, and Quaternion uses Vector3. A Read
 * that fails throws an error, which JSONDeserialize turns into an empty result.
 */
#include "core/profile/stored_form.h"

#include "platform/base/text.h"

namespace Game {
namespace {

double ReadNumber(const Value& json)
{
    if (json.IsBool())
        return json.AsBool() ? 1 : 0;
    if (!json.IsText())
        return json.AsDouble();
    const std::optional<double> number = ParseDouble(json.AsText());
    if (!number)
        Fail("\"{}\" is no number", json.AsText());
    return *number;
}

} // namespace

template <>
Value StoredForm<bool>::Write(const bool& value)
{
    return value;
}

template <>
bool StoredForm<bool>::Read(const Value& json)
{
    if (json.IsText() && (EqualsIgnoringCase(json.AsText(), "true") || EqualsIgnoringCase(json.AsText(), "false")))
        return EqualsIgnoringCase(json.AsText(), "true");
    // A number counts as true unless it is 0.
    return json.IsBool() ? json.AsBool() : json.AsDouble() != 0;
}

template <>
Value StoredForm<int64_t>::Write(const int64_t& value)
{
    return value;
}

template <>
int64_t StoredForm<int64_t>::Read(const Value& json)
{
    // An integer bypasses ReadNumber, because a double holds every integer exactly only up to
    // 2^53: 9007199254740993 would come back as 9007199254740992.
    if (json.GetKind() == Value::Kind::Integer)
        return json.AsInteger();
    // 2.5 becomes 2 and 3.5 becomes 4.
    return Value(std::nearbyint(ReadNumber(json))).AsInteger();
}

template <>
Value StoredForm<int>::Write(const int& value)
{
    return value;
}

template <>
int StoredForm<int>::Read(const Value& json)
{
    return Value(StoredForm<int64_t>::Read(json)).AsInt();
}

template <>
Value StoredForm<double>::Write(const double& value)
{
    return value;
}

template <>
double StoredForm<double>::Read(const Value& json)
{
    return ReadNumber(json);
}

template <>
Value StoredForm<float>::Write(const float& value)
{
    // Seven digits, so that 0.1f is written as 0.1; the extremes would no longer fit a float after that rounding.
    if (!(std::abs(value) < std::numeric_limits<float>::max()))
        return value;
    // Widened directly, 0.1f would be printed as 0.100000001490116. The value is finite here, so
    // its text parses and the result can be dereferenced.
    return *ParseDouble(fmt::format("{:.7g}", value));
}

template <>
float StoredForm<float>::Read(const Value& json)
{
    constexpr double largest = std::numeric_limits<float>::max();
    const double number = ReadNumber(json);
    // The largest float is printed in fifteen digits as 3.40282346638529E+38, slightly above its
    // true value, so a number this close is set back to it exactly, with its sign. Infinity and
    // NaN fail the comparison and pass on unchanged.
    const bool isExtremeInFifteenDigits = std::abs(std::abs(number) / largest - 1) < 1e-14;
    return Value(isExtremeInFifteenDigits ? std::copysign(largest, number) : number).AsFloat();
}

template <>
Value StoredForm<std::string>::Write(const std::string& value)
{
    return value;
}

template <>
std::string StoredForm<std::string>::Read(const Value& json)
{
    return json.IsNumber() ? fmt::format("{}", json.AsDouble()) : json.AsText();
}

template <>
Value StoredForm<DateTime>::Write(const DateTime& value)
{
    return value.ToIso();
}

template <>
DateTime StoredForm<DateTime>::Read(const Value& json)
{
    const std::optional<DateTime> date = DateTime::Parse(json.AsText());
    if (!date)
        Fail("\"{}\" is no date", json.AsText());
    return *date;
}

template <>
Value StoredForm<Vector3>::Write(const Vector3& value)
{
    using Form = StoredForm<float>;
    return Value::Table{{"x", Form::Write(value.x)}, {"y", Form::Write(value.y)}, {"z", Form::Write(value.z)}};
}

template <>
Vector3 StoredForm<Vector3>::Read(const Value& json)
{
    return {json.At("x").AsFloat(), json.At("y").AsFloat(), json.At("z").AsFloat()};
}

template <>
Value StoredForm<Quaternion>::Write(const Quaternion& value)
{
    // One flat object holds all four members: w joins those of the vector, and reading the vector
    // back ignores it.
    Value json = StoredForm<Vector3>::Write({value.x, value.y, value.z});
    json["w"] = StoredForm<float>::Write(value.w);
    return json;
}

template <>
Quaternion StoredForm<Quaternion>::Read(const Value& json)
{
    return {json.At("w").AsFloat(), StoredForm<Vector3>::Read(json)};
}

} // namespace Game
