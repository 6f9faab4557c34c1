// Faces, hair and headwear.
#pragma once

#include "tools/content/people/tailoring/anatomy.h"

namespace Content {

namespace Complexion {
inline constexpr Color fair = Color::Hex(0xf3c9a8);
inline constexpr Color tan = Color::Hex(0xdda57a);
inline constexpr Color bronze = Color::Hex(0xb47a52);
inline constexpr Color dark = Color::Hex(0x82533a);
} // namespace Complexion

enum class Hair { Shaved, Short, Quiff, Curls, Bob, Long, Ponytail, Bun, Mohawk, Balding };
enum class Beard { None, Stubble, Moustache, Full };
enum class Eyewear { None, Glasses, Shades };
enum class Hat { None, Ballcap, Beanie, Brimmed, Peaked, Helmet, HardHat, Hood };

struct Face {
    Color skin = Complexion::tan;
    Hair hair = Hair::Short;
    Color hairColor = Palette::brown;
    Beard beard = Beard::None;
    Eyewear eyewear = Eyewear::None;
    bool stern = false;
    std::optional<Color> lipstick;
    std::optional<Color> scarf; ///< tied over nose and mouth
};

/// Skin with eyes, brows, mouth and beard, for the head's form.
Paintwork FacePaint(const Face& face);
/// The head, painted with `paint`.
void AddSkull(Figure& figure, const Physique& physique, Paintwork paint, Finish finish = {});
void AddNose(Figure& figure, Color color);
/// The whole head; hair that the hat would cover is left out.
void AddHead(Figure& figure, const Physique& physique, const Face& face, Hat hat = Hat::None, Color hatColor = {});
void AddHat(Figure& figure, const Physique& physique, Hat hat, Color color);

} // namespace Content
