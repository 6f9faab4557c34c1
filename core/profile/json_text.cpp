/*
 * Turns JSON text into a tree of Values and back. Reading is recursive descent: ReadValue looks at
 * the next token and hands over to the reader for tables, lists, text or numbers, and tables and
 * lists call it again for their contents. All readers consume one shared view of the unread text
 * from its front, and nothing is put back, so the order of their calls is the grammar. Printing
 * walks the tree and uses the parser's escape tables in reverse.
 */
#include "core/profile/json_text.h"

#include "platform/base/text.h"

#include <charconv>

namespace Game::JsonText {
namespace {

using namespace std::string_view_literals;

// Bounds the recursion of ReadValue, so that a damaged text full of brackets ends in an error and
// not in an exhausted stack.
constexpr int deepestNesting = 200;

// Each letter that may follow a backslash, and below it what the pair stands for.
constexpr std::string_view escapeLetters = "\"\\abfnrt0"sv;
// Both strings are indexed in step, so a new pair needs the same position in each. The sv suffix
// keeps the final zero character, at which a plain C string would end.
constexpr std::string_view escapedLetters = "\"\\\a\b\f\n\r\t\0"sv;

// A letter beyond the first 65,536 is escaped as two halves of ten bits each.
constexpr char32_t firstPairedLetter = 0x10000;
constexpr char32_t highHalf = 0xD800;
constexpr char32_t lowHalf = 0xDC00;
constexpr char32_t halfBits = 0x3FF;

class Parser {
public:
    explicit Parser(std::string_view text) : rest(text) {}

    Value ReadDocument()
    {
        if (rest.empty())
            Fail("No input");
        Value document = ReadValue(0);
        SkipSpace();
        if (!rest.empty())
            Reject("the end of the text");
        return document;
    }

private:
    Value ReadValue(int depth)
    {
        if (depth > deepestNesting)
            Reject("less nesting");
        if (Take("{"))
            return ReadTable(depth);
        if (Take("["))
            return ReadList(depth);
        if (rest.starts_with('"'))
            return ReadText();
        if (Take("true"))
            return true;
        if (Take("false"))
            return false;
        return Take("null") ? Value() : ReadNumber();
    }

    Value ReadTable(int depth)
    {
        Value::Table table;
        while (!Take("}")) {
            // A comma is due before each member but the first. A trailing one fails, because
            // ReadText then demands a quote. A repeated name overwrites the earlier value.
            if (!table.empty())
                Expect(",");
            const std::string name = ReadText();
            Expect(":");
            table[name] = ReadValue(depth + 1);
        }
        return table;
    }

    Value ReadList(int depth)
    {
        Value::List list;
        while (!Take("]")) {
            if (!list.empty())
                Expect(",");
            list.push_back(ReadValue(depth + 1));
        }
        return list;
    }

    Value ReadNumber()
    {
        // These words contain no point or exponent and would fall to the integer branch below, so
        // they are tried first.
        if (Take("NaN"))
            return std::numeric_limits<double>::quiet_NaN();
        if (Take("Infinity"))
            return std::numeric_limits<double>::infinity();
        if (Take("-Infinity"))
            return -std::numeric_limits<double>::infinity();

        // The slash ends a number because a comment may follow it directly. When no delimiter is
        // left, Cut takes the whole remainder.
        const std::string_view digits = Cut(rest.find_first_of(",]}/ \t\r\n"));
        if (digits.find_first_of(".eE") != digits.npos) {
            if (const std::optional<double> real = ParseDouble(digits))
                return *real;
            Fail("Bad double format with {}", digits);
        }
        if (const std::optional<long long> integer = ParseLong(digits))
            return static_cast<int64_t>(*integer);
        Fail("Bad Int64 format with {}", digits);
    }

    std::string ReadText()
    {
        Expect("\"");
        std::string text;
        for (;;) {
            // Cut, unlike Take, skips no space, so blanks inside the quotes are kept.
            text += Cut(rest.find_first_of("\"\\"));
            if (rest.empty())
                Reject("a closing quote");
            if (Cut(1) == "\"")
                return text;
            text += ReadEscape();
        }
    }

    std::string ReadEscape()
    {
        const std::string_view letter = Cut(1);
        if (letter == "/")
            return "/";
        if (letter == "u")
            return EncodeUtf8(std::u32string(1, ReadCodePoint()));
        // At the end of the text the letter is empty, and find would report it at position 0, as
        // if a quote had been escaped.
        const size_t index = letter.empty() ? letter.npos : escapeLetters.find(letter);
        if (index == letter.npos)
            Reject("a known escape");
        return {escapedLetters[index]};
    }

