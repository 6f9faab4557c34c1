/*
 * Keeps the table of inputs and runs the control scheme that fills it. Each GameUpdate clears the
 * table if the current scheme asks for it, switches scheme if another preset was selected, then
 * lets the scheme write. ThirdPersonInput polls Controls and writes through SetInput, while
 * CustomInput does nothing on update and writes entries whenever its setters are called. Readers
 * that pass a default to GetInput get the stored value while the entry is valid and their default
 * otherwise.
 */
#include "camera/input/input_manager.h"

#include "camera/collision/camera_collision.h"
#include "camera/controls/controls.h"
#include "camera/input/input_wrapper.h"
#include "camera/rig/camera_instance.h"
#include "camera/rig/camera_manager.h"
#include "camera/rig/multi_camera.h"
#include "camera/utils/cursor_locking.h"

namespace Game {

REGISTER_CLASS(GameInput, Component);
REGISTER_CLASS(ThirdPersonInput, GameInput);
REGISTER_CLASS(CustomInput, GameInput);
REGISTER_CLASS(InputManager, Component);

namespace {

// The groups are index ranges over InputType, so reordering the enumerators changes what a group
// covers. CameraMove runs from 0 to Aim (5), Character from Fire (6) to Action (17).
constexpr int firstCharacterInput = static_cast<int>(InputType::Fire);
constexpr int lastCharacterInput = static_cast<int>(InputType::Action);
constexpr int lastCameraMoveInput = static_cast<int>(InputType::Aim);

} // namespace

void GameInput::Describe(TypeInfo<GameInput>& type)
{
    type.Property("PresetType", &GameInput::PresetType).Property("ResetInputArray", &GameInput::ResetInputArray);
}

void GameInput::OnCreate()
{
    mouseFilter = InputFilter(10, 0.5f);
    padFilter = InputFilter(10, 0.6f);
    ResetInputArray = true;
}

// A disabled entry is left untouched, including a value and Valid flag from an earlier write. The
// type put into the std::any must be exactly the one readers cast to, since std::any_cast does not
// convert.
void GameInput::SetInput(InputArray& inputs, InputType type, std::any value)
{
    Input& input = inputs.at(static_cast<size_t>(type));
    if (!input.Enabled)
        return;
    input.Value = std::move(value);
    input.Valid = true;
}

std::optional<Vector3> GameInput::FindWaypointPosition(Vector2 screenPosition)
{
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    if (!cameras || !cameras->ViewCamera || !collision)
        return std::nullopt;
    std::vector<RaycastHit> hits = Physics::RaycastAll(cameras->ViewCamera->ScreenPointToRay(screenPosition));
    // Sorted by distance so that the first hit of the solid class is also the nearest one; hits of
    // other classes in front of it are passed over.
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    for (const RaycastHit& hit : hits)
        if (collision->GetCollisionClass(*hit.collider) == ViewCollision::CollisionClass::Collision)
            return hit.point;
    return std::nullopt;
}

void ThirdPersonInput::Describe(TypeInfo<ThirdPersonInput>&) {}

void ThirdPersonInput::UpdateInput(InputArray& inputs)
{
    Vector2 rotate(Controls::GetAxis(HorizontalRName), Controls::GetAxis(VerticalRName));
    // Nothing but zero is below the smallest denormal, so the mouse axes step in when the right
    // stick is at rest, and then only with the cursor locked.
    if (LengthSquared(rotate) < std::numeric_limits<float>::denorm_min() && CursorLocking::IsLocked)
        rotate = {Controls::GetAxis(MouseXName), Controls::GetAxis(MouseYName)};
    SetInput(inputs, InputType::Rotate, rotate);
    SetInput(inputs, InputType::Reset, Controls::GetButton(ResetName));
    // The filter takes one sample per call, so the smoothing counts frames, not seconds. With
    // weights falling by 0.6, a stick pushed from rest to 1 reads about 0.40 on the first frame,
    // 0.65 on the second and 1 from the ninth.
    padFilter.AddSample({Controls::GetAxis(HorizontalName), Controls::GetAxis(VerticalName)});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Aim, Controls::GetButton(AimName));
    SetInput(inputs, InputType::Fire, Controls::GetButton(FireName));
    SetInput(inputs, InputType::Crouch, Controls::GetButton(CrouchName));
    SetInput(inputs, InputType::Walk, Controls::GetButton(WalkName));
    SetInput(inputs, InputType::Jump, Controls::GetButton(JumpName));
    SetInput(inputs, InputType::Sprint, Controls::GetButton(SprintName));
    SetInput(inputs, InputType::MeleeArm, Controls::GetButton(JabName));
    SetInput(inputs, InputType::MeleeFoot, Controls::GetButton(CrossName));
    SetInput(inputs, InputType::ShootRope, Controls::GetButton(ShootRopeName));
    SetInput(inputs, InputType::Fly, Controls::GetButton(FlyName));
    SetInput(inputs, InputType::Action, Controls::GetButton(ActionName));
}

void CustomInput::Describe(TypeInfo<CustomInput>& type)
{
    type.Method("OnMove", &CustomInput::OnMove)
        .Method("OnRotate", &CustomInput::OnRotate)
        .Method("OnAim", &CustomInput::OnAim)
        .Method("OnFire", &CustomInput::OnFire)
        .Method("OnJump", &CustomInput::OnJump)
        .Method("OnSprint", &CustomInput::OnSprint)
        .Method("OnWaypoint", &CustomInput::OnWaypoint);
}

void CustomInput::OnCreate()
{
    // The base turns ResetInputArray on, so it has to run before the line that turns it off. With
    // clearing off, a written entry stays valid on later frames until something overwrites or
    // clears it.
    GameInput::OnCreate();
    ResetInputArray = false;
}

