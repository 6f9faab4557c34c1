/*
 * Runs the shop's preview room: a dummy that tries items on, stands that turn, and a camera that
 * glides between anchors. The shop's opening and closing events switch the room and its camera on
 * and off, with the game's own camera doing the opposite. ShowItem does the main work: it places
 * the dummy, sets the camera's goal, rebuilds the trial loadout from what the player wears, adds
 * the item and dresses the dummy. It moves no camera itself but sets needToMove, which OnFrame
 * then works off through GlideCamera and FadeBackground. Trials change PreviewLoadout only, never
 * the player's own loadout.
 */
#include "items/preview/preview_manager.h"

#include "camera/controls/controls.h"
#include "camera/rig/camera_manager.h"
#include "character/managers/player_manager.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/equipping/stuff_helper.h"
#include "items/equipping/stuff_manager.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace Game {
namespace {

// The glide eases towards its goal and would not land on it exactly, so being this near counts as
// arrived.
constexpr float ArrivedDistance = 0.01f;
constexpr float ArrivedDegrees = 1;
constexpr float FadedAlpha = 0.95f;
constexpr float ClearAlpha = 0.05f;
constexpr int OpenDepth = 2;
constexpr int ClosedDepth = -2;

// One search serves the three record types, which differ only in the two members passed in. A
// record with the right position but no anchor is passed over, so a later one can still match.
// Callers have to handle a null result.
template <class Record, class Position>
Ref<Object> AnchorOf(const std::vector<Record>& records, Position position, Position Record::*key,
                     Ref<Object> Record::*anchor)
{
    for (const Record& record : records) {
        if (record.*key == position && record.*anchor)
            return record.*anchor;
    }
    // The message says that no matching transform is set for the chosen position.
    Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return {};
}

} // namespace

REGISTER_CLASS(PrevewAnimationController, Component);
REGISTER_CLASS(PreviewRotator, Component);
REGISTER_CLASS(PreviewManager, Component);

void CamPositionToTransform::Describe(TypeInfo<CamPositionToTransform>& type)
{
    type.Field("CamPosition", &CamPositionToTransform::CamPosition)
        .Field("CamTransform", &CamPositionToTransform::CamTransform);
}

void DummyPositionToTransform::Describe(TypeInfo<DummyPositionToTransform>& type)
{
    type.Field("DummyPosition", &DummyPositionToTransform::DummyPosition)
        .Field("DummyTransform", &DummyPositionToTransform::DummyTransform);
}

void ItemPositionToTransform::Describe(TypeInfo<ItemPositionToTransform>& type)
{
    type.Field("ItemPosition", &ItemPositionToTransform::ItemPosition)
        .Field("ItemTransform", &ItemPositionToTransform::ItemTransform);
}

// The dummy's pose

void PrevewAnimationController::Describe(TypeInfo<PrevewAnimationController>& type)
{
    type.Field("animator", &PrevewAnimationController::animator)
        .Field("animationToPlay", &PrevewAnimationController::animationToPlay)
        .Property("currenAnimType", &PrevewAnimationController::currenAnimType)
        .Method("SetPreviewAnimation", &PrevewAnimationController::SetPreviewAnimation);
}

void PrevewAnimationController::OnCreate()
{
    if (!animator)
        animator = GetObject().GetComponent<Animator>();
    // Starting from the animator's own state keeps the comparison in SetPreviewAnimation right
    // from the first call.
    if (animator)
        currenAnimType = static_cast<PreviewAnimType>(animator->GetInteger(AnimationStateName));
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType animaType)
{
    if (!animator || animaType == currenAnimType)
        return;
    // Recorded only once an animator is known to exist, so the field doesn't claim a pose that was
    // never set.
    currenAnimType = animaType;
    animator->SetInteger(AnimationStateName, static_cast<int>(animaType));
}

// The stands

void PreviewRotator::Describe(TypeInfo<PreviewRotator>& type)
{
    type.Field("RotatableTransforms", &PreviewRotator::RotatableTransforms)
        .Field("normalRotationSpeed", &PreviewRotator::normalRotationSpeed)
        .Property("rotationSpeed", &PreviewRotator::rotationSpeed)
        .Method("ResetRotators", &PreviewRotator::ResetRotators);
}

void PreviewRotator::OnCreate()
{
    // A null stand still gets a rotation, which keeps the indexes of both lists aligned for
    // ResetRotators.
    for (const Ref<Object>& stand : RotatableTransforms)
        startRotations.push_back(stand ? stand->LocalRotation() : Quaternion());
}