    char32_t ReadCodePoint()
    {
        const char32_t first = ReadHex();
        if ((first & ~halfBits) != highHalf || !rest.starts_with("\\u"))
            return first;
        Cut(2);
        // For D83D and DE00 the halves carry 0x3D and 0x200, which join to 0xF600; adding 0x10000
        // gives 0x1F600.
        return firstPairedLetter + ((first & halfBits) << 10 | (ReadHex() & halfBits));
    }

    char32_t ReadHex()
    {
        const std::string_view digits = Cut(4);
        uint32_t code = 0;
        // The count alone is not enough: from_chars stops at the first letter that is no digit, so
        // 00g1 ends after two.
        if (digits.size() != 4 || std::from_chars(digits.begin(), digits.end(), code, 16).ptr != digits.end())
            Reject("four hexadecimal digits");
        return code;
    }

    void SkipSpace()
    {
        for (;;) {
            Cut(rest.find_first_not_of(" \t\r\n"));
            if (!rest.starts_with("//") && !rest.starts_with("/*"))
                return;
            const std::string_view ending = Cut(2) == "//" ? "\n" : "*/";
            Cut(rest.find(ending));
            Cut(ending.size());
        }
    }

    bool Take(std::string_view token)
    {
        // Space is skipped even when the token turns out to be missing; the token itself is
        // consumed only on a match.
        SkipSpace();
        return rest.starts_with(token) && !Cut(token.size()).empty();
    }

    void Expect(std::string_view token)
    {
        if (!Take(token))
            Reject(token);
    }

    /// Removes and returns up to `length` bytes.
    std::string_view Cut(size_t length)
    {
        // substr shortens a length beyond the end, so npos from a failed search means everything
        // left.
        const std::string_view front = rest.substr(0, length);
        rest.remove_prefix(front.size());
        return front;
    }

    [[noreturn]] void Reject(std::string_view expected) const
    {
        constexpr int shownLetters = 30;
        Fail("Malformed JSON: expected {} before '{}'", expected, Letters(rest, 0, shownLetters));
    }

    // The unread part, a view into the caller's text, which must outlive the parser.
    std::string_view rest;
};

std::string PrintReal(double real)
{
    if (std::isnan(real))
        return "NaN";
    if (std::isinf(real))
        return real > 0 ? "Infinity" : "-Infinity";
    // Fifteen digits drop binary noise: 0.30000000000000004 becomes 0.3. A whole real such as
    // 100000 comes out without a point and gets .0, else Parse would read it back as an integer.
    const std::string text = fmt::format("{:.15G}", real);
    return text.find_first_of(".E") == text.npos ? text + ".0" : text;
}

std::string PrintLetter(char32_t letter)
{
    if (letter >= firstPairedLetter) {
        // Reverses ReadCodePoint: 0x1F600 leaves 0xF600, which splits into D83D and DE00. Both are
        // above 127, so the recursion ends one level down.
        letter -= firstPairedLetter;
        return PrintLetter(highHalf | letter >> 10) + PrintLetter(lowHalf | (letter & halfBits));
    }
    // Must come before the cast to char below, which would cut U+0122 down to 0x22, a quote.
    if (letter > 127)
        return fmt::format("\\u{:04x}", static_cast<uint32_t>(letter));
    const size_t index = escapedLetters.find(static_cast<char>(letter));
    return index != escapedLetters.npos ? std::string{'\\', escapeLetters[index]}
                                        : std::string{static_cast<char>(letter)};
}

std::string PrintText(std::string_view text)
{
    std::string printed = "\"";
    for (const char32_t letter : DecodeUtf8(text))
        printed += PrintLetter(letter);
    return printed + '"';
}

} // namespace

Value Parse(std::string_view text)
{
    return Parser(text).ReadDocument();
}

std::string Print(const Value& value)
{
    std::vector<std::string> parts;
    switch (value.GetKind()) {
    case Value::Kind::Bool:
        return value.AsBool() ? "true" : "false";
    case Value::Kind::Integer:
        return std::to_string(value.AsInteger());
    case Value::Kind::Real:
        return PrintReal(value.AsDouble());
    case Value::Kind::Text:
        return PrintText(value.AsText());
    case Value::Kind::List:
        for (const Value& element : value.AsList())
            parts.push_back(Print(element));
        return fmt::format("[{}]", Join(parts, ","));
    case Value::Kind::Table:
        for (const auto& [name, member] : value.AsTable())
            parts.push_back(fmt::format("{}:{}", PrintText(name), Print(member)));
        return fmt::format("{{{}}}", Join(parts, ","));
    case Value::Kind::Null:
    // A reference is not followed; it is printed as null.
    case Value::Kind::Reference:
        break;
    }
    return "null";
}

} // namespace Game::JsonText
