#pragma once

#include "platform/model/mesh.h"

#include <map>
#include <optional>

namespace Platform {

/// The keys of one property of one node.
struct ModelChannel {
    enum class Property { Position, Rotation, Scale };

    std::string path; ///< of the node, from the model's root: "metarig/hips"
    Property property = Property::Position;
    bool stepped = false;        ///< each key holds until the next
    std::vector<float> times;    ///< seconds, rising; at least one
    std::vector<Vector4> values; ///< one for each time; a rotation is (x, y, z, w)
};

struct ModelAnimation {
    std::string name;
    Value extras; ///< a table, or null
    std::vector<ModelChannel> channels;
};

struct ModelNode {
    std::string name;
    Decomposition pose;
    std::optional<std::size_t> mesh;
    std::vector<std::size_t> children;
    Value extras; ///< laid over the object that the node becomes
};

struct ModelMesh {
    std::string name;
    std::unique_ptr<Mesh> mesh;
    std::vector<std::optional<std::size_t>> materials; ///< for each section
};

struct ModelMaterial {
    std::string name;
    Value description; ///< as in a material's file, or a reference to such a file
};

/// A binary glTF file, converted to the game's axes. As a "template" it is a tree of objects with renderers;
/// "@models/x.glb#Name" is the mesh of that node, or the mesh, material or clip of that name.
class Model : public Asset {
public:
    /// A static one of these lets a higher layer offer parts of models, such as clips. The function returns null for a
    /// name that is not its own; what it makes is kept with the model.
    struct Importer {
        explicit Importer(std::unique_ptr<Asset> (*make)(const Model& model, std::string_view part));
    };

    Tracked* FindPart(std::string_view part, const Wanted& wanted) override;
    Value DescribeObjects() const override;

    /// The part "image.2" is the third of `images`; likewise "mesh.N" and "material.N".
    static std::optional<std::size_t> NumberOf(std::string_view part, std::string_view kind);

    std::vector<ModelNode> nodes;
    std::vector<std::size_t> roots;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<Bitmap> images; ///< empty for one that is a file of its own
    std::vector<ModelAnimation> animations;

private:
    Mesh* FindMesh(std::string_view part) const;
    Tracked* FindMaterial(std::string_view part);
    Value DescribeNode(const ModelNode& node) const;
    Value DescribeRenderer(std::size_t mesh) const;

    std::unordered_map<std::size_t, Ref<Tracked>> madeMaterials;
    std::map<std::pair<std::size_t, std::string>, std::unique_ptr<Asset>> imported; ///< by importer and name
};

} // namespace Platform
