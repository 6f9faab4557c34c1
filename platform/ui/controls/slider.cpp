/*
 * Turns a finger's place on a track into a value, and the value into the regions of a fill and a
 * handle. Each change ends in `SetValueSilently`, which keeps the value in range and redraws;
 * `SetValue` adds the event if the value really changed.
 */
#include "platform/ui/controls/slider.h"

namespace Platform {

REGISTER_CLASS(Slider, Control);

void Slider::Describe(TypeInfo<Slider>& type)
{
    type.Field("value", &Slider::value)
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("changed", &Slider::changed)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("vertical", &Slider::vertical)
        .Field("display", &Slider::display)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueSilently(newValue);
    if (value != before)
        changed(value);
}

void Slider::SetMin(float newMin)
{
    min = newMin;
    SetValue(value);
}

void Slider::SetMax(float newMax)
{
    max = newMax;
    SetValue(value);
}

void Slider::SetValueSilently(float newValue)
{
    // NaN leaves the old value. Rounding comes before clamping, so the range has the last word:
    // with a maximum of 2.5, a whole-number slider turns 2.7 into 3, then 2.5.
    if (!std::isnan(newValue))
        value = Clamp(wholeNumbers ? Round(newValue) : newValue, min, max);
    Show();
}

void Slider::OnPointerDown(const Pointer& pointer)
{
    if (display || !Responds())
        return;
    // Replaces the base handling, so no finger is counted and the pressed look fades even while
    // held.
    Acknowledge();
    OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer)
{
    if (display || !Responds())
        return;
    // The handle moves within its parent, so that is the track to measure; otherwise it is the
    // slider's own area. On a track from 0 to 200, place 50 gives 2.5 in a range of 0 to 10.
    const Ref<Widget> handleTrack = handle ? handle->GetObject().Parent()->GetComponent<Widget>() : nullptr;
    const Widget& track = handleTrack ? *handleTrack : GetWidget();
    const int axis = vertical ? 1 : 0;
    const float place = track.ScreenToLocal(pointer.position)[axis];
    SetValue(Lerp(min, max, InverseLerp(track.Area().Min()[axis], track.Area().Max()[axis], place)));
}

void Slider::Show() const
{
    const float share = Fraction();
    if (fill)
        fill->SetRegion(vertical ? Rect{0, 0, 1, share} : Rect{0, 0, share, 1});
    if (handle)
        handle->SetRegion(vertical ? Rect{0, share, 1, 0} : Rect{share, 0, 0, 1});
}

} // namespace Platform
