/*
 * Turns a tree of nodes with meshes, materials, joints and animations into one binary glTF file.
 * GlbWriter walks the tree once, adding JSON texts to named lists and raw arrays to a single
 * buffer, with items referring to each other by their place in a list. Nodes are written first,
 * since the skin and the animations look them up by name, and the buffer's own entry comes last,
 * when its size is settled. File then wraps the JSON and the buffer in the binary container.
 * Geometry, rotations and matrices pass through ToGltf, so that all of them are mirrored alike.
 */
#include "tools/content/modelling/model.h"

#include <fmt/ranges.h>

#include <map>

using namespace Platform;

namespace Content {
namespace {

// These are the format's own codes and go into the file as numbers.
enum class ComponentType { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
enum class BufferTarget { None = 0, Vertices = 34962, Indices = 34963 };

/// How the items of an array are to be read.
struct Layout {
    ComponentType component;
    std::string_view type;
    // Whole numbers are then read as fractions of their largest value, so an unsigned short of
    // 65535 means 1.
    bool normalized = false;
};

constexpr Layout Floats{ComponentType::Float, "SCALAR"};
constexpr Layout Floats2{ComponentType::Float, "VEC2"};
constexpr Layout Floats3{ComponentType::Float, "VEC3"};
constexpr Layout Floats4{ComponentType::Float, "VEC4"};

// glTF is right-handed, so everything is mirrored in x on the way out.
Vector3 ToGltf(Vector3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

Vector4 ToGltf(Quaternion rotation)
{
    // Mirroring in x keeps turns about x and reverses those about y and z: (0, 0.71, 0, 0.71)
    // becomes (0, -0.71, 0, 0.71). The format asks for unit length, hence the normalizing.
    return glm::normalize(Vector4(rotation.x, -rotation.y, -rotation.z, rotation.w));
}

Matrix4 ToGltf(const Matrix4& matrix)
{
    // The mirror is its own inverse, so this goes back to the unmirrored space, applies the matrix
    // and mirrors the result.
    const Matrix4 mirror = Compose(Axis::zero, noRotation, {-1, 1, 1});
    Matrix4 mirrored = mirror * matrix * mirror;
    // An inverted matrix can miss 1 here by a rounding error, and the format wants exactly 1 in
    // the corner of a bind matrix.
    mirrored[3][3] = 1;
    return mirrored;
}

template <class Item, class Convert>
auto Converted(const std::vector<Item>& items, Convert convert)
{
    // `front` only names a type here and is never run, so an empty list is fine.
    std::vector<decltype(convert(items.front()))> converted;
    converted.reserve(items.size());
    for (const Item& item : items)
        converted.push_back(convert(item));
    return converted;
}

std::string Json(Vector3 v)
{
    return fmt::format("[{},{},{}]", v.x, v.y, v.z);
}

std::string Extras(const JsonMembers& members)
{
    // Brings its own leading comma, so it can follow any member, and adds nothing when there is
    // nothing to say.
    return members.empty() ? "" : fmt::format(R"(,"extras":{{{}}})", members);
}

glm::u16vec4 LinearColor(const Vertex& vertex)
{
    // glTF takes vertex colours as linear light, where 16 bits keep dark tones apart. Clamping
    // comes before the conversion, which would not hold values outside the range.
    return glm::round(glm::clamp(vertex.color.ToLinear().Rgba(), 0.0f, 1.0f) * 65535.0f);
}

glm::u8vec4 FinishBytes(const Vertex& vertex)
{
    // Color serves only as a carrier to bytes; whoever reads the attribute finds paint, glow,
    // gloss and sway in this order.
    return Color{vertex.finish.paint, vertex.finish.glow, vertex.finish.gloss, vertex.finish.sway}.ToBytes();
}

Vector4 Weights(const Vertex& vertex)
{
    // The format wants weights that add up to 1, so 2, 2, 0, 0 becomes 0.5, 0.5, 0, 0. At least
    // one weight must be above zero.
    return vertex.weights / glm::dot(vertex.weights, Vector4(1));
}

/// The format wants a joint without weight to be number 0.
glm::u8vec4 Joints(const Vertex& vertex)
{
    glm::u8vec4 joints;
    for (int i = 0; i < 4; ++i)
        joints[i] = vertex.weights[i] > 0 ? vertex.joints[i] : 0;
    return joints;
}

// The constructor does all the gathering, and File only assembles the result. Every index handed
// out is a place in one of the lists or in the buffer, so both may grow but never be reordered.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model)
    {
        // The model itself is not written as a node: its children become the roots of the scene.
        Append("scenes", fmt::format(R"({{"nodes":[{}]}})", fmt::join(AddChildren(model, Matrix4(1)), ",")));
        if (!model.joints.empty())
            AddSkin(model.joints);
        for (const Animation& animation : model.animations)
            AddAnimation(animation);
        // The format allows no buffer of zero bytes, so a model without arrays has no buffer at
        // all.
        if (!buffer.empty())
            Append("buffers", fmt::format(R"({{"byteLength":{}}})", buffer.size()));
    }

    Bytes File() const
    {
        std::string json = R"({"asset":{"version":"2.0","generator":"vigil-content"},"scene":0)";
        for (const auto& [name, items] : lists)
            json += fmt::format(R"(,"{}":[{}])", name, fmt::join(items, ","));
        json += '}';
        // Chunks have to end on a multiple of four bytes, and trailing spaces do not change the
        // JSON.
        json.resize(Padded(json.size()), ' ');

        // Four bytes, lowest first, whatever the machine's own order: 300 becomes 44, 1, 0, 0.
        const auto word = [](size_t value) {
            return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
        };
        std::string chunks = word(json.size()) + "JSON" + json;
        // The length of 4 is given because the chunk's name ends in a zero byte, which would
        // otherwise be lost. The buffer needs no padding here, as AddArray pads after each array.
        if (!buffer.empty())
            chunks += word(buffer.size()) + std::string("BIN\0", 4) + buffer;
        // The header is the magic word, the version and the total length, four bytes each, and the
        // total counts the header too.
        constexpr size_t headerSize = 12, version = 2;
        const std::string file = "glTF" + word(version) + word(headerSize + chunks.size()) + chunks;
        return {file.begin(), file.end()};
    }

private:
    // Where a node stands in the list, and its placement in the whole model at rest, which AddSkin
    // inverts.
    struct PlacedNode {
        size_t index;
        Matrix4 toModel;
    };

    // Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
    static size_t Padded(size_t size) { return (size + 3) / 4 * 4; }

    size_t Append(const std::string& list, std::string item)
    {
        lists[list].push_back(std::move(item));
        return lists[list].size() - 1;
    }

    template <class Item>
    size_t AddArray(const std::vector<Item>& items, Layout layout, BufferTarget target = BufferTarget::None,
                    const std::string& range = "")
    {
        // The true size, without padding. Three short indices take 6 bytes, and two more are
        // filled in after them, so the next array starts at a multiple of four, as floats need.
        const size_t size = items.size() * sizeof(Item);
        const std::string use = target == BufferTarget::None ? "" : fmt::format(R"(,"target":{})", int(target));
        // The offset is the buffer's size before the append below, so the view has to be written
        // first.
        const size_t view = Append("bufferViews", fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}{}}})",
                                                              buffer.size(), size, use));
        buffer.append(reinterpret_cast<const char*>(items.data()), size);
        buffer.resize(Padded(buffer.size()));
        return Append("accessors",
                      fmt::format(R"({{"bufferView":{},"componentType":{},"type":"{}","normalized":{},"count":{}{}}})",
                                  view, int(layout.component), layout.type, layout.normalized, items.size(), range));
    }

    size_t AddPositions(const Mesh& mesh)
    {
        const auto positions = Converted(mesh.vertices, [](const Vertex& vertex) { return ToGltf(vertex.position); });
        // The format requires the range of positions, and it must fit the mirrored values that are
        // stored, not those of the mesh.
        Vector3 min(infinity), max(-infinity);
        for (const Vector3& position : positions) {
            // JSON has no way to write infinity or NaN, so such a vertex stops the export here.
            if (!IsFinite(position))
                Fail("a vertex lies at {}", position);
            min = Min(min, position);
            max = Max(max, position);
        }
        return AddArray(positions, Floats3, BufferTarget::Vertices,
                        fmt::format(R"(,"min":{},"max":{})", Json(min), Json(max)));
    }

    size_t AddIndices(const Mesh& mesh)
    {
        // Mirroring the positions turned every triangle round, so two corners swap to make the
        // outside face out again.
        std::vector<std::uint32_t> indices = mesh.indices;
        for (size_t i = 0; i < indices.size(); i += 3)
            std::swap(indices[i + 1], indices[i + 2]);
        // The format reserves 65535, the largest short, and does not allow it as an index. Meshes
        // of 65535 vertices or more take four bytes an index, smaller ones two.
        if (mesh.vertices.size() >= std::numeric_limits<std::uint16_t>::max())
            return AddArray(indices, {ComponentType::UnsignedInt, "SCALAR"}, BufferTarget::Indices);
        return AddArray(std::vector<std::uint16_t>(indices.begin(), indices.end()),
                        {ComponentType::UnsignedShort, "SCALAR"}, BufferTarget::Indices);
    }

    size_t AddMaterial(const Material& material)
    {
        // Surfaces with equal materials share one entry. This list and the JSON list grow
        // together, so a place in one is the index in the other.
        if (const auto known = std::ranges::find(materials, material); known != materials.end())
            return known - materials.begin();
        materials.push_back(material);
        std::string texture;
        if (!material.texture.empty()) {
            const size_t image = Append("images", fmt::format(R"({{"uri":"{}"}})", material.texture));
            texture = fmt::format(R"(,"baseColorTexture":{{"index":{}}})",
                                  Append("textures", fmt::format(R"({{"source":{}}})", image)));
        }
        return Append(
            "materials",
            fmt::format(
                R"({{"name":"{}","pbrMetallicRoughness":{{"metallicFactor":0{}}},"alphaMode":"{}","doubleSided":{}{}}})",
                material.name, texture, material.transparent ? "BLEND" : "OPAQUE", material.doubleSided,
                Extras(material.fields)));
    }

    std::string Primitive(const Surface& surface, bool skinned)
    {
        const Mesh& mesh = surface.mesh;
        std::string attributes = fmt::format(R"("POSITION":{})", AddPositions(mesh));
        const auto add = [&](std::string_view name, Layout layout, auto convert) {
            attributes += fmt::format(R"(,"{}":{})", name,
                                      AddArray(Converted(mesh.vertices, convert), layout, BufferTarget::Vertices));
        };
        add("NORMAL", Floats3, [](const Vertex& vertex) { return ToGltf(Normalized(vertex.normal)); });
        add("COLOR_0", {ComponentType::UnsignedShort, "VEC4", true}, LinearColor);
        // Left out when every vertex has the default finish, which saves four bytes a vertex. The
        // format wants an underscore before the names of attributes that are not its own.
        if (std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.finish != Finish(); }))
            add("_FINISH", {ComponentType::UnsignedByte, "VEC4", true}, FinishBytes);
        if (skinned) {
            add("JOINTS_0", {ComponentType::UnsignedByte, "VEC4"}, Joints);
            add("WEIGHTS_0", Floats4, Weights);
        }
        std::string material;
        if (surface.material != Material()) {
            // glTF measures v from the top of the picture, so 0.25 from the bottom becomes 0.75. A
            // surface with the default material gets no uv.
            add("TEXCOORD_0", Floats2, [](const Vertex& vertex) { return Vector2(vertex.uv.x, 1 - vertex.uv.y); });
            material = fmt::format(R"(,"material":{})", AddMaterial(surface.material));
        }
        return fmt::format(R"({{"attributes":{{{}}},"indices":{}{}}})", attributes, AddIndices(mesh), material);
    }

    /// The members by which a node refers to its mesh and skin.
    std::string AddMesh(const Node& node)
    {
        std::vector<std::string> primitives;
        for (const Surface& surface : node.surfaces) {
            if (!surface.mesh.indices.empty())
                primitives.push_back(Primitive(surface, node.skinned));
        }
        // A node without triangles gets no mesh, as the format allows none without primitives; it
        // still serves as a joint or a parent.
        if (primitives.empty())
            return "";
        const size_t mesh = Append(
            "meshes", fmt::format(R"({{"name":"{}","primitives":[{}]}})", node.name, fmt::join(primitives, ",")));
        // There is a single skin, number 0, which AddSkin writes only after all the nodes. A
        // skinned node therefore needs a model that lists joints.
        return fmt::format(R"(,"mesh":{}{})", mesh, node.skinned ? R"(,"skin":0)" : "");
    }

    size_t AddNode(const Node& node, const Matrix4& parentToModel)
    {
        // Holds the node's place before its children are added, since they append to the same
        // list. The text is filled in at the end.
        const size_t index = Append("nodes", "");
        const Matrix4 toModel = parentToModel * Compose(node.position, node.rotation, node.scale);
        nodes.try_emplace(node.name, PlacedNode{index, toModel});

        std::string json = fmt::format(R"({{"name":"{}")", node.name);
        // Position, rotation and scale are written only where they differ from the defaults that a
        // reader assumes.
        if (node.position != Axis::zero)
            json += R"(,"translation":)" + Json(ToGltf(node.position));
        if (const Vector4 turn = ToGltf(node.rotation); node.rotation != noRotation)
            json += fmt::format(R"(,"rotation":[{},{},{},{}])", turn.x, turn.y, turn.z, turn.w);
        // Scale is not mirrored: a factor along x is the same in either direction.
        if (node.scale != Axis::one)
            json += R"(,"scale":)" + Json(node.scale);
        json += AddMesh(node);
        if (!node.children.empty())
            json += fmt::format(R"(,"children":[{}])", fmt::join(AddChildren(node, toModel), ","));
        lists["nodes"][index] = json + Extras(node.data) + '}';
        return index;
    }

    std::vector<size_t> AddChildren(const Node& node, const Matrix4& toModel)
    {
        std::vector<size_t> indices;
        for (const Node& child : node.children)
            indices.push_back(AddNode(child, toModel));
        return indices;
    }

    const PlacedNode& Named(const std::string& name) const
    {
        // Finds only nodes already added, so the skin and the animations have to come after the
        // tree.
        const auto node = nodes.find(name);
        if (node == nodes.end())
            Fail("the model has no node named {}", name);
        return node->second;
    }

    void AddSkin(const std::vector<std::string>& joints)
    {
        // Keeps the order of the model's list, because the joint numbers in the vertices are
        // places in it.
        const auto indices = Converted(joints, [&](const std::string& name) { return Named(name).index; });
        // Each matrix takes a point from the model at rest into its joint's own space: for a joint
        // 2 up, it moves points 2 down.
        const auto bindings =
            Converted(joints, [&](const std::string& name) { return ToGltf(Inverse(Named(name).toModel)); });
        Append("skins", fmt::format(R"({{"joints":[{}],"inverseBindMatrices":{}}})", fmt::join(indices, ","),
                                    AddArray(bindings, {ComponentType::Float, "MAT4"})));
    }

    /// Tracks mostly share their times, so each list of times is stored once.
    size_t AddTimes(const std::vector<float>& times)
    {
        if (!timeArrays.contains(times))
            timeArrays[times] = AddArray(times, Floats, BufferTarget::None,
                                         fmt::format(R"(,"min":[{}],"max":[{}])", times.front(), times.back()));
        return timeArrays[times];
    }

    void AddAnimation(const Animation& animation)
    {
        std::vector<std::string> samplers, channels;
        const auto add = [&](const Track& track, std::string_view property, const auto& keys, Layout layout) {
            // A track may turn its node, move it or do both; a kind without keys gets no channel.
            if (keys.empty())
                return;
            if (keys.size() != track.times.size())
                Fail("{} has {} keys for {} times in {}", track.node, keys.size(), track.times.size(), animation.name);
            const size_t input = AddTimes(track.times);
            const size_t output = AddArray(Converted(keys, [](auto key) { return ToGltf(key); }), layout);
            // The channel takes the number of the sampler pushed just after it, so the two steps
            // have to stay together.
            channels.push_back(fmt::format(R"({{"sampler":{},"target":{{"node":{},"path":"{}"}}}})", samplers.size(),
                                           Named(track.node).index, property));
            samplers.push_back(fmt::format(R"({{"input":{},"output":{}}})", input, output));
        };
        for (const Track& track : animation.tracks) {
            add(track, "rotation", track.rotations, Floats4);
            add(track, "translation", track.positions, Floats3);
        }
        Append("animations", fmt::format(R"({{"name":"{}","samplers":[{}],"channels":[{}]{}}})", animation.name,
                                         fmt::join(samplers, ","), fmt::join(channels, ","), Extras(animation.data)));
    }

    std::map<std::string, std::vector<std::string>> lists; ///< the file's top-level arrays, as JSON texts
    std::string buffer;
    std::map<std::string, PlacedNode> nodes; ///< the first of each name
    std::vector<Material> materials;
    std::map<std::vector<float>, size_t> timeArrays;
};

} // namespace

Node& Node::Add(std::string name, Mesh mesh, Vector3 position, Material material)
{
    Node& child = children.emplace_back(Node{.name = std::move(name), .position = position});
    // An empty mesh leaves a node without surfaces, which can still place its children or act as a
    // joint.
    if (!mesh.indices.empty())
        child.surfaces.push_back({std::move(mesh), std::move(material)});
    return child;
}

Bytes Model::ToGlb() const
{
    return GlbWriter(*this).File();
}

Recipe ModelRecipe(std::string name, std::function<Model()> make, std::source_location where)
{
    // The model is made only when the recipe runs. Name and function are captured as copies, so
    // they outlive this call.
    return {name, [name, make](Output& output) { output.Write(name + ".glb", make().ToGlb()); }, Stage::Files, where};
}

} // namespace Content
