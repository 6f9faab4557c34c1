// The model, texture, material and template of everybody in the cast, and what the shop sells to wear.
#include "tools/content/modelling/snapshot.h"
#include "tools/content/people/cast/cast.h"
#include "tools/content/people/rig.h"

namespace Content {
namespace {

// Suits and giants are baked at the larger width, townsfolk and robots at the smaller.
constexpr int heroTextureWidth = 768;
constexpr int crowdTextureWidth = 448;

// The parts that make up a plain body. The cloak and the external slots are left out, as they are
// added separately or not at all. The suits' nodes, the merged bodies and the form pictures all
// follow this list.
const std::vector<Slot> bodySlots{Slot::Head,  Slot::Face,   Slot::Body,  Slot::Arms, Slot::Forearms,
                                  Slot::Hands, Slot::Thighs, Slot::Shins, Slot::Foots};

// A fragment of JSON without outer braces, set as the cloak node's data. The bone paths start from
// that node and must match the names the skeleton gives its bones, such as "metarig/hips/thigh.L".
// The two thigh spheres mirror each other in x.
constexpr std::string_view cloakCloth = R"("Cloth": {"airDrag": 4, "spheres": [
    {"bone": "../metarig/hips", "center": [0, -0.05, 0.05], "radius": 0.25},
    {"bone": "../metarig/hips/spine", "center": [0, 0.08, 0.03], "radius": 0.2},
    {"bone": "../metarig/hips/spine/chest", "center": [0, 0.1, 0.06], "radius": 0.22},
    {"bone": "../metarig/hips/thigh.L", "center": [0.02, -0.24, 0.04], "radius": 0.2},
    {"bone": "../metarig/hips/thigh.R", "center": [-0.02, -0.24, 0.04], "radius": 0.2}]})";

/// What the shop sells to wear, each pictured from the suit it is cut from.
struct SoldGarment {
    // `role` is compared with the name of each hero suit, and an entry that matches none yields no
    // picture. `part` only ends the picture's file name and need not be the name of a slot or
    // node.
    std::string_view role, part;
    std::vector<Slot> slots;
};

const std::vector<SoldGarment> soldGarments{
    {"hero_street", "Head", {Slot::Head}},
    {"hero_street", "Body", {Slot::Body, Slot::Arms}},
    {"hero_street", "Foots", {Slot::Foots}},
    {"hero_street", "Trousers", {Slot::Thighs, Slot::Shins}},
    {"hero_midnight", "Top", {Slot::Body, Slot::Arms}},
    {"hero_bulwark", "Gloves", {Slot::Forearms, Slot::Hands}},
    {"hero_bulwark", "FlightTop", {Slot::Body, Slot::Arms, Slot::ExternalBody}},
    {"hero_sunrise",
     "Suit",
     {Slot::Body, Slot::Arms, Slot::Forearms, Slot::Hands, Slot::Thighs, Slot::Shins, Slot::Foots}}};

/// The forms the hero takes as the shop's power-ups, pictured whole for their entries.
const std::vector<std::string_view> soldForms{"hero_heavy", "hero_robot"};

