/*
 * Turns the landing of a projectile into a direct hit, a blast and a lingering area. On contact it
 * damages what it struck, starts the explosion if there is one, takes the area from the pool and
 * activates it in the shooter's name. It then retires, handing the area back after a delay and
 * itself at once.
 */
#include "combat/areas/effect_area_projectile.h"

#include "character/health/hit_entity.h"
#include "combat/areas/effect_area.h"
#include "combat/explosions/explosion.h"
#include "core/pools/pool_manager.h"

namespace Game {

REGISTER_CLASS(EffectAreaProjectile, BallisticProjectile);

void EffectAreaProjectile::Describe(TypeInfo<EffectAreaProjectile>& type)
{
    type.Field("AreaEffectPrefab", &EffectAreaProjectile::AreaEffectPrefab)
        .Field("ReturnToPoolDelay", &EffectAreaProjectile::ReturnToPoolDelay);
}

void EffectAreaProjectile::OnContact(const Collision& collision)
{
    // Unlike a plain grenade it spares nobody, the shooter's side included.
    if (const Ref<HitEntity> victim =
            collision.collider ? collision.collider->GetObject().GetComponent<HitEntity>() : nullptr) {
        // A collision without contact points still hurts, with a default point and normal.
        const ContactPoint contact = collision.contacts.empty() ? ContactPoint{} : collision.contacts.front();
        victim->OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.point, contact.normal, DefenceIgnorance);
    }
    if (const Ref<Explosion> blast = TakeExplosion())
        blast->Init(currentOwner, ExplosionDamage, ExplosionRange);
    if (AreaEffectPrefab && PoolManager::HasInstance()) {
        // The area faces the world's origin, upright along the push of the landing.
        const Vector3 up = Length(collision.impulse) > negligibleLength ? collision.impulse : Axis::up;
        effectArea = PoolManager::Instance()->GetFromPool(AreaEffectPrefab, Position(), LookRotation(-Position(), up));
        // Stays null when the prefab has no EffectArea; the object is then put away after
        // ReturnToPoolDelay alone.
        effectAreaScript = effectArea ? effectArea->GetComponent<EffectArea>() : nullptr;
        if (effectAreaScript)
            effectAreaScript->Activate(currentOwner);
    }
    DeInit();
}

// The area's return waits for its whole duration plus the delay: 8 s of effect and a delay of 2
// make 10 s from here.
void EffectAreaProjectile::DeInit()
{
    Halt();
    if (!PoolManager::HasInstance())
        return;
    // A grenade that retired unexploded has no area to send back.
    if (effectArea)
        PoolManager::Instance()->ReturnToPoolWithDelay(
            effectArea, ReturnToPoolDelay + (effectAreaScript ? effectAreaScript->EffectDuration : 0));
    // Forgotten before this object is pooled, so its next use cannot send the same area back a
    // second time.
    effectArea = nullptr;
    effectAreaScript = nullptr;
    PoolManager::Instance()->ReturnToPool(*this);
}

} // namespace Game
