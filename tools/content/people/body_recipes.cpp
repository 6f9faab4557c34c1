// The model, texture, material and template of everybody in the cast, and what the shop sells to wear.
#include "tools/content/people/cast/cast.h"
#include "tools/content/people/rig.h"

namespace Content {
namespace {

constexpr int heroTextureWidth = 768;
constexpr int crowdTextureWidth = 448;

const std::vector<Slot> bodySlots{Slot::Head,  Slot::Face,   Slot::Body,  Slot::Arms, Slot::Forearms,
                                  Slot::Hands, Slot::Thighs, Slot::Shins, Slot::Foots};

constexpr std::string_view cloakCloth = R"("Cloth": {"airDrag": 4, "spheres": [
    {"bone": "../metarig/hips", "center": [0, -0.05, 0.05], "radius": 0.25},
    {"bone": "../metarig/hips/spine", "center": [0, 0.08, 0.03], "radius": 0.2},
    {"bone": "../metarig/hips/spine/chest", "center": [0, 0.1, 0.06], "radius": 0.22},
    {"bone": "../metarig/hips/thigh.L", "center": [0.02, -0.24, 0.04], "radius": 0.2},
    {"bone": "../metarig/hips/thigh.R", "center": [-0.02, -0.24, 0.04], "radius": 0.2}]})";

/// Writes the files of one role that do not depend on how its body is divided.
class BodyFiles {
public:
    BodyFiles(Output& output, const Role& role, int textureWidth)
        : output(output), name(role.name), figure(role.make()), baked(figure.Bake(textureWidth))
    {
        output.Write(fmt::format("textures/people/{}.png", name), baked.texture.ToPng());
        output.Write(
            fmt::format("materials/people/{}.json", name),
            fmt::format(R"({{"type": "Material", "values": {{"_MainTex": "@textures/people/{}.png"}}}})", name));
        output.Write(fmt::format("templates/people/{}.json", name),
                     fmt::format(R"({{"template": "models/people/{}.glb", "scale": {}}})", name, role.scale));
    }

    Model Rig() const { return RiggedModel(figure.shoulders); }

    Node& AddSkin(Model& model, std::string part, const std::vector<Slot>& slots) const
    {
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

private:
    Output& output;
    std::string name;
    Figure figure;
    Figure::Baked baked;
};

void WriteSuit(Output& output, const Role& role)
{
    const BodyFiles files(output, role, heroTextureWidth);
    Model hero = files.Rig();
    for (const Slot slot : bodySlots)
        files.AddSkin(hero, NameOf(slot), {slot});
    for (const Slot slot : {Slot::ExternalBody, Slot::ExternalFoots})
        files.AddSkin(hero, NameOf(slot), {slot}).data = R"("active": false)";
    files.AddCloak(hero);
    files.Write(hero);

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
}

void WriteBodies(Output& output, const std::vector<Role>& roles, int textureWidth)
{
    for (const Role& role : roles) {
        const BodyFiles files(output, role, textureWidth);
        Model model = files.Rig();
        files.AddSkin(model, NameOf(Slot::Body), bodySlots);
        files.Write(model);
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
const Recipe skeleton = ModelRecipe("models/people/skeleton", [] { return RiggedModel(); });

} // namespace
} // namespace Content
