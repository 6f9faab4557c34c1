/*
 * Makes the objects of a blueprint and joins up the references between them. The constructor
 * recurses through the blueprint, attaching components as it goes and noting a node for each
 * object, by order and by name. Link then walks those nodes and fills in the component fields,
 * with a resolver that follows each written path from its own node. The finished tree leaves
 * through AttachTo or TakeAsHolder. Linking has to come after the constructor and before new
 * components are attached, since it pairs components with blueprint entries by position.
 */
#include "platform/scene/object_builder.h"

#include "platform/scene/component.h"
#include "platform/scene/places.h"

namespace Platform {
namespace {

// Leaves the target untouched when the key is absent, so the object's own defaults hold.
template <class T>
void ReadSetting(const Value::Table& settings, std::string_view key, T& target)
{
    if (const Value* value = settings.Find(key))
        target = FromValue<T>(*value);
}

} // namespace

/// Follows the paths written in one object's components. "/" and "#" start at the top object of the file that the path
/// is written in, wherever that file is nested.
class ObjectBuilder::PathResolver final : public Resolver {
public:
    PathResolver(const ObjectBuilder& builder, const Node& node) : builder(builder), node(node) {}

private:
    Ref<Tracked> ResolvePath(const Value& written, const Wanted& anyClass) const override
    {
        std::string_view path = written.AsText();
        const Wanted wanted = anyClass.NarrowedBy(path);
        const Ref<Object> object = Follow(path, written);
        if (!object)
            written.Reject("there is no object \"{}\", as seen from {}", path, node.object->Path());
        Tracked* target = PickWanted(*object, wanted);
        if (!target)
            written.Reject("{} has no {}", object->Path(), wanted.description());
        return target;
    }

    Ref<Object> Follow(std::string_view path, const Value& written) const
    {
        // Tested before the single slash, which would match these paths too. It starts at the top
        // of the whole build, whatever file the path is written in.
        if (path.starts_with("//"))
            return builder.Root().Find(path.substr(2));
        if (path.starts_with('/'))
            return TopOf(written.source.file).object->Find(path.substr(1));
        if (!path.starts_with('#'))
            return node.object->Find(path);

        // For "#hips/tip" nameEnd is 5, so the name is "hips" and "/tip" is followed from there.
        // Without a slash the rest is empty.
        const size_t nameEnd = std::min(path.find('/'), path.size());
        const Node* named = FindNamed(path.substr(1, nameEnd - 1), written);
        return named ? named->object->Find(path.substr(nameEnd)) : nullptr;
    }

    // Climbs from the node to the nearest object that counts as a top of the file, and ends at the
    // root when none does. Files are compared by pointer, not by text.
    const Node& TopOf(const std::string* file) const
    {
        const Node* top = &node;
        while (top->parent && std::ranges::count(top->blueprint->topOf, file) == 0)
            top = top->parent;
        return *top;
    }

    /// Looks in the path's own file first, then ever further out. Objects that the file itself names go before others.
    const Node* FindNamed(std::string_view name, const Value& written) const
    {
        // The candidates are the same for every scope; each round only widens the subtree that
        // they must lie in.
        const auto [first, last] = builder.nodesByName.equal_range(name);
        for (const Node* scope = &TopOf(written.source.file); scope; scope = scope->parent) {
            std::vector<const Node*> matches;
            for (auto entry = first; entry != last; ++entry) {
                if (entry->second->object->IsWithin(*scope->object))
                    matches.push_back(entry->second);
            }
            const auto isForeign = [&](const Node* match) {
                return match->blueprint->name.source.file != written.source.file;
            };
            // Foreign matches are dropped only if the path's own file names at least one. With an
            // empty list all_of is true, so nothing is erased.
            if (!std::ranges::all_of(matches, isForeign))
                std::erase_if(matches, isForeign);
            // Only matches within the same scope can clash. A single match in a nearer scope wins
            // before the outer ones are looked at.
            if (matches.size() > 1)
                written.Reject("\"#{}\" may mean {} or {}", name, matches[0]->object->Path(),
                               matches[1]->object->Path());
            if (!matches.empty())
                return matches.front();
        }
        return nullptr;
    }

