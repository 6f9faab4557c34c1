#include "platform/scene/object.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/stage.h"

namespace Platform {

REGISTER_CLASS(Object, Tracked);

void Object::Describe(TypeInfo<Object>& type)
{
    type.Property("Name", &Object::Name)
        .Property("Path", &Object::Path)
        .Property("Tag", &Object::Tag)
        .Property("Layer", &Object::Layer, &Object::SetLayer)
        .Property("IsActive", &Object::IsActive)
        .Property("IsActiveSelf", &Object::IsActiveSelf, &Object::SetActive)
        .Property("Parent", &Object::Parent)
        .Property("Children", &Object::Children)
        .Property("Position", &Object::Position, &Object::SetPosition)
        .Property("EulerAngles", &Object::EulerAngles, &Object::SetEulerAngles)
        .Property("Forward", &Object::Forward)
        .Property("Right", &Object::Right)
        .Property("Up", &Object::Up)
        .Property("LocalPosition", &Object::LocalPosition, &Object::SetLocalPosition)
        .Property("LocalEulerAngles", &Object::LocalEulerAngles, &Object::SetLocalEulerAngles)
        .Property("LocalScale", &Object::LocalScale, &Object::SetLocalScale)
        .Method("SetActive", &Object::SetActive)
        .Method("Activate", [](Object& object) { object.SetActive(true); })
        .Method("Deactivate", [](Object& object) { object.SetActive(false); })
        .Method("Find", &Object::Find)
        .Method("LookAt", [](Object& object, Vector3 point) { object.LookAt(point); })
        .Method("Destroy", [](Object& object) { Destroy(object); });
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent)
{
    Object& holder = parent ? *parent : Stage::Get().MainScene();
    Object& object = holder.Adopt(std::make_unique<Object>(std::move(name)));
    Lifecycle::RefreshActive(object);
    holder.NotifyChildrenChanged();
    return object;
}

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object()
{
    // One at a time, so that a destructor that looks around finds the lists whole.
    while (!children.empty()) {
        const std::unique_ptr<Object> child = std::move(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const std::unique_ptr<Component> component = std::move(components.back());
        components.pop_back();
    }
}

std::string Object::Path() const
{
    const Ref<Object> above = Parent();
    return above ? above->Path() + '/' + name : name;
}

void Object::SetLayer(int newLayer)
{
    if (newLayer < 0 || newLayer >= Layers::count)
        Fail("there is no layer {}", newLayer);
    if (std::exchange(layer, newLayer) == newLayer)
        return;
    for (const auto& component : components)
        component->OnLayerChanged();
}

void Object::SetActive(bool on)
{
    if (std::exchange(activeSelf, on) == on)
        return;
    parent->NotifyChildrenChanged();
    Lifecycle::RefreshActive(*this);
}

bool Object::IsTemplate() const
{
    return IsWithin(Stage::Get().Templates());
}

bool Object::IsDoomed() const
{
    return doomed || (parent && parent->IsDoomed());
}

Ref<Object> Object::Parent() const
{
    return parent && parent->parent ? parent : nullptr;
}

Object& Object::Root() const
{
    return parent && parent->parent ? parent->Root() : GetObject();
}

void Object::SetParent(Ref<Object> newParent, Keep keep)
{
    Object& oldHolder = *parent;
    Object& newHolder = newParent ? *newParent : *Root().parent;
    if (&newHolder == &oldHolder)
        return;
    if (newHolder.IsWithin(*this))
        Fail("{} cannot be put below itself", Path());

    const WorldPose before = World();
    newHolder.Adopt(Release());
    if (keep == Keep::WorldPose) {
        SetPose(Vector3(before.matrix[3]), before.rotation);
        for (int axis = 0; axis < 3; ++axis) {
            const float scale = before.scale[axis] / newHolder.Scale()[axis];
            if (std::isfinite(scale))
                localScale[axis] = scale;
        }
    }
    InvalidateWorld();

    oldHolder.NotifyChildrenChanged();
    newHolder.NotifyChildrenChanged();
    NotifyParentChanged();
    Lifecycle::RefreshActive(*this);
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<Object> Object::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        Fail("{} has no child {}", Path(), index);
    return *children[index];
}

std::vector<Ref<Object>> Object::Children() const
{
    std::vector<Ref<Object>> list;
    list.reserve(children.size());
    for (const auto& child : children)
        list.emplace_back(*child);
    return list;
}

int Object::SiblingIndex() const
{
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index)
{
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent->NotifyChildrenChanged();
}

void Object::SetAsLastSibling()
{
    SetSiblingIndex(parent->ChildCount() - 1);
}

Ref<Object> Object::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    const Object* next = this;
    if (step == "..") {
        next = parent;
    } else if (!step.empty() && step != ".") {
        const auto found = std::ranges::find(children, step, &Object::name);
        next = found != children.end() ? found->get() : nullptr;
    }

    if (!next)
        return {};
    if (slash != path.npos)
        return next->Find(path.substr(slash + 1));
    return next->parent ? &next->GetObject() : nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const
{
    for (const auto& child : children) {
        if (child->name == wanted)
            return *child;
        if (const Ref<Object> found = child->FindDescendant(wanted))
            return found;
    }
    return {};
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    component->object = this;
    return *components.emplace_back(std::move(component));
}

void Object::Awaken(Component& component)
{
    component.OnLinked();
    Lifecycle::Refresh(component);
}

Object& Object::Adopt(std::unique_ptr<Object> child)
{
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Release()
{
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::NotifyParentChanged()
{
    for (const auto& component : components)
        component->OnParentChanged();
    for (const auto& child : children)
        child->NotifyParentChanged();
}

void Object::NotifyChildrenChanged()
{
    for (const auto& component : components)
        component->OnChildrenChanged();
}

void Destroy(Ref<Object> object, float delay)
{
    if (object)
        Lifecycle::Doom(*object, delay);
}

void Destroy(Ref<Component> component, float delay)
{
    if (component)
        Lifecycle::Doom(*component, delay);
}

} // namespace Platform
