#include "platform/data/math_codecs.h"

#include "platform/base/text.h"
#include "platform/data/content_files.h"

namespace Platform {
namespace {

constexpr std::string_view namedColorsFile = "settings/colors.json";

const Value::List& ListOf(size_t count, const Value& value)
{
    if (value.AsList().size() != count)
        value.Reject("expected a list of {}, found one of {}", count, value.AsList().size());
    return value.AsList();
}

template <class Vector>
Vector ReadVector(const Value& value)
{
    if (value.IsNumber())
        return Vector(value.AsFloat());
    Vector vector;
    const Value::List& numbers = ListOf(Vector::length(), value);
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = numbers[i].AsFloat();
    return vector;
}

std::optional<Color> NamedColor(std::string_view name)
{
    static const Value colors =
        ContentFiles::Exists(namedColorsFile) ? ContentFiles::ReadJson(namedColorsFile) : Value::Table();
    const Value* found = colors.Find(name);
    return found ? FromValue<Color>(*found) : Color::Parse(name);
}

Color ReadColorText(const Value& value)
{
    const std::string_view text = value.AsText();
    const size_t space = text.find(' ');
    const std::optional<Color> color = NamedColor(text.substr(0, space));
    if (color && space == text.npos)
        return *color;
    const std::optional<float> alpha = ParseFloat(text.substr(space + 1));
    if (!color || !alpha)
        value.Reject("\"{}\" is no colour", text);
    return color->WithAlpha(*alpha);
}

/// Reads [[time, x], ...], which must be in order of time.
template <class Key, class Quantity>
std::vector<Key> ReadKeys(const Value& value)
{
    std::vector<Key> keys;
    for (const Value& key : value.AsList()) {
        const Value::List& pair = ListOf(2, key);
        if (!keys.empty() && pair[0].AsFloat() < keys.back().time)
            key.Reject("keys must be in order of time");
        keys.push_back({pair[0].AsFloat(), FromValue<Quantity>(pair[1])});
    }
    return keys;
}

template <class Key>
Value WriteKeys(const std::vector<Key>& keys)
{
    Value::List list;
    for (const auto& [time, quantity] : keys)
        list.push_back(Value::List{time, ToValue(quantity)});
    return list;
}

} // namespace

void Codec<Vector2>::Read(Vector2& target, const Value& value, const Resolver&)
{
    target = ReadVector<Vector2>(value);
}

Value Codec<Vector2>::Write(const Vector2& source)
{
    return Value::List{source.x, source.y};
}

void Codec<Vector3>::Read(Vector3& target, const Value& value, const Resolver&)
{
    target = ReadVector<Vector3>(value);
}

Value Codec<Vector3>::Write(const Vector3& source)
{
    return Value::List{source.x, source.y, source.z};
}

void Codec<Vector4>::Read(Vector4& target, const Value& value, const Resolver&)
{
    target = ReadVector<Vector4>(value);
}

Value Codec<Vector4>::Write(const Vector4& source)
{
    return Value::List{source.x, source.y, source.z, source.w};
}

void Codec<Quaternion>::Read(Quaternion& target, const Value& value, const Resolver&)
{
    if (value.AsList().size() == 4) {
        const auto parts = ReadVector<Vector4>(value);
        target = Normalized(Quaternion(parts.w, parts.x, parts.y, parts.z));
    } else {
        target = Euler(ReadVector<Vector3>(value));
    }
}

Value Codec<Quaternion>::Write(const Quaternion& source)
{
    return ToValue(ToEuler(source));
}

void Codec<Color>::Read(Color& target, const Value& value, const Resolver&)
{
    if (value.IsText()) {
        target = ReadColorText(value);
        return;
    }
    const Vector4 rgba =
        value.AsList().size() == 3 ? Vector4(ReadVector<Vector3>(value), 1) : ReadVector<Vector4>(value);
    target = {rgba.r, rgba.g, rgba.b, rgba.a};
}

Value Codec<Color>::Write(const Color& source)
{
    return ToValue(source.Rgba());
}

void Codec<Rect>::Read(Rect& target, const Value& value, const Resolver&)
{
    const auto numbers = ReadVector<Vector4>(value);
    target = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Value Codec<Rect>::Write(const Rect& source)
{
    return Value::List{source.x, source.y, source.width, source.height};
}

void Codec<Curve>::Read(Curve& target, const Value& value, const Resolver&)
{
    if (value.IsNumber())
        target = Curve::Constant(value.AsFloat());
    else
        target = {ReadKeys<Curve::Key, float>(value.IsTable() ? value.At("smooth") : value), value.IsTable()};
}

Value Codec<Curve>::Write(const Curve& source)
{
    const Value keys = WriteKeys(source.keys);
    return source.smooth ? Value::Table{{"smooth", keys}} : keys;
}

void Codec<Gradient>::Read(Gradient& target, const Value& value, const Resolver&)
{
    if (value.IsText())
        target.keys = {{0, ReadColorText(value)}};
    else
        target.keys = ReadKeys<Gradient::Key, Color>(value);
}

Value Codec<Gradient>::Write(const Gradient& source)
{
    return WriteKeys(source.keys);
}

} // namespace Platform
