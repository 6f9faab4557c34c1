// The shapes of a body, and of what is worn close to it. Limbs are right ones.
#pragma once

#include "tools/content/people/tailoring/figure.h"

namespace Content {

/// Half widths are in units; the defaults are an average man.
struct Physique {
    float shoulders = 0.21f; ///< from the middle to an arm
    float chest = 0.18f;
    float waist = 0.155f;
    float hips = 0.175f;
    float bust = 0;  ///< further depth of the chest
    float belly = 0; ///< and of the waist
    float arms = 1;  ///< thickness, against the usual
    float legs = 1;
    float neck = 1;
    float hands = 1;
    float jaw = 1;

    static Physique Woman();
    static Physique Stout();
    static Physique Athlete();
    static Physique Brute();
};

/// A level cut through a part of the body.
struct Section {
    float y = 0;
    float width = 0; ///< half
    float front = 0; ///< z
    float back = 0;  ///< z
    float x = 0;
};

/// A part of the body as sections from the bottom up.
struct Form {
    std::vector<Section> sections;
    Skinning skinning;
    int sides = 8;
    float squareness = 0; ///< 0 is oval and 1 nearly a box

    Section At(float y) const;
    /// A point `lift` above the surface. `turn` counts from 0 at the back, round the left, to 0.5 at the front.
    Vector3 Point(float y, float turn, float lift = 0) const;

    Shell Skin() const;
    /// A layer worn over the part between two heights, standing off by so much at each: a cuff, a belt, a vest.
    Shell Cover(float bottom, float top, float bottomLift, float topLift) const;
};

Form TorsoOf(const Physique& physique);
Form HeadOf(const Physique& physique);
Form ArmOf(const Physique& physique);
Form LegOf(const Physique& physique);
Form HandOf(const Physique& physique);
Shell FootOf(const Physique& physique, float bulk = 1);
Mesh ThumbOf(const Physique& physique);

/// How far down a thing worn on the head reaches at the forehead, the temples, behind the ears and at the nape.
struct Hairline {
    float front = 1.845f;
    float temple = 1.8f;
    float ear = 1.76f;
    float nape = 1.7f;
};

/// Hair, a helmet or a hood: it stands off the skull by `lift`, by `crown` more on top, and hangs straight below.
Shell Cap(const Form& head, Hairline line, float lift, float crown = 0);

/// Hangs from the waist down to `hem`, where it has the half width `flare`: a skirt or the tails of a coat.
Shell Skirt(const Physique& physique, float hem, float flare);

/// Hangs from the shoulders to `hem` and ends in two points `tails` longer. All but its top is free to flutter.
Shell Cloak(const Physique& physique, float hem, float tails);

} // namespace Content
