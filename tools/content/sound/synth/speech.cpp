/*
 * Builds a short voice by filtering a buzz. Each letter is looked up as three resonances with a
 * share of voice and of breath, and these become contours over time. An unsteady sawtooth plus
 * noise, shaped by those contours, is the source. Three band filters that follow the resonances
 * each colour a copy of it, and their sum is softened, faded, driven and given a little reverb.
 */
#include "tools/content/sound/synth/speech.h"

#include "tools/content/sound/synth/generators.h"

#include <array>
#include <map>

namespace Content::Sound {
namespace {

struct Phoneme {
    std::array<float, 3> formants; ///< the throat's resonances
    float voice = 1;
    float breath = 0;
};

// A breath or pause looks ahead by calling itself, so a run of them reaches the next letter with a
// shape; at the end it falls back on '@'. A letter missing from the table makes at() throw.
Phoneme PhonemeAt(std::string_view sounds, size_t index)
{
    static const std::map<char, Phoneme> voiced{
        {'a', {{760, 1220, 2550}}},        {'e', {{540, 1840, 2500}}},       {'i', {{330, 2200, 2850}}},
        {'o', {{520, 880, 2450}}},         {'u', {{340, 820, 2300}}},        {'@', {{620, 1200, 2450}}},
        {'l', {{360, 1050, 2800}, 0.55f}}, {'m', {{250, 1000, 2200}, 0.3f}}, {'n', {{250, 1550, 2600}, 0.3f}},
        {'r', {{400, 1100, 1500}, 0.7f}},  {'w', {{300, 640, 2200}, 0.6f}},  {'y', {{270, 2200, 3000}, 0.6f}},
    };
    const char letter = sounds[index];
    if (letter != 'h' && letter != ' ')
        return voiced.at(letter);
    // A breath or a pause takes the shape of what comes next.
    const Phoneme next = index + 1 < sounds.size() ? PhonemeAt(sounds, index + 1) : voiced.at('@');
    return {next.formants, 0, letter == 'h' ? 1.0f : 0.0f};
}

/// One quantity of the phonemes over time, gliding from each to the next.
Contour Follow(std::string_view sounds, float seconds, const std::function<float(const Phoneme&)>& quantity)
{
    // Each value sits in the middle of its letter's share: eight letters in 0.55 s get 0.069 s
    // each, the first point at 0.034 s.
    const float share = seconds / static_cast<float>(sounds.size());
    std::vector<Contour::Point> points;
    for (size_t i = 0; i < sounds.size(); ++i)
        points.push_back({(static_cast<float>(i) + 0.5f) * share, quantity(PhonemeAt(sounds, i))});
    return Contour(std::move(points));
}

/// The buzz of the vocal folds, never quite steady.
Signal Folds(const Speaker& speaker, float seconds, const Contour& melody)
{
    Dice dice(static_cast<int>(speaker.pitch));
    std::vector<Contour::Point> points;
    // A point every 12 ms has its own random shift, at roughness 0.15 up to 0.0195 either way, at
    // 1 up to 0.062. Dividing by the length brings the time to the melody's 0 to 1.
    for (float time = 0; time <= seconds; time += 0.012f) {
        const float jitter = dice.Between(-1, 1) * (0.012f + 0.05f * speaker.roughness);
        points.push_back({time, speaker.pitch * melody(time / seconds) * (1 + jitter)});
    }
    return Saw(seconds, Contour(std::move(points))).Shape(Wobble(1, 0.5f * speaker.roughness, 58));
}

} // namespace

Signal Speak(const Speaker& speaker, std::string_view sounds, float seconds, const Contour& melody)
{
    constexpr std::array sharpness{5.0f, 9.0f, 12.0f};
    constexpr std::array strength{1.0f, -1.1f, 0.7f}; // signs alternate so that neighbours do not cancel between peaks

    const Contour voice = Follow(sounds, seconds, [](const Phoneme& phoneme) { return phoneme.voice; });
    const Contour breath =
        Follow(sounds, seconds, [](const Phoneme& phoneme) { return 0.45f * phoneme.breath + 0.06f * phoneme.voice; });
    const Signal source = Folds(speaker, seconds, melody).Shape(voice).Add(Noise(seconds, 5).Shape(breath));

    Signal speech;
    for (size_t i = 0; i < sharpness.size(); ++i) {
        const Contour formant =
            Follow(sounds, seconds, [&](const Phoneme& phoneme) { return phoneme.formants[i] * speaker.formants; });
        // Filtering a fresh copy each time keeps the three bands side by side instead of one
        // through another.
        speech.Add(Signal(source).BandPass(formant, sharpness[i]), strength[i]);
    }
    return speech.LowPass(5000).Fade(0.02f, seconds / 4).Drive(1.3f).Reverb(0.3f, 0.1f);
}

} // namespace Content::Sound
