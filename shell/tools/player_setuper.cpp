/*
 * Binds a player form to the camera, the mini-map and the HUD, and swaps the models it is drawn
 * with. Everything is static and works on the `PlayerSetuperHelper` passed in, so the lasting
 * state lives in the form's own components. `SetUpUI` first copies the default form's HUD
 * references into the form, then shows or hides buttons, partly through those same references, so
 * that order matters. The two model switches create the copy first and then point the components
 * that use the model at it.
 */
#include "shell/tools/player_setuper.h"

#include "camera/controls/control_panel.h"
#include "camera/controls/controls.h"
#include "camera/rig/camera_manager.h"
#include "character/animation/animation_controller.h"
#include "character/kick/super_kick.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "combat/weapons/weapon_controller.h"
#include "navigation/minimap/mini_map.h"
#include "platform/render/mesh_renderer.h"
#include "shell/hud/ui_game.h"
#include "vehicles/transformer/transformer.h"

namespace Game {

namespace {

void Show(const Ref<Object>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

void Hide(const std::vector<Ref<Object>>& objects)
{
    for (const Ref<Object>& object : objects)
        Show(object, false);
}

} // namespace

const std::vector<ControlsType>& PlayerSetuper::ControlTypes()
{
    // The mech is listed twice, as the panels have always been.
    static const std::vector<ControlsType> types{ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                                 ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};
    return types;
}

// When both arguments are the same form, or share their components, the reference comparisons turn
// the copying off. The weapon part stands alone: a form without a weapon controller still gets its
// bars and buttons.
void PlayerSetuper::TakeOverHud(PlayerSetuperHelper& form, PlayerSetuperHelper& defaultForm)
{
    if (form.WeaponController && defaultForm.WeaponController &&
        form.WeaponController != defaultForm.WeaponController) {
        form.WeaponController->AmmoText = defaultForm.WeaponController->AmmoText;
        form.WeaponController->WeaponImage = defaultForm.WeaponController->WeaponImage;
        // A form spawned in play cannot name the catalogue's slot items: each of its slots takes the lock of the
        // hero's slot of that place and type, so that a slot stays shut in every form until it is bought.
        std::vector<WeaponSlot>& slots = form.WeaponController->WeaponSet.Slots;
        const std::vector<WeaponSlot>& own = defaultForm.WeaponController->WeaponSet.Slots;
        // Slots are paired by index up to the shorter list: with six slots against four, the last
        // two keep what they have. A lock the form already has is kept, and a slot whose type
        // differs from its counterpart's is passed over.
        for (size_t i = 0; i < std::min(slots.size(), own.size()); ++i)
            if (!slots[i].BuyToUnlock && slots[i].WeaponSlotType == own[i].WeaponSlotType)
                slots[i].BuyToUnlock = own[i].BuyToUnlock;
    }
    // The weapon references are settled by now, so a return from here on skips only the bars and
    // buttons.
    const Ref<Player> player = form.PlayerScript;
    const Ref<Player> original = defaultForm.PlayerScript;
    if (!player || !original || player == original)
        return;
    player->Health.StatDisplay = original->Health.StatDisplay;
    player->stats.stamina.StatDisplay = original->stats.stamina.StatDisplay;
    // Inactive objects are searched too, so a kick that is switched off at the moment of the
    // change still gets its button.
    const Ref<SuperKick> kick = player->GetComponentInChildren<SuperKick>(Inactive::Include);
    const Ref<SuperKick> originalKick = original->GetComponentInChildren<SuperKick>(Inactive::Include);
    if (kick && originalKick)
        kick->SuperKickButton = originalKick->SuperKickButton;
    const Ref<AnimationController> controller = form.AnimationController;
    const Ref<AnimationController> originalController = defaultForm.AnimationController;
    // The bars and the kick button set above stay in place even when there are no controller
    // inputs to copy.
    if (!controller || !originalController || controller == originalController)
        return;
    controller->SprintButton = originalController->SprintButton;
    controller->ShootRopeButtons = originalController->ShootRopeButtons;
    controller->FlyInputs = originalController->FlyInputs;
}

bool PlayerSetuper::HasRope(const PlayerSetuperHelper& form)
{
    const Ref<AnimationController> controller = form.AnimationController;
    // A rope used only while flying counts as well, so its buttons are not hidden from such a
    // form.
    return form.Rope || (controller && (controller->useRope || controller->UseRopeWhileFlying));
}

bool PlayerSetuper::HasSuperFly(const PlayerSetuperHelper& form)
{
    const Ref<AnimationController> controller = form.AnimationController;
    return form.SuperFly || (controller && controller->UseSuperFly);
}

// Only hides, never shows. It reaches the buttons through the form's own kick and controller, so
// it must run after `TakeOverHud`: until then a newly spawned form may hold no buttons to hide.
void PlayerSetuper::ShowPowers(const PlayerSetuperHelper& form)
{
    // A form that has a power leaves its buttons to its controller, which shows them as the power allows.
    if (const Ref<Player> player = form.PlayerScript)
        if (const Ref<SuperKick> kick = player->GetComponentInChildren<SuperKick>(Inactive::Include))
            if (!kick->IsEnabled())
                Show(kick->SuperKickButton, false);
    const Ref<AnimationController> controller = form.AnimationController;
    if (!controller)
        return;
    if (!HasRope(form))
        Hide(controller->ShootRopeButtons);
    if (!HasSuperFly(form))
        Hide(controller->FlyInputs);
}

// A root given by the caller wins, then the running HUD's object, then a scene object named "UI".
// The result can still be empty, which is why `SetUpUI` tests it before use.
Ref<Object> PlayerSetuper::FindUI(Ref<Object> UIGO)
{
    if (UIGO)
        return UIGO;
    if (const Ref<UIGame> hud = UIGame::Instance())
        return &hud->GetObject();
    return Scenes::Find("UI");
}

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& playerSetupHelperInstance, Ref<Object> UIGO)
{
    FindUI(UIGO);
    const Ref<Player> player = playerSetupHelperInstance.PlayerScript;
    if (!player)
        return;
    // The camera and the map are looked up independently, so a scene that has only one of them
    // still gets that one retargeted.
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->SetCameraTarget(&player->GetObject());
    if (const Ref<MiniMap> map = MiniMap::Instance())
        map->SetTarget(&player->GetObject());
}

void PlayerSetuper::SetUpUI(PlayerSetuperHelper& playerSetupHelperInstance, PlayerSetuperHelper& defaultHelper,
                            Ref<Object> UIGO)
{
    const Ref<Object> ui = FindUI(UIGO);
    TakeOverHud(playerSetupHelperInstance, defaultHelper);
    const std::vector<ControlsType>& listed = playerSetupHelperInstance.TransformationControlsPanels;
    // One list decides both kinds of button: an empty one means the form cannot transform, so it
    // gets in and out of vehicles instead.
    const bool transforms = !listed.empty();
    if (ui) {
        const std::string onGround = std::string(CharacterControls) + "OnGroundControls/";
        // The two buttons are exclusive: a transforming form sees "Transformation", another form
        // sees "GetInButton".
        Show(ui->Find(onGround + "Transformation"), transforms);
        Show(ui->Find(onGround + "GetInButton"), !transforms);
    }
    ShowPowers(playerSetupHelperInstance);
    const Ref<Object> controls = Scenes::Find(ControlsPanelManager::ScenePath);
    const Ref<ControlsPanelManager> panels = controls ? controls->GetComponent<ControlsPanelManager>() : nullptr;
    // The on-ground buttons are already set, so without a panel manager only the vehicle panels go
    // untouched.
    if (!panels)
        return;
    // With only `Car` listed, the car panel shows "Transformation", the other panels hide it, and
    // "GetOutButton" is hidden on all of them. With nothing listed it is the reverse: no
    // "Transformation", and "GetOutButton" everywhere. A type met twice just gets the same values
    // again.
    for (const ControlsType type : ControlTypes()) {
        const Ref<Object> panel = panels->GetControlPanel(type);
        if (!panel)
            continue;
        Show(panel->Find("Transformation"), std::ranges::find(listed, type) != listed.end());
        Show(panel->Find("GetOutButton"), !transforms);
    }
}

} // namespace Game

