// The hero keeps watch over a harbour, and is dressed as its lighthouse: a white helm with a lit visor, a lantern on
// the chest, and a cloak the colour of its beam.
#include "tools/content/people/cast/cast.h"

using namespace Platform;

namespace Content {
namespace {

using Palette::Shade;

constexpr Finish satin{.gloss = 0.18f};
constexpr Finish enamel{.gloss = 0.45f};

// HeroSuits fills this by position, and the first six members are all colours, so their order
// carries the meaning. Inserting a member anywhere but at the end shifts every suit.
struct Suit {
    Color cloth;  ///< the flanks, arms and legs
    Color panel;  ///< the middle of the body
    Color plate;  ///< helm, gloves and boots
    Color accent; ///< belt, sign and edges
    Color light;  ///< visor and lantern
    Color cloak;
    bool closedHelm = false;
    bool armoured = false;
    float crest = 1; ///< height of the helm's fin
};

// Shared by the suits and the street clothes, so that visor, gear and cloak fit both.
const Physique physique = Physique::Athlete();

// Paints the skull first, then sets the helm, fin and ear pieces over it. The face starts as bare
// skin; everything outside the jaw is covered in cloth, and a closed helm covers the jaw too.
void AddHelm(Figure& figure, const Suit& suit)
{
    const Area jaw = Front(0.02f) & Patch({{0, 1.722f}, {0.05f, 1.738f}, {0.068f, 1.71f}, {0.052f, 1.6f}, {0, 1.6f}});
    Paintwork paint = FacePaint({.skin = Complexion::tan, .stern = true});
    paint.Add(~jaw, suit.cloth);
    // The grille is confined to the jaw, heights 1.65 to 1.71 and 0.03 to either side of the
    // middle. It must follow the plate colour, which would otherwise paint it out.
    if (suit.closedHelm)
        paint.Add(jaw, suit.plate).Shade(jaw & Band(1.65f, 1.71f) & Within(0.03f) & Stripes(0.016f), 0.5f, 0);
    AddSkull(figure, physique, paint, satin);

    const Form head = HeadOf(physique);
    Shell helm = Cap(head, {1.79f, 1.69f, 1.68f, 1.69f}, 0.012f);
    helm.detail = 2;
    figure.Add(
        Slot::Head,
        helm.Paint(Paintwork(suit.plate).Add(Within(0.03f), suit.panel).Add(Back(-0.04f) & Below(1.73f), suit.panel),
                   enamel));
    // The crest raises the fin and draws its tail further back. At 1 the top is 1.953 and the tail
    // reaches -0.16; at 1.8 they are 1.967 and -0.208. At 0 a low fin remains, with its top at
    // 1.935 and its tail at -0.1.
    const float top = 1.935f + 0.018f * suit.crest;
    const Outline fin{{0.124f, 1.8f},  {0.115f, 1.875f}, {0.05f, top}, {-0.1f - 0.06f * suit.crest, top - 0.01f},
                      {-0.11f, 1.84f}, {0, 1.85f}};
    figure.Add(Slot::Head, Bone::Head, ExtrudeSideView(fin, 0.022f).Paint(suit.accent, enamel));
    // Turning by -90 about z lays each cone along x, pointing outwards. The lamp starts 0.026
    // further out, exactly the height of the cone that carries it.
    const Vector3 ear{0.1f, 1.775f, 0.012f};
    figure.AddPair(Slot::Head, Bone::Head,
                   Cone(0.052f, 0.036f, 0.026f, 8).Turn({0, 0, -90}).Move(ear).Paint(suit.accent, enamel));
    figure.AddPair(
        Slot::Head, Bone::Head,
        Cone(0.022f, 0, 0.008f, 8).Turn({0, 0, -90}).Move(ear + Vector3(0.026f, 0, 0)).Paint(suit.light, Finish::lamp));
}

/// A chevron that wraps round the eyes.
void AddVisor(Figure& figure, const Suit& suit)
{
    // Each band is an open strip between two rows of five points taken from the head's own
    // surface, so it follows the head's shape and shares its skinning.
    const Form head = HeadOf(physique);
    const auto band = [&](float bottom, float top, float lift, Color color, Finish finish) {
        Shell shell{.skinning = head.skinning, .detail = 0.3f, .closed = false};
        for (const auto& [y, rise] : {std::pair(bottom, 0.026f), std::pair(top, 0.016f)}) {
            Ring& ring = shell.rings.emplace_back();
            // Points rise with their distance from the middle, which bends the strip into a
            // chevron. For the dark band's lower edge the heights are 1.762, 1.749, 1.736, 1.749
            // and 1.762. The multiplication by a float comes before the halving, so the odd
            // columns are not rounded down.
            for (int column = -2; column <= 2; ++column)
                ring.push_back(head.Point(y + rise * std::abs(column) / 2, 0.5f + column / 12.0f, lift));
        }
        figure.Add(Slot::Face, shell.Paint(color, finish));
    };
    // The dark band is the frame. The lit one is narrower and lifted 0.003 further, so it shows in
    // front with a dark edge above and below.
    band(1.736f, 1.797f, 0.014f, Palette::ink, enamel);
    band(1.748f, 1.785f, 0.017f, suit.light, Finish::lamp);
}

// Paints the torso in layers, later ones over earlier ones, then fixes the lantern, belt and
// buckle to its surface at depths read from the same Form.
void AddTorso(Figure& figure, const Suit& suit)
{
    const Form torso = TorsoOf(physique);
    const Outline middle{{0, 1.62f}, {0.24f, 1.56f}, {0.19f, 1.38f}, {0.095f, 1.24f}, {0.075f, 1.07f}, {0, 1.07f}};
    const Outline yoke{{0, 1.33f}, {0.23f, 1.46f}, {0.23f, 1.53f}, {0, 1.45f}};
    Paintwork paint(suit.cloth);
    // The edge line takes the third to fifth points of `middle`, from (0.19, 1.38) to (0.075,
    // 1.07). That trims the sides but not the shoulders or the midline. The offsets depend on the
    // outline's point order.
    paint.Add(Patch(middle), suit.panel).Add(Stroke({middle.begin() + 2, middle.end() - 1}, 0.008f), suit.accent);
    // The muscles go over cloth and panel but under the yoke, collar and diamond, which therefore
    // stay free of creases.
    paint = WithMuscles(paint, physique);
    paint.Add(Patch(yoke), suit.plate)
        .Add(Above(1.585f), suit.cloth)
        .Add(Front() & Patch({{0, 1.305f}, {0.07f, 1.4f}, {0, 1.495f}}), suit.accent);
    Shell shell = torso.Skin().Paint(ShadedTorso(paint, physique), satin);
    shell.detail = 1.25f;
    figure.Add(Slot::Body, shell);

    // A flat diamond is lofted to four copies of one point 0.03 ahead of it, which closes it into
    // a pyramid. Both rings have four points so that each corner has its partner. The painted
    // diamond behind is larger, 0.07 against 0.04 to the side, and shows as a rim.
    const Ring lantern{{0, 1.345f, 0}, {0.04f, 1.4f, 0}, {0, 1.455f, 0}, {-0.04f, 1.4f, 0}};
    const float chest = torso.At(1.4f).front;
    figure.Add(Slot::Body, Bone::Chest,
               Loft({lantern, Ring(4, {0, 1.4f, 0.03f})}, false).Move({0, 0, chest}).Paint(suit.light, Finish::lamp));
    figure.Add(Slot::Body, torso.Cover(1.04f, 1.1f, 0.012f, 0.012f)
                               .Paint(Paintwork(suit.accent).Shade(Band(1.064f, 1.076f), 0.72f, 0), enamel));
    // A square turned by 45 into a diamond. The extra 0.012 is the belt's own thickness, so the
    // buckle sits on the belt and not inside it.
    figure.Add(Slot::Body, Bone::Hips,
               Box({0.062f, 0.062f, 0.024f}, 0.008f)
                   .Turn({0, 0, 45})
                   .Move({0, 1.068f, torso.At(1.07f).front + 0.012f})
                   .Paint(suit.plate, enamel));
}

// Paints one skin for the whole arm, then covers the wrist with a gauntlet. The plate colour
// begins at 1.05, inside the gauntlet's span of 0.92 to 1.135, so that the seam is hidden.
void AddArms(Figure& figure, const Suit& suit)
{
    const Form arm = ArmOf(physique);
    const Area shoulder = FromSide(Patch({{0, 1.385f}, {0.1f, 1.45f}, {0.1f, 1.6f}, {0, 1.6f}}));
    Paintwork paint(suit.cloth);
    // The accent stroke runs parallel to the shoulder panel's lower edge and 0.01 beneath it,
    // 1.375 against 1.385 and 1.44 against 1.45, so it reads as piping. Move the two together.
    paint.Shade(Band(1.27f, 1.35f), 1.18f, 0.06f)
        .Add(FromSide(Stroke({{0, 1.375f}, {0.1f, 1.44f}}, 0.02f)), suit.accent)
        .Add(shoulder, suit.panel)
        .Add(Below(1.05f), suit.plate);
    figure.AddLimbs(Slot::Arms, Slot::Forearms, Bone::Forearm, arm.Skin().Paint(paint, satin));
    const Paintwork gauntlet =
        Paintwork(suit.plate).Add(Above(1.115f), suit.accent).Shade(Band(0.965f, 0.975f), 0.7f, 0);
    figure.AddPair(Slot::Forearms,
                   arm.Cover(0.92f, 1.135f, 0.005f, suit.armoured ? 0.026f : 0.012f).Paint(gauntlet, enamel));
    AddHands(figure, physique, suit.plate, satin);
    // This plate belongs to the suit and goes into the Arms slot. AddGear puts a larger one, 1.12
    // times the size, over the same spot in an external slot.
    if (suit.armoured)
        figure.AddPair(Slot::Arms, Bone::UpperArm, Pauldron(physique).Paint(suit.plate, enamel));
}

void AddLegs(Figure& figure, const Suit& suit)
{
    const Form leg = LegOf(physique);
    // The legs stand around x 0.095, so leaving out everything within 0.1 keeps the flash on the
    // outer side of each leg.
    const Area flash = ~Within(0.1f) & FromSide(Patch({{0, 0.52f}, {0.055f, 0.98f}, {0, 1.04f}}));
    Paintwork paint(suit.cloth);
    paint.Shade(Front(0.03f) & Oval({0.1f, 0.76f}, {0.045f, 0.15f}), 1.25f, 0.06f)
        .Add(flash, suit.panel)
        .Add(Below(0.3f), suit.plate);
    // The skin already has the boot's colour up to 0.3, and the boot added below covers it up to
    // 0.45.
    figure.AddLimbs(Slot::Thighs, Slot::Shins, Bone::Shin, leg.Skin().Paint(ShadedLeg(paint), satin));

    const Paintwork boot = Paintwork(suit.plate)
                               .Add(Above(0.425f), suit.accent)
                               .Add(Back(-0.02f) & Oval({0.095f, 0.2f}, {0.022f, 0.2f}), suit.cloth);
    figure.AddPair(Slot::Shins, leg.Cover(0.08f, 0.45f, 0.005f, suit.armoured ? 0.02f : 0.01f).Paint(boot, enamel));
    // Heights are written into the outline itself, 0.42 to 0.58, so the move only needs x and z.
    // The lower tip overlaps the boot's top at 0.45.
    const Outline guard{{0, 0.42f}, {0.045f, 0.49f}, {0.03f, 0.56f}, {0, 0.58f}, {-0.03f, 0.56f}, {-0.045f, 0.49f}};
    figure.AddPair(Slot::Shins, Bone::Shin,
                   Extrude(guard, 0.035f, 0.012f).Move({0.095f, 0, 0.066f}).Paint(suit.plate, enamel));
    figure.AddPair(Slot::Foots,
                   FootOf(physique).Paint(
                       Paintwork(suit.plate).Add(Front(0.16f), suit.accent).Add(Below(0.02f), suit.cloth), enamel));
}

/// What the powers add: a flight pack with shoulder plates, and fins at the ankles.
void AddGear(Figure& figure, const Suit& suit)
{
    // Everything the powers add goes into the External slots, apart from the slots of the suit,
    // and works equally over the street clothes.
    figure.AddPair(Slot::ExternalBody, Bone::UpperArm, Pauldron(physique, 1.12f).Paint(suit.accent, enamel));
    figure.AddPair(Slot::ExternalBody, Bone::Chest,
                   Lathe({{0.04f, 0}, {0.055f, 0.04f}, {0.055f, 0.2f}, {0, 0.28f}}, 8)
                       .Move({0.075f, 1.27f, -0.2f})
                       .Paint(suit.plate, enamel));
    // The nozzle widens upwards and ends at 1.222 + 0.05 = 1.272, just inside the pod that begins
    // at 1.27.
    figure.AddPair(Slot::ExternalBody, Bone::Chest,
                   Cone(0.012f, 0.04f, 0.05f, 8).Move({0.075f, 1.222f, -0.2f}).Paint(suit.light, Finish::lamp));
    // In a side view the first coordinate is depth, with the front positive, so the tip at -0.17
    // sweeps backwards.
    const Outline fin{{0.03f, 0.14f}, {0.02f, 0.24f}, {-0.17f, 0.36f}, {-0.07f, 0.16f}};
    figure.AddPair(Slot::ExternalFoots, Bone::Shin,
                   ExtrudeSideView(fin, 0.022f).Turn({0, -10, 0}).Move({0.155f, 0, 0}).Paint(suit.accent, enamel));
    figure.AddPair(Slot::ExternalFoots,
                   LegOf(physique).Cover(0.15f, 0.19f, 0.018f, 0.018f).Paint(suit.light, Finish::lamp));
}

void AddCloak(Figure& figure, const Suit& suit)
{
    // The border is computed from these two, so the trim follows when the cut changes. With these
    // values it runs from 0.795 in the middle down to 0.64 and up again to 0.71.
    constexpr float hem = 0.74f, tails = 0.16f;
    const Area border = Stroke({{0, hem + 0.055f}, {0.25f, hem - tails + 0.06f}, {0.36f, hem - tails + 0.13f}}, 0.035f);
    Paintwork paint(suit.cloak);
    const Area folds = Stroke({{0.05f, 1.1f}, {0.085f, 0.6f}}, 0.03f) | Stroke({{0.17f, 1.45f}, {0.25f, 0.6f}}, 0.03f);
    // Shading comes first, so that neither the border nor the sign is darkened by the folds.
    paint.Shade(Below(0.95f), 0.92f, 0.3f)
        .Shade(folds, 0.86f, 0.04f)
        .Add(border, suit.plate)
        .Add(BeaconSign(1.27f, 0.17f), suit.plate);
    figure.Add(Slot::Cloak, Cloak(physique, hem, tails).Paint(paint));
    // The collar has the cloak's colour but goes into the Body slot, not the Cloak slot.
    figure.Add(Slot::Body, Bone::Chest,
               Torus(0.095f, 0.032f, 10, 5)
                   .Scale({1.12f, 1, 1})
                   .Turn({20, 0, 0})
                   .Move({0, 1.588f, -0.006f})
                   .Shade(90)
                   .Paint(suit.cloak));
}

// The parts are called through one list, which compiles only while all of them have the same
// signature.
Figure Suited(const Suit& suit)
{
    Figure figure(physique.shoulders);
    for (const auto add : {AddHelm, AddVisor, AddTorso, AddArms, AddLegs, AddGear, AddCloak})
        add(figure, suit);
    return figure;
}

/// Off duty, in a hood and trainers, with only the visor for a mask.
Figure InStreetClothes(const Suit& suit)
{
    // Dressed on the same physique as the suits, since visor, gear and cloak are measured from it.
    // Of the suit only light, accent, plate and cloak colours are used.
    Figure figure = Dress({physique,
                           {.stern = true},
                           {.top = Top::Hoodie,
                            .topColor = Palette::red,
                            .bottom = Bottom::Tracksuit,
                            .bottomColor = Palette::charcoal,
                            .shoes = Shoes::Trainers,
                            .shoeColor = Palette::red,
                            .hat = Hat::Hood,
                            .hatColor = Palette::red,
                            .gloves = Palette::charcoal}});
    for (const auto add : {AddVisor, AddGear, AddCloak})
        add(figure, suit);
    return figure;
}

} // namespace

std::vector<Role> HeroSuits()
{
    using namespace Palette;
    const Color amber = Color::Hex(0xffb02e);
    const Color aqua = Color::Hex(0x8ff6ff);
    const Suit vigil{navy, Color::Hex(0x1c8fa6), white, amber, aqua, Color::Hex(0xf58a24)};
    const Suit midnight{ink, charcoal, slate, violet, pink, violet, true, false, 0.4f};
    const Suit bulwark{charcoal, slate, steel, orange, yellow, red, true, true, 0};
    const Suit sunrise{white, Color::Hex(0xe2502f), yellow, brick, aqua, red, false, true, 1.8f};
    // The suits are locals, so each function must capture its own copy; a reference would dangle
    // once this returns.
    return {{"hero", [=] { return Suited(vigil); }},
            {"hero_midnight", [=] { return Suited(midnight); }},
            {"hero_bulwark", [=] { return Suited(bulwark); }},
            {"hero_sunrise", [=] { return Suited(sunrise); }},
            {"hero_street", [=] { return InStreetClothes(vigil); }}};
}

// Widths are fractions of the chest, so the lines fit the giants' build as well as the hero's,
// while heights are fixed. The chest highlight, for example, spans 0.1 to 0.74 of the chest's
// width. The creases also show on the back, whereas the stomach lines are limited to the front.
Paintwork WithMuscles(Paintwork torso, const Physique& body)
{
    const float chest = body.chest;
    const Area creases = Stroke({{0, 1.5f}, {0, 1.12f}}, 0.006f) |
                         Stroke({{0, 1.33f}, {0.45f * chest, 1.315f}, {0.85f * chest, 1.36f}}, 0.01f);
    const Area stomach =
        Stroke({{0, 1.25f}, {0.3f * chest, 1.24f}}, 0.005f) | Stroke({{0, 1.18f}, {0.28f * chest, 1.175f}}, 0.005f);
    return torso.Shade(Front() & Oval({0.42f * chest, 1.42f}, {0.32f * chest, 0.05f}), 1.12f, 0.06f)
        .Shade(creases | (Front() & stomach), 0.72f, 0.016f);
}

// The dome is scaled and tilted about its own origin and moved last, so a larger `size` grows it
// in place on the shoulder.
Mesh Pauldron(const Physique& body, float size)
{
    const Outline profile{{0, -0.02f}, {0.088f, -0.035f}, {0.09f, 0}, {0.066f, 0.05f}, {0, 0.074f}};
    return Lathe(profile, 8).Scale(size * body.arms * 0.9f).Turn({0, 0, -28}).Move({body.shoulders + 0.008f, 1.49f, 0});
}

// Only the half with positive x is drawn, and it counts for both sides. `size` is the reach of a
// beam from the middle: at 0.17 the diamond is 0.061 to the side and 0.105 up and down, and the
// beam widens from a point at 0.078 to its end at 0.17.
Area BeaconSign(float y, float size)
{
    return Patch({{0, y + 0.62f * size}, {0.36f * size, y}, {0, y - 0.62f * size}}) |
           Patch({{0.46f * size, y}, {size, y + 0.26f * size}, {size, y - 0.26f * size}});
}

} // namespace Content
