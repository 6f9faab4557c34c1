#pragma once

#include "platform/input/pointer.h"
#include "platform/ui/canvas.h"

namespace Platform {

class AudioClip;

/// What buttons, toggles and sliders share: their branch is drawn sunk while pressed, and greyed while their own
/// `interactable` is off. Neither changes any colour or scale that code can read.
class Control : public Modifier, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<Control>& type);

    /// Whether it is enabled and interactable, and so is every group above it.
    bool Responds() const;
    void SetInteractable(bool on) { interactable = on; }

    void Modify(Inheritance& inheritance) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// Of every control's sound, 0 to 1.
    static inline float soundVolume = 1;

    bool interactable = true;
    float pressedScale = 0.94f;
    Ref<AudioClip> sound; ///< played when the player works it

protected:
    void OnDisable() override;
    /// Looks pressed for a moment, and plays the sound.
    void Acknowledge();

private:
    int fingers = 0;
    float releasedAt = -infinity;
};

class Button : public Control, public ClickHandler {
public:
    static void Describe(TypeInfo<Button>& type);

    /// Clicks it as a player would, with look and sound, if it responds. `click()` raises the bare event.
    void Submit();
    void OnClick(const Pointer&) override { Submit(); }

    BoundEvent<> click;
};

/// An on-off switch or, when `exclusive`, one of a set of tabs or radio buttons.
class Toggle : public Control, public ClickHandler {
public:
    static void Describe(TypeInfo<Toggle>& type);

    bool IsOn() const { return on; }
    /// Raises `changed` at once if it is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnClick(const Pointer& pointer) override;

    BoundEvent<bool> changed;
    bool exclusive = false; ///< switching it on switches its exclusive siblings off; a click never turns it off
    std::vector<Ref<Object>> whenOn; ///< active exactly while it is on
    std::vector<Ref<Object>> whenOff;

private:
    void OnEnable() override { Show(); }
    void Change(bool value, bool notify);
    void Show() const;

    bool on = false;
};

} // namespace Platform
