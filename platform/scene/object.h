#pragma once

#include "platform/data/describe.h"
#include "platform/scene/component_search.h"
#include "platform/scene/layers.h"

namespace Platform {

enum class Space { Self, World };

/// What stays as it was when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A named node of a scene or a template, with a transform and ordered components. Its parent owns it; it ends by
/// `Destroy`, or with its scene.
class Object final : public Tracked, public ComponentSearch<Object> {
public:
    static void Describe(TypeInfo<Object>& type);

    /// A new empty object at its parent's origin; without a parent, at the top of the main scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    explicit Object(std::string name);
    Object(const Object&) = delete;
    ~Object() override;

    Object& GetObject() const { return const_cast<Object&>(*this); }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top down, joined by "/".
    std::string Path() const;
    std::string LogName() const override { return Path(); }

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Whether this object and all above it are switched on. A template is never active.
    bool IsActive() const { return active; }
    /// This object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    bool IsTemplate() const;
    /// Whether it will be destroyed at the end of this frame.
    bool IsDoomed() const;

    // The tree

    /// Empty at the top.
    Ref<Object> Parent() const;
    Object& Root() const;
    /// Appends it to the parent's children; an empty parent is the top of the scene that it is in.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// The list itself, for hot loops that call no game code.
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children; }

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The object at a path such as "metarig/hips", active or not; empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> FindDescendant(std::string_view wanted) const;

    // Components

    /// Adds a component. On an active object it is created and enabled at once, after `setUp` has filled it in.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp)
    {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Awaken(component);
        return component;
    }

    template <class T>
    Ref<T> AddComponent()
    {
        return AddComponent<T>([](T&) {});
    }

    /// The list itself, for hot loops that call no game code.
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components; }

    // The transform. A value that is not finite is refused and logged.

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalScale() const { return localScale; }
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales down to here; exact unless a rotated object lies below an unevenly scaled one.
    Vector3 Scale() const { return World().scale; }
    Vector3 EulerAngles() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees);
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// A zero direction changes nothing.
    void SetForward(Vector3 direction, Vector3 up = {0, 1, 0});
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4& LocalToWorld() const { return World().matrix; }
    /// Points are moved, turned and scaled; vectors turned and scaled; directions only turned.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    /// Changes whenever the world pose may have, for systems that cache what they derive from it.
    uint32_t PoseVersion() const { return World().version; }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectCopier;
    friend class Stage;

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        uint32_t version = 0;
    };

    const WorldPose& World() const
    {
        if (worldStale)
            RefreshWorld();
        return world;
    }

    void RefreshWorld() const;
    void InvalidateWorld();
    bool Accept(bool finite, const char* what) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release();
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    mutable WorldPose world;
    mutable bool worldStale = true; ///< implies that all descendants are stale too
    bool watched = false;           ///< a component wants OnTransformChanged
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
    int layer = 0;

    Object* parent = nullptr; ///< above the top objects is a hidden holder, the only kind of object without a parent
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

/// Where a copy goes. Without a position or a rotation (both in the world) it keeps its original's local one.
struct Placement {
    Ref<Object> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a template, or any other object, with all below it. The copy is named "<name>(Clone)", has the described
/// fields of the original, and its references to the original's parts lead to its own.
Ref<Object> Instantiate(Ref<Object> original, const Placement& placement = {});

/// Copies the component's object and returns the same component of the copy.
Ref<Component> InstantiateComponent(const Component& original, const Placement& placement);

template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Placement& placement = {})
{
    return InstantiateComponent(*original, placement).template As<T>();
}

/// Destroys it at the end of the frame, or of the one in which `delay` seconds of game time have passed. An empty
/// reference is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);

} // namespace Platform
