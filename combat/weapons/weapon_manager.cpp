/*
 * Plays the scene's shared shot effects at the pose of whatever object the caller passes, and
 * closes the weapon-choice panel. Flashes are picked by shot type from the manager's own fields,
 * while traces go to a separate single instance. Every effect is optional: an unset field or
 * absent instance makes the call do nothing.
 */
#include "combat/weapons/weapon_manager.h"

#include "character/effects/animation_effects.h"
#include "combat/effects/trace_sfx.h"
#include "shell/hud/ui_game.h"

namespace Game {

REGISTER_CLASS(WeaponManager, Component);

void WeaponManager::Describe(TypeInfo<WeaponManager>& type)
{
    type.Field("GunShotSfx", &WeaponManager::GunShotSfx)
        .Field("LaserShotSfx", &WeaponManager::LaserShotSfx)
        .Field("AlternativeLaserShotSfx", &WeaponManager::AlternativeLaserShotSfx)
        .Field("chooseWeaponPanel", &WeaponManager::chooseWeaponPanel)
        .Method("CloseWeaponPanel", &WeaponManager::CloseWeaponPanel)
        .Method("ResetShootSFX", &WeaponManager::ResetShootSFX);
}

void WeaponManager::StartShootSFX(const Ref<Object>& parent, ShotSFXType type)
{
    if (!parent)
        return;
    // The two laser types are matched by name and any other value, `None` included, falls through
    // to the gun flash.
    const Ref<GunSFX>& flash = type == ShotSFXType::AlternativeLaser ? AlternativeLaserShotSfx
                               : type == ShotSFXType::Laser          ? LaserShotSfx
                                                                     : GunShotSfx;
    if (flash)
        flash->Emit(parent->Position(), parent->Forward());
}

void WeaponManager::StartTraceSfx(const Ref<Object>& parent, const Ref<Object>& /*traceSfx*/, Vector3 shootDirection,
                                  float /*traceLength*/)
{
    // One shared trace serves every weapon that draws one; its particles fly the length themselves.
    if (parent && TraceSFX::Instance())
        TraceSFX::Instance()->Emit(parent->Position(), shootDirection);
}

void WeaponManager::CloseWeaponPanel()
{
    if (chooseWeaponPanel)
        chooseWeaponPanel->SetActive(false);
    // The game resumes even when no panel is set, so closing does not depend on the panel field.
    if (UIGame::Instance())
        UIGame::Instance()->Resume();
}

void WeaponManager::ResetShootSFX()
{
    // Unset flashes are skipped, so a scene may fill only some of the three fields.
    for (const Ref<GunSFX>& flash : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx})
        if (flash)
            flash->GetObject().SetParent(&GetObject());
}

} // namespace Game
