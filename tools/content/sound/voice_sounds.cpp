// What people call out. The words are ones that need no translating.

#include "tools/content/sound/studio.h"
#include "tools/content/sound/synth/speech.h"

#include <fmt/format.h>

namespace Content::Sound {
namespace {

constexpr Speaker man{.pitch = 118, .formants = 1, .roughness = 0.15f};
constexpr Speaker woman{.pitch = 215, .formants = 1.17f, .roughness = 0.05f};
constexpr Speaker thug{.pitch = 92, .formants = 0.92f, .roughness = 0.5f};
constexpr Speaker giant{.pitch = 58, .formants = 0.62f, .roughness = 1};

// The table below fills the fields by position, so their order matters; a line that gives no
// loudness gets normal.
struct Line {
    std::string_view name;
    std::string_view sounds;
    float seconds;
    Contour melody;
    float loudness = normal;
};

void RecordSpeaker(Studio& studio, std::string_view who, const Speaker& speaker)
{
    // Melody times run from 0 to 1 over the call, not in seconds, and the values multiply the
    // speaker's pitch: run_1 peaks at 2.7, about 319 Hz for the man and 580 for the woman.
    // Doubling a letter lengthens its sound at the cost of the others, as the total time is fixed.
    const Line lines[] = {
        {"greeting_1", "heelooou", 0.55f, {{0, 1.1f}, {0.3f, 1.15f}, {0.55f, 1.45f}, {1, 0.9f}}, quiet},
        {"greeting_2", "haaaii", 0.4f, {{0, 1.3f}, {0.35f, 1.45f}, {1, 0.95f}}, quiet},
        {"alarm_1", "heeeii", 0.42f, {{0, 1.5f}, {0.4f, 1.9f}, {1, 1.3f}}},
        {"alarm_2", "wwooouu", 0.55f, {{0, 1.2f}, {0.4f, 1.85f}, {1, 1.1f}}},
        {"run_1", "haaaaaaaaa", 0.95f, {{0, 1.8f}, {0.2f, 2.7f}, {0.7f, 2.55f}, {1, 1.8f}}},
        {"run_2", "oou nnoooouu", 0.85f, {{0, 1.7f}, {0.3f, 1.6f}, {0.6f, 2.3f}, {1, 1.4f}}},
        {"attack_1", "hyaaaa", 0.42f, {{0, 1.3f}, {0.4f, 1.8f}, {1, 1.35f}}},
        {"attack_2", "heei yuuu", 0.65f, {{0, 1.5f}, {0.35f, 1.4f}, {0.7f, 1.8f}, {1, 1.15f}}},
        {"hurt", "@@@h", 0.24f, {{0, 1.6f}, {1, 0.95f}}},
    };
    for (const Line& line : lines) {
        const Signal speech = Speak(speaker, line.sounds, line.seconds, line.melody);
        studio.Effect(fmt::format("voices/{}_{}", who, line.name), speech, line.loudness);
    }
}

void RecordVoices(Output& output)
{
    Studio studio(output);
    RecordSpeaker(studio, "man", man);
    RecordSpeaker(studio, "woman", woman);
    RecordSpeaker(studio, "thug", thug);
    // Made apart from the table, since it takes more drive and reverb than Speak gives and goes to
    // another folder. At its peak the pitch is 58 times 1.5, or 87 Hz.
    Signal roar = Speak(giant, "rraaaaaooh", 1.7f, {{0, 0.9f}, {0.3f, 1.5f}, {1, 0.8f}});
    studio.Effect("bosses/roar", roar.Drive(4).Reverb(1.4f, 0.3f), loud);
}

const Recipe recipe("sounds/voices", RecordVoices);

} // namespace
} // namespace Content::Sound
