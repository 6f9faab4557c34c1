#pragma once

#include "core/game.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

/// One slot of the weapon-choice panel: it shows what the hero's slot holds, and takes it in hand when touched.
class WeaponSlotButton : public Component {
public:
    static void Describe(TypeInfo<WeaponSlotButton>& type);

    /// Chooses the slot and closes the panel.
    void Choose();

    int SlotIndex = 0;
    Ref<Image> Picture;
    Ref<Object> Locked; ///< shown while the slot waits to be bought
    Ref<Object> Empty;  ///< shown while the slot holds nothing

private:
    void OnEnable() override;
};

} // namespace Game
