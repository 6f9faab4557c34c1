#pragma once

#include "platform/animation/parameters.h"
#include "platform/data/value.h"

#include <span>

namespace Platform {

/// A test of an animator's parameters, written as "GetIn && VehicleType == 0,2 || !OnGround && Jump < -1".
/// An empty one always holds.
class Condition {
public:
    Condition() = default;
    /// Throws, at the text's place in its file, when it is malformed or names an unknown parameter.
    Condition(const Value& text, const ParameterTable& parameters);

    bool IsEmpty() const { return alternatives.empty(); }
    bool Holds(std::span<const float> values) const;
    /// Clears the triggers that made it hold.
    void Consume(std::span<float> values) const;

private:
    enum class Relation { Equal, Unequal, Less, AtMost, Greater, AtLeast };

    struct Comparison {
        bool Holds(float value) const;

        int parameter = 0;
        bool isTrigger = false;
        Relation relation = Relation::Unequal;
        std::vector<float> operands{0}; ///< several mean "one of these"
    };

    using Alternative = std::vector<Comparison>;

    static Comparison Parse(std::string_view term, const Value& text, const ParameterTable& parameters);
    const Alternative* FirstHolding(std::span<const float> values) const;

    std::vector<Alternative> alternatives;
};

} // namespace Platform
