/*
 * Answers requests for the parts of a loaded model and describes its nodes as a tree of objects.
 * Parts are found by number or name: meshes are handed out directly, while materials and imported
 * assets are made on first use and kept by the model. The descriptions refer to meshes and
 * materials with numbered paths of the form that FindMesh and FindMaterial understand.
 */
#include "platform/model/model.h"

#include "platform/base/immortal.h"
#include "platform/base/text.h"
#include "platform/data/content_files.h"
#include "platform/model/gltf_reader.h"

namespace Platform {
namespace {

using Importers = std::vector<std::unique_ptr<Asset> (*)(const Model&, std::string_view)>;

std::unique_ptr<Asset> LoadModel(const std::string& path)
{
    return ReadGltf(ContentFiles::Read(path), path);
}

const Assets::Loader modelLoader(".glb", &LoadModel);

} // namespace

REGISTER_CLASS(Model, Asset);

// Adds to a list shared by all models. The place in it becomes part of the key under which
// FindPart keeps results.
Model::Importer::Importer(std::unique_ptr<Asset> (*make)(const Model&, std::string_view))
{
    Immortal<Importers>().push_back(make);
}

// Reads the number from a part such as "mesh.3", which gives 3 for the kind "mesh". "mesh",
// "meshes.3" and negative numbers give none.
std::optional<std::size_t> Model::NumberOf(std::string_view part, std::string_view kind)
{
    if (!part.starts_with(kind) || !part.substr(kind.size()).starts_with('.'))
        return std::nullopt;
    const std::optional<int> number = ParseInt(part.substr(kind.size() + 1));
    return number && *number >= 0 ? std::optional<std::size_t>(*number) : std::nullopt;
}

// Tries meshes, then materials, then importers. A match of an unwanted type does not end the
// search, so a mesh and a material may share a name.
Tracked* Model::FindPart(std::string_view part, const Wanted& wanted)
{
    if (Mesh* mesh = FindMesh(part); mesh && wanted.accepts(*mesh))
        return mesh;
    if (Tracked* material = FindMaterial(part); material && wanted.accepts(*material))
        return material;

    const Importers& importers = Immortal<Importers>();
    for (std::size_t i = 0; i < importers.size(); ++i) {
        // An importer that returns nothing leaves the entry empty and is asked again next time.
        std::unique_ptr<Asset>& made = imported[{i, std::string(part)}];
        if (!made)
            made = importers[i](*this, part);
        if (made && wanted.accepts(*made))
            return made.get();
    }
    return nullptr;
}

// An empty part is accepted only when there is a single mesh to mean. Otherwise a number comes
// first, then the name of a node that shows a mesh, then the mesh's own name.
Mesh* Model::FindMesh(std::string_view part) const
{
    if (part.empty())
        return meshes.size() == 1 ? meshes.front().mesh.get() : nullptr;
    if (const auto number = NumberOf(part, "mesh"); number && *number < meshes.size())
        return meshes[*number].mesh.get();
    for (const ModelNode& node : nodes)
        if (node.mesh && node.name == part)
            return meshes[*node.mesh].mesh.get();
    const auto named = std::ranges::find(meshes, part, &ModelMesh::name);
    return named == meshes.end() ? nullptr : named->mesh.get();
}

Tracked* Model::FindMaterial(std::string_view part)
{
    const auto named = std::ranges::find(materials, part, &ModelMaterial::name);
    // When no name matches, the difference equals the list's size, so the range test below turns
    // it down.
    const std::size_t index = NumberOf(part, "material").value_or(named - materials.begin());
    if (index >= materials.size())
        return nullptr;

    // The finished material is kept, so later requests share the same object.
    Ref<Tracked>& made = madeMaterials[index];
    if (!made)
        made = FromValue<Ref<Asset>>(materials[index].description);
    return made.Get();
}

Value Model::DescribeObjects() const
{
    Value root;
    root.source = Source::InFile(Path());
    root["name"] = Name();
    for (const std::size_t node : roots)
        root["children"].EditList().push_back(DescribeNode(nodes[node]));
    return root;
}

// The recursion ends because reading a model refuses nodes that do not form a tree.
Value Model::DescribeNode(const ModelNode& node) const
{
    const auto& [position, rotation, scale] = node.pose;
    Value object;
    object.source = Source::InFile(Path());
    object["name"] = node.name;
    object["position"] = ToValue(position);
    object["rotation"] = ToValue(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
    object["scale"] = ToValue(scale);
    if (node.mesh) {
        // The mesh's weights decide this, not the node: a mesh without any gets the plain
        // renderer.
        const bool skinned = !meshes[*node.mesh].mesh->skin.empty();
        object[skinned ? "SkinnedMeshRenderer" : "MeshRenderer"] = DescribeRenderer(*node.mesh);
    }
    if (node.extras.IsTable())
        Merge(object, node.extras);
    for (const std::size_t child : node.children)
        object["children"].EditList().push_back(DescribeNode(nodes[child]));
    return object;
}

Value Model::DescribeRenderer(std::size_t mesh) const
{
    Value renderer;
    // Numbers are used because names may be empty or repeated.
    renderer["mesh"] = fmt::format("@{}#mesh.{}", Path(), mesh);
    // A section without a material adds an empty value, which keeps the later materials matched to
    // their sections.
    for (const std::optional<std::size_t> material : meshes[mesh].materials)
        renderer["materials"].EditList().push_back(material ? Value(fmt::format("@{}#material.{}", Path(), *material))
                                                            : Value());
    return renderer;
}

} // namespace Platform
