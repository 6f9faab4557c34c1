/*
 * Turns a person's physique, face and outfit into a painted figure. Clothes are mostly paint:
 * areas of colour are laid over the body's own surface, later ones on top of earlier ones, and
 * separate covers, skirts and boxes are added where cloth or gear stands off the body. Head,
 * torso, vest, arms and legs are added in turn to one figure. The parts share fabrics and a single
 * scale of heights, so hems, cuffs and belts have to agree on their numbers from one method to the
 * next.
 */
#include "tools/content/people/tailoring/wardrobe.h"

using namespace Platform;

namespace Content {
namespace {

using Palette::Shade;

constexpr float waistline = 1.07f;
// AddArms compares a sleeve's end with this constant by ==, so a full-length sleeve must return
// exactly this value and not one close to it.
constexpr float wristline = 0.96f;

bool IsOneOf(Top top, std::initializer_list<Top> tops)
{
    return std::ranges::find(tops, top) != tops.end();
}

// Decides both the long sleeves and the separate hem over the belt. A coat counts as loose for its
// sleeves, but AddTorso gives it a skirt in place of the hem.
bool HangsLoose(Top top)
{
    return IsOneOf(top, {Top::Sweater, Top::Hoodie, Top::Jacket, Top::Suit, Top::Coat});
}

/// How far down the arm the sleeve reaches.
std::optional<float> SleeveEnd(Top top)
{
    if (top == Top::Tank)
        return std::nullopt;
    // These are heights, so a larger number is a shorter sleeve: a hoodie or fatigues end at 0.96,
    // a shirt or uniform at 1.29 and a dress at 1.39.
    return HangsLoose(top) || top == Top::Fatigues ? wristline : top == Top::Dress ? 1.39f : 1.29f;
}

Paintwork Camouflage(Color color)
{
    return Paintwork(color)
        .Add(Blotches(0.075f, 1), Shade(color, 0.68f))
        .Add(Blotches(0.06f, 2), Lerp(color, Palette::sand, 0.45f));
}

// Holds just what belongs on the sleeves as well, since AddArms paints with it too. Prints,
// pockets and ties go in PaintTopDetails, which keeps them off the arms.
Paintwork TopFabric(const Outfit& outfit)
{
    if (outfit.top == Top::Fatigues)
        return Camouflage(outfit.topColor);
    Paintwork paint(outfit.topColor);
    if (outfit.top == Top::StripedShirt)
        paint.Add(Stripes(0.08f), outfit.trim);
    if (outfit.top == Top::Sweater)
        paint.Add(Band(1.34f, 1.4f) | Band(1.305f, 1.32f), outfit.trim);
    return paint;
}

// The point is the middle of the pocket's top edge: 0.09, 1.41 gives an outline from x 0.055 to
// 0.125 and from y 1.34 to 1.41. The first corner is repeated to close it.
Area Pockets(float x, float y)
{
    return Front() &
           Stroke({{x - 0.035f, y}, {x - 0.035f, y - 0.07f}, {x + 0.035f, y - 0.07f}, {x + 0.035f, y}, {x - 0.035f, y}},
                  0.008f);
}

void PaintOpenFront(Paintwork& paint, const Outfit& outfit)
{
    // A suit or coat shows a white shirt and a tie in the trim colour through a short V. A jacket
    // is open down to 0.9, over a shirt in the trim colour.
    const bool tailored = outfit.top != Top::Jacket;
    const Outline opening = tailored ? Outline{{0, 1.62f}, {0.07f, 1.62f}, {0.06f, 1.48f}, {0, 1.25f}}
                                     : Outline{{0, 1.62f}, {0.065f, 1.62f}, {0.045f, 1.4f}, {0.055f, 0.9f}, {0, 0.9f}};
    // The shadow beside the opening is painted first, so that the shirt covers any of it that
    // falls inside. The tie must follow the shirt for the same reason.
    paint.Shade(Front() & Stroke({{0.075f, 1.57f}, {0.082f, 1.46f}, {0.02f, 1.27f}}, 0.04f), 0.78f, 0)
        .Add(Front() & Patch(opening), tailored ? Palette::white : outfit.trim)
        .Shade(Front() & Stroke({{0.08f, 1.13f}, {0.135f, 1.12f}}, 0.012f), 0.6f, 0);
    if (tailored) {
        paint
            .Add(Front() & Patch({{0, 1.56f}, {0.018f, 1.55f}, {0.01f, 1.52f}, {0.022f, 1.35f}, {0, 1.27f}}),
                 outfit.trim)
            .Shade(Front() & Stroke({{0, 1.25f}, {0, 0.5f}}, 0.008f), 0.55f, 0);
    }
}

void PaintTopDetails(Paintwork& paint, const Outfit& outfit)
{
    switch (outfit.top) {
    case Top::Shirt:
        // The stripes are cut out of the lower half alone, so the disc is solid above 1.37 and
        // breaks into bars below.
        paint.Add(Front() & Oval({0, 1.37f}, {0.065f, 0.065f}) & ~(Below(1.37f) & Stripes(0.024f)), outfit.trim);
        break;
    case Top::Hoodie:
        paint.Shade(Front() & Patch({{0, 1.22f}, {0.07f, 1.22f}, {0.11f, 1.1f}, {0, 1.1f}}), 0.84f, 0)
            .Add(Front() & Stroke({{0.035f, 1.55f}, {0.04f, 1.38f}}, 0.01f), outfit.trim)
            .Add(Back() & Stroke({{0, 1.24f}, {0.08f, 1.33f}, {0, 1.42f}}, 0.025f), outfit.trim);
        break;
    case Top::Jacket:
    case Top::Suit:
    case Top::Coat:
        PaintOpenFront(paint, outfit);
        break;
    case Top::Dress:
        paint.Add(Band(1.14f, 1.19f), outfit.trim);
        break;
    case Top::Uniform:
        // A shape given on one side shows on both, which suits the pockets; the yellow badge has
        // to leave out the right half to appear once.
        paint.Shade(Pockets(0.09f, 1.41f), 0.7f, 0)
            .Add(Front() & Stroke({{0, 1.54f}, {0, 1.25f}}, 0.03f), outfit.trim)
            .Add(Above(1.535f) & ~Within(0.09f) & Front(-0.04f) & Back(0.02f), outfit.trim)
            .Add(Front() & ~RightHalf() & Oval({0.09f, 1.45f}, {0.022f, 0.028f}), Palette::yellow);
        break;
    default:
        break;
    }
}

Area Neckline(Top top)
{
    // The edge lies where this is zero, at y = 1.588 - 0.45z, and skin goes above it. The neckline
    // so dips in front and rises behind: 1.552 at z 0.08, 1.624 at z -0.08.
    const Area neck = Area{[](Vector3 at) { return 1.588f - 0.45f * at.z - at.y; }};
    if (top == Top::Tank)
        return neck | Oval({0, 1.6f}, {0.085f, 0.12f}) | Oval({0.24f, 1.52f}, {0.11f, 0.17f});
    return top == Top::Dress ? neck | Oval({0, 1.6f}, {0.085f, 0.09f}) : neck;
}

void AddTorso(Figure& figure, const Person& person)
{
    const Outfit& outfit = person.outfit;
    const Form torso = TorsoOf(person.physique);
    Paintwork cloth = TopFabric(outfit);
    PaintTopDetails(cloth, outfit);

    // The plain cloth is kept apart from this copy, because a coat's skirt and a loose hem need
    // the top's fabric without the trousers, belt and skin painted here.
    Paintwork paint = cloth;
    // A dress or coat carries on below the waist in its own fabric, so it gets neither the trouser
    // colour nor a belt.
    if (outfit.top != Top::Dress && outfit.top != Top::Coat) {
        paint.Add(Below(waistline), outfit.bottomColor)
            .Add(Band(waistline - 0.02f, waistline + 0.015f), Palette::charcoal)
            .Add(Front() & Band(waistline - 0.02f, waistline + 0.015f) & Within(0.022f), Palette::concrete);
    }
    paint.Add(Neckline(outfit.top), person.face.skin);
    figure.Add(Slot::Body, torso.Skin().Paint(ShadedTorso(paint, person.physique)));

    // The coat must be tested first, as it also counts as loose. The hem of the other loose tops
    // spans 0.99 to 1.17 and so hides the belt painted from 1.05 to 1.085.
    if (outfit.top == Top::Coat)
        figure.Add(Slot::Body, Skirt(person.physique, 0.64f, person.physique.hips + 0.06f).Paint(cloth));
    else if (HangsLoose(outfit.top))
        figure.Add(Slot::Body, torso.Cover(0.99f, 1.17f, 0.024f, 0.001f)
                                   .Paint(ShadedTorso(cloth.Shade(Below(1.02f), 0.85f, 0), person.physique)));
    if (outfit.top == Top::Hoodie)
        figure.Add(Slot::Body, Bone::Chest,
                   Torus(0.088f, 0.034f, 8, 5)
                       .Turn({18, 0, 0})
                       .Move({0, 1.585f, -0.025f})
                       .Shade(90)
                       .Paint(Shade(outfit.topColor, 0.88f)));
    // This raised belt, from 1.04 to 1.095, covers the painted one completely.
    if (outfit.top == Top::Uniform) {
        figure.Add(Slot::Body, torso.Cover(1.04f, 1.095f, 0.012f, 0.012f)
                                   .Paint(Paintwork(Palette::ink).Add(Front() & Within(0.025f), Palette::yellow)));
        figure.AddPair(Slot::Body, Bone::Hips,
                       Box({0.04f, 0.11f, 0.07f}).Move({person.physique.hips + 0.015f, 1.02f, 0}).Paint(Palette::ink));
    }
}

void AddVest(Figure& figure, const Person& person)
{
    const Outfit& outfit = person.outfit;
    const Form torso = TorsoOf(person.physique);
    if (outfit.vest == Vest::Reflective) {
        const Area tape = Band(1.18f, 1.215f) | Stroke({{0.09f, 1.2f}, {0.1f, 1.6f}}, 0.035f);
        figure.Add(
            Slot::Body,
            torso.Cover(1.1f, 1.585f, 0.016f, 0.01f).Paint(Paintwork(outfit.vestColor).Add(tape, Palette::white)));
    }
    if (outfit.vest == Vest::Armour) {
        const Paintwork webbing = Paintwork(outfit.vestColor)
                                      .Shade(Stripes(0.05f) & Below(1.33f), 0.82f, 0)
                                      .Add(Band(1.39f, 1.43f) & Within(0.08f), outfit.trim);
        figure.Add(Slot::Body, torso.Cover(1.11f, 1.575f, 0.024f, 0.014f).Paint(webbing));
        // The boxes are 0.05 deep and centred 0.035 before the body, so their backs lie 0.01 off
        // it, sunk into the vest, which stands at least 0.014 off. A thinner vest would leave a
        // gap behind them.
        figure.AddPair(Slot::Body, Bone::Spine,
                       Box({0.075f, 0.1f, 0.05f})
                           .Move({0.055f, 1.19f, torso.At(1.19f).front + 0.035f})
                           .Paint(Shade(outfit.vestColor, 0.75f)));
    }
}

void AddArms(Figure& figure, const Person& person)
{
    const Outfit& outfit = person.outfit;
    const std::optional<float> sleeve = SleeveEnd(outfit.top);
    Form arm = ArmOf(person.physique);
    Paintwork paint = sleeve ? TopFabric(outfit) : Paintwork(person.face.skin);
    if (sleeve) {
        constexpr float ease = 0.008f;
        // Widens the arm between the cuff and the shoulder so that the sleeve stands out from the
        // skin. The back is measured as a negative depth, hence the minus; sections at 1.45 and
        // above keep their size.
        for (Section& cut : arm.sections) {
            if (cut.y > *sleeve && cut.y < 1.45f)
                cut = {cut.y, cut.width + ease, cut.front + ease, cut.back - ease, cut.x};
        }
        // Gloves colour the wrist just where a full-length sleeve ends. With short sleeves the
        // forearm stays bare, and the glove begins at the hand.
        paint.Shade(Below(*sleeve + 0.03f), 0.8f, 0)
            .Add(Below(*sleeve), *sleeve == wristline ? outfit.gloves.value_or(person.face.skin) : person.face.skin);
    }
    figure.AddLimbs(Slot::Arms, Slot::Forearms, Bone::Forearm, arm.Skin().Paint(paint));
    AddHands(figure, person.physique, outfit.gloves.value_or(person.face.skin));
}

Paintwork TrouserFabric(const Outfit& outfit, const Form& leg)
{
    if (outfit.bottom == Bottom::Fatigues)
        return Camouflage(outfit.bottomColor);
    // Leaves out everything from the body's middle to the leg's centre, so the stripe or seam runs
    // down the outside alone.
    const Area outerSeam =
        ~Within(leg.At(0.5f).x) & FromSide(Within(outfit.bottom == Bottom::Tracksuit ? 0.014f : 0.003f));
    Paintwork paint(outfit.bottomColor);
    paint.Shade(Front(0.03f) & Band(0.55f, 0.8f), 1.1f, 0.1f).Shade(Back() & Band(0.5f, 0.55f), 0.85f, 0.04f);
    return paint.Add(outerSeam, outfit.bottom == Bottom::Tracksuit ? outfit.trim : Shade(outfit.bottomColor, 0.75f));
}

void AddLegs(Figure& figure, const Person& person)
{
    const Outfit& outfit = person.outfit;
    const bool dress = outfit.top == Top::Dress;
    Form leg = LegOf(person.physique);
    Paintwork paint = TrouserFabric(outfit, leg);
    // A dress overrides the choice of bottom, even shorts or fatigues, and uses the top's colour.
    if (dress || outfit.bottom == Bottom::Skirt) {
        const Color color = dress ? outfit.topColor : outfit.bottomColor;
        figure.Add(Slot::Thighs,
                   Skirt(person.physique, 0.6f, 0.24f).Paint(Paintwork(color).Add(Band(0.62f, 0.65f), outfit.trim)));
        // The leg takes the skirt's colour down to 0.64, a little above the hem, so that no bare
        // thigh shows through at the top while the edge of the paint stays hidden.
        paint = Paintwork(person.face.skin).Add(Above(0.64f), color);
    } else if (outfit.bottom == Bottom::Shorts) {
        // The shorts have to be made before skin and socks are added to the same paint. They reach
        // down to 0.6, past the 0.62 where the skin begins.
        figure.AddPair(Slot::Thighs, leg.Cover(0.6f, 0.88f, 0.018f, 0.001f).Paint(ShadedLeg(paint)));
        paint.Add(Below(0.62f), person.face.skin).Add(Below(0.2f), Palette::white);
    } else {
        constexpr float ankleWidth = 0.056f;
        // Keeps the trouser leg from narrowing to the ankle: a width of 0.045 becomes 0.056, while
        // 0.08 stays. The back is negative, so there the smaller value is the wider one.
        for (Section& cut : leg.sections)
            cut = {cut.y, std::max(cut.width, ankleWidth), std::max(cut.front, ankleWidth),
                   std::min(cut.back, -ankleWidth), cut.x};
        leg.sections.front().y = 0.09f;
    }
    figure.AddLimbs(Slot::Thighs, Slot::Shins, Bone::Shin, leg.Skin().Paint(ShadedLeg(paint)));

    const bool trainers = outfit.shoes == Shoes::Trainers;
    Paintwork shoe =
        Paintwork(outfit.shoeColor).Add(Below(trainers ? 0.028f : 0.016f), trainers ? Palette::white : Palette::ink);
    if (trainers)
        shoe.Add(Front(0.155f) | (Front(0.04f) & Oval({0.095f, 0.1f}, {0.018f, 0.04f})), Palette::white);
    // Starts at 0.09, where the trouser leg ends, and shares the foot's paint; the dark sole lies
    // below 0.016 and so stays on the foot.
    if (outfit.shoes == Shoes::Boots)
        figure.AddPair(Slot::Shins, leg.Cover(0.09f, 0.3f, 0.002f, 0.007f).Paint(shoe));
    figure.AddPair(Slot::Foots, FootOf(person.physique, outfit.shoes == Shoes::Plain ? 0.92f : 1.02f).Paint(shoe));
}

} // namespace

Figure Dress(const Person& person)
{
    Figure figure(person.physique.shoulders);
    AddHead(figure, person.physique, person.face, person.outfit.hat, person.outfit.hatColor);
    AddTorso(figure, person);
    AddVest(figure, person);
    AddArms(figure, person);
    AddLegs(figure, person);
    return figure;
}

void AddHands(Figure& figure, const Physique& physique, Color color, Finish finish)
{
    // The lines between the fingers move with the hand's scale, so they keep their place on large
    // and small hands.
    const Area gaps = FromSide(Stroke({{0, 0.82f}, {0, 0.7f}}, 0.003f) |
                               Stroke({{0.022f * physique.hands, 0.82f}, {0.02f * physique.hands, 0.7f}}, 0.003f));
    Shell hand = HandOf(physique).Skin().Paint(Paintwork(color).Shade(gaps, 0.62f, 0), finish);
    hand.detail = 1.5f;
    figure.AddPair(Slot::Hands, hand);
    figure.AddPair(Slot::Hands, Bone::Hand, ThumbOf(physique).Paint(color, finish));
}

Paintwork ShadedTorso(Paintwork paint, const Physique& physique)
{
    // The ovals follow the chest's width to stay under the arms: a chest of 0.16 puts their
    // centres at 0.18.
    return paint.Shade(Oval({physique.chest + 0.02f, 1.33f}, {0.05f, 0.13f}), 0.8f, 0.06f)
        .Shade(Above(1.615f), 0.78f, 0.04f)
        .Shade(Below(0.92f), 0.8f, 0.06f);
}

Paintwork ShadedLeg(Paintwork paint)
{
    return paint.Shade(Within(0.04f) & Above(0.65f), 0.8f, 0.06f);
}

} // namespace Content