/// A garment seen from the front in its resting pose, lit from above on the left, for the shop and the outfit dialog.
Image GarmentPicture(const Mesh& mesh, const Image& texture)
{
    // Both this and the face normal have length 1, so their dot product below is the cosine of the
    // angle between them.
    const Vector3 light = Platform::Normalized(Vector3(-0.4f, 0.7f, 0.8f));
    const auto texel = [&](Vector2 uv) {
        // Clamping keeps a coordinate of exactly 1 inside the picture: in a texture 768 wide it
        // would give column 768, and becomes 767.
        return texture.At(std::clamp(static_cast<int>(uv.x * texture.Width()), 0, texture.Width() - 1),
                          std::clamp(static_cast<int>(uv.y * texture.Height()), 0, texture.Height() - 1));
    };
    std::vector<FlatTriangle> triangles;
    // Three indices make a triangle; an incomplete group at the end is ignored.
    for (size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
        const std::array corners{&mesh.vertices[mesh.indices[index]], &mesh.vertices[mesh.indices[index + 1]],
                                 &mesh.vertices[mesh.indices[index + 2]]};
        // The normal comes from the order of the corners, not from the vertices, so each triangle
        // is shaded flat. Corners that run counterclockwise as seen from +Z face the viewer.
        const Vector3 normal = Platform::Normalized(
            Platform::Cross(corners[1]->position - corners[0]->position, corners[2]->position - corners[0]->position));
        if (normal.z <= 0)
            continue; // faces away from the viewer in front
        // The braces zero the depth, which the loop below then accumulates.
        FlatTriangle triangle{};
        Vector2 uv{0};
        Vector3 tint{0};
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = *corners[corner];
            triangle.corners[corner] = {vertex.position.x, vertex.position.y};
            // The depth is the negated mean z, so triangles nearer to the viewer, who looks from
            // +Z, have smaller values.
            triangle.depth -= vertex.position.z / 3;
            uv += vertex.uv / 3.0f;
            tint += Vector3(vertex.color.r, vertex.color.g, vertex.color.b) / 3.0f;
        }
        // The whole triangle takes the one texel at its centre, multiplied below by the mean of
        // its vertex colours.
        const Color painted = texel(uv);
        // Faces turned away from the light keep 0.6 and those straight toward it reach 1; a cosine
        // of 0.5 gives 0.6 + 0.2 = 0.8.
        const float lit = 0.6f + 0.4f * std::max(0.0f, Platform::Dot(normal, light));
        triangle.color = Color(painted.r * tint.x * lit, painted.g * tint.y * lit, painted.b * tint.z * lit, 1);
        triangles.push_back(triangle);
    }
    return Snapshot(std::move(triangles), 256, 256, 16);
}

/// Writes the files of one role that do not depend on how its body is divided.
class BodyFiles {
public:
    // Constructing this already writes the texture, its material and the template. The figure is
    // baked once here, and every skin and picture made later shares that result. The output is
    // held by reference and must outlive this object.
    BodyFiles(Output& output, const Role& role, int textureWidth)
        : output(output), name(role.name), figure(role.make()), baked(figure.Bake(textureWidth))
    {
        output.Write(fmt::format("textures/people/{}.png", name), baked.texture.ToPng());
        // Doubled braces are how fmt writes a literal brace; the single pair takes the role's
        // name.
        output.Write(
            fmt::format("materials/people/{}.json", name),
            fmt::format(R"({{"type": "Material", "values": {{"_MainTex": "@textures/people/{}.png"}}}})", name));
        output.Write(fmt::format("templates/people/{}.json", name),
                     fmt::format(R"({{"template": "models/people/{}.glb", "scale": {}}})", name, role.scale));
    }

    // A fresh skeleton without skins, as wide in the shoulders as this role's figure.
    Model Rig() const { return RiggedModel(figure.shoulders); }

    // Joins the slots' meshes into one skinned node. The node is returned so that a caller can set
    // its data or material, as the cloak and the inactive parts do before the next skin is added.
    Node& AddSkin(Model& model, std::string part, const std::vector<Slot>& slots) const
    {
        // The texture's path is relative to the model's own folder, "models/people", hence the two
        // steps up.
        const Material material{"materials/people/" + name, fmt::format("../../textures/people/{}.png", name)};
        Node& node = model.Add(std::move(part), baked.Joined(slots), {}, material);
        node.skinned = true;
        return node;
    }

    /// Cloth is seen from both sides, so it has a material of its own.
    void AddCloak(Model& model) const
    {
        Node& cloak = AddSkin(model, NameOf(Slot::Cloak), {Slot::Cloak});
        cloak.data = cloakCloth;
        Material& material = cloak.surfaces.front().material;
        // The new name comes before the file is written, since the file is named after it. Without
        // the suffix this would overwrite the single-sided material that the other parts use. The
        // texture stays the same one.
        material.name += "_cloak";
        material.doubleSided = true;
        output.Write(
            material.name + ".json",
            fmt::format(
                R"({{"type": "Material", "doubleSided": true, "values": {{"_MainTex": "@textures/people/{}.png"}}}})",
                name));
    }

    void Write(const Model& model, std::string_view suffix = "") const
    {
        output.Write(fmt::format("models/people/{}{}.glb", name, suffix), model.ToGlb());
    }

