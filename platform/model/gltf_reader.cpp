/*
 * Turns the bytes of a binary glTF file into a Model, converting coordinates, colours and texture
 * directions to the game's own on the way. The parser fills one file structure, and Read then
 * walks its lists in order, keeping each item at its original index so that references between
 * them stay valid. Numbers in the buffers are reached through Accessor, which checks its range
 * once and then reads single elements. Nodes must be read before the tree is walked, and the tree
 * before the animations, because channels are stored by node path.
 */
#include "platform/model/gltf_reader.h"

#include "platform/data/json.h"

#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <numeric>

namespace Platform {
namespace {

// glTF is right-handed. Mirroring X takes it to the game's axes and leaves a model facing +Z.
constexpr Vector4 mirror{-1, 1, 1, 1};
// Mirroring X reverses turns about Y and Z but not those about X, so only these two parts of a
// quaternion change sign.
constexpr Vector4 mirrorRotation{1, -1, -1, 1};

// Limits the recursion in NotePaths, so a very long chain of nodes cannot exhaust the stack.
constexpr int deepestNode = 128;

// Looks up an index taken from the file. The usual -1 for "none" fails here as well, so callers
// with an optional reference test for it first.
template <class T>
const T& Entry(const std::vector<T>& list, int index, std::string_view what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        Fail("there is no {} {}", what, index);
    return list[index];
}

// Returns the index itself once Entry has accepted it, for references that the Model stores as
// numbers.
template <class T>
std::size_t CheckedIndex(const std::vector<T>& list, int index, std::string_view what)
{
    return &Entry(list, index, what) - list.data();
}

// Numbers that are absent keep the fallback's value: three emissive factors leave w as given, and
// an empty list returns the fallback whole.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback)
{
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i)
        fallback[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    return fallback;
}

Color DisplayColor(Vector4 linear)
{
    return Color{linear.r, linear.g, linear.b, linear.a}.ToSrgb();
}

// The view is a window into the file's own buffer, so it is valid only while the file is.
std::span<const std::uint8_t> BytesOf(const tinygltf::Model& file, int viewIndex)
{
    const tinygltf::BufferView& view = Entry(file.bufferViews, viewIndex, "buffer view");
    const std::span<const std::uint8_t> buffer = Entry(file.buffers, view.buffer, "buffer").data;
    // The length is compared with what remains after the offset, because adding the two could wrap
    // around and pass.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        Fail("buffer view {} reaches beyond its buffer", viewIndex);
    return buffer.subspan(view.byteOffset, view.byteLength);
}

/// A list of elements in a buffer, checked to lie within it.
class Accessor {
public:
    // Keeps a reference to the layout and a pointer to the bytes, both inside the file, which must
    // therefore outlive the accessor.
    Accessor(const tinygltf::Model& file, int index) : layout(Entry(file.accessors, index, "accessor"))
    {
        const int step = layout.ByteStride(Entry(file.bufferViews, layout.bufferView, "buffer view"));
        // A sparse accessor keeps replacement values elsewhere, and reading only its base data
        // would give wrong numbers.
        if (step <= 0 || layout.sparse.isSparse)
            Fail("accessor {} has a layout that cannot be read", index);
        stride = step;
        components = tinygltf::GetNumComponentsInType(layout.type);
        componentSize = tinygltf::GetComponentSizeInBytes(layout.componentType);

        const std::span<const std::uint8_t> bytes = BytesOf(file, layout.bufferView);
        // These tests come first so that count - 1 cannot wrap below zero and the product in the
        // next test stays small enough not to overflow.
        const bool plausible = layout.count > 0 && layout.count <= bytes.size() && layout.byteOffset <= bytes.size();
        // The last element needs only its own bytes, not a full stride: three elements of 12 bytes
        // with a stride of 16 take 2 * 16 + 12 = 44.
        if (!plausible || layout.byteOffset + (layout.count - 1) * stride + components * componentSize > bytes.size())
            Fail("accessor {} reaches beyond its buffer view", index);
        data = bytes.data() + layout.byteOffset;
    }

    std::size_t Count() const { return layout.count; }

    /// Up to four components, from the `first` on. A missing fourth one is 1.
    Vector4 Floats(std::size_t element, int first = 0) const
    {
        // The default makes a colour without alpha opaque.
        Vector4 result{0, 0, 0, 1};
        for (int i = 0; i < 4 && first + i < components; ++i)
            result[i] = static_cast<float>(Number(element, first + i));
        if (!IsFinite(result) || !std::isfinite(result.w))
            Fail("an accessor holds a number that is not finite");
        return result;
    }

