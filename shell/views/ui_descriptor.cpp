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
    if (DescriptionText)
        DescriptionText->SetText(description);
    if (myRectTransform && showedRectTransform) {
        // It opens on the side of the target that faces the middle of the screen, corner to corner with it.
        const Rect target = showedRectTransform->ScreenArea();
        const Vector2 own = myRectTransform->ScreenArea().Size();
        const Vector2 towardsMiddle{target.Center().x > Screen::Size().x / 2 ? -1.0f : 1.0f,
                                    target.Center().y > Screen::Size().y / 2 ? -1.0f : 1.0f};
        const Vector2 centre = target.Center() + towardsMiddle * (own + target.Size()) / 2.0f;
        if (const Ref<Widget> parent =
                GetObject().Parent() ? GetObject().Parent()->GetComponent<Widget>() : Ref<Widget>())
            myRectTransform->SetAnchoredPosition(parent->ScreenToLocal(centre) - parent->Area().Min());
    }
    GetObject().SetLocalScale(Vector3(1));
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
