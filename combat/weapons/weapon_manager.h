#pragma once

#include "combat/weapons/weapon_types.h"
#include "core/instance.h"

namespace Game {

class GunSFX;

/// The scene's shot effects: a muzzle flash for each kind of shot, the shot traces, and the weapon-choice panel.
class WeaponManager : public Component, public PlainInstance<WeaponManager> {
public:
    static void Describe(TypeInfo<WeaponManager>& type);

    void StartShootSFX(const Ref<Object>& parent, ShotSFXType type);
    void StartTraceSfx(const Ref<Object>& parent, const Ref<Object>& traceSfx, Vector3 shootDirection,
                       float traceLength);
    void CloseWeaponPanel();
    /// Takes the flashes back from a form about to be replaced.
    void ResetShootSFX();

    Ref<GunSFX> GunShotSfx;
    Ref<GunSFX> LaserShotSfx;
    Ref<GunSFX> AlternativeLaserShotSfx;
    Ref<Object> chooseWeaponPanel;

private:
    void OnCreate() override { ReplaceInstance(); }
};

} // namespace Game
