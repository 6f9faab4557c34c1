#include "character/managers/body_armor_manager.h"

namespace Game {

REGISTER_CLASS(BodyArmorManager, Component);

void BodyArmorManager::Describe(TypeInfo<BodyArmorManager>& type)
{
    type.Field("BodyArmor", &BodyArmorManager::BodyArmor)
        .Method("Change", &BodyArmorManager::Change)
        .Method("EnableSlider", &BodyArmorManager::EnableSlider)
        .Method("ResurrectBodyArmor", &BodyArmorManager::ResurrectBodyArmor)
        .Method("ResurrectHealth", &BodyArmorManager::ResurrectHealth);
}

// TODO: the armour items, the bar and the saved value.

void BodyArmorManager::Change(float amount)
{
    BodyArmor.Change(amount);
}
void BodyArmorManager::EnableSlider(bool) {}
void BodyArmorManager::ResurrectBodyArmor() {}
void BodyArmorManager::ResurrectHealth() {}

} // namespace Game
