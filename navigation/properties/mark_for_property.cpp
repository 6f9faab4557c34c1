/*
 * Makes a property's map icon respond to taps and fills the property panel from them. DrawIcon
 * gives the icon a collider and a button bound to this mark, and MarckOnClick then passes the
 * property and the mark's own object to Container.
 */
#include "navigation/properties/mark_for_property.h"

#include "items/catalogue/item_kinds.h"
#include "items/properties/property_panel.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace Game {

REGISTER_CLASS(MarkForProperty, MarkForMiniMap);

void MarkForProperty::Describe(TypeInfo<MarkForProperty>& type)
{
    type.Field("GameItemProperty", &MarkForProperty::GameItemProperty)
        .Field("PropertyPanel", &MarkForProperty::PropertyPanel)
        .Field("InteracitvePanel", &MarkForProperty::InteracitvePanel)
        .Field("CheckInternet", &MarkForProperty::CheckInternet)
        .Field("Container", &MarkForProperty::Container)
        .Method("MarckOnClick", &MarkForProperty::MarckOnClick);
}

void MarkForProperty::DrawIcon()
{
    // The extra components are added only on the call that creates the icon. Without this test
    // each further draw would stack another collider and button on it.
    const bool fresh = !drawedIcon;
    MarkForMiniMap::DrawIcon();
    if (!fresh || !drawedIcon)
        return;
    // The map finds what a tap hit by a ray down its layer: the icon is a flat box over its middle answers for the
    // mark.
    drawedIcon->AddComponent<BoxCollider>([](BoxCollider& box) { box.SetSize({0.45f, 0.45f, 0.05f}); });
    drawedIcon->AddComponent<MarkButton>([this](MarkButton& button) { button.Init(this); });
}

bool MarkForProperty::ConnectInternet()
{
    if (!CheckInternet::CheckInternetConnection())
        return false;
    if (CheckInternet && CheckInternet->InternetConnectionPanel)
        CheckInternet->InternetConnectionPanel->SetActive(true);
    return true;
}

void MarkForProperty::MarckOnClick()
{
    // A true result from ConnectInternet ends the tap here, before any panel opens.
    if (ConnectInternet() || !Container)
        return;
    // With the panel already showing, the opening steps are skipped and only its values change to
    // those of the tapped property.
    if (!Container->IsShowing()) {
        if (InteracitvePanel)
            InteracitvePanel->SetBool("OpenPanelState", true);
        if (PropertyPanel)
            PropertyPanel->SetActive(true);
    }
    Container->SetValues(GameItemProperty, GetObject());
}

} // namespace Game
