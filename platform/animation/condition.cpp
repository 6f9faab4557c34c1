/*
 * Turns a text into alternatives, each a list of comparisons, and tests them against parameter
 * values. The constructor splits at || first and then at &&, and Parse resolves names to indices
 * once, so that a later test just reads values by index. Holds and Consume both go through
 * FirstHolding, so Consume clears the triggers of the very alternative that Holds found, provided
 * that the values have not changed in between.
 */
#include "platform/animation/condition.h"

#include "platform/base/text.h"

#include <algorithm>

namespace Platform {

Condition::Condition(const Value& text, const ParameterTable& parameters)
{
    if (text.AsText().empty())
        return;
    for (const std::string& alternative : Split(text.AsText(), "||")) {
        Alternative& comparisons = alternatives.emplace_back();
        for (const std::string& term : Split(alternative, "&&"))
            comparisons.push_back(Parse(Trim(term), text, parameters));
    }
}

Condition::Comparison Condition::Parse(std::string_view term, const Value& text, const ParameterTable& parameters)
{
    using enum Relation;
    // The two-character signs stand before < and >, since "Jump <= 2" also contains <, and the
    // first match wins.
    static constexpr std::pair<std::string_view, Relation> signs[] = {{"==", Equal},   {"!=", Unequal}, {"<=", AtMost},
                                                                      {">=", AtLeast}, {"<", Less},     {">", Greater}};

    Comparison comparison;
    std::string_view name = term;
    const auto sign = std::ranges::find_if(signs, [&](const auto& entry) { return Contains(term, entry.first); });
    if (sign != std::end(signs)) {
        name = term.substr(0, term.find(sign->first));
        comparison.relation = sign->second;
        // The default operand 0 serves terms without a sign: a bare name means unequal to 0, and
        // !name means equal to 0. A written sign brings its own numbers, so the 0 has to go.
        comparison.operands.clear();
        for (const std::string& operand : Split(term.substr(name.size() + sign->first.size()), ',')) {
            const std::optional<float> number = ParseFloat(operand);
            if (!number)
                text.Reject("\"{}\" does not compare with a number", term);
            comparison.operands.push_back(*number);
        }
        // This check lets Comparison::Holds read just the first operand for the four ordering
        // relations.
        if (comparison.operands.size() > 1 && sign->second != Equal && sign->second != Unequal)
            text.Reject("only == and != take several numbers: \"{}\"", term);
    } else if (term.starts_with('!')) {
        name.remove_prefix(1);
        comparison.relation = Equal;
    }

    comparison.parameter = parameters.IndexOf(Trim(name));
    if (comparison.parameter == ParameterTable::none)
        text.Reject("the graph has no parameter \"{}\"", Trim(name));
    comparison.isTrigger = parameters.KindAt(comparison.parameter) == ParameterKind::Trigger;
    return comparison;
}

bool Condition::Comparison::Holds(float value) const
{
    switch (relation) {
    case Relation::Equal:
        return std::ranges::count(operands, value) > 0;
    case Relation::Unequal:
        return std::ranges::count(operands, value) == 0;
    case Relation::Less:
        return value < operands.front();
    case Relation::AtMost:
        return value <= operands.front();
    case Relation::Greater:
        return value > operands.front();
    case Relation::AtLeast:
        return value >= operands.front();
    }
    return false;
}

const Condition::Alternative* Condition::FirstHolding(std::span<const float> values) const
{
    for (const Alternative& alternative : alternatives)
        if (std::ranges::all_of(alternative,
                                [&](const Comparison& test) { return test.Holds(values[test.parameter]); }))
            return &alternative;
    return nullptr;
}

bool Condition::Holds(std::span<const float> values) const
{
    return IsEmpty() || FirstHolding(values);
}

void Condition::Consume(std::span<float> values) const
{
    // Only the first alternative that holds is spent; a trigger named in a later one alone stays
    // set. An empty condition finds none and clears nothing.
    if (const Alternative* holding = FirstHolding(values))
        for (const Comparison& comparison : *holding)
            if (comparison.isTrigger)
                values[comparison.parameter] = 0;
}

} // namespace Platform
