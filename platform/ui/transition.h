#pragma once

#include "platform/ui/canvas.h"

namespace Platform {

/// Fades its branch in when it is enabled and out when it is hidden, in real time. Only the picture is animated: the
/// widgets are in place, and gone, at once.
class Transition : public Modifier {
public:
    static void Describe(TypeInfo<Transition>& type);

    void Modify(Inheritance& inheritance) const override;

    float seconds = 0.18f;
    float scale = 1; ///< that it starts from
    Vector2 slide;   ///< where it starts from, in canvas units

private:
    void OnEnable() override;
    void OnDisable() override;

    float shownAt = 0;
};

} // namespace Platform