void PreviewRotator::ResetRotators()
{
    rotationSpeed = normalRotationSpeed;
    // The second bound covers a call made before OnCreate has recorded the rotations, or a list
    // that has grown since.
    for (size_t index = 0; index < RotatableTransforms.size() && index < startRotations.size(); ++index) {
        if (RotatableTransforms[index])
            RotatableTransforms[index]->SetLocalRotation(startRotations[index]);
    }
}

void PreviewRotator::OnFrame()
{
    drug = -Controls::GetAxis("Horizontal");
    if (drug != 0) {
        // Remembers the drag's last speed as the point from which the easing starts once the axis
        // is back at zero.
        rotationSpeed = startRotationSpeed = drug * DragDegreesPerUnit;
        x = 0;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += EaseStep;
        // Blends from the drag's speed to the normal one as x goes from 0 to 1. From 10 towards 2,
        // an x of 0.25 gives 10 + (2 - 10) * 0.25 = 8.
        rotationSpeed = startRotationSpeed + (normalRotationSpeed - startRotationSpeed) * std::clamp(x, 0.0f, 1.0f);
    }
    for (const Ref<Object>& stand : RotatableTransforms) {
        // The turn is multiplied on the right, so a tilted stand spins about its own upright axis
        // and not its parent's.
        if (stand)
            stand->SetLocalRotation(stand->LocalRotation() * AngleAxis(rotationSpeed, {0, 1, 0}));
    }
}

// The room

void PreviewManager::Describe(TypeInfo<PreviewManager>& type)
{
    type.Field("ShopObject", &PreviewManager::ShopObject)
        .Field("PreviewDummy", &PreviewManager::PreviewDummy)
        .Field("PreviewCamera", &PreviewManager::PreviewCamera)
        .Field("CameraLerpMult", &PreviewManager::CameraLerpMult)
        .Field("FadeOutSpeedMultipler", &PreviewManager::FadeOutSpeedMultipler)
        .Field("UseFadeOut", &PreviewManager::UseFadeOut)
        .Field("CamPositionsToTransforms", &PreviewManager::CamPositionsToTransforms)
        .Field("DummyPositionsToTransforms", &PreviewManager::DummyPositionsToTransforms)
        .Field("ItemPositionsToTransforms", &PreviewManager::ItemPositionsToTransforms)
        .Property("currentPreviewAnim", &PreviewManager::currentPreviewAnim)
        .Property("PreviewLoadout", &PreviewManager::PreviewLoadout)
        .Method("ResetRotators", &PreviewManager::ResetRotators);
}

void PreviewManager::OnCreate()
{
    instance = this;
    if (PreviewDummy) {
        dummyAnimation = PreviewDummy->GetComponent<PrevewAnimationController>();
        dummyRig = PreviewDummy->GetComponent<PreviewStuffHelper>();
    }
    // Inactive objects are searched too, so a rotator on a part of the room that is switched off
    // is still found.
    rotator = GetObject().GetComponentInChildren<PreviewRotator>(Inactive::Include);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // The dummy gets the same default clothes as the player.
    if (dummyRig && players && players->DefaultStuffHelper())
        dummyRig->DefaultClotheses = players->DefaultStuffHelper()->DefaultClotheses;
    ResetPreviewLoadout();
    // This is the only place that hooks up the events and finds the background. Without a shop at
    // this moment the room stays shut and the fade does nothing.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) {
        shop->ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
        shop->ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosing);
        background = shop->Links.Background;
    }
    if (ShopObject)
        ShopObject->SetActive(false);
    if (PreviewCamera)
        PreviewCamera->SetEnabled(false);
}

void PreviewManager::OnDestroy()
{
    // If another manager has taken over the instance by now, it is left in place.
    if (instance == this)
        instance = {};
}

void PreviewManager::ResetRotators()
{
    if (rotator)
        rotator->ResetRotators();
}

void PreviewManager::OnShopOpening()
{
    if (ShopObject)
        ShopObject->SetActive(true);
    if (PreviewCamera) {
        PreviewCamera->depth = OpenDepth;
        PreviewCamera->SetEnabled(true);
    }
    // The two cameras trade places: the game's goes off here as the preview's goes on, and
    // OnShopClosing reverses both.
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetCameraStatus(false);
    ResetRotators();
}

void PreviewManager::OnShopClosing()
{
    if (ShopObject)
        ShopObject->SetActive(false);
    if (PreviewCamera) {
        PreviewCamera->depth = ClosedDepth;
        PreviewCamera->SetEnabled(false);
    }
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetCameraStatus(true);
}

void PreviewManager::ResetPreviewLoadout()
{
    // The full set of keys is laid down once. The copy below writes only to keys that exist, so
    // without this step it could have nothing to fill.
    if (!loadoutMade) {
        for (const auto& [slot, key] : Loadout::KeyFromSkinSlot)
            PreviewLoadout.Skin[key] = 0;
        loadoutMade = true;
    }
    // Overwriting with the worn IDs is what undoes the previous trial. A key in the player's
    // loadout that is not one of the known skin keys is skipped.
    for (const auto& [key, id] : PlayerStoreProfile::CurrentLoadout.Skin) {
        if (PreviewLoadout.Skin.Find(key))
            PreviewLoadout.Skin[key] = id;
    }
}

