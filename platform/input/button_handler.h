#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace Platform {

/// Presses and releases virtual buttons: its own while its widget is touched, and any other on request. Whatever it
/// holds is released when it is disabled.
class ButtonHandler : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<ButtonHandler>& type);

    void Press(const std::string& name);
    void Release(const std::string& name);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    std::string button; ///< may be empty

private:
    void OnDisable() override;

    std::vector<std::string> held;
    int fingers = 0;
};

/// Leans a virtual axis to `value` while its widget is touched, and lets it return to 0. Any number of these may share
/// an axis, which they register together.
class AxisButton : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    static void Describe(TypeInfo<AxisButton>& type);

    void OnPointerDown(const Pointer&) override { ++fingers; }
    void OnPointerUp(const Pointer&) override { fingers = std::max(fingers - 1, 0); }

    std::string axis = "Horizontal";
    float value = 1;
    float speed = 0; ///< change per second; 0 for at once

private:
    struct SharedAxis;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void Publish() const;

    std::shared_ptr<SharedAxis> shared;
    float lean = 0;
    int fingers = 0;
};

} // namespace Platform
