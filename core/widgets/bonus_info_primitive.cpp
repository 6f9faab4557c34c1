/*
 * Passes a picture and a text on to two interface parts. Both references must be set before the
 * setters are called, since neither is tested.
 */
#include "core/widgets/bonus_info_primitive.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(BonusInfoPrimitive, Component);

void BonusInfoPrimitive::Describe(TypeInfo<BonusInfoPrimitive>& type)
{
    type.Field("m_Icon", &BonusInfoPrimitive::m_Icon).Field("m_Label", &BonusInfoPrimitive::m_Label);
}

void BonusInfoPrimitive::SetIcon(Ref<Sprite> icon)
{
    m_Icon->sprite = icon;
}

void BonusInfoPrimitive::SetLabel(std::string label)
{
    m_Label->SetText(std::move(label));
}

} // namespace Game
