/*
 * Gives controls their pressed and greyed look, their sound, and the click behaviour of buttons
 * and toggles. Pointer events only count fingers and note times; `Modify` derives the look from
 * these whenever it is asked. Clicks first check `Responds`, then call `Acknowledge`, and only
 * then raise events, since a handler may hide or destroy the control.
 */
#include "platform/ui/controls/control.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/scenes.h"

namespace Platform {
namespace {

constexpr float recoverySeconds = 0.12f;
constexpr Color pressedTint{0.8f, 0.8f, 0.8f};
constexpr Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};

/// A click often hides its button or ends its scene, so the sound is played elsewhere.
AudioSource& Speaker()
{
    static Ref<AudioSource> speaker;
    if (!speaker) {
        speaker = Object::Create("InterfaceSounds")->AddComponent<AudioSource>();
        speaker->positional = false;
        Scenes::KeepAcrossLoads(speaker->GetObject());
    }
    return *speaker;
}

} // namespace

REGISTER_CLASS(Control, Modifier);
REGISTER_CLASS(Button, Control);
REGISTER_CLASS(Toggle, Control);

void Control::Describe(TypeInfo<Control>& type)
{
    type.Field("interactable", &Control::interactable)
        .Field("pressedScale", &Control::pressedScale)
        .Field("sound", &Control::sound)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::Responds() const
{
    // A disabled group has no say, whatever its `interactable` holds.
    const auto allows = [](const Ref<WidgetGroup>& group) { return group->interactable || !group->IsEnabled(); };
    return interactable && IsActiveAndEnabled() && std::ranges::all_of(GetComponentsInParent<WidgetGroup>(), allows);
}

void Control::Modify(Inheritance& inheritance) const
{
    if (!interactable) {
        inheritance.tint = inheritance.tint * disabledTint;
        inheritance.greyness = 1;
        return;
    }
    // Sinks fully while held, then recovers in unscaled time: 0.03 s after release the depth is
    // 0.75, so a `pressedScale` of 0.94 draws at 0.955. The initial `releasedAt` of minus infinity
    // gives no effect.
    const float depth = fingers > 0 ? 1 : 1 - (Time::Unscaled() - releasedAt) / recoverySeconds;
    if (depth <= 0)
        return;
    inheritance.tint = inheritance.tint * Lerp(Color::white, pressedTint, depth);
    inheritance.Zoom(GetWidget().ScreenArea().Center(), Lerp(1, pressedScale, depth));
}

void Control::OnPointerDown(const Pointer&)
{
    if (Responds())
        ++fingers;
}

void Control::OnPointerUp(const Pointer&)
{
    // A press that was refused, or forgotten in `OnDisable`, has no count to take back. With
    // several fingers, recovery starts when the last one lifts.
    if (fingers > 0 && --fingers == 0)
        releasedAt = Time::Unscaled();
}

void Control::OnDisable()
{
    fingers = 0;
}

void Control::Acknowledge()
{
    // Starts the recovery from full depth, so a `Submit` from code shows a press too.
    releasedAt = Time::Unscaled();
    if (sound)
        Speaker().PlayOneShot(sound, soundVolume);
}

void Button::Describe(TypeInfo<Button>& type)
{
    type.Field("click", &Button::click).Method("Submit", &Button::Submit);
}

void Button::Submit()
{
    if (!Responds())
        return;
    Acknowledge();
    click();
}

void Toggle::Describe(TypeInfo<Toggle>& type)
{
    type.Field("on", &Toggle::on)
        .Field("changed", &Toggle::changed)
        .Field("exclusive", &Toggle::exclusive)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value)
{
    Change(value, true);
}

void Toggle::SetOnSilently(bool value)
{
    Change(value, false);
}

void Toggle::OnClick(const Pointer&)
{
    if (!Responds())
        return;
    Acknowledge();
    // An exclusive toggle that is already on stays on: `Change` then returns early, though the
    // sound has played.
    SetOn(exclusive || !on);
}

void Toggle::Change(bool value, bool notify)
{
    // `on` is set before anything else runs, so handlers read the new state. Without a change
    // nothing is shown or raised.
    if (std::exchange(on, value) == value)
        return;
    // Siblings go off first: clicking tab B while A is on raises A's `changed(false)`, then B's
    // `changed(true)`. The nested calls pass false, so they do not spread further.
    if (const Ref<Object> parent = GetObject().Parent(); on && exclusive && parent) {
        for (const Ref<Object>& sibling : parent->Children()) {
            if (const auto other = sibling->GetComponent<Toggle>(); other && other != this && other->exclusive)
                other->Change(false, notify);
        }
    }
    Show();
    if (notify)
        changed(value);
}

void Toggle::Show() const
{
    // `whenOff` goes first, so an object in both lists ends up following `whenOn`.
    for (const Ref<Object>& object : whenOff) {
        if (object)
            object->SetActive(!on);
    }
    for (const Ref<Object>& object : whenOn) {
        if (object)
            object->SetActive(on);
    }
}

} // namespace Platform
