/*
 * Poses objects from a playback's clips. Bind gives each animated target that it can resolve one
 * slot, holding the object, the rest value and the layers that may touch it. Write then sets every
 * slot to its rest value, sums the samples of one layer at a time, blends that sum over what the
 * layers beneath left, and finally sets the objects. A clip must be bound before it is sampled,
 * because Accumulate looks up its targets without checking the table's size.
 */
#include "platform/animation/rig.h"

#include "platform/base/guard.h"
#include "platform/base/text.h"
#include "platform/scene/component.h"

#include <algorithm>

namespace Platform {

namespace {

uint32_t LayersThatMove(const AnimatorGraph& graph, const std::string& path)
{
    // A mask names objects, and a name anywhere in the path lets the whole path through. With
    // layer 0 unmasked and layer 1 masked to "Spine", "Hips/Spine/Head" gives bits 0 and 1, so 3,
    // while "Hips/Leg" gives 1. There is room for 32 layers.
    const std::vector<std::string> names = Split(path, '/');
    uint32_t layers = 0;
    for (size_t index = 0; index < graph.Layers().size(); ++index) {
        const std::vector<std::string>& mask = graph.Layers()[index].mask;
        if (mask.empty() || std::ranges::find_first_of(names, mask) != names.end())
            layers |= 1u << index;
    }
    return layers;
}

Value AsValue(Vector4 numbers, ClipTrack::Form form)
{
    switch (form) {
    case ClipTrack::Form::Number:
        return numbers.x;
    case ClipTrack::Form::Flag:
        return numbers.x >= 0.5f;
    case ClipTrack::Form::Vector2:
        return ToValue(Vector2(numbers));
    case ClipTrack::Form::Vector3:
        return ToValue(Vector3(numbers));
    default:
        return ToValue(numbers);
    }
}

} // namespace

Rig::Rig(Object& root, const Rig* earlier) : root(root), body(root)
{
    // An earlier rig that bound nothing hands on what it had itself inherited, so rest values
    // survive a chain of rigs.
    if (earlier)
        earlierSlots = earlier->slots.empty() ? earlier->earlierSlots : earlier->slots;
}

Ref<Object> Rig::Resolve(Object& root, const std::string& path)
{
    if (path.empty())
        return root;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const Ref<Object> top = root.Find(first) ? root.Find(first) : root.FindDescendant(first);
    return top && slash != std::string::npos ? top->Find(path.substr(slash + 1)) : top;
}

Ref<Component> Rig::OwnerOf(const Object& object, const std::string& property)
{
    // The first component whose type is or derives from the class before the dot wins. Components
    // without a type entry are passed over.
    const std::string className = property.substr(0, property.find('.'));
    for (const auto& component : object.OwnedComponents())
        if (const Type* type = Types::Of(*component); type && type->IsA(className))
            return component.get();
    return {};
}

void Rig::Bind(const Playback& playback)
{
    hasRootMotion = playback.HasRootMotion();
    // A target marked missing does not count as new, so a path that led nowhere is not searched
    // for again at the next Bind.
    const auto isNew = [&](int target) {
        return target >= std::ssize(slotByTarget) || slotByTarget[target] == unknown;
    };
    for (int index = 0; index < std::ssize(playback.Clips()); ++index) {
        const AnimationClip& clip = *playback.Clips()[index];
        for (size_t track = 0; track < clip.Tracks().size(); ++track) {
            const ClipTrack& keys = clip.Tracks()[track];
            const auto [own, mirrored] = clip.Targets()[track];
            if (isNew(own))
                BindTrack(playback.Graph(), keys, keys.path, own);
            if (playback.Graph().Mirrors(index) && isNew(mirrored))
                BindTrack(playback.Graph(), keys, AnimationClip::MirroredPath(keys.path), mirrored);
        }
    }
}

void Rig::BindTrack(const AnimatorGraph& graph, const ClipTrack& track, const std::string& path, int target)
{
    if (target >= std::ssize(slotByTarget))
        slotByTarget.resize(target + 1, unknown);
    // Marked before anything can go wrong: each early return below, or a throw while reading, then
    // leaves a negative index, which Accumulate skips.
    slotByTarget[target] = missing;

    Slot slot{
        .target = target, .object = Resolve(*root, path), .layers = LayersThatMove(graph, path), .form = track.form};
    if (!slot.object)
        return;
    // The names stand in the order of Kind. "scale" is found at 2, which is Kind::Scale; a name
    // not in the list, such as "CanvasGroup.alpha", gives the end, 4, which is Kind::Member.
    static constexpr std::string_view properties[] = {"position", "rotation", "scale", "active"};
    slot.kind = static_cast<Kind>(std::ranges::find(properties, track.property) - properties);
    if (slot.kind == Kind::Member) {
        slot.component = OwnerOf(*slot.object, track.property);
        slot.member = track.property.substr(track.property.find('.') + 1);
        if (!slot.component)
            return;
    }

    // By now the object may hold a pose that the earlier rig wrote, and reading it would make that
    // pose the rest value.
    const auto earlier = std::ranges::find_if(
        earlierSlots, [&](const Slot& old) { return old.target == target && old.object == slot.object; });
    Guarded(slot.object, [&] {
        slot.rest = earlier != earlierSlots.end() ? earlier->rest : ReadProperty(slot);
        slotByTarget[target] = static_cast<int>(slots.size());
        slots.push_back(slot);
    });
    // The first nested path to get this far decides: "Hips/Spine" makes "Hips" the skeleton.
    if (!skeleton && Contains(path, "/"))
        skeleton = Resolve(*root, path.substr(0, path.find('/')));
}

Vector4 Rig::ReadProperty(const Slot& slot)
{
    switch (slot.kind) {
    case Kind::Position:
        return {slot.object->LocalPosition(), 0};
    case Kind::Rotation: {
        const Quaternion rotation = slot.object->LocalRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Scale:
        return {slot.object->LocalScale(), 0};
    case Kind::Active:
        return {slot.object->IsActiveSelf() ? 1 : 0, 0, 0, 0};
    default:
        return ClipTrack::Numbers(GetMember(*slot.component, slot.member), slot.form);
    }
}

void Rig::WriteProperty(Slot& slot)
{
    const Vector4 value = slot.value;
    // Slots keep a rotation as x, y, z, w, but the constructor takes w first. A weighted sum of
    // rotations is not of unit length, hence the normalizing.
    if (slot.kind == Kind::Rotation)
        return slot.object->SetLocalRotation(Normalized(Quaternion(value.w, value.x, value.y, value.z)));
    if (slot.kind == Kind::Position)
        return slot.object->SetLocalPosition(value);
    if (slot.kind == Kind::Scale)
        return slot.object->SetLocalScale(value);

    // An empty `written` equals no value, so the first write, and the first after Refresh, goes
    // through. The value is recorded before the setter runs, so a setter that throws is not tried
    // again until the value changes or Refresh is called.
    if (std::exchange(slot.written, value) == value)
        return;
    if (slot.kind == Kind::Active)
        slot.object->SetActive(value.x >= 0.5f);
    else if (slot.component)
        Guarded(slot.component, [&] { SetMember(*slot.component, slot.member, AsValue(value, slot.form)); });
}

void Rig::Refresh()
{
    for (Slot& slot : slots)
        slot.written.reset();
}

void Rig::Write(const Playback& playback, float share)
{
    // A property that no playing clip keys thus returns to rest instead of keeping its last pose.
    for (Slot& slot : slots)
        slot.value = slot.rest;
    for (int layer = 0; layer < std::ssize(playback.Graph().Layers()); ++layer) {
        playback.Sample(layer, share, samples);
        for (const ClipSample& sample : samples)
            Accumulate(sample, layer);
        if (!samples.empty())
            BlendLayer(playback.Graph().Layers()[layer].weight);
    }
    for (size_t index = 0; index < slots.size(); ++index)
        if (slots[index].object)
            WriteProperty(slots[index]);
}

void Rig::Accumulate(const ClipSample& sample, int layer)
{
    const std::vector<ClipTrack>& tracks = sample.clip->Tracks();
    for (size_t track = 0; track < tracks.size(); ++track) {
        const auto [own, mirrored] = sample.clip->Targets()[track];
        const int index = slotByTarget[sample.mirror ? mirrored : own];
        if (index < 0 || !(slots[index].layers >> layer & 1))
            continue;

        Slot& slot = slots[index];
        Vector4 value = tracks[track].Sample(sample.time);
        if (sample.mirror && slot.kind == Kind::Position)
            value.x = -value.x;
        // Mirroring across x keeps a rotation's x and w and flips y and z: (0.1, 0.2, 0.3, 0.9)
        // becomes (0.1, -0.2, -0.3, 0.9).
        if (sample.mirror && slot.kind == Kind::Rotation)
            value *= Vector4(1, -1, -1, 1);
        // A quaternion and its negative are the same rotation, but they cancel when summed. The
        // sign is matched to the sum so far or, for the layer's first sample, to the value
        // beneath, with which BlendLayer will mix it.
        if (slot.kind == Kind::Rotation && glm::dot(value, slot.weight > 0 ? slot.sum : slot.value) < 0)
            value = -value;
        slot.sum += value * sample.weight;
        slot.weight += sample.weight;
    }
}

/// Where the layer's clips leave a property unkeyed, what lies beneath shows through.
void Rig::BlendLayer(float layerWeight)
{
    for (Slot& slot : slots) {
        // Over a value of 10, a clip that keys 20 at weight 0.5 has a sum of 10. A layer weight of
        // 1 gives 10 * 0.5 + 10 = 15, and one of 0.5 gives 10 * 0.75 + 5 = 12.5. Sum and weight
        // are then cleared for the next layer.
        slot.value = slot.value * (1 - slot.weight * layerWeight) + slot.sum * layerWeight;
        slot.sum = {};
        slot.weight = 0;
    }
}

} // namespace Platform