namespace Game {

namespace {

/// Moves the children of these names from a bone of one model onto the same bone of the other.
void MoveAttachments(const Object& from, const Object& to, std::string_view bonePath,
                     std::initializer_list<std::string_view> names)
{
    // Both bones are found before anything moves, so if either model lacks the path the
    // attachments stay where they were.
    const Ref<Object> oldBone = from.Find(bonePath);
    const Ref<Object> newBone = to.Find(bonePath);
    if (!oldBone || !newBone)
        return;
    // Keeping the local pose preserves the offset from the bone, so a weapon sits in the new hand
    // as it sat in the old one, even if the two hands are in different places. Names not found on
    // the old bone are skipped.
    for (const std::string_view name : names)
        if (const Ref<Object> attachment = oldBone->Find(name))
            attachment->SetParent(newBone, Keep::LocalPose);
}

Ref<Transformer> TransformerOf(PlayerSetuperHelper& form)
{
    return form.GetObject().GetComponentInChildren<Transformer>(Inactive::Include);
}

} // namespace

void PlayerSetuper::SetUpMeshes(Object& model)
{
    // Inactive parts are included, so a mesh that is shown later casts its shadow too.
    for (const Ref<SkinnedMeshRenderer>& mesh : model.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        mesh->castsShadows = true;
}

Ref<Object> PlayerSetuper::SwitchModel(PlayerSetuperHelper& playerSetupHelperInstance, Ref<Object> newModel,
                                       Ref<Object> oldModel)
{
    // `oldModel` must be set, since it supplies the parent and the pose. It has to outlive this
    // call's attachment moves as well, because the weapon and hook holders are taken from its
    // hands.
    const Ref<Object> copy = Instantiate(
        newModel, {.parent = oldModel->Parent(), .position = oldModel->Position(), .rotation = oldModel->Rotation()});
    MoveAttachments(*oldModel, *copy, RightHandBone, {"WeaponsPlaceholder", "HookPlaceholder"});
    MoveAttachments(*oldModel, *copy, LeftHandBone, {"LeftWeaponsPlaceholder"});
    SetUpMeshes(*copy);
    // The controller, its animator and the transformer each keep their own reference to the body.
    // All of them must change together, or one would go on working with the old model.
    if (const Ref<AnimationController> animation = playerSetupHelperInstance.AnimationController) {
        animation->CharacterModel = copy;
        if (animation->MainAnimator)
            animation->MainAnimator->SetAvatar(copy);
    }
    if (const Ref<Transformer> transformer = TransformerOf(playerSetupHelperInstance))
        transformer->robotModel = copy;
    return copy;
}

Ref<Object> PlayerSetuper::SwitchTransformationModel(PlayerSetuperHelper& playerSetupHelperInstance,
                                                     Ref<Object> newTransformationModel,
                                                     Ref<Object> oldTransformationModel)
{
    // The parent and pose are read from the old model here, so this must come before it is
    // destroyed below.
    const Ref<Object> copy = Instantiate(newTransformationModel, {.parent = oldTransformationModel->Parent(),
                                                                  .position = oldTransformationModel->Position(),
                                                                  .rotation = oldTransformationModel->Rotation()});
    SetUpMeshes(*copy);
    // The form is still in its body at this point, so the new transformation model starts hidden.
    copy->SetActive(false);
    Destroy(oldTransformationModel);
    // Replaces the transformer's reference to the model just destroyed. The search covers inactive
    // objects, so a switched-off transformer is updated too.
    if (const Ref<Transformer> transformer = TransformerOf(playerSetupHelperInstance))
        transformer->transformationModel = copy;
    return copy;
}

} // namespace Game