Ref<Object> PreviewManager::CameraAnchor(PreviewCameraPositions position) const
{
    return AnchorOf(CamPositionsToTransforms, position, &CamPositionToTransform::CamPosition,
                    &CamPositionToTransform::CamTransform);
}

Ref<Object> PreviewManager::DummyAnchor(PreviewDummyPositions position) const
{
    return AnchorOf(DummyPositionsToTransforms, position, &DummyPositionToTransform::DummyPosition,
                    &DummyPositionToTransform::DummyTransform);
}

Ref<Object> PreviewManager::ItemAnchor(PreviewItemPositions position) const
{
    return AnchorOf(ItemPositionsToTransforms, position, &ItemPositionToTransform::ItemPosition,
                    &ItemPositionToTransform::ItemTransform);
}

void PreviewManager::TryOnSkin(const GameItem& item)
{
    const auto* skin = dynamic_cast<const GameItemSkin*>(&item);
    if (!skin)
        return;
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    // What the player wears in the item's slots leaves all of its own slots, in the preview only.
    for (const SkinSlot slot : skin->OccupiedSlots) {
        // Asks what the player really wears, not what the preview shows. An empty slot gives 0 and
        // has nothing to clear.
        const int worn = StuffManager::IDInSkinSlot(slot);
        const Ref<GameItemSkin> other = worn != 0 && catalogue ? catalogue->GetItem<GameItemSkin>(worn) : nullptr;
        // The whole of the worn item goes, not just the shared slot. If suit 5 covers Body and
        // Thighs and shirt 9 covers Body, both slots are emptied and the dummy ends with 9 on Body
        // and nothing on Thighs.
        for (const SkinSlot otherSlot : other ? other->OccupiedSlots : std::vector<SkinSlot>{})
            PreviewLoadout.Skin[Loadout::KeyFromSkinSlot.At(otherSlot)] = 0;
    }
    // Needs its own loop after all the clearing. If item 9 and worn suit 5 both cover Body and
    // Thighs, one joint loop would set Body to 9 and then wipe it while clearing the suit for
    // Thighs.
    for (const SkinSlot slot : skin->OccupiedSlots)
        PreviewLoadout.Skin[Loadout::KeyFromSkinSlot.At(slot)] = skin->ID;
}

void PreviewManager::ShowModel(const GameItem& item)
{
    const Ref<Object>& model = item.PreviewVariables.PreviewModel;
    if (!model) {
        // The message says that the item can't be shown because it has no preview model.
        Log::Warning("Невозможно отобразить предмет, т.к не задана превью модель!");
        return;
    }
    const Ref<Object> anchor = ItemAnchor(item.PreviewVariables.ItemPosition);
    if (!anchor)
        return;
    // Overwrites currentModel without destroying the old one, so the caller has to have removed it
    // already, as ShowItem does.
    currentModel = Instantiate(model, {.parent = anchor});
    currentModel->SetLocalPose(item.PreviewVariables.PositionOffset, {});
}

