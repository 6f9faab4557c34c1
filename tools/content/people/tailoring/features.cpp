/*
 * Builds a figure's head from a Face: a painted skull, solids for nose and ears, then hair and a
 * hat, added to the Head slot. AddHead runs the sequence, and FacePaint passes one Paintwork
 * through the eye, beard, mouth and eyewear painters to collect the skull's coats. Later coats
 * cover earlier ones, so the order of those calls is part of the result. Heights are absolute, in
 * the coordinates of the body at rest, so paint, nose, hair and hats line up only while their
 * numbers agree.
 */
#include "tools/content/people/tailoring/features.h"

using namespace Platform;

namespace Content {
namespace {

using Palette::Shade;

constexpr float eyeLine = 1.772f;
constexpr float mouthLine = 1.682f;

// Only one eye is described; Oval and Stroke fold x, which gives the other. Without lipstick the
// ink reaches 0.0145 above the eye line and the white stops at 0.009, leaving a dark upper lid,
// while below the white runs past the ink and hides it.
void PaintEyes(Paintwork& paint, const Face& face)
{
    const Vector2 eye{0.042f, eyeLine};
    const Area opening = Front() & Oval(eye, {0.021f, face.stern ? 0.0095f : 0.012f});
    // A stern brow starts at 1.788, well under its arch at 1.803, and so slants down to the nose;
    // otherwise it starts at 1.8, nearly level.
    const float innerBrow = eyeLine + (face.stern ? 0.016f : 0.028f);
    paint.Shade(Front() & Oval(eye + Vector2(0, 0.004f), {0.03f, 0.019f}), 0.88f)
        .Add(Front() & Oval(eye + Vector2(0.001f, 0.003f), {0.0235f, face.lipstick ? 0.014f : 0.0115f}), Palette::ink)
        .Add(opening & Below(eyeLine + 0.009f), Palette::white)
        .Add(opening & Oval(eye - Vector2(0.002f, 0), {0.0105f, 0.013f}), Color::Hex(0x2c2019))
        .Add(Front() & Stroke({{0.019f, innerBrow}, {0.05f, eyeLine + 0.031f}, {0.068f, eyeLine + 0.026f}},
                              face.lipstick ? 0.006f : 0.01f),
             Shade(face.hairColor, 0.7f));
}

void PaintBeard(Paintwork& paint, const Face& face)
{
    // The outline starts and ends at x = 0, so Patch gives its closing edge no border and the two
    // halves join without a seam down the chin. The negative Front carries the beard slightly
    // behind the middle of the head.
    const Area jaw =
        Front(-0.02f) &
        Patch({{0, 1.71f}, {0.03f, 1.708f}, {0.06f, 1.7f}, {0.09f, 1.76f}, {0.14f, 1.76f}, {0.14f, 1.6f}, {0, 1.6f}});
    if (face.beard == Beard::Stubble)
        paint.Shade(jaw, 0.8f, 0.012f);
    // The hole is a little larger than the lips that PaintMouth adds afterwards, so a rim of skin
    // stays between lips and beard.
    if (face.beard == Beard::Full)
        paint.Add(jaw & ~Oval({0, mouthLine - 0.002f}, {0.03f, 0.011f}), face.hairColor);
    if (face.beard == Beard::Moustache)
        paint.Add(Front() & Stroke({{0, 1.703f}, {0.022f, 1.7f}, {0.034f, 1.69f}}, 0.015f), face.hairColor);
}

void PaintMouth(Paintwork& paint, const Face& face)
{
    const float corner = mouthLine + (face.stern ? -0.003f : 0.005f);
    paint
        .Add(Front() & Oval({0, mouthLine - 0.001f}, {0.022f, 0.009f}),
             face.lipstick.value_or(face.skin * Color{0.92f, 0.8f, 0.8f}))
        .Add(Front() & Stroke({{0, mouthLine}, {0.014f, mouthLine}, {0.027f, corner}}, 0.0035f),
             face.skin * Color{0.5f, 0.35f, 0.35f});
}

void PaintEyewear(Paintwork& paint, Eyewear eyewear)
{
    if (eyewear == Eyewear::None)
        return;
    const Vector2 lens{0.044f, eyeLine};
    const Area glass = Oval(lens, {0.028f, 0.019f});
    paint.Add(Front(-0.02f) & Band(eyeLine + 0.006f, eyeLine + 0.013f) & ~glass, Palette::ink)
        .Add(Front() & Oval(lens, {0.034f, 0.024f}) & ~glass, Palette::ink);
    // The dark oval is 0.002 larger than the glass, so it overlaps the frame's softened inner edge
    // and lets no skin or eye show between them.
    if (eyewear == Eyewear::Shades)
        paint.Add(Front() & Oval(lens, {0.03f, 0.021f}), Palette::ink)
            .Add(Front() & glass & Above(eyeLine + 0.007f), Palette::slate);
}

Paintwork HairPaint(Color color)
{
    // The wide blur turns the lower shade into a gradient: nothing at 1.81, half at 1.76 and all
    // of it at 1.71. The sheen is full only at 1.885, the middle of its band.
    return Paintwork(color).Shade(Below(1.76f), 0.8f, 0.1f).Shade(Band(1.87f, 1.9f), 1.18f, 0.03f);
}

Mesh Tuft(Vector3 radii, Vector3 at, Color color, float pitch = 0)
{
    // Scaling comes first so that the radii follow the tuft's own axes, and turning comes before
    // moving so that it pitches about its own centre.
    return Sphere(1, 7, 4).Scale(radii).Turn({pitch, 0, 0}).Move(at).Shade(85).Paint(color);
}

void AddHair(Figure& figure, const Form& head, const Face& face, bool underHat)
{
    const Color color = face.hairColor;
    const auto cap = [&](Hairline line, float lift, float crown) {
        // Under a hat the cap lies at 0.008 with no added crown, beneath the 0.014 that is the
        // smallest lift AddHat gives its own caps.
        figure.Add(Slot::Head, Cap(head, line, underHat ? 0.008f : lift, underHat ? 0 : crown).Paint(HairPaint(color)));
    };
    const auto tuft = [&](Vector3 radii, Vector3 at, float pitch) {
        figure.Add(Slot::Head, Bone::Head, Tuft(radii, at, color, pitch));
    };
    switch (face.hair) {
    // These two have no geometry; the scalp coat in FacePaint is all their hair.
    case Hair::Shaved:
    case Hair::Balding:
        break;
    case Hair::Short:
        if (!underHat)
            cap({}, 0.011f, 0.012f);
        break;
    case Hair::Quiff:
        cap({}, 0.009f, 0.012f);
        tuft({0.075f, 0.036f, 0.085f}, {0.008f, 1.9f, 0.05f}, -12);
        break;
    case Hair::Curls:
        cap({1.84f, 1.8f, 1.74f, 1.71f}, 0.04f, 0.01f);
        break;
    case Hair::Bob:
        cap({1.825f, 1.69f, 1.66f, 1.66f}, 0.02f, 0);
        break;
    case Hair::Long:
        cap({1.845f, 1.7f, 1.56f, 1.5f}, 0.018f, 0);
        break;
    case Hair::Ponytail:
        cap({1.845f, 1.79f, 1.75f, 1.71f}, 0.012f, 0);
        tuft({0.04f, 0.125f, 0.045f}, {0, 1.75f, -0.155f}, 14);
        break;
    case Hair::Bun:
        cap({1.845f, 1.79f, 1.75f, 1.71f}, 0.012f, 0);
        tuft({0.055f, 0.05f, 0.055f}, {0, 1.905f, -0.09f}, 0);
        break;
    case Hair::Mohawk:
        tuft({0.024f, 0.085f, 0.135f}, {0, 1.89f, -0.015f}, -8);
        break;
    }
}

Mesh Peak(float y, float reach, float droop, Color color)
{
    // The disc is centred at z 0.085, so its rear half runs back into the head and only the front
    // shows. For the ballcap it reaches to about z 0.2 before the droop.
    return Cylinder(1, 0.01f, 10).Scale({0.092f, 1, reach}).Turn({droop, 0, 0}).Move({0, y, 0.085f}).Paint(color);
}

/// Drawn in at the neck and to a point behind, and shaded round the face.
Shell Hood(const Form& head, Color color)
{
    Shell hood = Cap(head, {1.835f, 1.62f, 1.6f, 1.58f}, 0.034f, 0);
    for (Ring& ring : hood.rings) {
        for (Vector3& point : ring) {
            // Width and depth shrink towards the neck: at 1.665, halfway up the range, the factor
            // is 0.81. Behind the middle, depth also grows with height, by 1.225 at 1.81, which
            // draws out the point.
            const float gathered = Lerp(0.62f, 1.0f, InverseLerp(1.6f, 1.73f, point.y));
            const float peak = point.z < 0 ? 1 + 0.45f * InverseLerp(1.72f, 1.9f, point.y) : 1;
            point *= Vector3(gathered, 1, gathered * peak);
        }
    }
    const Area rim = Front(0.09f);
    return hood.Paint(Paintwork(color).Shade(Within(0.004f), 0.7f, 0).Shade(rim, 0.6f, 0.03f));
}

Mesh Brim(float y, float radius, Color color)
{
    return Cone(radius, 0.1f, 0.018f, 12).Scale({1, 1, 1.12f}).Move({0, y, 0}).Paint(color);
}

} // namespace

Paintwork FacePaint(const Face& face)
{
    Paintwork paint(face.skin);
    paint.Shade(Front() & Oval({0, 1.716f}, {0.018f, 0.007f}), 0.82f, 0.01f);
    // Three steps bring the hairline lower towards the back: 1.85 in front, 1.76 behind z 0.035
    // and 1.7 behind z -0.03. Balding keeps only what lies under 1.83, a fringe with a bare top.
    const Area scalp = Above(1.85f) | (Back(0.035f) & Above(1.76f)) | (Back(-0.03f) & Above(1.7f));
    if (face.hair == Hair::Shaved || face.hair == Hair::Mohawk)
        paint.Shade(scalp, 0.8f, 0.012f);
    else
        paint.Add(face.hair == Hair::Balding ? scalp & Below(1.83f) : scalp, Shade(face.hairColor, 0.85f));
    PaintEyes(paint, face);
    PaintBeard(paint, face);
    PaintMouth(paint, face);
    PaintEyewear(paint, face.eyewear);
    // The scarf has to come after beard and mouth to cover them. Its top at 1.745 stays just under
    // the eyewear's frames, which end at 1.748.
    if (face.scarf)
        paint.Add(Below(1.745f), *face.scarf).Shade(Below(1.74f) & Stripes(0.035f), 0.85f, 0.012f);
    return paint;
}

void AddSkull(Figure& figure, const Physique& physique, Paintwork paint, Finish finish)
{
    Shell skull = HeadOf(physique).Skin().Paint(std::move(paint), finish);
    skull.detail = 2.4f;
    figure.Add(Slot::Head, skull);
}

void AddNose(Figure& figure, Color color)
{
    const Ring bridge{{-0.007f, 1.778f, 0.104f}, {0, 1.778f, 0.111f}, {0.007f, 1.778f, 0.104f}};
    const Ring tip{{-0.02f, 1.726f, 0.103f}, {0, 1.729f, 0.132f}, {0.02f, 1.726f, 0.103f}};
    const Ring base{{-0.012f, 1.716f, 0.103f}, {0, 1.716f, 0.112f}, {0.012f, 1.716f, 0.103f}};
    // A solid takes one colour here and none of FacePaint's coats, which is why AddHead hands over
    // the scarf's colour when there is one.
    figure.Add(Slot::Head, Bone::Head, Loft({base, tip, bridge}, false).Shade(100).Paint(color));
}

void AddHead(Figure& figure, const Physique& physique, const Face& face, Hat hat, Color hatColor)
{
    AddSkull(figure, physique, FacePaint(face));
    AddNose(figure, face.scarf.value_or(face.skin));
    figure.AddPair(Slot::Head, Bone::Head,
                   Sphere(1, 5, 3)
                       .Scale({0.011f, 0.027f, 0.018f})
                       .Move({0.098f, 1.752f, 0})
                       .Shade(100)
                       .Paint(Shade(face.skin, 0.93f)));
    AddHair(figure, HeadOf(physique), face, hat != Hat::None);
    AddHat(figure, physique, hat, hatColor);
}

void AddHat(Figure& figure, const Physique& physique, Hat hat, Color color)
{
    const auto cap = [&](Hairline line, float lift, float crown, Paintwork paint, Finish finish = {}) {
        figure.Add(Slot::Head, Cap(HeadOf(physique), line, lift, crown).Paint(std::move(paint), finish));
    };
    const auto add = [&](Mesh mesh) { figure.Add(Slot::Head, Bone::Head, std::move(mesh)); };
    const Hairline level{1.825f, 1.82f, 1.8f, 1.79f};
    switch (hat) {
    case Hat::None:
        break;
    case Hat::Ballcap:
        cap(level, 0.014f, 0.004f, Paintwork(color).Add(Front() & Oval({0, 1.868f}, {0.026f, 0.02f}), Palette::white));
        add(Peak(1.825f, 0.115f, 8, Shade(color, 0.8f)));
        break;
    case Hat::Beanie:
        cap({1.82f, 1.8f, 1.76f, 1.74f}, 0.016f, 0.025f, Paintwork(color).Shade(Below(1.855f), 0.78f, 0));
        break;
    case Hat::Brimmed:
        cap({1.835f, 1.835f, 1.835f, 1.835f}, 0.016f, 0.03f, Paintwork(color).Add(Below(1.872f), Palette::charcoal));
        add(Brim(1.828f, 0.17f, color));
        break;
    case Hat::Peaked:
        // The profile pairs a radius with a height; it flares to 0.138 at 1.905 and closes on the
        // axis at 1.935. Faces below 1.865 form the white band.
        add(Lathe({{0.104f, 1.825f}, {0.106f, 1.865f}, {0.138f, 1.905f}, {0.125f, 1.925f}, {0, 1.935f}})
                .Scale({1, 1, 1.14f})
                .Paint(color)
                .PaintFaces([](Vector3 at, Vector3) { return at.y < 1.865f; }, Palette::white));
        add(Peak(1.826f, 0.09f, 14, Palette::ink));
        add(Box({0.032f, 0.038f, 0.012f})
                .Turn({25, 0, 0})
                .Move({0, 1.88f, 0.135f})
                .Paint(Palette::yellow, Finish::metal));
        break;
    case Hat::Helmet:
        cap({1.812f, 1.79f, 1.73f, 1.72f}, 0.03f, 0, Paintwork(color).Add(Band(1.83f, 1.848f), Shade(color, 0.6f)),
            {.gloss = 0.15f});
        break;
    case Hat::HardHat:
        cap({1.83f, 1.83f, 1.82f, 1.82f}, 0.02f, 0.012f, Paintwork(color).Shade(Within(0.015f), 0.85f, 0),
            Finish::metal);
        add(Brim(1.818f, 0.138f, color).Move({0, 0, 0.014f}));
        break;
    case Hat::Hood:
        figure.Add(Slot::Head, Hood(HeadOf(physique), color));
        break;
    }
}

} // namespace Content
