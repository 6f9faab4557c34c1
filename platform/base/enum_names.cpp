/*
 * Turns the compiler's spelling of a run of enum values into pairs of number and name, and
 * searches those pairs in either direction.
 */
#include "platform/base/enum_names.h"

#include <algorithm>
#include <cctype>

namespace Platform::Detail {

// The spelling reads "... values = {(Game::Side)-1, Game::Side::Left, Game::Side::Right, (Game::Side)2]", give or
// take the compiler's brackets: a value without a name ends in a number.
std::vector<Enumerator> ParseEnumerators(std::string_view spelling, int lowest)
{
    const auto isNameLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };

    std::vector<Enumerator> enumerators;
    spelling = spelling.substr(0, spelling.find_last_not_of("]}>") + 1);
    size_t start = spelling.find("values = ");
    // Each piece between commas is one value, so the number advances even when the piece has no
    // name. Reading back from the end of "Game::Side::Left" stops at a colon and yields "Left";
    // "(Game::Side)2" stops at the bracket and is skipped. A spelling without "values = " leaves
    // start at npos and gives an empty list.
    for (int value = lowest; start < spelling.size(); ++value) {
        const size_t end = std::min(spelling.find(", ", start), spelling.size());
        size_t nameStart = end;
        while (isNameLetter(spelling[nameStart - 1]))
            --nameStart;
        if (spelling[nameStart - 1] == ':')
            enumerators.push_back({value, std::string(spelling.substr(nameStart, end - nameStart))});
        start = end + 1;
    }
    return enumerators;
}

std::string NameOfValue(const std::vector<Enumerator>& enumerators, int value)
{
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found != enumerators.end() ? found->name : std::to_string(value);
}

std::optional<int> ValueOfName(const std::vector<Enumerator>& enumerators, std::string_view name)
{
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found != enumerators.end() ? std::optional(found->value) : std::nullopt;
}

} // namespace Platform::Detail
