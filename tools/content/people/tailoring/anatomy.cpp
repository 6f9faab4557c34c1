/*
 * Shapes a person's body and clothes from the few measures of a `Physique`. A `Form` is a stack of
 * horizontal sections from low to high: `At` interpolates between them, `Point` places a spot on
 * the outline, and `Skin` and `Cover` turn those spots into the rings of a `Shell`. Clothes and
 * hair are measured from the same forms, so they follow the body's proportions. Each shell carries
 * a function that picks bones and weights from a vertex's position, which therefore has to be in
 * the rest pose and in the same coordinates as the heights written here.
 */
#include "tools/content/people/tailoring/anatomy.h"

#include <glm/gtc/constants.hpp>

using namespace Platform;

namespace Content {
namespace {

/// Where the skin of one bone passes into that of the next above it.
struct Blend {
    Bone upper;
    // The middle of the passage, which reaches half of `width` to either side.
    float y;
    float width;
};

// The blends must be listed from low to high, because the first one that a vertex has not fully
// passed ends the search.
Skinning Chain(Bone lowest, std::vector<Blend> blends)
{
    return [=](Vertex& vertex) {
        Bone lower = lowest;
        for (const Blend& blend : blends) {
            // With y 0.92 and width 0.04 the passage runs from 0.90 to 0.94, so a vertex at 0.93
            // gets 0.25 of the lower bone and 0.75 of the upper. The weights rely on InverseLerp
            // staying within 0 and 1.
            const float share = InverseLerp(blend.y - blend.width / 2, blend.y + blend.width / 2, vertex.position.y);
            vertex.joints = {std::uint8_t(lower), std::uint8_t(blend.upper)};
            vertex.weights = {1 - share, share, 0, 0};
            if (share < 1)
                return;
            // This blend is wholly passed, so the next one overwrites both joints. After the last
            // blend the vertex stays entirely with the topmost bone.
            lower = blend.upper;
        }
    };
}

/// Hands `share` of a vertex over to a further bone.
void Lend(Vertex& vertex, int place, Bone bone, float share)
{
    // Scaling the old weights first keeps their sum at 1. `place` must be a slot not yet in use,
    // since its former weight is overwritten; `Chain` fills 0 and 1.
    vertex.weights *= 1 - share;
    vertex.joints[place] = std::uint8_t(bone);
    vertex.weights[place] = share;
}

/// Lets both thighs pull at a vertex, each on its own side.
void FollowThighs(Vertex& vertex, float share)
{
    // The sides cross over smoothly between x -0.06 and 0.06, so a vertex at x 0 follows both
    // thighs equally and the skin does not tear in the middle.
    const float right = glm::smoothstep(-0.06f, 0.06f, vertex.position.x);
    vertex.weights *= 1 - share;
    vertex.joints[2] = std::uint8_t(Bone::Thigh);
    vertex.joints[3] = std::uint8_t(Mirror(Bone::Thigh));
    vertex.weights[2] = share * right;
    vertex.weights[3] = share * (1 - right);
}

/// Takes `share` of its lean toward `direction` from a normal, so that the crease between limb and trunk does not show.
void Ease(Vertex& vertex, Vector3 direction, float share)
{
    // A normal that leans away from `direction` is left alone. The factor 0.9 keeps a tenth of one
    // that points straight along it, so there is still something to normalize.
    vertex.normal =
        Normalized(vertex.normal - direction * (0.9f * share * std::max(0.0f, Dot(vertex.normal, direction))));
}

/// For a limb that grows out of the trunk above `y`.
Skinning Grown(Skinning skinning, float y)
{
    return [=](Vertex& vertex) {
        skinning(vertex);
        // The limbs are built at positive x, so left is the side that faces the trunk. The easing
        // sets in 0.1 below `y` and is full from there up.
        Ease(vertex, Axis::left, InverseLerp(y - 0.1f, y, vertex.position.y));
    };
}

void SkinTorso(Vertex& vertex)
{
    static const Skinning spine = Chain(Bone::Hips, {{Bone::Spine, 1.13f, 0.14f},
                                                     {Bone::Chest, 1.28f, 0.16f},
                                                     {Bone::Neck, 1.59f, 0.06f},
                                                     {Bone::Head, 1.66f, 0.06f}});
    spine(vertex);
    const Vector3 at = vertex.position;
    // The shoulders take hold only above 1.36, so leaving early here loses nothing. The thighs get
    // nothing at 1.02, 0.275 at 0.96 and at most 0.55 from 0.9 down.
    if (at.y < 1.1f) {
        FollowThighs(vertex, 0.55f * InverseLerp(1.02f, 0.9f, at.y));
        Ease(vertex, Axis::down, InverseLerp(1.02f, 0.92f, at.y));
        return;
    }
    const Bone shoulder = OnSide(Bone::Shoulder, at.x < 0 ? Side::Left : Side::Right);
    // Both factors must be above zero, so the neck and the flanks stay with the spine. At x 0.125
    // and y 1.47 the share is 0.5 x 1, and the shoulder gets 0.8 x 0.5 = 0.4.
    const float share = InverseLerp(0.08f, 0.17f, std::abs(at.x)) * InverseLerp(1.36f, 1.47f, at.y);
    // Slot 2 is free, because the branch with the thighs has returned.
    Lend(vertex, 2, shoulder, 0.8f * share);
    Ease(vertex, Axis::right * Sign(at.x), share);
}

Vector2 RoundPoint(float turn, float squareness)
{
    // Turn 0 is the back, 0.25 the side of negative x, 0.5 the front and 0.75 the side of positive
    // x. `Cap` and `Cloak` count on this.
    const float angle = turn * glm::two_pi<float>();
    const Vector2 direction{-std::sin(angle), -std::cos(angle)};
    // Squareness 0 leaves a circle and 1 pushes the point out to the unit square. On the diagonal,
    // 0.25 divides by about 0.927 and so reaches 1.08; points on the axes stay at 1.
    return direction / Lerp(1.0f, std::max(std::abs(direction.x), std::abs(direction.y)), squareness);
}

template <class PointAt>
Ring RingOf(int sides, PointAt pointAt)
{
    Ring ring;
    // The turn stops short of 1, which would repeat the first point.
    for (int side = 0; side < sides; ++side)
        ring.push_back(pointAt(float(side) / float(sides)));
    return ring;
}

/// Sections about a limb's axis, thickened by `thickness`.
std::vector<Section> Limb(float x, float thickness, std::vector<Section> sections)
{
    // Heights and the section's own sideways shift are not scaled; only the outline grows.
    for (Section& section : sections)
        section = {section.y, section.width * thickness, section.front * thickness, section.back * thickness,
                   x + section.x};
    return sections;
}

} // namespace

Physique Physique::Woman()
{
    // Measures left out, here the belly, keep the defaults of `Physique`. Named ones must follow
    // the order in which it declares them.
    return {.shoulders = 0.178f,
            .chest = 0.15f,
            .waist = 0.12f,
            .hips = 0.178f,
            .bust = 0.035f,
            .arms = 0.8f,
            .legs = 0.95f,
            .neck = 0.8f,
            .hands = 0.88f,
            .jaw = 0.84f};
}

Physique Physique::Stout()
{
    return {.shoulders = 0.235f,
            .chest = 0.205f,
            .waist = 0.2f,
            .hips = 0.2f,
            .belly = 0.06f,
            .arms = 1.12f,
            .legs = 1.12f,
            .neck = 1.2f,
            .jaw = 1.15f};
}

Physique Physique::Athlete()
{
    return {.shoulders = 0.24f,
            .chest = 0.215f,
            .waist = 0.142f,
            .hips = 0.172f,
            .bust = 0.012f,
            .arms = 1.2f,
            .legs = 1.1f,
            .neck = 1.2f,
            .hands = 1.15f,
            .jaw = 1.1f};
}

Physique Physique::Brute()
{
    return {.shoulders = 0.335f,
            .chest = 0.3f,
            .waist = 0.2f,
            .hips = 0.205f,
            .bust = 0.02f,
            .belly = 0.01f,
            .arms = 1.9f,
            .legs = 1.38f,
            .neck = 1.6f,
            .hands = 1.75f,
            .jaw = 1.3f};
}

Section Form::At(float y) const
{
    // The first and last sections are left out of the search, so there is a neighbour on both
    // sides even when `y` lies beyond the ends. This takes at least two sections, in rising order.
    const auto above = std::find_if(sections.begin() + 1, sections.end() - 1, [&](auto& cut) { return cut.y > y; });
    const Section& a = *(above - 1);
    const Section& b = *above;
    const float t = InverseLerp(a.y, b.y, y);
    return {y, Lerp(a.width, b.width, t), Lerp(a.front, b.front, t), Lerp(a.back, b.back, t), Lerp(a.x, b.x, t)};
}

Vector3 Form::Point(float y, float turn, float lift) const
{
    const Section cut = At(y);
    const Vector2 round = RoundPoint(turn, squareness);
    // Front and back need not be equally far from the axis: with 0.11 and -0.07 the centre is 0.02
    // and the half depth 0.09. A lift of 0.01 then moves them to 0.12 and -0.08.
    return {cut.x + round.x * (cut.width + lift), y,
            (cut.front + cut.back) / 2 + round.y * ((cut.front - cut.back) / 2 + lift)};
}

Shell Form::Skin() const
{
    Shell shell{.skinning = skinning};
    // A section of no width whose front equals its back shrinks its ring to a point, which is how
    // the forms close their ends.
    for (const Section& cut : sections)
        shell.rings.push_back(RingOf(sides, [&](float turn) { return Point(cut.y, turn); }));
    return shell;
}

Shell Form::Cover(float bottom, float top, float bottomLift, float topLift) const
{
    constexpr float sunk = -0.003f;
    constexpr float leastGap = 0.015f;
    Shell shell{.skinning = skinning};
    const auto add = [&](float y, float lift) {
        shell.rings.push_back(RingOf(sides, [&](float turn) { return Point(y, turn, lift); }));
    };
    // The first and last rings lie just beneath the skin at the same height as the edge, so the
    // cloth shows a thickness there and no gap opens behind it.
    add(bottom, sunk);
    add(bottom, bottomLift);
    for (const Section& cut : sections) {
        // Sections of the body near an edge are skipped, as they would make a sliver of a band.
        // With edges at 1.0 and 1.5, one at 1.01 is dropped and one at 1.17 kept, about a third of
        // the way between the two lifts.
        if (cut.y > bottom + leastGap && cut.y < top - leastGap)
            add(cut.y, Lerp(bottomLift, topLift, InverseLerp(bottom, top, cut.y)));
    }
    add(top, topLift);
    add(top, sunk);
    return shell;
}

Form TorsoOf(const Physique& body)
{
    const float depth = 0.06f + 0.37f * body.chest;
    const float middle = 0.7f * body.waist;
    const float neck = 0.054f * body.neck;
    // The first section closes the trunk between the legs, and the last reaches up inside the
    // head, which begins at 1.618. The belly counts in full at 1.17 and fades both ways: 0.7 and
    // 0.3 below, 0.6 above.
    return {{{0.88f, 0, 0, 0},
             {0.915f, 0.62f * body.hips, 0.06f, -0.1f},
             {1.0f, 0.96f * body.hips, 0.56f * body.hips + 0.3f * body.belly, -0.7f * body.hips},
             {1.08f, (body.hips + body.waist) / 2, middle + 0.7f * body.belly, -0.6f * body.hips},
             {1.17f, body.waist, middle + body.belly, -0.9f * middle},
             {1.29f, Lerp(body.waist, body.chest, 0.6f), 0.95f * depth + 0.6f * body.belly, -0.86f * depth},
             {1.38f, body.chest, 1.06f * depth + body.bust, -depth},
             {1.47f, body.shoulders - 0.005f, 0.92f * depth + 0.2f * body.bust, -depth},
             {1.535f, body.shoulders - 0.008f, 0.56f * depth, -0.76f * depth},
             {1.59f, 1.6f * neck, 0.85f * neck, -1.45f * neck},
             {1.615f, neck, 0.85f * neck, -1.15f * neck},
             {1.7f, 0.95f * neck, 0.85f * neck, -1.05f * neck}},
            SkinTorso,
            12,
            0.25f};
}

Form HeadOf(const Physique& body)
{
    // Halfway between 1 and the jaw, so a jaw of 1.3 widens the cheeks by 1.15. From 1.745 up the
    // skull is the same for everyone.
    const float cheeks = (1 + body.jaw) / 2;
    return {{{1.618f, 0, 0.06f, 0.06f},
             {1.622f, 0.04f * body.jaw, 0.096f, 0.015f},
             {1.655f, 0.07f * body.jaw, 0.108f, -0.03f},
             {1.7f, 0.087f * cheeks, 0.11f, -0.07f},
             {1.745f, 0.096f, 0.11f, -0.098f},
             {1.8f, 0.098f, 0.11f, -0.11f},
             {1.85f, 0.091f, 0.101f, -0.104f},
             {1.89f, 0.062f, 0.066f, -0.076f},
             {1.91f, 0, -0.005f, -0.005f}},
            Rigid(Bone::Head),
            12,
            0.2f};
}

Form ArmOf(const Physique& body)
{
    // `Limb` multiplies by `body.arms`, which this division cancels: the lowest section ends up
    // scaled by the hands alone and fits the hand that overlaps it.
    const float wrist = body.hands / body.arms;
    return {
        Limb(body.shoulders, body.arms,
             {{0.905f, 0.024f * wrist, 0.028f * wrist, -0.028f * wrist},
              {0.97f, 0.03f, 0.033f, -0.033f},
              {1.1f, 0.046f, 0.048f, -0.05f},
              {1.155f, 0.043f, 0.04f, -0.048f},
              {1.19f, 0.041f, 0.038f, -0.048f},
              {1.23f, 0.042f, 0.044f, -0.047f},
              {1.31f, 0.05f, 0.06f, -0.057f},
              {1.39f, 0.049f, 0.053f, -0.056f},
              {1.46f, 0.065f, 0.065f, -0.067f},
              {1.49f + 0.028f * body.arms, 0.05f, 0.052f, -0.056f, -0.012f},
              {1.5f + 0.046f * body.arms, 0, 0, 0, -0.055f}}),
        Grown(Chain(Bone::Hand,
                    {{Bone::Forearm, 0.92f, 0.04f}, {Bone::UpperArm, 1.19f, 0.09f}, {Bone::Shoulder, 1.66f, 0.36f}}),
              1.47f)};
}

Form LegOf(const Physique& body)
{
    // Moves the thigh outward about as much as its thickness grows, so the inner side stays put.
    // At 0.88 it lies 0.086 inward of the axis for legs of 1 and 0.0845 for legs of 1.38.
    const float spread = 0.09f * (body.legs - 1);
    return {
        Limb(RestPosition(Bone::Thigh).x, body.legs,
             {{0.06f, 0.033f, 0.04f, -0.04f},
              {0.18f, 0.038f, 0.04f, -0.046f},
              {0.38f, 0.059f, 0.052f, -0.076f},
              {0.475f, 0.052f, 0.054f, -0.058f},
              {0.53f, 0.055f, 0.066f, -0.052f},
              {0.59f, 0.06f, 0.068f, -0.058f},
              {0.75f, 0.081f, 0.093f, -0.082f, 0.004f + spread},
              {0.88f, 0.086f, 0.092f, -0.096f, spread},
              {0.97f, 0.082f, 0.082f, -0.1f},
              {1.07f, 0.05f, 0.05f, -0.065f, -0.012f}}),
        Grown(Chain(Bone::Foot, {{Bone::Shin, 0.11f, 0.08f}, {Bone::Thigh, 0.53f, 0.13f}, {Bone::Hips, 1.0f, 0.2f}}),
              0.9f)};
}

Form HandOf(const Physique& body)
{
    // Only the outline grows with `body.hands`. The heights stay, so that the finger blends below
    // still meet their sections.
    return {Limb(body.shoulders, body.hands,
                 {{0.728f, 0, 0.004f, 0.004f},
                  {0.738f, 0.013f, 0.036f, -0.028f},
                  {0.778f, 0.018f, 0.044f, -0.04f},
                  {0.825f, 0.023f, 0.047f, -0.044f},
                  {0.875f, 0.025f, 0.046f, -0.042f},
                  {0.935f, 0.021f, 0.025f, -0.025f}}),
            Chain(Bone::Fingertips, {{Bone::Fingers, 0.778f, 0.02f}, {Bone::Hand, 0.825f, 0.02f}}), 8, 0.6f};
}

Shell FootOf(const Physique& body, float bulk)
{
    struct Rib {
        float z, width, top;
    };
    // Unlike the other forms, the foot is stacked along z, from heel to toe.
    constexpr Rib ribs[] = {{-0.076f, 0, 0.06f},     {-0.068f, 0.036f, 0.1f},  {0, 0.047f, 0.15f},
                            {0.065f, 0.05f, 0.105f}, {0.135f, 0.054f, 0.068f}, {0.195f, 0.04f, 0.05f},
                            {0.212f, 0, 0.04f}};
    const auto skinning = [](Vertex& vertex) {
        // No weights are set here, so the vertex must arrive with its whole weight in slot 0.
        // `Skirt` and `Cloak` expect the same.
        vertex.joints = {std::uint8_t(Bone::Foot)};
        Lend(vertex, 1, Bone::Toe, InverseLerp(0.1f, 0.17f, vertex.position.z));
    };
    Shell shell{.skinning = skinning, .detail = 1.2f};
    for (const Rib& rib : ribs) {
        shell.rings.push_back(RingOf(8, [&](float turn) {
            const Vector2 round = RoundPoint(turn, 0.25f);
            // The clamp flattens everything below round.y -0.5625 into a sole at height 0. A rib
            // of no width gets one height all round, so it becomes the point that closes heel or
            // toe.
            const float height = rib.width == 0 ? 0.5f : std::max(0.0f, 0.36f + 0.64f * round.y);
            // The sole is the widest part, at 1.2 against 0.9 on top. x is negated because rings
            // stacked along z wind the opposite way from rings stacked along y, and would
            // otherwise face inward.
            const float x =
                RestPosition(Bone::Foot).x - round.x * rib.width * body.legs * bulk * (1.2f - 0.3f * height);
            return Vector3(x, rib.top * height * bulk, rib.z * std::sqrt(body.legs));
        }));
    }
    return shell;
}

Mesh ThumbOf(const Physique& body)
{
    // Measured from the arm's axis toward the trunk. Offsets grow with the hand but heights do
    // not, as in `HandOf`.
    const auto at = [&](float inward, float y, float forward) {
        return Vector3(body.shoulders - inward * body.hands, y, forward * body.hands);
    };
    return Tube({at(0.004f, 0.895f, 0.022f), at(0.026f, 0.858f, 0.052f), at(0.046f, 0.822f, 0.042f)},
                0.0145f * body.hands, 5)
        .Shade(80);
}

Shell Cap(const Form& head, Hairline line, float lift, float crown)
{
    constexpr float widest = 1.78f;
    constexpr int sides = 12;
    const float top = head.sections.back().y;
    // The hairline from the back to the front in steps of a twelfth of a turn. Both halves of the
    // head share it: turns 2/12 and 10/12 both read entry 2, the ear. It needs `sides` / 2 + 1
    // entries.
    const float edges[] = {line.nape,   line.nape,  line.ear,  (line.ear + line.temple) / 2,
                           line.temple, line.front, line.front};
    const auto edgeAt = [&](float turn) { return edges[std::lround(sides * std::min(turn, 1 - turn))]; };

    Shell shell{.skinning = head.skinning, .detail = 1.4f};
    // A hidden ring inside the head, so that the hair's edge leaves no gap. It goes no lower than
    // 1.72, even where long hair hangs further down.
    const auto tucked = [&](float turn) { return head.Point(std::max(edgeAt(turn), 1.72f), turn, -0.008f); };
    shell.rings.push_back(RingOf(sides, tucked));
    for (const float rise : {0.0f, 0.4f, 0.7f, 0.92f}) {
        shell.rings.push_back(RingOf(sides, [&](float turn) {
            const float y = Lerp(edgeAt(turn), top, rise);
            const float dome = InverseLerp(1.82f, top, y);
            // Below the widest height the outline of that height is kept, so hair hangs straight
            // down instead of following the head in toward the neck. The lift acts sideways at
            // first and is added to the height only above 1.82.
            return WithY(head.Point(std::max(y, widest), turn, lift), y + (lift * dome + crown * rise));
        }));
    }
    // All points coincide to close the top, at the height that the formula above gives for a rise
    // of 1.
    shell.rings.push_back(Ring(sides, {0, top + lift + crown, -0.005f}));
    return shell;
}

Shell Skirt(const Physique& body, float hem, float flare)
{
    const Form torso = TorsoOf(body);
    const Section hips = torso.At(1.0f);
    const auto skinning = [](Vertex& vertex) {
        vertex.joints = {std::uint8_t(Bone::Hips)};
        // The cloth follows the thighs more the lower it hangs: 0 at 1.04, 0.46 at 0.94 and 0.92
        // from 0.84 down. The rest stays with the hips.
        FollowThighs(vertex, 0.92f * InverseLerp(1.04f, 0.84f, vertex.position.y));
    };
    // The hem has to lie below 0.86 to keep the sections rising. The top one is the torso's own,
    // so the skirt ends flush with the waist.
    const Form skirt{{{hem, flare, 0.7f * flare, -0.76f * flare},
                      {0.86f, hips.width + 0.03f, hips.front + 0.035f, hips.back - 0.02f},
                      {1.0f, hips.width + 0.012f, hips.front + 0.006f, hips.back - 0.006f},
                      torso.At(1.12f)},
                     skinning,
                     torso.sides,
                     0.45f};
    Shell shell = skirt.Skin();
    // Closes the underside with a cone from a point inside at 0.9 down to the hem. The hem ring is
    // doubled, and its copy is made before the insertion shifts the rings.
    shell.rings.insert(shell.rings.begin(), {Ring(torso.sides, {0, 0.9f, 0}), shell.rings.front()});
    return shell;
}

Shell Cloak(const Physique& body, float hem, float tails)
{
    constexpr int columns = 9;
    constexpr int hangingRows = 6;
    constexpr float pinned = 1.5f;
    const Form torso = TorsoOf(body);
    const float back = torso.At(1.45f).back;
    const auto skinning = [=](Vertex& vertex) {
        vertex.joints = {std::uint8_t(Bone::Chest)};
        // Still at the shoulders and freest at the tip of the tails.
        vertex.finish.sway = InverseLerp(pinned, hem - tails, vertex.position.y);
    };
    Shell shell{.skinning = skinning, .closed = false};
    // Columns run from across 1 to -1 in steps of 0.25, with pleats of alternating sign.
    const auto addRow = [&](auto pointAt) {
        Ring& ring = shell.rings.emplace_back();
        for (int column = 0; column < columns; ++column)
            ring.push_back(pointAt(1 - 2 * float(column) / (columns - 1), column % 2 == 0 ? 1.0f : -1.0f));
    };
    // Rows go from the hem upward, like the sections of a form. Row 0 is left out, since the two
    // rows on the shoulders take over there.
    for (int row = hangingRows; row > 0; --row) {
        const float drop = float(row) / hangingRows;
        addRow([&](float across, float pleat) {
            // Two tails, longest at 0.75 to either side: none in the middle, two thirds at the
            // outer edges. The squared drop below keeps upper rows nearly level; halfway down,
            // only a quarter of it applies.
            const float point = tails * (1 - std::abs(std::abs(across) - 0.75f) / 0.75f);
            return Vector3(across * (body.chest + 0.12f * drop), Lerp(pinned, hem, drop) - point * drop * drop,
                           back - 0.022f - drop * (0.08f - 0.022f * pleat) + 0.06f * across * across);
        });
    }
    // Turn 0 is the middle of the back, and the minus sign puts positive `across` at positive x,
    // as in the hanging rows.
    addRow([&](float across, float) { return torso.Point(1.505f, -0.16f * across, 0.018f); });
    addRow([&](float across, float) { return torso.Point(1.575f, -0.24f * across, 0.012f); });
    return shell;
}

} // namespace Content
