/*
 * Maps body slots to a character's mesh renderers and finds the bones that attachments hang on.
 * Clothes code passes a slot to GetRenderer and gets the renderer to show or hide. The six bones
 * come from the animator's skeleton in one search, run at creation or at the first bone request,
 * whichever is earlier; m_autoInit records that it is done and is shared by both paths.
 */
#include "items/equipping/stuff_helper.h"

#include "items/catalogue/item_kinds.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace Game {

REGISTER_CLASS(StuffHelper, Component);
REGISTER_CLASS(PreviewStuffHelper, StuffHelper);

void SlotRenderer::Describe(TypeInfo<SlotRenderer>& type)
{
    type.Field("HeadRenderer", &SlotRenderer::HeadRenderer)
        .Field("FaceRenderer", &SlotRenderer::FaceRenderer)
        .Field("BodyRenderer", &SlotRenderer::BodyRenderer)
        .Field("ArmsRenderer", &SlotRenderer::ArmsRenderer)
        .Field("ForearmsRenderer", &SlotRenderer::ForearmsRenderer)
        .Field("HandsRenderer", &SlotRenderer::HandsRenderer)
        .Field("ThighsRenderer", &SlotRenderer::ThighsRenderer)
        .Field("ShinsRenderer", &SlotRenderer::ShinsRenderer)
        .Field("FootsRenderer", &SlotRenderer::FootsRenderer)
        .Field("ExternalBodyRenderer", &SlotRenderer::ExternalBodyRenderer)
        .Field("ExternalFootsRenderer", &SlotRenderer::ExternalFootsRenderer);
}

// Callers must expect an empty reference: besides slots with no case here, such as Hat or
// ExternalForearms, a listed slot whose field was never assigned yields one as well.
Ref<SkinnedMeshRenderer> SlotRenderer::GetRenderer(SkinSlot slot) const
{
    switch (slot) {
    case SkinSlot::Head:
        return HeadRenderer;
    case SkinSlot::Face:
        return FaceRenderer;
    case SkinSlot::Body:
        return BodyRenderer;
    case SkinSlot::Arms:
        return ArmsRenderer;
    case SkinSlot::Forearms:
        return ForearmsRenderer;
    case SkinSlot::Hands:
        return HandsRenderer;
    case SkinSlot::Thighs:
        return ThighsRenderer;
    case SkinSlot::Shins:
        return ShinsRenderer;
    case SkinSlot::Foots:
        return FootsRenderer;
    case SkinSlot::ExternalBody:
        return ExternalBodyRenderer;
    case SkinSlot::ExternalFoots:
        return ExternalFootsRenderer;
    default:
        return {};
    }
}

void StuffHelper::Describe(TypeInfo<StuffHelper>& type)
{
    type.Field("SlotRenderers", &StuffHelper::SlotRenderers)
        .Field("DefaultClotheses", &StuffHelper::DefaultClotheses)
        .Field("m_leftUpperArm", &StuffHelper::m_leftUpperArm)
        .Field("m_leftForeArm", &StuffHelper::m_leftForeArm)
        .Field("m_rightUpperArm", &StuffHelper::m_rightUpperArm)
        .Field("m_rightForeArm", &StuffHelper::m_rightForeArm)
        .Field("m_spine", &StuffHelper::m_spine)
        .Field("m_chest", &StuffHelper::m_chest)
        .Field("m_autoInit", &StuffHelper::m_autoInit);
}

void StuffHelper::OnCreate()
{
    // A rig whose m_autoInit is already true keeps the bones stored in its fields; false, the
    // default, lets the skeleton search replace them.
    if (!m_autoInit)
        AutoSearchHumanBone();
}

void StuffHelper::AutoSearchHumanBone()
{
    // All six are overwritten together, even where a field already held an object.
    if (const Ref<Animator> animator = GetComponent<Animator>()) {
        m_spine = animator->Bone(HumanBone::Spine);
        m_chest = animator->Bone(HumanBone::Chest);
        m_rightUpperArm = animator->Bone(HumanBone::RightUpperArm);
        m_rightForeArm = animator->Bone(HumanBone::RightLowerArm);
        m_leftUpperArm = animator->Bone(HumanBone::LeftUpperArm);
        m_leftForeArm = animator->Bone(HumanBone::LeftLowerArm);
    }
    // Set even when no animator was found, so the getters do not notice an animator added later;
    // AutoSearchHumanBone has to be called again for that.
    m_autoInit = true;
}

// Each getter repeats the check in OnCreate, so a caller that asks before OnCreate has run still
// gets the skeleton's bone.
#define BONE(Name, member)                                                                                             \
    Ref<Object> StuffHelper::Name()                                                                                    \
    {                                                                                                                  \
        if (!m_autoInit)                                                                                               \
            AutoSearchHumanBone();                                                                                     \
        return member;                                                                                                 \
    }
BONE(LeftUpperArm, m_leftUpperArm)
BONE(LeftForeArm, m_leftForeArm)
BONE(RightUpperArm, m_rightUpperArm)
BONE(RightForeArm, m_rightForeArm)
BONE(Spine, m_spine)
BONE(Chest, m_chest)
#undef BONE

void PreviewStuffHelper::Describe(TypeInfo<PreviewStuffHelper>& type)
{
    type.Field("PreviewWeaponPlaceholder", &PreviewStuffHelper::PreviewWeaponPlaceholder);
}

} // namespace Game
