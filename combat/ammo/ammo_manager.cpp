#include "combat/ammo/ammo_manager.h"

namespace Game {

REGISTER_CLASS(JointAmmoContainer, Component);
REGISTER_CLASS(EnergyAmmoContainer, JointAmmoContainer);
REGISTER_CLASS(AmmoManager, Component);

void JointAmmoContainer::Describe(TypeInfo<JointAmmoContainer>& type)
{
    // TODO: "GameItemAmmo" once the item catalogue declares it.
    type.Field("ammoCount", &JointAmmoContainer::ammoCount).Property("AmmoCount", &JointAmmoContainer::AmmoCount);
}

void JointAmmoContainer::UpdateAmmo()
{
    // TODO: `ammoCount` = `ShopManager::GetBIValue(GameItemAmmo->ID)`, then refresh the current weapon's counter.
}

void JointAmmoContainer::SaveAmmo() const
{
    // TODO: `ShopManager::SetBIValue(GameItemAmmo->ID, GetAmmoCount())`.
}

void EnergyAmmoContainer::Describe(TypeInfo<EnergyAmmoContainer>& type)
{
    type.Field("IsPlayer", &EnergyAmmoContainer::IsPlayer);
}

void EnergyAmmoContainer::OnCreate()
{
    // TODO: `stamina` = the current player's stamina when `IsPlayer`.
}

int EnergyAmmoContainer::GetAmmoCount() const
{
    // TODO: with `IsPlayer`, the stamina's `Current`, truncated.
    return ammoCount;
}

void AmmoManager::Describe(TypeInfo<AmmoManager>& type)
{
    type.Method("AddAmmo", &AmmoManager::AddAmmo).Method("UpdateAmmo", &AmmoManager::UpdateAmmo);
}

void AmmoManager::Init()
{
    if (inited)
        return;
    inited = true;
    for (const Ref<JointAmmoContainer>& container : GetComponentsInChildren<JointAmmoContainer>()) {
        ammoContainers.push_back(container);
        container->UpdateAmmo();
    }
}

void AmmoManager::CreateContainer(Ref<GameItemAmmo> /*incAmmoItem*/)
{
    Init();
    // TODO: a child named after the kind with a container of the item, holding the stored amount or one stack.
}

void AmmoManager::AddContainer(Ref<GameItemAmmo> incAmmoItem)
{
    Init();
    // TODO: one stack more for the container of the same item; otherwise a new one.
    CreateContainer(std::move(incAmmoItem));
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes /*neededType*/)
{
    Init();
    // TODO: the first container whose item's `AmmoType` is the kind.
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes neededType)
{
    Init();
    if (neededType == AmmoTypes::None)
        return;
    // TODO: one stack (`PerStackAmount`) more, saved at once, and the counter refreshed.
}

void AmmoManager::UpdateAmmo(AmmoTypes neededType)
{
    if (const Ref<JointAmmoContainer> container = GetContainer(neededType))
        container->UpdateAmmo();
}

} // namespace Game
