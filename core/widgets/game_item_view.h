#pragma once

#include "core/game.h"

namespace Platform {
class Image;
class Sprite;
} // namespace Platform

namespace Game {

/// The picture of one item, as the shop's level and VIP cards list what they unlock.
class GameItemView : public Component {
public:
    static void Describe(TypeInfo<GameItemView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetIconColor(Color color);

    Ref<Image> m_Icon;
};

} // namespace Game
