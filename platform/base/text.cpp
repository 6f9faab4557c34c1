/*
 * Text helpers that count, cut and change the case of UTF-8 text by code point: they decode to
 * 32-bit letters, work on those and encode again. Malformed input never fails but turns into the
 * replacement letter. Splitting, joining and trimming work on bytes, and number parsing accepts a
 * text only as a whole.
 */
#include "platform/base/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace Platform {
namespace {

constexpr char32_t replacementLetter = 0xFFFD;
constexpr char32_t lastLetter = 0x10FFFF;
constexpr int bitsPerContinuation = 6;
/// The first code point that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

/// A run of capitals whose small letters lie in the same order from `small` on.
struct Alphabet {
    char32_t capital;
    char32_t small;
    char32_t count;
};
// Latin-1 takes two runs because the signs × and ÷ sit between the letters, at 0xD7 and 0xF7, and
// have no case.
constexpr Alphabet alphabets[] = {
    {U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7}, {U'А', U'а', 32}, {U'Ѐ', U'ѐ', 16}};

// Takes one code point off the front of the text, which must not be empty. The leading one bits of
// the first byte give the length: for C3 A9 that is 2, the mask 0x1F leaves 3, and 3 shifted by 6
// with 0x29 added gives 0xE9.
char32_t TakeLetter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > firstOfLength.size())
        return replacementLetter;

    char32_t letter = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The offending byte stays in the text, so decoding resumes with it: C3 41 gives a
        // replacement letter and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacementLetter;
        letter = letter << bitsPerContinuation | (text.front() & 0x3F);
    }
    // Refuses a letter spelt with more bytes than it needs, such as C0 80 for zero.
    return letter < firstOfLength[length - 1] || letter > lastLetter ? replacementLetter : letter;
}

void AppendLetter(std::string& text, char32_t letter)
{
    // The length is the number of thresholds reached. For 0xE9 that is 2, so the shift starts at
    // 6: the first byte is C0 with 3 added, C3, and the second is 80 with 0x29 added, A9.
    const auto length = std::ranges::count_if(firstOfLength, [&](char32_t first) { return letter >= first; });
    auto shift = (length - 1) * bitsPerContinuation;
    text += static_cast<char>(length == 1 ? letter : 0xFF00 >> length | letter >> shift);
    while ((shift -= bitsPerContinuation) >= 0)
        text += static_cast<char>(0x80 | (letter >> shift & 0x3F));
}

std::string ChangeCase(std::string_view text, char32_t Alphabet::*from, char32_t Alphabet::*to)
{
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters) {
        for (const Alphabet& alphabet : alphabets) {
            if (letter >= alphabet.*from && letter < alphabet.*from + alphabet.count)
                letter = letter - alphabet.*from + alphabet.*to;
        }
    }
    return EncodeUtf8(letters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    const std::string trimmed = Trim(text);
    // from_chars knows no plus sign, so one is skipped, but "+-5" keeps its plus and is refused.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Needing the whole text refuses "12px", and the finite test refuses "inf" and "nan", which
    // from_chars accepts for floating-point types. Empty and out-of-range input comes back as an
    // error.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string letters;
    while (!text.empty())
        letters += TakeLetter(text);
    return letters;
}

std::string EncodeUtf8(std::u32string_view letters)
{
    std::string text;
    for (const char32_t letter : letters)
        AppendLetter(text, letter <= lastLetter ? letter : replacementLetter);
    return text;
}

int LetterCount(std::string_view text)
{
    return static_cast<int>(DecodeUtf8(text).size());
}

std::string Letters(std::string_view text, int first, int count)
{
    const std::u32string letters = DecodeUtf8(text);
    // substr throws when it starts past the end, hence the clamp; a negative count gives an empty
    // text.
    return EncodeUtf8(letters.substr(std::clamp(first, 0, static_cast<int>(letters.size())), std::max(count, 0)));
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, &Alphabet::small, &Alphabet::capital);
}
std::string ToLower(std::string_view text)
{
    return ChangeCase(text, &Alphabet::capital, &Alphabet::small);
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

std::string Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    return Split(text, std::string_view(&separator, 1));
}

// Returns at least one piece and keeps empty ones: "a,,b" gives "a", "" and "b". An empty
// separator leaves the text whole, where searching for it would never end.
std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    while (!separator.empty() && Contains(text, separator)) {
        pieces.emplace_back(text.substr(0, text.find(separator)));
        text.remove_prefix(pieces.back().size() + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses rather than contents, so a later piece equal to the first still gets
        // its separator.
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Inserted text is not searched again, so `to` may contain `from`.
    return Join(Split(text, from), to);
}

std::string FormatFloat(float value)
{
    std::array<char, 64> digits;                // the longest float, the smallest negative one, takes 48
    const float plain = value == 0 ? 0 : value; // never "-0"
    // Without a precision, to_chars writes the fewest digits that read back as the same float, and
    // the fixed format rules out an exponent.
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), plain, std::chars_format::fixed).ptr};
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}
std::optional<long long> ParseLong(std::string_view text)
{
    return ParseNumber<long long>(text);
}
std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

} // namespace Platform
