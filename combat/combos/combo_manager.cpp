#include "combat/combos/combo_manager.h"

namespace Game {

REGISTER_CLASS(ComboManager, Component);

void ComboManager::Describe(TypeInfo<ComboManager>& /*type*/) {}

void ComboManager::ComboCount(Ref<HitEntity> /*enemy*/)
{
    // TODO: the overall and per-weapon counters, their events and the meter.
}

void ComboManager::UpdateComboMeter(int /*comboMult*/, std::string_view /*weaponName*/, bool /*turnOff*/)
{
    // TODO: the meter's panel, text and slider.
}

} // namespace Game