    /// The picture of the slots' parts together, as "pictures/clothes/<role>_<part>.png".
    void WritePicture(std::string_view part, const std::vector<Slot>& slots) const
    {
        output.Write(fmt::format("pictures/clothes/{}_{}.png", name, part),
                     GarmentPicture(baked.Joined(slots), baked.texture).ToPng());
    }

    /// The picture of the whole body, as "pictures/forms/<role>.png".
    void WriteFormPicture() const
    {
        output.Write(fmt::format("pictures/forms/{}.png", name),
                     GarmentPicture(baked.Joined(bodySlots), baked.texture).ToPng());
    }

private:
    Output& output;
    std::string name;
    // Members are initialised in this order, and `baked` is made from `figure`, so `figure` must
    // stay above it.
    Figure figure;
    Figure::Baked baked;
};

// Writes two models of one suit: the hero with a node for each slot, and the garments with a node
// for each thing that can be worn. Both use the texture and materials written when `files` is
// made.
void WriteSuit(Output& output, const Role& role)
{
    const BodyFiles files(output, role, heroTextureWidth);
    Model hero = files.Rig();
    for (const Slot slot : bodySlots)
        files.AddSkin(hero, NameOf(slot), {slot});
    // These parts are in the model from the start but switched off.
    for (const Slot slot : {Slot::ExternalBody, Slot::ExternalFoots})
        files.AddSkin(hero, NameOf(slot), {slot}).data = R"("active": false)";
    files.AddCloak(hero);
    files.Write(hero);

    // Garments overlap on purpose: the body and arms are in "Top", "FlightTop" and "Suit" alike,
    // so each node is complete by itself.
    Model garments = files.Rig();
    files.AddSkin(garments, "Helmet", {Slot::Head, Slot::Face});
    files.AddSkin(garments, "Top", {Slot::Body, Slot::Arms});
    files.AddSkin(garments, "Gloves", {Slot::Forearms, Slot::Hands});
    files.AddSkin(garments, "Legs", {Slot::Thighs, Slot::Shins, Slot::Foots});
    files.AddSkin(garments, "Trousers", {Slot::Thighs, Slot::Shins});
    files.AddSkin(garments, "FlightTop", {Slot::Body, Slot::Arms, Slot::ExternalBody});
    files.AddSkin(garments, "Suit",
                  {Slot::Body, Slot::Arms, Slot::Forearms, Slot::Hands, Slot::Thighs, Slot::Shins, Slot::Foots});
    files.Write(garments, "_garments");

    // One suit may supply several pictures: "hero_street" gives four, and a suit not in the list
    // gives none.
    for (const SoldGarment& garment : soldGarments)
        if (garment.role == role.name)
            files.WritePicture(garment.part, garment.slots);
}

// These people do not change clothes by the part, so all nine body slots become a single skin,
// named after the body slot. Any cloak or external part of a figure is not added here.
void WriteBodies(Output& output, const std::vector<Role>& roles, int textureWidth)
{
    for (const Role& role : roles) {
        const BodyFiles files(output, role, textureWidth);
        Model model = files.Rig();
        files.AddSkin(model, NameOf(Slot::Body), bodySlots);
        files.Write(model);
        // A role outside the list of forms still gets its model, only no picture.
        if (std::ranges::find(soldForms, role.name) != soldForms.end())
            files.WriteFormPicture();
    }
}

const Recipe suits("models/people/hero", [](Output& output) {
    for (const Role& role : HeroSuits())
        WriteSuit(output, role);
});
const Recipe townsfolk("models/people/townsfolk",
                       [](Output& output) { WriteBodies(output, Townsfolk(), crowdTextureWidth); });
const Recipe giants("models/people/giants", [](Output& output) { WriteBodies(output, Giants(), heroTextureWidth); });
const Recipe robots("models/people/robots", [](Output& output) { WriteBodies(output, Robots(), crowdTextureWidth); });
// The bare rig, built without any figure's shoulder width and with no skin added.
const Recipe skeleton = ModelRecipe("models/people/skeleton", [] { return RiggedModel(); });

} // namespace
} // namespace Content
