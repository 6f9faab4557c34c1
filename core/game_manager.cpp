/*
 * Registers the component and describes its switch `IsTransformersGame`; `ShowDebugs` stays
 * undescribed.
 */
#include "core/game_manager.h"

namespace Game {

REGISTER_CLASS(GameManager, Component);

void GameManager::Describe(TypeInfo<GameManager>& type)
{
    type.Field("IsTransformersGame", &GameManager::IsTransformersGame);
}

} // namespace Game
