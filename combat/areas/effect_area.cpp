#include "combat/areas/effect_area.h"

namespace Game {

// TODO: the lists of what is inside, and the damage over time of the areas that derive from it.
REGISTER_CLASS(EffectArea, Component);

void EffectArea::Describe(TypeInfo<EffectArea>& /*type*/) {}

} // namespace Game
