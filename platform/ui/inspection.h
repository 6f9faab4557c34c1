#pragma once

#include "platform/scene/object.h"

/// What a player would find on the screen, for play scripts and tests.
namespace Platform::Ui {

struct Reach {
    std::optional<Vector2> point; ///< where a finger lands on the object or on one below it
    std::string obstacle;         ///< without a point, why not: "is hidden", "is covered by Canvas/Dialog"
};

Reach ReachablePoint(const Object& object);

/// The texts that can be seen on the canvases, in drawing order and without their tags.
std::vector<std::string> VisibleTexts();

/// The topmost object that takes a touch at a point of the screen.
Ref<Object> ObjectAt(Vector2 point);

} // namespace Platform::Ui
