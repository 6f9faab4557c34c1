/*
 * Follows a single link: the RerouteEntity of a body part or the RdStatus of a bone is returned
 * without being resolved again.
 */
#include "combat/weapons/struck_entity.h"

#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/statuses/base_status_npc.h"

namespace Game {

Ref<HitEntity> StruckEntity(const Ref<HitEntity>& met)
{
    if (const auto part = met.As<BodyPartDamageReciever>())
        return part->RerouteEntity;
    if (const auto bone = met.As<RagdollDamageReciever>())
        return bone->RdStatus;
    return met;
}

} // namespace Game
