#include "combat/weapons/weapon_manager.h"

namespace Game {

REGISTER_CLASS(WeaponManager, Component);

void WeaponManager::Describe(TypeInfo<WeaponManager>& type)
{
    // TODO: the three flashes once the character declares `GunSFX`.
    type.Field("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel)
        .Method("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel)
        .Method("ResetShootSFX", &WeaponManager::ResetShootSFX);
}

void WeaponManager::StartShootSFX(const Ref<Object>& parent, ShotSFXType /*type*/)
{
    if (!parent)
        return;
    // TODO: `GunSFX::Emit(parent position, parent forward)` on the flash of the type (`AlternativeLaser`, `Laser`,
    // else the gun's) once the muzzle flash is in the game.
}

void WeaponManager::StartTraceSfx(const Ref<Object>& parent, const Ref<Object>& /*traceSfx*/,
                                  Vector3 /*shootDirection*/, float /*traceLength*/)
{
    if (!parent)
        return;
    // TODO: `TraceSFX::Instance()->Emit(parent position, shootDirection)`.
}

void WeaponManager::CloseWeaponPanel()
{
    if (chooseWeaponPanel)
        chooseWeaponPanel->SetActive(false);
    // TODO: `UIGame::Instance()->Resume()`.
}

void WeaponManager::ResetShootSFX()
{
    // TODO: parent the three flashes back under this object.
}

} // namespace Game
