#pragma once

#include "core/game.h"

namespace Platform {
class Collider;
class Mesh;
} // namespace Platform

namespace Game {

/// Outlines every box collider among its children, in the colliders' own space, as debug lines.
class DrawAllBoxColliders : public Component {
public:
    static void Describe(TypeInfo<DrawAllBoxColliders>& type);

    Color m_Color{1, 1, 1, 1};
    bool m_Draw = false;

private:
    void OnFrame() override;
};

/// Draws a mesh where a collider is, to check its values against the shape it stands for: scaled by the box's size
/// for a box collider, unscaled for a mesh collider.
class ColliderValueGizmo : public Component {
public:
    static void Describe(TypeInfo<ColliderValueGizmo>& type);

    Ref<Mesh> mesh;
    Ref<Collider> collider;
    Platform::Color Color{1, 1, 1, 1};

private:
    void OnFrame() override;
};

/// Names a method offered as a button beside a component's fields.
struct FunctionButtonAttribute {
    static void Describe(TypeInfo<FunctionButtonAttribute>& type);

    /// The method's name while no other is given.
    const std::string& Label() const { return ButtonName.empty() ? MethodName : ButtonName; }

    std::string MethodName;
    std::string ButtonName;
    std::string AfterField; ///< the field it stands after
    bool HideField = false;
    float ButtonWidth = 22;
};

/// A developer's row of buttons, one for each method named, that call it on `Target`.
class FunctionButtons : public Component {
public:
    static void Describe(TypeInfo<FunctionButtons>& type);

    Ref<Component> Target;
    std::vector<FunctionButtonAttribute> Buttons;
    Ref<Object> ButtonTemplate; ///< a button with a "Label" text
    float ButtonScale = 10;     ///< pixels of width for each unit of `ButtonWidth`

private:
    void OnCreate() override;
};

/// Shows and hides the debug lines and the debug spheres together.
class DebugLinesSwitch : public Component {
public:
    static void Describe(TypeInfo<DebugLinesSwitch>& type) { type.Method("Toggle", &DebugLinesSwitch::Toggle); }

    void Toggle();

private:
    void OnCreate() override;
};

} // namespace Game