// Writes the table entry directly, so the Enabled flag that SetInput checks plays no part here.
void CustomInput::Write(InputType type, std::any value)
{
    if (const Ref<InputManager> manager = InputManager::Instance()) {
        Input& input = manager->GetInput(type);
        input.Value = std::move(value);
        input.Valid = true;
    }
}

void CustomInput::OnWaypoint(Vector2 screenPosition)
{
    if (const std::optional<Vector3> point = FindWaypointPosition(screenPosition))
        Write(InputType::WaypointPos, *point);
}

void CustomInput::OnPan(Vector2 value)
{
    Write(InputType::Pan, value);
}
void CustomInput::OnZoom(float value)
{
    Write(InputType::Zoom, value);
}
void CustomInput::OnRotate(Vector2 value)
{
    Write(InputType::Rotate, value);
}
void CustomInput::OnMove(Vector2 value)
{
    Write(InputType::Move, value);
}
void CustomInput::OnAim(bool value)
{
    Write(InputType::Aim, value);
}
void CustomInput::OnFire(bool value)
{
    Write(InputType::Fire, value);
}
void CustomInput::OnCrouch(bool value)
{
    Write(InputType::Crouch, value);
}
void CustomInput::OnWalk(bool value)
{
    Write(InputType::Walk, value);
}
void CustomInput::OnSprint(bool value)
{
    Write(InputType::Sprint, value);
}
void CustomInput::OnJump(bool value)
{
    Write(InputType::Jump, value);
}
void CustomInput::OnDie(bool value)
{
    Write(InputType::Die, value);
}

void InputManager::Describe(TypeInfo<InputManager>& type)
{
    // GetBool and GetVector2 fall back to false and (0, 0) for an entry that is not valid, and
    // throw if a valid one holds another type, as GetBool would on Move. Axis and Button bypass
    // the table and ask Controls.
    type.Field("InputPreset", &InputManager::InputPreset)
        .Field("FilterInput", &InputManager::FilterInput)
        .Property("MobileInput", &InputManager::MobileInput)
        .Field("InEditor", &InputManager::InEditor)
        .Property("IsValid", &InputManager::IsValid)
        .Method("GetBool", [](InputManager& manager, InputType input) { return manager.GetInput(input, false); })
        .Method("GetVector2",
                [](InputManager& manager, InputType input) { return manager.GetInput(input, Vector2(0)); })
        .Method("Axis", [](InputManager&, const std::string& name) { return Controls::GetAxis(name); })
        .Method("Button", [](InputManager&, const std::string& name) { return Controls::GetButton(name); });
}

Ref<InputManager> InputManager::Instance()
{
    if (!instance)
        instance = CameraInstance::CreateInstance<InputManager>("CameraInput");
    return instance;
}

Input& InputManager::GetInput(InputType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= InputCount)
        Fail("no input table entry {}", index);
    return inputs[index];
}

// Takes the first attached scheme with this preset. If there is none, both the current scheme and
// InputPreset keep their values.
void InputManager::SetInputPreset(Game::InputPreset preset)
{
    for (const Ref<GameInput>& input : GameInputs) {
        if (input && input->PresetType() == preset) {
            currInput = input;
            InputPreset = preset;
            return;
        }
    }
}

void InputManager::EnableInputGroup(InputGroup group, bool enable)
{
    const auto enableRange = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            inputs[i].Enabled = enable;
    };
    switch (group) {
    case InputGroup::CameraMove:
        enableRange(0, lastCameraMoveInput);
        break;
    case InputGroup::Character:
        enableRange(firstCharacterInput, lastCharacterInput);
        break;
    case InputGroup::All:
        enableRange(0, InputCount - 1);
        break;
    case InputGroup::None:
        break;
    }
}

// Only the Valid flags drop; old values stay in place but defaulted reads ignore them, and Enabled
// is kept.
void InputManager::ResetInputArray()
{
    for (Input& input : inputs)
        input.Valid = false;
}

void InputManager::GameUpdate()
{
    // Copied on each update, so a change to MobileInput reaches the InputWrapper reads from the
    // next update on.
    InputWrapper::Mobile = MobileInput;
    IsValid = true;
    if (!currInput)
        return;
    // The clearing follows the scheme that was current before a possible switch below, and it must
    // come before UpdateInput or it would wipe the fresh values.
    if (currInput->ResetInputArray)
        ResetInputArray();
    // InputPreset is a plain field that may be set from outside; comparing it here turns such a
    // change into a switch. While no scheme matches, the search repeats each frame and the current
    // scheme carries on.
    if (currInput->PresetType() != InputPreset)
        SetInputPreset(InputPreset);
    currInput->UpdateInput(inputs);
}

void InputManager::OnCreate()
{
    // Set first, so that Instance() finds this component instead of asking CameraInstance for one.
    instance = this;
    for (int i = 0; i < InputCount; ++i)
        inputs[i] = Input{.Valid = false, .Type = static_cast<InputType>(i), .Value = {}, .Enabled = false};
    // The schemes sit on the same object as the manager. They must be collected before
    // SetInputPreset, which searches this list.
    GameInputs = GetObject().GetComponents<GameInput>();
    SetInputPreset(InputPreset);
    // Entries were just created disabled, and SetInput would drop every write without this.
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart()
{
    // The game is played on the touch screen, whose widgets write the named axes for every device. A scene for
    // developers counts as the editor: the sample schemes read the mouse and keys there.
    if (InEditor)
        return;
    MobileInput = true;
    CameraInstance::CreateInstance<MobileControls>("MobileControls")->SetEnabled(true);
}

} // namespace Game
