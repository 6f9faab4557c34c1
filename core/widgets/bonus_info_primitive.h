#pragma once

#include "core/game.h"

namespace Platform {
class Image;
class Sprite;
class Text;
} // namespace Platform

namespace Game {

/// A row of a list, with a picture and a label: a daily reward, or a line of the credits.
class BonusInfoPrimitive : public Component {
public:
    static void Describe(TypeInfo<BonusInfoPrimitive>& type);

    void SetIcon(Ref<Sprite> icon);
    void SetLabel(std::string label);

    Ref<Image> m_Icon;
    Ref<Text> m_Label;
};

} // namespace Game
