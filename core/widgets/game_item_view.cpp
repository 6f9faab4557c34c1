/*
 * Sets the sprite and the tint of one optional image. Both setters are registered by name as well,
 * and do nothing while the image is unset.
 */
#include "core/widgets/game_item_view.h"

#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(GameItemView, Component);

void GameItemView::Describe(TypeInfo<GameItemView>& type)
{
    type.Field("m_Icon", &GameItemView::m_Icon)
        .Method("SetIcon", &GameItemView::SetIcon)
        .Method("SetIconColor", &GameItemView::SetIconColor);
}

void GameItemView::SetIcon(Ref<Sprite> sprite)
{
    if (m_Icon)
        m_Icon->sprite = sprite;
}

void GameItemView::SetIconColor(Color color)
{
    if (m_Icon)
        m_Icon->color = color;
}

} // namespace Game