    // Indices pass through double, which holds all 32-bit integers exactly. A component the
    // accessor lacks reads as 0.
    std::uint32_t Integer(std::size_t element, int component = 0) const
    {
        const double number = component < components ? Number(element, component) : 0;
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. Converting an out-of-range double would be undefined.
        if (!(number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()))
            Fail("an accessor holds an impossible index");
        return static_cast<std::uint32_t>(number);
    }

private:
    double Number(std::size_t element, int component) const
    {
        // Callers loop over the count of one accessor and read others alongside it, so a shorter
        // companion is caught here.
        if (element >= layout.count)
            Fail("an accessor is shorter than those it goes with");
        const std::uint8_t* place = data + element * stride + component * componentSize;
        switch (layout.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return Load<float>(place);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return Load<std::int8_t>(place);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return Load<std::uint8_t>(place);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return Load<std::int16_t>(place);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Load<std::uint16_t>(place);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return Load<std::uint32_t>(place);
        default:
            Fail("an accessor has an unknown component type");
        }
    }

    // Copies the bytes out because an element need not be aligned for its type. Normalized
    // integers are scaled by their largest value, so an unsigned byte of 51 becomes 51 / 255 =
    // 0.2, while floats pass unchanged.
    template <class T>
    double Load(const std::uint8_t* place) const
    {
        T number;
        std::memcpy(&number, place, sizeof number);
        return std::is_integral_v<T> && layout.normalized ? double{1} * number / std::numeric_limits<T>::max() : number;
    }

    const tinygltf::Accessor& layout;
    const std::uint8_t* data = nullptr;
    std::size_t stride = 0;
    int components = 0;
    int componentSize = 0;
};

// Sorts a vertex's joints by weight and scales the weights to add up to 1. Shares of (0.2, 1.2, 0,
// 0.6) total 2 and become 0.6, 0.3 and 0.1, for the joints in places 1, 3 and 0.
SkinWeights ReadWeights(const Accessor& joints, const Accessor& weights, std::size_t vertex)
{
    const Vector4 shares = glm::max(weights.Floats(vertex), 0.0f);
    const float total = shares.x + shares.y + shares.z + shares.w;
    if (total <= 0)
        Fail("a skinned vertex has no weight");

    std::array order{0, 1, 2, 3};
    std::ranges::sort(order, std::greater{}, [&](int i) { return shares[i]; });
    SkinWeights result;
    // Stopping at the first zero share leaves the remaining slots at joint 0 with weight 0, so
    // joint numbers that accompany no weight are not even read.
    for (std::size_t i = 0; i < order.size() && shares[order[i]] > 0; ++i) {
        result.joints[i] = static_cast<std::uint16_t>(joints.Integer(vertex, order[i]));
        result.weights[i] = shares[order[i]] / total;
    }
    return result;
}

// Serves for one file and one call to Read, which gives the model away.
class GltfReader {
public:
    GltfReader(std::string_view bytes, const std::string& path) : path(path)
    {
        tinygltf::TinyGLTF parser;
        // Keeps extras as JSON text, which ReadExtras parses later.
        parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
        // This loader accepts images without decoding them. Read decodes the embedded ones itself,
        // so they get Bitmap's size limit and row order.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error, warning;
        if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size())))
            Fail("not a readable model: {}", error);
    }

    std::unique_ptr<Model> Read()
    {
        // An image stored outside the file gets an empty bitmap to hold its place, so later images
        // keep their numbers. Materials refer to it by its own path.
        for (const tinygltf::Image& image : file.images)
            model->images.push_back(
                image.bufferView < 0 ? Bitmap() : Bitmap::Decode(BytesOf(file, image.bufferView), "an embedded image"));
        for (const tinygltf::Material& material : file.materials)
            model->materials.push_back({material.name, DescribeMaterial(material)});
        for (const tinygltf::Node& node : file.nodes)
            model->nodes.push_back(ReadNode(node));
        // NotePaths takes names and children from model->nodes, and ReadAnimation needs the paths
        // it notes.
        ReadTree();
        for (const tinygltf::Mesh& mesh : file.meshes)
            model->meshes.push_back(ReadMesh(mesh));
        for (const tinygltf::Animation& animation : file.animations)
            model->animations.push_back(ReadAnimation(animation));
        return std::move(model);
    }

