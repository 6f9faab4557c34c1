#pragma once

#include "tools/content/sound/synth/signal.h"

#include <string_view>

namespace Content::Sound {

struct Speaker {
    float pitch;     ///< hertz at rest
    float formants;  ///< 1 for a man; a shorter throat is higher
    float roughness; ///< 0 clear to 1 a growl
};

/// Speaks a short exclamation. Each letter of `sounds` takes an equal share of the time, so a doubled one is longer:
/// the vowels a e i o u and @ (as in "huh"), h l m n r w y, and a blank for a pause. `melody` scales the speaker's
/// pitch and runs over the times 0 to 1.
Signal Speak(const Speaker& speaker, std::string_view sounds, float seconds, const Contour& melody);

} // namespace Content::Sound
