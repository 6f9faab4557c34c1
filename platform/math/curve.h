#pragma once

#include "platform/math/color.h"

#include <vector>

namespace Platform {

/// A number that varies over time. It holds its first and last values outside its keys, and is 0 without any.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys; ///< in order of time
    bool smooth = false;   ///< eases through the keys, without overshooting them, instead of joining them with lines

    static Curve Constant(float value) { return {{Key{0, value}}}; }
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

    bool operator==(const Curve&) const = default;
};

/// A colour that varies over time. It holds its first and last colours outside its keys, and is white without any.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys; ///< in order of time

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

} // namespace Platform
