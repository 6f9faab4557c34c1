#pragma once

#include "combat/projectiles/projectile.h"

namespace Game {

class EffectArea;

/// A grenade that leaves an area behind where it lands: fire that burns for a while, owned by the shooter.
class EffectAreaProjectile : public BallisticProjectile {
public:
    static void Describe(TypeInfo<EffectAreaProjectile>& type);

    void DeInit() override;

    Ref<Object> AreaEffectPrefab; ///< carries an `EffectArea`
    float ReturnToPoolDelay = 5;  ///< seconds after the area's own duration

protected:
    void OnContact(const Collision& collision) override;

private:
    Ref<Object> effectArea;
    Ref<EffectArea> effectAreaScript;
};

} // namespace Game
