/*
 * Shows a stat as a bar scaled along x with a percentage beside it. `UpdateDisplayValue` works
 * from `current` and `max`, and either hides the bar or refreshes its scale, text and rotation
 * together. Hiding switches the listed children and not this object, which stays active itself.
 */
#include "shell/views/world_stat_bar.h"

#include "platform/scene/scenes.h"
#include "platform/ui/world_text.h"

namespace Game {

REGISTER_CLASS(WorldStatBar, CharacterStatDisplay);

void WorldStatBar::Describe(TypeInfo<WorldStatBar>& type)
{
    type.Field("CamTrf", &WorldStatBar::CamTrf)
        .Field("SpriteFrontTrf", &WorldStatBar::SpriteFrontTrf)
        .Field("TextMesh", &WorldStatBar::TextMesh)
        .Field("Children", &WorldStatBar::Children)
        .Method("UpdateDisplayValue", &WorldStatBar::UpdateDisplayValue)
        .Method("SetStatBarActive", &WorldStatBar::SetStatBarActive)
        .Property("percentage", &WorldStatBar::percentage);
}

void WorldStatBar::OnStart()
{
    if (!CamTrf)
        CamTrf = Scenes::FindWithTag("MainCamera");
    if (!TextMesh)
        TextMesh = GetComponentInChildren<WorldText>(Inactive::Include);
    if (Children.empty())
        for (const Ref<Object>& child : GetObject().Children())
            Children.push_back(child);
}

void WorldStatBar::UpdateDisplayValue()
{
    // This also guards the division: past it `current` lies strictly between 0 and `max`, so the
    // percentage is above 0 and below 1.
    if (current <= 0 || current >= max) {
        SetStatBarActive(false);
        return;
    }
    SetStatBarActive(true);
    percentage = current / max;
    if (SpriteFrontTrf) {
        Vector3 scale = SpriteFrontTrf->LocalScale();
        scale.x = percentage;
        SpriteFrontTrf->SetLocalScale(scale);
    }
    // A stat of 30 out of 40 scales the front to 0.75 and reads "75/100".
    if (TextMesh)
        TextMesh->text = fmt::format("{:.0f}{}", percentage * 100, ofHundredString);
    // The camera's rotation is copied, not aimed at its position, and only when the value is
    // updated.
    if (CamTrf)
        GetObject().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetStatBarActive(bool on)
{
    // The flag starts as true, so the children are expected to start out active; the first call
    // with false then hides them.
    if (on == isSetActive)
        return;
    for (const Ref<Object>& child : Children)
        if (child)
            child->SetActive(on);
    isSetActive = on;
}

} // namespace Game
