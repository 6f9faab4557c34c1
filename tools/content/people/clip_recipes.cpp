// The file that holds every clip, and the seated poses as templates for vehicles to nest.
#include "core/world/world_behaviours.h"
#include "tools/content/people/clips/clips.h"
#include "tools/content/people/rig.h"

namespace Content {
namespace {

Model ClipLibrary()
{
    Model model = RiggedModel();
    model.joints.clear();
    for (const Motion& motion : AllClips())
        model.animations.push_back(ToAnimation(motion));
    return model;
}

/// The skeleton in `holder`, at rest, or in `pose` when one is given.
Platform::Ref<Platform::Object> Skeleton(Platform::Object& holder, const BonePose* pose = nullptr)
{
    const Platform::Ref<Platform::Object> root = Platform::Object::Create("Skeleton", holder);
    std::array<Platform::Ref<Platform::Object>, boneCount> nodes;
    const Platform::Ref<Platform::Object> metarig = Platform::Object::Create("metarig", root);
    for (int index = 0; index < boneCount; ++index) {
        const Bone bone = Bone(index);
        nodes[index] =
            Platform::Object::Create(NameOf(bone), bone == Bone::Hips ? metarig : nodes[int(ParentOf(bone))]);
        nodes[index]->SetLocalPosition(bone == Bone::Hips && pose ? pose->hips : RestOffset(bone));
        if (pose)
            nodes[index]->SetLocalRotation((*pose)[bone]);
    }
    return root;
}

/// The seated pose laid onto the skeleton at rest, bone by namesake bone, as the pose copier does it for the
/// developers; the template then changes every bone it turned, and the hips it moved, of the body that nests it.
std::string SeatTemplate(const BonePose& pose)
{
    Platform::Object holder("Skeletons"); // stands for the scene that the two would be loaded into
    const Platform::Ref<Platform::Object> posed = Skeleton(holder, &pose);
    const Platform::Ref<Platform::Object> seat = Skeleton(holder);
    TransformReplacer::Replace(*posed, *seat, true, true);
    std::vector<std::string> bones;
    for (int index = 0; index < boneCount; ++index) {
        const Bone bone = Bone(index);
        const Platform::Object& node = *seat->Find(PathOf(bone));
        const std::string position =
            node.LocalPosition() != RestOffset(bone) ? R"("position": )" + ToJson(node.LocalPosition()) + ", " : "";
        bones.push_back(fmt::format(R"("{}": {{{}"rotation": {}}})", PathOf(bone), position,
                                    ToJson(Platform::ToEuler(node.LocalRotation()))));
    }
    return OverBody("models/people/skeleton.glb", bones);
}

const Recipe clips = ModelRecipe("clips/people", ClipLibrary);

// Runs alone, since it makes the game's objects.
const Recipe seats(
    "templates/seats",
    [](Output& output) {
        for (const Seat& seat : Seats())
            output.Write(fmt::format("templates/seats/{}.json", seat.name), SeatTemplate(seat.pose.Solve()));
    },
    Stage::Pictures);

} // namespace
} // namespace Content
