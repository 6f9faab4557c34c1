#pragma once

#include "platform/ui/controls/control.h"

namespace Platform {

/// A value in a range, shown by a fill and a handle. One that is a `display` is a progress bar.
class Slider : public Control, public DragHandler {
public:
    static void Describe(TypeInfo<Slider>& type);

    Slider() { pressedScale = 1; }

    float GetValue() const { return value; }
    /// These clamp the value to the range, and raise `changed` at once if that changes it.
    void SetValue(float newValue);
    void SetMin(float newMin);
    void SetMax(float newMax);
    void SetValueSilently(float newValue);

    float Min() const { return min; }
    float Max() const { return max; }
    /// Where the value lies in the range, 0 to 1.
    float Fraction() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

    BoundEvent<float> changed;
    Ref<Widget> fill;   ///< stretched over the value's share of its parent
    Ref<Widget> handle; ///< put at the value's place in its parent
    bool wholeNumbers = false;
    bool vertical = false;
    bool display = false; ///< takes no input, yet is not greyed

private:
    void OnEnable() override { SetValueSilently(value); }
    void Show() const;

    float value = 0;
    float min = 0;
    float max = 1;
};

} // namespace Platform
