// `vigil-content sheet MODEL [CLIP]`: a model drawn from four sides, or posed through a clip as two strips of frames,
// side on and from the front, for judging by eye. The sheet is written under build/sheets/.
#include "tools/content/command.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/rig.h"
#include "platform/data/asset.h"
#include "platform/data/content_files.h"
#include "platform/data/json.h"
#include "platform/host/window.h"
#include "platform/render/effects/cloth.h"
#include "platform/render/photograph.h"
#include "platform/scene/scenes.h"

#include <filesystem>

using namespace Platform;

namespace Content {
namespace {

namespace fs = std::filesystem;

constexpr Color backdrop = Color::Hex(0x8e9aa8);
constexpr int framesOfAClip = 8;

/// Front, three quarters, side and back.
constexpr std::array modelYaws{180.0f, 225.0f, 270.0f, 0.0f};
/// Side on, then from in front and to one side.
constexpr std::array clipYaws{270.0f, 205.0f};

/// Puts every object that the clip moves where it stands `time` seconds in. The root's travel is left out, so that
/// the body keeps its place in the frame.
void Pose(Object& model, const AnimationClip& clip, float time)
{
    for (const ClipTrack& track : clip.Tracks()) {
        const Ref<Object> bone = Rig::Resolve(model, track.path);
        if (!bone)
            continue;
        const Vector4 value = track.Sample(time);
        if (track.property == "rotation" && track.form == ClipTrack::Form::Quaternion)
            bone->SetLocalRotation(Normalized(Quaternion(value.w, value.x, value.y, value.z)));
        else if (track.property == "position")
            bone->SetLocalPosition(Vector3(value));
        else if (track.property == "scale")
            bone->SetLocalScale(Vector3(value));
    }
}

Bitmap Strip(std::span<const Bitmap> pictures)
{
    Bitmap strip(pictures.front().Width() * static_cast<int>(pictures.size()), pictures.front().Height());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        strip.Paste(pictures[i], static_cast<int>(i) * pictures[i].Width(), 0);
    return strip;
}

Bitmap Stacked(const Bitmap& top, const Bitmap& bottom)
{
    Bitmap both(std::max(top.Width(), bottom.Width()), top.Height() + bottom.Height());
    both.Paste(bottom, 0, 0);
    both.Paste(top, 0, bottom.Height());
    return both;
}

Bitmap ModelSheet(Object& model)
{
    std::vector<Bitmap> views;
    for (const float yaw : modelYaws)
        views.push_back(
            Photograph(model, {.width = 384, .height = 512, .yaw = yaw, .pitch = 8, .background = backdrop}));
    return Strip(views);
}

/// Plays the clip on the model from a little before its start, carried along by its travel, so that its cloth hangs
/// and streams as it would in play, and stops at each frame to hand `take` the frame and how far the model has come.
void PlayThrough(Object& model, const AnimationClip& clip, const std::function<void(int, Vector3)>& take)
{
    constexpr float step = 1.0f / 60, lead = 1.5f; // seconds
    for (const Ref<Cloth>& cloth : model.GetComponentsInChildren<Cloth>()) {
        cloth->SetEnabled(false); // starts again from the skinned pose
        cloth->SetEnabled(true);
    }
    const float length = clip.Length();
    const auto travel = [&](float time) {
        const double from = clip.Loops() ? -lead / length : 0, to = std::max(time, clip.Loops() ? -lead : 0) / length;
        return clip.TravelBetween(from, to).offset;
    };
    const auto show = [&](float time) {
        Pose(model, clip, clip.Loops() ? length * (time / length - std::floor(time / length)) : std::max(time, 0.0f));
        model.SetPosition(travel(time));
    };
    float time = -lead;
    for (int frame = 0; frame < framesOfAClip; ++frame) {
        const float until = length * static_cast<float>(frame) / framesOfAClip;
        for (; time < until - step / 2; time += step) {
            show(time);
            Cloth::AdvanceAll(step);
        }
        show(until);
        Cloth::AdvanceAll(until - time + step);
        time = until + step;
        take(frame, model.Position());
    }
    model.SetPosition({});
}

Bitmap ClipSheet(Object& model, const AnimationClip& clip)
{
    // One framing for every frame, so that the body's rise and fall shows against the edges.
    std::optional<Bounds> framing;
    PlayThrough(model, clip, [&](int, Vector3 travelled) {
        Bounds drawn = DrawnBounds(model);
        drawn.center -= travelled;
        if (framing)
            framing->Encapsulate(drawn);
        else
            framing = drawn;
    });
    std::optional<Bitmap> sheet;
    for (const float yaw : clipYaws) {
        std::vector<Bitmap> frames;
        PlayThrough(model, clip, [&](int, Vector3 travelled) {
            Bounds shifted = *framing;
            shifted.center += travelled;
            frames.push_back(Photograph(
                model,
                {.width = 256, .height = 384, .yaw = yaw, .pitch = 8, .framing = shifted, .background = backdrop}));
        });
        sheet = sheet ? Stacked(*sheet, Strip(frames)) : Strip(frames);
    }
    return *sheet;
}

int DrawSheet(Command::Arguments words)
{
    if (words.empty() || words.size() > 2)
        throw std::runtime_error("give a model, such as models/people/hero.glb, and perhaps a clip's name");
    const std::string& modelPath = words[0];
    Window::EnsureContext();
    const Ref<Object> model = Scenes::Build(ParseJson(fmt::format(R"({{"template": "{}"}})", modelPath), "sheet"));

    std::string name = fs::path(modelPath).stem().string();
    Bitmap sheet;
    if (words.size() == 2) {
        const std::string& clipName = words[1];
        const Ref<AnimationClip> clip = Assets::Load<AnimationClip>("clips/people.glb#" + clipName);
        sheet = ClipSheet(*model, *clip);
        name += "_" + clipName;
    } else {
        sheet = ModelSheet(*model);
    }
    // Beside the generated content, in the build folder.
    const fs::path folder = fs::path(ContentFiles::Folders().back()).parent_path() / "sheets";
    fs::create_directories(folder);
    const fs::path file = folder / (name + ".png");
    sheet.SavePng(file);
    fmt::print("{}\n", file.string());
    return 0;
}

const Command sheet("sheet", "MODEL [CLIP] - draws a model from four sides, or a clip of people.glb as two strips",
                    DrawSheet);

} // namespace

} // namespace Content
