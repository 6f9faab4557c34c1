#pragma once

#include "tools/content/recipe.h"
#include "tools/content/sound/synth/song.h"

namespace Content::Sound {

// The loudness that each sound is brought to, so that the game can play all of them at a volume of 1.
inline constexpr float loud = -12;
inline constexpr float normal = -16;
inline constexpr float quiet = -21;
inline constexpr float faint = -27;

/// Masters sounds and writes each to sounds/<name>.wav. It refuses one that is broken or a loop that would click.
class Studio {
public:
    explicit Studio(Output& output) : output(output) {}

    void Effect(const std::string& name, const Signal& sound, float loudness = normal);
    /// An effect that keeps the silence at its end, because the game plays the next as soon as it is over.
    void Step(const std::string& name, const Signal& sound, float loudness = normal);
    void Loop(const std::string& name, const Signal& sound, float loudness = normal);
    void Loop(const std::string& name, const Song& song);
    void Track(const std::string& name, const Song& song);

private:
    void WriteLoop(const std::string& name, const Channels& channels);
    void Write(const std::string& name, const Channels& channels);

    Output& output;
};

} // namespace Content::Sound
