/*
 * Draws colliders as debug shapes, builds a row of buttons that call methods by name, and switches
 * the debug drawing on and off. The two collider drawers issue their shapes again each frame and
 * stay idle while `DebugDraw::IsVisible()` is false, the flag that `DebugLinesSwitch` flips. The
 * buttons are built once, at creation, from the authored list, so entries added to it later get no
 * button.
 */
#include "shell/tools/gizmos.h"

#include "camera/utils/debug_tools.h"
#include "core/localization/localization_manager.h"
#include "platform/model/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace Game {

REGISTER_CLASS(DrawAllBoxColliders, Component);
REGISTER_CLASS(ColliderValueGizmo, Component);
REGISTER_CLASS(FunctionButtons, Component);
REGISTER_CLASS(DebugLinesSwitch, Component);

void DrawAllBoxColliders::Describe(TypeInfo<DrawAllBoxColliders>& type)
{
    type.Field("m_Color", &DrawAllBoxColliders::m_Color).Field("m_Draw", &DrawAllBoxColliders::m_Draw);
}

void DrawAllBoxColliders::OnFrame()
{
    if (!m_Draw || !DebugDraw::IsVisible())
        return;
    for (const Ref<BoxCollider>& box : GetComponentsInChildren<BoxCollider>()) {
        const Object& owner = box->GetObject();
        // The centre goes through the owner's whole transform, while the size takes only its scale
        // because the rotation is passed separately: a box of size (1, 2, 1) under a scale of 2 is
        // drawn as (2, 4, 2).
        DebugDraw::SolidBox(owner.TransformPoint(box->Center()), box->Size() * owner.Scale(), owner.Rotation(),
                            m_Color);
    }
}

void ColliderValueGizmo::Describe(TypeInfo<ColliderValueGizmo>& type)
{
    type.Field("mesh", &ColliderValueGizmo::mesh)
        .Field("collider", &ColliderValueGizmo::collider)
        .Field("Color", &ColliderValueGizmo::Color);
}

void ColliderValueGizmo::OnFrame()
{
    if (!mesh || !collider || !DebugDraw::IsVisible())
        return;
    // A mesh collider keeps this scale of 1; a collider that is neither box nor mesh draws
    // nothing.
    Vector3 scale{1};
    if (const Ref<BoxCollider> box = collider.As<BoxCollider>())
        scale = box->Size();
    else if (!collider.As<MeshCollider>())
        return;
    DebugDraw::SolidMesh(*mesh, collider->WorldBounds().center, collider->GetObject().Rotation(), scale, Color);
}

void FunctionButtonAttribute::Describe(TypeInfo<FunctionButtonAttribute>& type)
{
    type.Field("MethodName", &FunctionButtonAttribute::MethodName)
        .Field("ButtonName", &FunctionButtonAttribute::ButtonName)
        .Field("AfterField", &FunctionButtonAttribute::AfterField)
        .Field("HideField", &FunctionButtonAttribute::HideField)
        .Field("ButtonWidth", &FunctionButtonAttribute::ButtonWidth);
}

void FunctionButtons::Describe(TypeInfo<FunctionButtons>& type)
{
    type.Field("Target", &FunctionButtons::Target)
        .Field("Buttons", &FunctionButtons::Buttons)
        .Field("ButtonTemplate", &FunctionButtons::ButtonTemplate)
        .Field("ButtonScale", &FunctionButtons::ButtonScale);
}

void FunctionButtons::OnCreate()
{
    if (!Target || !ButtonTemplate)
        return;
    for (const FunctionButtonAttribute& attribute : Buttons) {
        // The name is checked before the template is copied, so an unknown method leaves a log
        // line and no dead button, and the rest of the row is still built.
        if (!HasMethod(*Target, attribute.MethodName)) {
            Log::Error("{} has no method {}", Target->LogName(), attribute.MethodName);
            continue;
        }
        const Ref<Object> copy = Instantiate(ButtonTemplate, {.parent = &GetObject()});
        copy->SetName(attribute.Label());
        // Only the width is set and the height stays the template's. At the defaults, 22 * 10
        // gives 220.
        if (const Ref<Widget> widget = copy->GetComponent<Widget>())
            widget->SetSize({attribute.ButtonWidth * ButtonScale, widget->Size().y});
        if (const Ref<Object> label = copy->Find("Label"))
            if (const Ref<Text> text = label->GetComponent<Text>())
                text->SetText(Translate(attribute.Label()));
        // The handler keeps its own copies of the reference and the name, so it does not depend on
        // the entry in `Buttons` staying in place.
        if (const Ref<Button> button = copy->GetComponent<Button>())
            button->click.Add(this, [target = Target, method = attribute.MethodName] { CallMethod(*target, method); });
        // Activated last, so the template itself can be kept inactive and its copy appears with
        // size, text and handler ready.
        copy->SetActive(true);
    }
}

void DebugLinesSwitch::OnCreate()
{
    Utils::DebugDraw::Enabled = DebugDraw::IsVisible();
}

void DebugLinesSwitch::Toggle()
{
    DebugDraw::SetVisible(!DebugDraw::IsVisible());
    // Read back rather than flipped on its own, so the two flags cannot drift apart.
    Utils::DebugDraw::Enabled = DebugDraw::IsVisible();
}

} // namespace Game
