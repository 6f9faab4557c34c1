#pragma once

#include "platform/ui/canvas.h"

namespace Platform {

/// A drawable that is on a canvas now, with what it inherits there.
struct Shown {
    Ref<Drawable> drawable;
    Inheritance inheritance;

    bool TakesTouchAt(Vector2 point) const;
};

/// In drawing order. Branches that are inactive or scaled to nothing are left out; clear ones are not.
std::vector<Shown> CollectShown(const Canvas& canvas);
std::vector<Shown> CollectShownOnScreen();

/// The topmost object that takes a touch at a point.
Ref<Object> TopmostAt(std::span<const Shown> shown, Vector2 point);

} // namespace Platform
