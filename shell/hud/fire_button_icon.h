#pragma once

#include "core/instance.h"

namespace Platform {
class Image;
} // namespace Platform

namespace Game {

/// The glyph on a fire button, following what the hero has in hand: a fist for blows, a gun for shots.
class FireButtonIcon : public Component {
public:
    static void Describe(TypeInfo<FireButtonIcon>& type);

    Ref<Image> Icon;
    std::string MeleeIcon = "punch";
    std::string RangedIcon = "pistol";

private:
    void OnFrame() override;
};

} // namespace Game
