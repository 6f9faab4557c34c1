// The kit that everyday people are made from: a physique, a face and a choice of clothes.
#pragma once

#include "tools/content/people/tailoring/features.h"

namespace Content {

enum class Top { Shirt, StripedShirt, Tank, Sweater, Hoodie, Jacket, Suit, Coat, Dress, Uniform, Fatigues };
enum class Bottom { Trousers, Shorts, Skirt, Tracksuit, Fatigues };
enum class Shoes { Plain, Trainers, Boots };
enum class Vest { None, Armour, Reflective };

struct Outfit {
    Top top = Top::Shirt;
    Color topColor = Palette::white;
    Color trim = Palette::white; ///< of a print, stripes, a tie, or the shirt under a jacket
    Bottom bottom = Bottom::Trousers;
    Color bottomColor = Palette::navy;
    Shoes shoes = Shoes::Plain;
    Color shoeColor = Palette::charcoal;
    Hat hat = Hat::None;
    Color hatColor = Palette::charcoal;
    Vest vest = Vest::None;
    Color vestColor = Palette::charcoal;
    std::optional<Color> gloves;
};

struct Person {
    Physique physique;
    Face face;
    Outfit outfit;
};

Figure Dress(const Person& person);

/// A bare or gloved pair of hands.
void AddHands(Figure& figure, const Physique& physique, Color color, Finish finish = {});
/// Darkens where arms, legs and chin keep the light off the body.
Paintwork ShadedTorso(Paintwork paint, const Physique& physique);
Paintwork ShadedLeg(Paintwork paint);

} // namespace Content
