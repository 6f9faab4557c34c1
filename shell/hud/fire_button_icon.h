#pragma once

#include "core/instance.h"

namespace Platform {
class Image;
} // namespace Platform

namespace Game {

/// The picture on a fire button, following what the hero has in hand: the weapon's own picture, as the weapon panel
/// shows it, drawn in the button's ink; the bare hands, and a weapon without a picture, get a glyph for blows or shots.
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