void PreviewManager::ShowItem(Ref<ShopItem> entry, bool showOrigin)
{
    const Ref<GameItem> item = entry ? entry->GameItem() : Ref<GameItem>();
    if (!item)
        return;
    const PreviewVariables& preview = item->PreviewVariables;
    if (PreviewDummy) {
        if (const Ref<Object> stand = DummyAnchor(preview.DummyPosition)) {
            // The parent comes first because the pose that follows is local to the stand.
            PreviewDummy->SetParent(stand);
            PreviewDummy->SetLocalPose(preview.PositionOffset, {});
        }
    }
    // The glide and the fade start again only for a new goal. Two items in a row with the same
    // anchor and extra distance leave the camera as it is.
    if (const Ref<Object> anchor = CameraAnchor(preview.CameraPosition);
        anchor && (anchor != cameraTarget || preview.AdditionalCameraDistance != currentAddCameraDistance)) {
        cameraTarget = anchor;
        currentAddCameraDistance = preview.AdditionalCameraDistance;
        needToMove = true;
        // Lets the background rise again, even if the previous fade is still on its way down.
        faded = false;
    }
    if (currentModel)
        Destroy(currentModel);
    currentModel = {};
    // Each item starts from the player's own outfit, so trials don't pile up from one item to the
    // next.
    ResetPreviewLoadout();
    // With showOrigin the item is not put on and no model is made; the dummy is dressed in what
    // the player wears.
    if (!showOrigin) {
        switch (item->Type) {
        case ItemsTypes::Weapon:
            if (!dynamic_cast<GameItemWeapon*>(item.Get()))
                Log::Warning("Trying to preview unknown item as weapon.");
            else if (preview.PreviewModel && dummyRig && dummyRig->PreviewWeaponPlaceholder)
                currentModel = Instantiate(preview.PreviewModel, {.parent = dummyRig->PreviewWeaponPlaceholder});
            break;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            if (!dynamic_cast<GameItemSkin*>(item.Get()))
                Log::Warning("{}", item->Type == ItemsTypes::Clothes ? "Trying to preview unknown item as skin."
                                                                     : "Trying to preview unknown item as accessory.");
            // Runs after the warning too, but does nothing for an item that is not a skin.
            TryOnSkin(*item);
            break;
        case ItemsTypes::Ability:
            if (const auto* ability = dynamic_cast<GameItemAbility*>(item.Get())) {
                // All the skins of an ability go on together, and its model, if it has one, is
                // shown as well.
                for (const Ref<GameItemSkin>& skin : ability->RelatedSkins) {
                    if (skin)
                        TryOnSkin(*skin);
                }
                if (preview.PreviewModel)
                    ShowModel(*item);
            } else {
                Log::Warning("Trying to preview unknown item as ability.");
            }
            break;
        default:
            ShowModel(*item);
            break;
        }
        // A weapon sits exactly on its placeholder. Its PositionOffset has already moved the dummy
        // and is not applied a second time here.
        if (currentModel && item->Type == ItemsTypes::Weapon)
            currentModel->SetLocalPose({}, {});
    }
    // Comes after the switch, when the trial loadout is complete. It runs for showOrigin as well,
    // which is how the dummy gets the player's outfit back.
    if (dummyRig)
        if (const Ref<StuffManager> stuff = StuffManager::Instance())
            stuff->UpdateClothes(dummyRig.Get(), &PreviewLoadout);
    if (dummyAnimation)
        dummyAnimation->SetPreviewAnimation(preview.PreviewAnimation);
    currentPreviewAnim = preview.PreviewAnimation;
}

void PreviewManager::OnFrame()
{
    // Goes before the fade, which reads the needToMove that this step has just updated.
    if (needToMove)
        GlideCamera();
    if (UseFadeOut)
        FadeBackground();
}

void PreviewManager::GlideCamera()
{
    if (!PreviewCamera || !cameraTarget) {
        needToMove = false;
        return;
    }
    Object& eye = PreviewCamera->GetObject();
    // Steps back from the anchor along the camera's present view direction. That direction changes
    // as the camera turns, so the goal is worked out anew every frame.
    const Vector3 goal = cameraTarget->Position() - eye.Forward() * currentAddCameraDistance;
    const float distance = Distance(eye.Position(), goal);
    const float angle = Angle(eye.Rotation(), cameraTarget->Rotation());
    // Each frame covers this share of what is left: at 0.1, a distance of 1 becomes 0.9, then
    // 0.81. The clamp keeps a large multiplier from overshooting the goal.
    const float fraction = std::clamp(CameraLerpMult * Time::step, 0.0f, 1.0f);
    if (distance > ArrivedDistance)
        eye.SetPosition(Lerp(eye.Position(), goal, fraction));
    if (angle > ArrivedDegrees)
        eye.SetRotation(Slerp(eye.Rotation(), cameraTarget->Rotation(), fraction));
    // Uses the distance and angle measured before this frame's move, so arrival is noticed one
    // frame after it happens.
    needToMove = distance > ArrivedDistance || angle > ArrivedDegrees;
}

void PreviewManager::FadeBackground()
{
    if (!background)
        return;
    const float fraction = std::clamp(FadeOutSpeedMultipler * Time::step, 0.0f, 1.0f);
    Color color = background->color;
    // Rises while the camera travels, until the background is nearly opaque. At a fraction of 0.5
    // from 0, alpha goes 0.5, 0.75, 0.875, 0.9375, 0.969, and the fifth frame passes 0.95 and sets
    // faded.
    if (needToMove && !faded) {
        color.a = std::lerp(color.a, 1.0f, fraction);
        faded = color.a >= FadedAlpha;
    } else {
        // Reached at the peak, or earlier if the camera has already arrived; alpha then falls from
        // wherever it stands.
        color.a = std::lerp(color.a, 0.0f, fraction);
        // The flag stays set while the background is still visible. Once it is nearly clear, a
        // camera still on its way keeps the flag, which prevents a second rise in the same glide;
        // otherwise it resets.
        faded = color.a >= ClearAlpha ? true : needToMove;
    }
    background->color = color;
}

} // namespace Game
