/*
 * Checks that a binary glTF model arrives with its meshes, materials, animation and skin converted
 * to the engine's axes, that damaged models and pictures are refused, and that the built-in shapes
 * face outwards. Glb packs the float buffer and the JSON text into one model, which the fixture
 * mounts beside a small PNG before each test. Some tests load it back through Assets or build a
 * scene from it, while others damage the same text or bytes and hand them to ExpectRefused. The
 * JSON addresses the buffer by byte offset, so the two have to change together.
 */
#include "platform/base/text.h"
#include "platform/model/model.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/scene_test.h"

namespace Platform {
namespace {

// One triangle that faces +Z, on a node beside a joint. The buffer holds, in turn: positions, uvs, colours, weights,
// key times, key positions, and joint numbers.
const std::vector<float> numbers{
    0,      0, 0, 1, 0, 0, 0, 2, 0,          //
    0,      1, 1, 1, 0, 0,                   //
    0.216f, 0, 1, 0, 0, 0, 0, 0, 0,          //
    1,      0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, //
    0,      1,                               //
    0,      0, 0, 5, 6, 7,                   //
    0,      0, 0,
};

// Each byteOffset is the sum of what lies before it at four bytes a float: 9 position floats end
// at 36, 6 uv floats at 60, 9 colour floats at 96, and all 47 floats at 188. The last accessor
// reads three zero floats as twelve unsigned bytes, so every joint number is 0, which the skin
// maps to node 2, Mast. The fault test edits this text by exact match, so even a changed space can
// stop a fault from being planted.
const std::string document = R"({
    "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [
        {"name": "Frame", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1, 2, 3]},
        {"name": "Sail", "mesh": 0, "extras": {"tag": "Cloth", "MeshRenderer": {"maxDistance": 40}}},
        {"name": "Mast"},
        {"name": "Flag", "mesh": 1, "skin": 0}],
    "meshes": [
        {"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "COLOR_0": 2}, "material": 0}]},
        {"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 3, "JOINTS_0": 6}, "material": 1}]}],
    "materials": [
        {"name": "Canvas", "alphaMode": "MASK", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
         "extras": {"shader": "Facade"}},
        {"name": "materials/glass"}],
    "textures": [{"source": 0}], "images": [{"uri": "../textures/canvas.png"}],
    "skins": [{"joints": [2]}],
    "animations": [{"name": "Raise", "extras": {"loop": true}, "samplers": [{"input": 4, "output": 5}],
                    "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
    "buffers": [{"byteLength": 188}], "bufferViews": [{"buffer": 0, "byteLength": 188}],
    "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC2"},
        {"bufferView": 0, "byteOffset": 60, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 0, "byteOffset": 144, "componentType": 5126, "count": 2, "type": "SCALAR"},
        {"bufferView": 0, "byteOffset": 152, "componentType": 5126, "count": 2, "type": "VEC3"},
        {"bufferView": 0, "byteOffset": 176, "componentType": 5121, "count": 3, "type": "VEC4"}]})";

// Copies the value as it lies in memory, which gives glTF's little-endian word on a little-endian
// machine. The explicit length keeps zero bytes in the string.
std::string Word(std::size_t value)
{
    const auto word = static_cast<std::uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Glb(std::string json)
{
    // Chunks must end on a four-byte boundary and JSON is padded with spaces: 5 bytes become 8,
    // while 8 stay 8. The float buffer is a multiple of four already.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string buffer(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
    // Each chunk is its length, its four-letter type and its data. The BIN type ends in a zero
    // byte, so its length is given; a plain literal would stop before it.
    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The total counts the header too: 12 bytes for the magic, the version and this length itself.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

std::string Png(const Bitmap& picture)
{
    const std::vector<std::uint8_t> bytes = picture.EncodePng();
    return {bytes.begin(), bytes.end()};
}

class ModelTest : public SceneTest {
protected:
    ModelTest()
    {
        Mount("models/boat.glb", Glb(document));
        Mount("textures/canvas.png", Png(Bitmap(2, 2)));
    }

    // Passes if loading throws an Error whose text contains the path. ADD_FAILURE does not throw,
    // so an accepted file is reported and the caller goes on to its next case.
    template <class T>
    static void ExpectRefused(const std::string& path, std::string bytes)
    {
        Mount(path, std::move(bytes));
        try {
            Assets::Load<T>(path);
            ADD_FAILURE() << path << " was accepted";
        } catch (const Error& error) {
            EXPECT_TRUE(Contains(error.what(), path)) << error.what();
        }
    }
};

TEST_F(ModelTest, MeshesAndKeysArriveInTheGamesAxes)
{
    // The glTF mesh has no name of its own, so the part after # has to match the node that carries
    // it.
    const Mesh& mesh = *Assets::Load<Mesh>("models/boat.glb#Sail");
    // X is mirrored on import, so 1 becomes -1. Mirroring alone would turn the triangle's face to
    // -Z.
    EXPECT_EQ(mesh.vertices[1].position, Vector3(-1, 0, 0));
    EXPECT_EQ(mesh.vertices[0].normal, Axis::forward) << "it still faces +Z, so the winding was reversed";
    // The buffer gives this corner the uv (0, 1), so V is flipped to 1 - v.
    EXPECT_EQ(mesh.vertices[0].uv, Vector2(0, 0));
    // glTF vertex colours are linear: 0.216 becomes about 0.502 in sRGB, which is 128, where plain
    // scaling would give 55. The source has no alpha, so it is filled in as 255.
    EXPECT_EQ(mesh.vertices[0].color, (Rgba{128, 0, 255, 255}));
    EXPECT_EQ(mesh.LocalBounds().size, Vector3(1, 2, 0));

    const ModelAnimation& animation = Assets::Load<Model>("models/boat.glb")->animations.at(0);
    EXPECT_TRUE(animation.extras.At("loop").AsBool());
    EXPECT_EQ(animation.channels.at(0).path, "Frame/Mast");
    // Animated positions need the same mirroring as vertices, or the node would move to the wrong
    // side: (5, 6, 7) becomes (-5, 6, 7).
    EXPECT_EQ(Vector3(animation.channels.at(0).values.at(1)), Vector3(-5, 6, 7));
}

TEST_F(ModelTest, AModelIsATemplateWithRenderersAndItsNodesExtras)
{
    const Ref<Object> boat = Build(R"({"template": "models/boat.glb"})");
    EXPECT_EQ(boat->Find("Frame")->Position(), Vector3(-1, 2, 3));
    // The quaternion is a quarter turn about Y, which takes +Z to +X in glTF. With X mirrored that
    // is left.
    EXPECT_LT(Distance(boat->Find("Frame")->Forward(), Axis::left), 1e-4f);

    const auto sail = boat->GetComponentInChildren<MeshRenderer>();
    EXPECT_TRUE(sail->GetObject().HasTag("Cloth"));
    EXPECT_EQ(sail->maxDistance, 40);
    EXPECT_EQ(sail->SharedMaterial()->shader, Shader::Find("Facade"));
    EXPECT_EQ(sail->SharedMaterial()->blend, Blend::Cutout);
    // The image's uri is relative to the model's folder, so ../textures from models/ leads to the
    // mounted PNG.
    EXPECT_EQ(sail->SharedMaterial()->MainTexture(), Assets::Load<Texture>("textures/canvas.png"));

    const auto flag = boat->GetComponentInChildren<SkinnedMeshRenderer>();
    // The second glTF material carries an asset path as its name, and the renderer must hold the
    // very material loaded from that path.
    EXPECT_EQ(flag->SharedMaterial(), Assets::Load<Material>("materials/glass"));
    boat->Find("Frame/Mast")->SetPosition({0, 10, 0});
    // Vertex 2 is (0, 2, 0) and hangs on Mast with its full weight. Mast's inherited turn about Y
    // leaves that offset alone, so the world position is 10 + 2 = 12 high.
    EXPECT_LT(Distance(flag->Pose()->vertices[2].position, {0, 12, 0}), 1e-4f);
}

TEST_F(ModelTest, AMalformedModelIsAnErrorThatNamesTheFile)
{
    // Each pair swaps a sound piece of the JSON for one fault: data past the end of its view or
    // buffer, unequal vertex counts, a missing accessor, material, joint or sampler, float vectors
    // used as indices, or a node that is its own child. Glb works out the sizes afresh, so the
    // container stays sound and the fault itself must be found.
    const std::pair<std::string, std::string> faults[] = {
        {R"("byteOffset": 152)", R"("byteOffset": 180)"},
        {R"("buffer": 0, "byteLength": 188)", R"("buffer": 0, "byteLength": 4000)"},
        {R"("count": 3, "type": "VEC2")", R"("count": 2, "type": "VEC2")"},
        {R"("POSITION": 0, "TEX)", R"("POSITION": 70, "TEX)"},
        {R"("material": 0)", R"("material": 9)"},
        {R"("material": 0)", R"("indices": 5)"},
        {R"("children": [1, 2, 3])", R"("children": [0])"},
        {R"("joints": [2])", R"("joints": [44])"},
        {R"("sampler": 0)", R"("sampler": 3)"},
    };
    for (int i = 0; const auto& [sound, faulty] : faults) {
        SCOPED_TRACE(faulty);
        ExpectRefused<Model>(fmt::format("models/faulty{}.glb", i++), Glb(ReplaceAll(document, sound, faulty)));
    }

    const std::string whole = Glb(document);
    // Cuts start with an empty file and stop short of the whole one. As 53 is one more than a
    // multiple of four, they fall on every alignment in turn.
    for (std::size_t length = 0; length < whole.size(); length += 53)
        ExpectRefused<Model>(fmt::format("models/cut{}.glb", length), whole.substr(0, length));
}

TEST_F(ModelTest, APictureSurvivesAsAPngAndADamagedOneIsRefused)
{
    // An alpha of 4 would wipe out such small colours if they were multiplied by it on the way.
    // The odd pixel sits in a corner, so flipped rows or columns show up too.
    Bitmap picture(3, 2, {1, 2, 3, 4});
    picture.At(2, 0) = {200, 100, 50, 255};
    Mount("textures/whole.png", Png(picture));
    EXPECT_TRUE(std::ranges::equal(Assets::Load<Texture>("textures/whole.png")->Picture().Pixels(), picture.Pixels()));

    // A PNG's signature and header chunk take 33 bytes, so a cut at 45 leaves the picture's size
    // readable but not its pixels.
    ExpectRefused<Texture>("textures/cut.png", Png(picture).substr(0, 45));
    ExpectRefused<Texture>("textures/text.png", "not a picture");
}

TEST_F(ModelTest, EveryShapeFacesOutwards)
{
    for (const std::string name : {"cube", "sphere", "cylinder", "quad", "plane"}) {
        const Mesh& mesh = *Assets::Load<Mesh>("shapes/" + name);
        ASSERT_GT(mesh.TriangleCount(), 0) << name;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                         &c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product follows the winding and must agree with the normal of the first
            // corner. The small tolerance lets through triangles without area, whose product is
            // zero.
            ASSERT_GE(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), -1e-6f) << name;
            // Suits a convex shape around the origin, where an outward normal points away from the
            // centre. A flat shape through the origin gives 0.
            ASSERT_GE(Dot(a.normal, a.position), 0) << name;
        }
    }
}

} // namespace
} // namespace Platform
