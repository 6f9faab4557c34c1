#include "platform/data/json.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr size_t deepestNesting = 200;

/// Walks the text for the parser, which tells no positions of its own, and keeps the line of the last letter of a
/// token.
class LineCountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    LineCountingIterator(const char* at, int& tokenLine) : at(at), tokenLine(&tokenLine) {}

    reference operator*() const { return *at; }
    bool operator==(const LineCountingIterator& other) const { return at == other.at; }

    LineCountingIterator& operator++()
    {
        if (*at++ == '\n')
            ++line;
        else
            *tokenLine = line;
        return *this;
    }

private:
    const char* at;
    int* tokenLine;
    int line = 1;
};

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TreeBuilder(const Source& source) : source(source) {}

    Value TakeRoot() { return std::move(root); }

    bool null() override { return Put({}); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(int64_t number) override { return Put(number); }
    bool number_unsigned(uint64_t number) override
    {
        return std::in_range<int64_t>(number) ? Put(static_cast<int64_t>(number)) : Put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Put(number); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::Table()); }
    bool start_array(size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        if (open.back()->Find(name))
            Reject(fmt::format("\"{}\" appears twice", name));
        pendingKey = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& fault) override
    {
        const std::string_view message = fault.what();
        Reject(message.substr(message.find(": ") + 2)); // without the library's own prefix
    }

private:
    Value& NextPlace()
    {
        if (open.empty())
            return root;
        Value& container = *open.back();
        return container.IsList() ? container.EditList().emplace_back() : container[pendingKey];
    }

    Value& Place(Value value)
    {
        value.source = source;
        return NextPlace() = std::move(value);
    }

    bool Put(Value value)
    {
        Place(std::move(value));
        return true;
    }

    bool Open(Value container)
    {
        if (open.size() == deepestNesting)
            Reject("nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    [[noreturn]] void Reject(std::string_view reason) const
    {
        Value here;
        here.source = source;
        here.Reject("{}", reason);
    }

    const Source& source; ///< its line follows the parser
    Value root;
    std::vector<Value*> open;
    std::string pendingKey;
};

nlohmann::ordered_json ToLibraryValue(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInteger();
    case Value::Kind::Real:
        return value.AsDouble();
    case Value::Kind::Text:
        return value.AsText();
    case Value::Kind::List: {
        auto list = nlohmann::ordered_json::array();
        for (const Value& element : value.AsList())
            list.push_back(ToLibraryValue(element));
        return list;
    }
    case Value::Kind::Table: {
        auto table = nlohmann::ordered_json::object();
        for (const auto& [name, member] : value.AsTable())
            table[name] = ToLibraryValue(member);
        return table;
    }
    case Value::Kind::Reference:
        if (const Ref<Tracked> target = value.AsReference())
            return target->LogName();
        break;
    }
    return nullptr;
}

} // namespace

Value ParseJson(std::string_view text, std::string_view file)
{
    constexpr bool strict = true;
    constexpr bool allowComments = true;

    Source source = file.empty() ? Source() : Source::InFile(file, 1);
    TreeBuilder builder(source);
    nlohmann::json::sax_parse(LineCountingIterator(text.data(), source.line),
                              LineCountingIterator(text.data() + text.size(), source.line), &builder,
                              nlohmann::json::input_format_t::json, strict, allowComments);
    return builder.TakeRoot();
}

std::string PrintJson(const Value& value, JsonLayout layout)
{
    const int indent = layout == JsonLayout::Indented ? 2 : -1;
    return ToLibraryValue(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Platform
