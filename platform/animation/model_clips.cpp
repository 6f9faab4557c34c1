/*
 * Makes an animation clip from one named animation of a model, turning each channel into a track.
 * ImportClip is handed to Model::Importer when the static clipImporter is constructed.
 */
#include "platform/animation/animation_clip.h"
#include "platform/model/model.h"

#include <algorithm>

namespace Platform {

namespace {

ClipTrack TrackOf(const ModelChannel& channel)
{
    // Indexed by the channel's property, so the order has to match that enum.
    static constexpr const char* properties[] = {"position", "rotation", "scale"};
    return {.path = channel.path,
            .property = properties[static_cast<int>(channel.property)],
            .stepped = channel.stepped,
            .times = channel.times,
            .values = channel.values};
}

std::unique_ptr<Asset> ImportClip(const Model& model, std::string_view name)
{
    const auto animation = std::ranges::find(model.animations, name, &ModelAnimation::name);
    // A name that no animation has gives null.
    if (animation == model.animations.end())
        return nullptr;
    std::vector<ClipTrack> tracks;
    std::ranges::transform(animation->channels, std::back_inserter(tracks), TrackOf);
    return AnimationClip::Import(animation->name, std::move(tracks), animation->extras);
}

const Model::Importer clipImporter(&ImportClip);

} // namespace

} // namespace Platform
