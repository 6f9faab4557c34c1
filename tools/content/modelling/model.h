// A tree of named nodes with meshes, written as a binary glTF file. In the game each node becomes an object.
//
//     Model Crate()
//     {
//         Model model;
//         model.Add("Body", Box({1, 1, 1}, 0.05f).Paint(Palette::wood));
//         return model;
//     }
//     const Recipe crate = ModelRecipe("models/crate", Crate);
#pragma once

#include "tools/content/modelling/mesh.h"
#include "tools/content/recipe.h"

#include <list>
#include <string>

namespace Content {

/// The members of a JSON object, without its braces: R"("layer": "Water", "tag": "Sea")".
using JsonMembers = std::string;

/// The empty default draws vertex colours and finishes, and is all that most models need.
struct Material {
    std::string name;    ///< one that starts with "materials/" stands for that file under data/
    std::string texture; ///< a PNG file, relative to the model's own folder
    bool transparent = false;
    bool doubleSided = false;
    JsonMembers fields; ///< further fields of the game's material, such as its shader

    bool operator==(const Material&) const = default;
};

/// What a node draws with one material, in one draw call.
struct Surface {
    Mesh mesh;
    Material material;
};

struct Node {
    std::string name;
    Vector3 position;
    Quaternion rotation = Platform::noRotation;
    Vector3 scale = Platform::Axis::one;
    std::vector<Surface> surfaces;
    bool skinned = false; ///< its vertices lie in the model's space and follow the model's joints
    JsonMembers data;     ///< object data, such as a layer or a collider
    std::list<Node> children;

    /// Adds a child, to which the reference stays valid. The mesh is relative to the child's `position`.
    Node& Add(std::string name, Mesh mesh = {}, Vector3 position = {}, Material material = {});
};

/// The keys of one node's rotation or position, joined by straight lines.
struct Track {
    std::string node; ///< by name
    std::vector<float> times;
    std::vector<Quaternion> rotations; ///< one for each time, or none
    std::vector<Vector3> positions;    ///< one for each time, or none
};

struct Animation {
    std::string name;
    std::vector<Track> tracks;
    JsonMembers data; ///< such as whether it loops, and its events
};

/// Its children are the file's top nodes; its own transform and surfaces are not written.
struct Model : Node {
    std::vector<std::string> joints; ///< the nodes that skinned vertices follow, by name, bound as they now stand
    std::vector<Animation> animations;

    Bytes ToGlb() const;
};

/// The recipe for the file `name`.glb.
Recipe ModelRecipe(std::string name, std::function<Model()> make,
                   std::source_location where = std::source_location::current());

} // namespace Content
