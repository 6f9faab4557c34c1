/*
 * Each scheme is asked to fill an array of inputs and does so from the same few sources: the look
 * axes plus mouse rotation, the movement stick, named buttons and, for two of them, a press on the
 * ground. Movement passes through a filter that keeps its state between updates, so it depends on
 * earlier calls; looking is passed on unfiltered. The schemes differ in which entries they set,
 * and entries they do not set are left as they were.
 */
#include "camera/demo/demo_inputs.h"

#include "camera/input/input_wrapper.h"
#include "platform/input/devices.h"

namespace Game {

REGISTER_CLASS(FPSInput, GameInput);
REGISTER_CLASS(OrbitInput, GameInput);
REGISTER_CLASS(RPGInput, GameInput);
REGISTER_CLASS(RTSInput, GameInput);

void FPSInput::Describe(TypeInfo<FPSInput>&) {}
void OrbitInput::Describe(TypeInfo<OrbitInput>&) {}
void RPGInput::Describe(TypeInfo<RPGInput>&) {}
void RTSInput::Describe(TypeInfo<RTSInput>&) {}

namespace {

/// The look pad and a right-button drag of the mouse.
Vector2 Look()
{
    // The two sources are added, so pad and mouse can be used together and neither has to be
    // chosen.
    return Vector2{InputWrapper::GetAxis(ThirdPersonInput::HorizontalRName),
                   InputWrapper::GetAxis(ThirdPersonInput::VerticalRName)} +
           InputWrapper::GetRotation();
}

Vector2 Stick()
{
    return {InputWrapper::GetAxis(ThirdPersonInput::HorizontalName),
            InputWrapper::GetAxis(ThirdPersonInput::VerticalName)};
}

/// Where a press of the left button, or with `touches` a new finger, met the ground this frame.
std::optional<Vector3> PressOnGround(bool touches)
{
    // On mobile the ground is never picked here, neither by the button nor by a finger.
    if (InputWrapper::Mobile)
        return std::nullopt;
    // The mouse button goes first; fingers are looked at only on a frame without a new click.
    if (Devices::KeyDown(Key::MouseLeft))
        return GameInput::FindWaypointPosition(Devices::MousePosition());
    if (touches)
        for (const Touch& touch : Devices::Touches())
            if (touch.phase == TouchPhase::Began && touch.finger != Devices::MouseFinger)
                return GameInput::FindWaypointPosition(touch.position);
    return std::nullopt;
}

} // namespace

void FPSInput::UpdateInput(InputArray& inputs)
{
    SetInput(inputs, InputType::Rotate, Look());
    // The sample goes in before the value is read, so this frame's stick already counts. A centred
    // stick is sampled as well, which lets the filtered movement settle back to rest.
    padFilter.AddSample(Stick());
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Aim, InputWrapper::GetButton(ThirdPersonInput::AimName));
    SetInput(inputs, InputType::Fire, InputWrapper::GetButton(ThirdPersonInput::FireName));
    SetInput(inputs, InputType::Crouch, InputWrapper::GetButton(ThirdPersonInput::CrouchName));
    SetInput(inputs, InputType::Walk, InputWrapper::GetButton(ThirdPersonInput::WalkName));
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton(ThirdPersonInput::JumpName));
    SetInput(inputs, InputType::Sprint, InputWrapper::GetButton(ThirdPersonInput::SprintName));
}

void OrbitInput::UpdateInput(InputArray& inputs)
{
    SetInput(inputs, InputType::Pan, InputWrapper::GetPan());
    SetInput(inputs, InputType::Zoom, InputWrapper::GetZoom());
    SetInput(inputs, InputType::Rotate, Look());
    // Read as a press and not as a held button, so holding it does not reset the pivot on every
    // update.
    SetInput(inputs, InputType::Reset, InputWrapper::GetButtonDown(ThirdPersonInput::ResetName));
}

void RPGInput::UpdateInput(InputArray& inputs)
{
    padFilter.AddSample(Stick());
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Zoom, InputWrapper::GetZoom());
    SetInput(inputs, InputType::Rotate, Look());
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton(ThirdPersonInput::JumpName));
    // The waypoint is set only on the frame of a click; on others the entry is not touched, so no
    // stale or zero point is sent.
    if (const std::optional<Vector3> point = PressOnGround(false))
        SetInput(inputs, InputType::WaypointPos, *point);
}

void RTSInput::UpdateInput(InputArray& inputs)
{
    SetInput(inputs, InputType::Pan, InputWrapper::GetPan());
    SetInput(inputs, InputType::Zoom, InputWrapper::GetZoom());
    SetInput(inputs, InputType::Rotate, Look());
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton(ThirdPersonInput::JumpName));
    padFilter.AddSample(Stick());
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    // Unlike the RPG scheme this one also takes new fingers as a press.
    if (const std::optional<Vector3> point = PressOnGround(true))
        SetInput(inputs, InputType::WaypointPos, *point);
}

} // namespace Game
