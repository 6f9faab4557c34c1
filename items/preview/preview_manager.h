// The preview room: a small stage far from the city, in the scene "ShopRoom", where the shop shows what is selected.
// A dummy of the hero stands at the item's stand in the player's own outfit with the item tried on, an item model
// stands where the kind needs one, the camera glides to the item's anchor behind a fade, and a drag spins the stands.
#pragma once

#include "core/instance.h"
#include "items/catalogue/game_item.h"
#include "items/loadout/loadout.h"
#include "platform/animation/animator.h"

namespace Platform {
class Animator;
class Camera;
class Image;
} // namespace Platform

namespace Game {

class GameItem;
class PreviewStuffHelper;
class ShopItem;

struct CamPositionToTransform {
    static void Describe(TypeInfo<CamPositionToTransform>& type);
    PreviewCameraPositions CamPosition = PreviewCameraPositions::Counter;
    Ref<Object> CamTransform;
};

struct DummyPositionToTransform {
    static void Describe(TypeInfo<DummyPositionToTransform>& type);
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::None;
    Ref<Object> DummyTransform;
};

struct ItemPositionToTransform {
    static void Describe(TypeInfo<ItemPositionToTransform>& type);
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Ref<Object> ItemTransform;
};

/// Writes the dummy's pose to its animator as "AnimationType", only when it changes.
class PrevewAnimationController : public Component {
public:
    static void Describe(TypeInfo<PrevewAnimationController>& type);
    static constexpr std::string_view AnimationStateName = "AnimationType";

    void SetPreviewAnimation(PreviewAnimType animaType);

    Ref<Animator> animator;
    PreviewAnimType currenAnimType = PreviewAnimType::None;
    PreviewAnimType animationToPlay = PreviewAnimType::Rifle;

private:
    void OnCreate() override;
};

/// Spins the stands by the drag on the axis "Horizontal", easing back to the idle speed when let go.
class PreviewRotator : public Component {
public:
    static void Describe(TypeInfo<PreviewRotator>& type);
    static constexpr float DragDegreesPerUnit = 300; ///< a frame, for the axis at 1
    static constexpr float EaseStep = 0.01f;         ///< of the way back, a frame

    void ResetRotators();

    std::vector<Ref<Object>> RotatableTransforms;
    float normalRotationSpeed = 0.1f; ///< degrees a frame
    float drug = 0;
    float startRotationSpeed = 0;
    float rotationSpeed = 1;
    float x = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Quaternion> startRotations;
};

class PreviewManager : public Component, public LazyInstance<PreviewManager> {
public:
    static void Describe(TypeInfo<PreviewManager>& type);

    /// With `showOrigin`, the player's own outfit without the item.
    void ShowItem(Ref<ShopItem> item, bool showOrigin);
    void ResetRotators();

    PreviewAnimType currentPreviewAnim = PreviewAnimType::None;
    Ref<Object> ShopObject;
    Ref<Object> PreviewDummy;
    Ref<Camera> PreviewCamera;
    float CameraLerpMult = 4;
    int FadeOutSpeedMultipler = 6;
    bool UseFadeOut = true;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;
    Loadout PreviewLoadout;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnShopOpening();
    void OnShopClosing();
    void ResetPreviewLoadout();
    void TryOnSkin(const GameItem& skin);
    void ShowModel(const GameItem& item);
    void GlideCamera();
    void FadeBackground();
    Ref<Object> CameraAnchor(PreviewCameraPositions position) const;
    Ref<Object> DummyAnchor(PreviewDummyPositions position) const;
    Ref<Object> ItemAnchor(PreviewItemPositions position) const;

    Ref<PrevewAnimationController> dummyAnimation;
    Ref<Object> currentModel;
    Ref<PreviewStuffHelper> dummyRig;
    Ref<Object> cameraTarget;
    bool needToMove = false;
    bool loadoutMade = false;
    Ref<PreviewRotator> rotator;
    bool faded = false;
    Ref<Image> background;
    float currentAddCameraDistance = 0;
};

} // namespace Game
