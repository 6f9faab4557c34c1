#pragma once

#include "platform/math/math.h"

#include <string>
#include <vector>

namespace Platform {

/// A named spot of the world. An object in data stands at one with "place".
struct Place {
    Vector3 position;
    float yaw = 0; ///< degrees
};

/// The places of the generated places.json.
namespace Places {

std::optional<Place> Find(std::string_view name);
std::vector<std::string> Names();

} // namespace Places

} // namespace Platform
