/*
 * Places a tooltip against a given widget and closes it after a time. `ShowInfo` moves this object
 * under the target, offsets it, fills in the text and starts the timer in `HideAfter`. Showing and
 * hiding both stop the running routines first, so at most one timer is pending.
 */
#include "shell/views/ui_descriptor.h"

#include "platform/device/screen.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(UIDescriptor, Component);

void UIDescriptor::Describe(TypeInfo<UIDescriptor>& type)
{
    type.Field("Container", &UIDescriptor::Container)
        .Field("DescriptionText", &UIDescriptor::DescriptionText)
        .Method("HideInfo", &UIDescriptor::HideInfo);
}

void UIDescriptor::OnCreate()
{
    ReplaceInstance();
    myRectTransform = GetComponent<Widget>();
}

void UIDescriptor::ShowInfo(const Ref<Widget>& showedRectTransform, const std::string& description, float showedTime)
{
    if (Container)
        Container->SetActive(true);
    if (myRectTransform && showedRectTransform) {
        // It moves under the target and starts from its pivot, then steps out corner to corner with it on the side
        // that faces the middle of the screen.
        Object& self = GetObject();
        self.SetParent(&showedRectTransform->GetObject(), Keep::WorldPose);
        self.SetLocalPosition(Vector3(0));
        // Read only once the local offset is zero, so it gives the target's pivot and not the
        // tooltip's former place.
        const Vector2 pivot(self.Position());
        const Vector2 towardsMiddle{pivot.x > Screen::Size().x / 2 ? -1.0f : 1.0f,
                                    pivot.y > Screen::Size().y / 2 ? -1.0f : 1.0f};
        // Half of both sizes makes the corners meet when the pivots are centred. A 200 by 100
        // tooltip on a 40 by 40 target at the upper right moves by (-120, -70).
        const Vector2 step = towardsMiddle * (myRectTransform->Size() + showedRectTransform->Size()) / 2.0f;
        self.SetLocalPosition(Vector3(step, 0));
    }
    // Keeping the world pose through the change of parent can alter the local scale, so it is set
    // back to 1.
    GetObject().SetLocalScale(Vector3(1));
    if (DescriptionText)
        DescriptionText->SetText(description);
    // Otherwise the timer of an earlier description would close this one too soon.
    StopAllRoutines();
    StartRoutine(HideAfter(showedTime));
}

void UIDescriptor::HideInfo()
{
    StopAllRoutines();
    if (Container)
        Container->SetActive(false);
}

Routine UIDescriptor::HideAfter(float seconds)
{
    co_await RealSeconds(seconds);
    if (Container)
        Container->SetActive(false);
}

} // namespace Game
