#pragma once

#include "core/game.h"
#include "items/equipping/skin_slot.h"

namespace Platform {
class SkinnedMeshRenderer;
}

namespace Game {

class GameItemClothes;

/// The renderers of a rig's body slots.
struct SlotRenderer {
    static void Describe(TypeInfo<SlotRenderer>& type);

    /// None for `ExternalForearms`, the accessory slots and any other value.
    Ref<SkinnedMeshRenderer> GetRenderer(SkinSlot slot) const;

    Ref<SkinnedMeshRenderer> HeadRenderer, FaceRenderer, BodyRenderer, ArmsRenderer, ForearmsRenderer, HandsRenderer,
        ThighsRenderer, ShinsRenderer, FootsRenderer, ExternalBodyRenderer, ExternalFootsRenderer;
};

/// A character's clothing rig: one renderer per body slot, what it wears where nothing is put on, and the bones that
/// others attach to.
class StuffHelper : public Component {
public:
    static void Describe(TypeInfo<StuffHelper>& type);

    Ref<Object> LeftUpperArm();
    Ref<Object> LeftForeArm();
    Ref<Object> RightUpperArm();
    Ref<Object> RightForeArm();
    Ref<Object> Spine();
    Ref<Object> Chest();
    /// From the animator's skeleton, when the object has one; the authored bones stay otherwise.
    void AutoSearchHumanBone();

    SlotRenderer SlotRenderers;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;
    Ref<Object> m_leftUpperArm, m_leftForeArm, m_rightUpperArm, m_rightForeArm, m_spine, m_chest;
    bool m_autoInit = false;

protected:
    void OnCreate() override;
};

/// The preview dummy's rig, with a place for a weapon model.
class PreviewStuffHelper : public StuffHelper {
public:
    static void Describe(TypeInfo<PreviewStuffHelper>& type);

    Ref<Object> PreviewWeaponPlaceholder;
};

} // namespace Game
