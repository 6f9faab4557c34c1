#pragma once

#include "platform/scene/blueprint.h"
#include "platform/scene/object.h"

#include <deque>

namespace Platform {

/// The first of an object and its components that is wanted, or null.
Tracked* PickWanted(Object& object, const Wanted& wanted);

/// Turns a blueprint into inactive objects, in two passes so that references may point anywhere in the tree, and other
/// files back into it. No hook runs. Both passes throw at the first fault in the data.
class ObjectBuilder {
public:
    /// Makes the objects and their components. `blueprint` must outlive the builder.
    explicit ObjectBuilder(const Blueprint& blueprint);

    Object& Root() const { return *nodes.front().object; }

    /// Reads the components' fields.
    void Link();

    /// Hands the top object over to be the holder of a scene.
    std::unique_ptr<Object> TakeAsHolder();
    /// Hands the tree to `holder`, which is told of its new child.
    Object& AttachTo(Object& holder);

private:
    class PathResolver;

    struct Node {
        const Blueprint* blueprint;
        Object* object;
        const Node* parent;
    };

    std::unique_ptr<Object> Make(const Blueprint& blueprint, const Node* parent, int inheritedLayer);
    static void ApplyPose(Object& object, const Value::Table& settings);
    static void AddComponents(Object& object, const Value::Table& components);

    std::deque<Node> nodes; ///< depth first
    std::unordered_multimap<std::string_view, const Node*> nodesByName;
    std::unique_ptr<Object> tree;
};

} // namespace Platform
