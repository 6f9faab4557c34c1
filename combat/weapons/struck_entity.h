#pragma once

#include "core/game.h"

namespace Game {

class HitEntity;

/// The entity a hit on this one counts for: a body part's owner, a ragdoll bone's ragdoll; otherwise itself.
Ref<HitEntity> StruckEntity(const Ref<HitEntity>& met);

} // namespace Game
