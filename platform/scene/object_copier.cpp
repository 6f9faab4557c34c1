/*
 * Copies an object tree in two passes and puts the result into a scene. CopyTree makes the twins
 * and notes each pair in the remap, then the fields are copied through that map. Only then does
 * the copy get its parent, name suffix and world pose, and Lifecycle is told of it last.
 */
#include "platform/scene/lifecycle.h"
#include "platform/scene/stage.h"

namespace Platform {

/// Makes one copy of a tree: first all its objects and components, then their fields, which may refer to any of them.
class ObjectCopier {
public:
    Object& Copy(const Object& original, const Placement& placement)
    {
        // The tree is complete before it is adopted, so the new parent may even lie within the
        // original without the copying running into its own result.
        std::unique_ptr<Object> tree = CopyTree(original);
        // Waits for the whole tree, because a field may refer to a part that is made later.
        for (const Part& part : parts)
            part.type->CopyFields(part.copy, part.original, remap);

        Object& holder = placement.parent ? *placement.parent : Stage::Get().MainScene();
        Object& copy = holder.Adopt(std::move(tree));
        copy.name += "(Clone)";
        // Needs the parent to be in place, as world values are converted through it.
        if (placement.position)
            copy.SetPosition(*placement.position);
        if (placement.rotation)
            copy.SetRotation(*placement.rotation);

        holder.NotifyChildrenChanged();
        Lifecycle::Introduce(copy);
        return copy;
    }

    // Valid only after Copy, and for a component of the copied tree; for any other, at throws.
    Component& CopyOf(const Component& original) const { return static_cast<Component&>(*remap.at(&original)); }

private:
    struct Part {
        const Type* type;
        const Tracked* original;
        Tracked* copy;
    };

    std::unique_ptr<Object> CopyTree(const Object& original)
    {
        auto copy = std::make_unique<Object>(original.name);
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->activeSelf = original.activeSelf;
        copy->localPosition = original.localPosition;
        copy->localRotation = original.localRotation;
        copy->localScale = original.localScale;
        remap.emplace(&original, copy.get());

        for (const auto& component : original.components) {
            const Type& type = Types::Require(*component);
            Component& twin =
                copy->Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
            remap.emplace(component.get(), &twin);
            parts.push_back({&type, component.get(), &twin});
        }
        for (const auto& child : original.children)
            copy->Adopt(CopyTree(*child));
        return copy;
    }

    Remap remap;
    std::vector<Part> parts;
};

Ref<Object> Instantiate(Ref<Object> original, const Placement& placement)
{
    return ObjectCopier().Copy(*original, placement);
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement)
{
    // Kept in a variable because its remap is needed after the copying.
    ObjectCopier copier;
    copier.Copy(original.GetObject(), placement);
    return copier.CopyOf(original);
}

} // namespace Platform