private:
    Value ReadExtras(const std::string& json) const { return json.empty() ? Value() : ParseJson(json, path); }

    // An embedded image is named by number and an outside one relative to the model's folder. For
    // "cars/van.glb", image 2 is "@cars/van.glb#image.2" and the uri "../shared/wood.png" becomes
    // "@shared/wood.png".
    std::string TextureReference(int texture) const
    {
        const int image = Entry(file.textures, texture, "texture").source;
        const std::string& uri = Entry(file.images, image, "image").uri;
        if (uri.empty())
            return fmt::format("@{}#image.{}", path, image);
        return "@" + (std::filesystem::path(path).parent_path() / uri).lexically_normal().generic_string();
    }

    Value DescribeMaterial(const tinygltf::Material& source) const
    {
        // Such a name refers to a material kept as content of its own, so the surface described in
        // the model is ignored.
        if (source.name.starts_with("materials/"))
            return "@" + source.name;

        Value material;
        material.source = Source::InFile(path);
        material["type"] = "Material";
        material["blend"] = source.alphaMode == "BLEND" ? "Alpha" : source.alphaMode == "MASK" ? "Cutout" : "Opaque";
        material["doubleSided"] = source.doubleSided;

        const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
        Value& values = material["values"];
        // A missing base colour counts as white and a missing emission as black. The factors are
        // linear, hence the conversion.
        values["_Color"] = ToValue(DisplayColor(ToVector(surface.baseColorFactor, Vector4(1))).Rgba());
        values["_Emission"] = ToValue(DisplayColor(ToVector(source.emissiveFactor, Vector4(0))).Rgba());
        if (surface.baseColorTexture.index >= 0)
            values["_MainTex"] = TextureReference(surface.baseColorTexture.index);

        // Merged after the standard values are set, so the extras apply on top of them.
        if (const Value extras = ReadExtras(source.extras_json_string); extras.IsTable())
            Merge(material, extras);
        return material;
    }

    // The flip is its own inverse, so applying it on both sides expresses the same transform in
    // mirrored axes. A translation of (3, 0, 0) becomes (-3, 0, 0).
    static Matrix4 Mirrored(const Matrix4& matrix)
    {
        const Matrix4 flip = Compose(Axis::zero, noRotation, mirror);
        return flip * matrix * flip;
    }

    static Decomposition ReadPose(const tinygltf::Node& node)
    {
        if (node.matrix.size() == 16) {
            Matrix4 matrix;
            // Both layouts go column by column: number 12 lands in matrix[3][0], the X
            // translation.
            for (int i = 0; i < 16; ++i)
                matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
            return Decompose(Mirrored(matrix));
        }
        const Vector4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * mirrorRotation;
        // The quaternion's constructor takes w first, though the file stores it last. Scale stays
        // as it is, because flipping an axis twice cancels out along it.
        return {ToVector(node.translation, Vector4(0)) * mirror,
                Quaternion(rotation.w, rotation.x, rotation.y, rotation.z), ToVector(node.scale, Vector4(1))};
    }

    // Mesh and child numbers are checked here, which lets Model use them later without checking
    // again.
    ModelNode ReadNode(const tinygltf::Node& source) const
    {
        ModelNode node{.name = source.name, .pose = ReadPose(source), .extras = ReadExtras(source.extras_json_string)};
        if (source.mesh >= 0)
            node.mesh = CheckedIndex(file.meshes, source.mesh, "mesh");
        for (const int child : source.children)
            node.children.push_back(CheckedIndex(file.nodes, child, "node"));
        return node;
    }

    // Without a scene there are no roots and no paths, so the animation channels are left out as
    // well. A file that names no default scene uses the first.
    void ReadTree()
    {
        nodePaths.resize(file.nodes.size());
        if (file.scenes.empty())
            return;
        for (const int root : Entry(file.scenes, std::max(file.defaultScene, 0), "scene").nodes) {
            model->roots.push_back(CheckedIndex(file.nodes, root, "node"));
            NotePaths(root, "", 0);
        }
    }

    // Stores each node's path from its root, such as "body/arm/hand", going down through the
    // children.
    void NotePaths(std::size_t node, const std::string& prefix, int depth)
    {
        // A path already present means the node was reached before, through a second parent or a
        // cycle.
        if (nodePaths[node] || depth > deepestNode)
            Fail("its nodes do not form a tree");
        nodePaths[node] = prefix + model->nodes[node].name;
        for (const std::size_t child : model->nodes[node].children)
            NotePaths(child, *nodePaths[node] + "/", depth + 1);
    }

    /// The joints of the first node that shows this mesh with a skin.
    std::vector<Joint> ReadJoints(int mesh) const
    {
        // In glTF the node, not the mesh, names the skin, so a node using both has to be found.
        const auto user =
            std::ranges::find_if(file.nodes, [&](const auto& node) { return node.mesh == mesh && node.skin >= 0; });
        if (user == file.nodes.end())
            return {};

        const tinygltf::Skin& skin = Entry(file.skins, user->skin, "skin");
        std::vector<Joint> joints;
        // The order must be kept, because vertices refer to joints by their place in this list.
        for (const int node : skin.joints)
            joints.push_back({Entry(file.nodes, node, "node").name});
        // A skin without these matrices leaves each joint with its default identity.
        if (skin.inverseBindMatrices >= 0) {
            const Accessor matrices(file, skin.inverseBindMatrices);
            // Each matrix is read as four columns that start at components 0, 4, 8 and 12.
            for (std::size_t i = 0; i < joints.size(); ++i)
                joints[i].inverseBind = Mirrored(
                    {matrices.Floats(i, 0), matrices.Floats(i, 4), matrices.Floats(i, 8), matrices.Floats(i, 12)});
        }
        return joints;
    }

    // Joins a mesh's primitives into one vertex and index list, with one section and one material
    // entry for each.
    ModelMesh ReadMesh(const tinygltf::Mesh& source) const
    {
        ModelMesh result{source.name, std::make_unique<Mesh>()};
        Mesh& mesh = *result.mesh;
        mesh.SetName(source.name);
        // The mesh's number comes from its address, so source must be the element inside
        // file.meshes and not a copy.
        mesh.joints = ReadJoints(static_cast<int>(&source - file.meshes.data()));

        bool hasNormals = true;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                Fail("the mesh {} is not made of triangles", source.name);
            // Taken before the vertices are added, because the primitive's indices count from its
            // own first vertex.
            const std::size_t firstVertex = mesh.vertices.size();
            AppendVertices(primitive, mesh);
            AppendSection(primitive, firstVertex, mesh);
            hasNormals &= primitive.attributes.contains("NORMAL");
            // An entry is added even without a material, so that materials and sections stay in
            // step.
            result.materials.emplace_back();
            if (primitive.material >= 0)
                result.materials.back() = CheckedIndex(file.materials, primitive.material, "material");
        }
        // One primitive without normals has them recomputed for the whole mesh, replacing those
        // that were read.
        if (!hasNormals)
            mesh.ComputeNormals();
        mesh.Commit();
        return result;
    }

    // A missing attribute gives none, but one with a bad accessor number still fails.
    std::optional<Accessor> FindAttribute(const tinygltf::Primitive& primitive, const std::string& name) const
    {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Accessor(file, found->second));
    }

    void AppendVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const
    {
        const auto positions = FindAttribute(primitive, "POSITION");
        const auto normals = FindAttribute(primitive, "NORMAL");
        const auto uvs = FindAttribute(primitive, "TEXCOORD_0");
        const auto colors = FindAttribute(primitive, "COLOR_0");
        const auto finishes = FindAttribute(primitive, "_FINISH");
        const auto joints = FindAttribute(primitive, "JOINTS_0");
        const auto weights = FindAttribute(primitive, "WEIGHTS_0");
        if (!positions)
            Fail("a mesh has no positions");

        // Positions set the number of vertices, and any other attribute that is present must reach
        // as far.
        for (std::size_t i = 0; i < positions->Count(); ++i) {
            Vertex& vertex = mesh.vertices.emplace_back();
            vertex.position = positions->Floats(i) * mirror;
            if (normals)
                vertex.normal = normals->Floats(i) * mirror;
            // Turns v over, since glTF measures it from the top of the picture: 0.25 becomes 0.75.
            if (uvs)
                vertex.uv = Vector2(uvs->Floats(i)) * Vector2(1, -1) + Vector2(0, 1);
            if (colors)
                vertex.color = ToRgba(DisplayColor(colors->Floats(i)));
            if (finishes) {
                // Adding a half rounds to the nearest byte, as the conversion cuts off fractions:
                // 0.5 becomes 128. Clamping first keeps the result within a byte.
                const glm::u8vec4 bytes = glm::clamp(finishes->Floats(i), 0.0f, 1.0f) * 255.0f + 0.5f;
                vertex.finish = {bytes.x, bytes.y, bytes.z, bytes.w};
            }
            // Relies on ReadMesh having filled the joints already. If only some primitives carry
            // weights, the check in Commit refuses the mesh.
            if (joints && weights && !mesh.joints.empty())
                mesh.skin.push_back(ReadWeights(*joints, *weights, i));
        }
    }

    void AppendSection(const tinygltf::Primitive& primitive, std::size_t firstVertex, Mesh& mesh) const
    {
        const std::vector<std::uint32_t> indices = ReadIndices(primitive, mesh.vertices.size() - firstVertex);
        if (indices.size() % 3 != 0)
            Fail("a mesh ends in the middle of a triangle");
        // The section starts at the present end of the index list, so it has to be recorded before
        // the loop adds to it.
        mesh.sections.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
        // With firstVertex = 10, the triangle 0, 1, 2 is stored as 10, 12, 11.
        for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3)
            for (const std::size_t corner : {triangle, triangle + 2, triangle + 1}) // mirroring reverses the winding
                mesh.indices.push_back(static_cast<std::uint32_t>(firstVertex + indices[corner]));
    }

    std::vector<std::uint32_t> ReadIndices(const tinygltf::Primitive& primitive, std::size_t vertexCount) const
    {
        std::vector<std::uint32_t> indices;
        // Without an index list the vertices are used in order, three to a triangle.
        if (primitive.indices < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0);
            return indices;
        }
        const Accessor accessor(file, primitive.indices);
        for (std::size_t i = 0; i < accessor.Count(); ++i)
            indices.push_back(accessor.Integer(i));
        return indices;
    }

    ModelAnimation ReadAnimation(const tinygltf::Animation& source) const
    {
        ModelAnimation animation{source.name, ReadExtras(source.extras_json_string)};
        for (const tinygltf::AnimationChannel& channel : source.channels) {
            const std::optional<std::string>& target = Entry(nodePaths, channel.target_node, "node");
            // Channels for nodes outside the scene have no path to be found by, and those for
            // morph weights are not supported by ModelChannel's three properties.
            if (!target || channel.target_path == "weights")
                continue;
            animation.channels.push_back(
                ReadChannel(channel.target_path, Entry(source.samplers, channel.sampler, "sampler")));
            animation.channels.back().path = *target;
        }
        return animation;
    }

    ModelChannel ReadChannel(const std::string& property, const tinygltf::AnimationSampler& sampler) const
    {
        using enum ModelChannel::Property;
        ModelChannel channel;
        // Anything but rotation and scale counts as position, which holds because the caller has
        // left out "weights".
        channel.property = property == "rotation" ? Rotation : property == "scale" ? Scale : Position;
        channel.stepped = sampler.interpolation == "STEP";

        const Vector4 conversion = channel.property == Rotation   ? mirrorRotation
                                   : channel.property == Position ? mirror
                                                                  : Vector4(1);
        const bool hasTangents = sampler.interpolation == "CUBICSPLINE"; // they are dropped
        const Accessor times(file, sampler.input);
        const Accessor values(file, sampler.output);
        for (std::size_t key = 0; key < times.Count(); ++key) {
            channel.times.push_back(times.Floats(key).x);
            // A cubic spline stores an incoming tangent, the value and an outgoing tangent for
            // each key, so the value of key 2 is element 3 * 2 + 1 = 7.
            channel.values.push_back(values.Floats(hasTangents ? 3 * key + 1 : key) * conversion);
        }
        // Equal times are accepted; only a step backwards fails.
        if (!std::ranges::is_sorted(channel.times))
            Fail("the keys of an animation are out of order");
        return channel;
    }

    // A reference, so the caller's string must outlive the reader.
    const std::string& path;
    tinygltf::Model file;
    std::unique_ptr<Model> model = std::make_unique<Model>();
    std::vector<std::optional<std::string>> nodePaths; ///< none for a node outside the scene
};

} // namespace

std::unique_ptr<Model> ReadGltf(std::string_view bytes, const std::string& path)
{
    return GltfReader(bytes, path).Read();
}

} // namespace Platform