    const ObjectBuilder& builder;
    const Node& node;
};

Tracked* PickWanted(Object& object, const Wanted& wanted)
{
    if (wanted.accepts(object))
        return &object;
    for (const auto& component : object.OwnedComponents()) {
        if (wanted.accepts(*component))
            return component.get();
    }
    return nullptr;
}

ObjectBuilder::ObjectBuilder(const Blueprint& blueprint)
{
    // A temporary holder stands above the tree while it is linked, as one does above every finished object.
    tree = std::make_unique<Object>("");
    tree->Adopt(Make(blueprint, nullptr, 0));
}

void ObjectBuilder::Link()
{
    for (const Node& node : nodes) {
        const PathResolver resolver(*this, node);
        // Steps through the components in time with the table, relying on AddComponents having
        // attached one for each entry in the same order.
        auto component = node.object->components.begin();
        for (const auto& [key, fields] : node.blueprint->components) {
            Tracked& target = **component++;
            Types::Require(target).ReadFields(&target, fields, resolver);
        }
    }
}

Object& ObjectBuilder::AttachTo(Object& holder)
{
    Object& root = holder.Adopt(Root().Release());
    // A world pose worked out under the temporary holder would not fit the new parent.
    root.InvalidateWorld();
    holder.NotifyChildrenChanged();
    return root;
}

std::unique_ptr<Object> ObjectBuilder::TakeAsHolder()
{
    std::unique_ptr<Object> holder = Root().Release();
    // Having no parent is what marks a holder: the transform code ends its climb there.
    holder->parent = nullptr;
    return holder;
}

std::unique_ptr<Object> ObjectBuilder::Make(const Blueprint& blueprint, const Node* parent, int inheritedLayer)
{
    auto object = std::make_unique<Object>(blueprint.name.AsText());
    // Children and the name index keep pointers to this node while more are added, which a deque
    // allows and a vector would not.
    const Node& node = nodes.emplace_back(Node{&blueprint, object.get(), parent});
    nodesByName.emplace(blueprint.name.AsText(), &node);

    const Value::Table& settings = blueprint.settings;
    // A tree layer passes on to everything below, while a plain layer holds for this object alone.
    // With treeLayer 3 on the top and layer 5 on its child, the child is in 5 and the grandchild
    // in 3 again.
    if (const Value* treeLayer = settings.Find("treeLayer"))
        inheritedLayer = Layers::Read(*treeLayer);
    const Value* layer = settings.Find("layer");
    object->layer = layer ? Layers::Read(*layer) : inheritedLayer;
    ReadSetting(settings, "tag", object->tag);
    ReadSetting(settings, "active", object->activeSelf);
    ApplyPose(*object, settings);

    AddComponents(*object, blueprint.components);
    for (const Blueprint& child : blueprint.children)
        object->Adopt(Make(child, &node, inheritedLayer));
    return object;
}

void ObjectBuilder::ApplyPose(Object& object, const Value::Table& settings)
{
    ReadSetting(settings, "position", object.localPosition);
    ReadSetting(settings, "rotation", object.localRotation);
    ReadSetting(settings, "scale", object.localScale);

    const Value* placeName = settings.Find("place");
    if (!placeName)
        return;
    const std::optional<Place> place = Places::Find(placeName->AsText());
    if (!place)
        placeName->Reject("there is no place \"{}\"", placeName->AsText());
    // The local pose counts as an offset from the place. With the place at (10, 0, 5), yaw 180 and
    // position (1, 0, 2), the offset turns to (-1, 0, -2) and the object lands at (9, 0, 3). Scale
    // is unaffected.
    const Quaternion facing = Euler(0, place->yaw, 0);
    object.localPosition = place->position + facing * object.localPosition;
    object.localRotation = facing * object.localRotation;
}

void ObjectBuilder::AddComponents(Object& object, const Value::Table& components)
{
    for (const auto& [key, fields] : components) {
        // The part from "#" on only keeps keys apart, so one object can have several components of
        // a class: "Light" and "Light#2" both give "Light".
        Value className = key.substr(0, key.find('#'));
        className.source = fields.source;
        const Type& type = Types::Named(className);
        // The cast below does no check of its own, so other classes must be turned away here.
        if (!type.IsA("Component"))
            className.Reject("{} is no component", type.Name());
        object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
    }
}

} // namespace Platform
