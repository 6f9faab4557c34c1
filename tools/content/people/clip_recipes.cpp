// The file that holds every clip, and the seated poses as templates for vehicles to nest.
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

std::string SeatTemplate(const BonePose& pose)
{
    std::vector<std::string> bones;
    for (int index = 0; index < boneCount; ++index) {
        const Bone bone = Bone(index);
        const std::string position = bone == Bone::Hips ? R"("position": )" + ToJson(pose.hips) + ", " : "";
        bones.push_back(fmt::format(R"("{}": {{{}"rotation": {}}})", PathOf(bone), position,
                                    ToJson(Platform::ToEuler(pose[bone]))));
    }
    return OverBody("models/people/skeleton.glb", bones);
}

const Recipe clips = ModelRecipe("clips/people", ClipLibrary);

const Recipe seats("templates/seats", [](Output& output) {
    for (const Seat& seat : Seats())
        output.Write(fmt::format("templates/seats/{}.json", seat.name), SeatTemplate(seat.pose.Solve()));
});

} // namespace
} // namespace Content
