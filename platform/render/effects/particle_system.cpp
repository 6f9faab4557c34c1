/*
 * Runs particle effects on the CPU. Each late frame, or a call to Simulate, moves the living
 * particles, drops the dead and then emits new ones; drawing turns what is left into one quad per
 * particle. Particles are stored in world space or in the object's own, as `worldSpace` says: the
 * first kind is converted once when spawned, the second on a copy whenever it is measured or
 * drawn. Changing that flag while particles live would therefore misread them.
 */
#include "platform/render/effects/particle_system.h"

#include "platform/render/pipeline/stock_asset.h"
#include "platform/scene/frame.h"

namespace Platform {
namespace {

constexpr float worldGravity = 9.81f;
// Keeps a duration of 0 from making a round of no length, by which the clock could not be wrapped.
constexpr float shortestRound = 0.01f;

/// Each system has a sequence of its own, so that effects never disturb the random numbers of play.
std::uint64_t nextSeed = 0;
// Starting the count again gives systems created in the same order the same random sequences as
// before.
const PhaseHook resetSeeds(Phase::Reset, [] { nextSeed = 0; });

float MeanScale(const Object& object)
{
    // Without the absolute values a mirrored axis would cancel out the others: (2, 1, -3) gives 2.
    const Vector3 scale = Abs(object.Scale());
    return (scale.x + scale.y + scale.z) / 3;
}

} // namespace

Spread Spread::FromValue(const Value& value)
{
    const auto range = Platform::FromValue<Vector2>(value);
    return {range.x, range.y};
}

Value Spread::ToValue() const
{
    return Platform::ToValue(Vector2(least, most));
}

REGISTER_CLASS(ParticleSystem, Renderer);

void ParticleSystem::Describe(TypeInfo<ParticleSystem>& type)
{
    type.Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("emitMultiple", &ParticleSystem::emitMultiple)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("angle", &ParticleSystem::angle)
        .Field("box", &ParticleSystem::box)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("spin", &ParticleSystem::spin)
        .Field("growth", &ParticleSystem::growth)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("drag", &ParticleSystem::drag)
        .Field("look", &ParticleSystem::look)
        .Field("facing", &ParticleSystem::facing)
        .Field("stretch", &ParticleSystem::stretch)
        .Field("colors", &ParticleSystem::colors)
        .Field("variety", &ParticleSystem::variety)
        .Field("fadeIn", &ParticleSystem::fadeIn)
        .Field("fadeOut", &ParticleSystem::fadeOut)
        .Field("glow", &ParticleSystem::glow)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit)
        .Property("IsEmitting", &ParticleSystem::IsEmitting)
        .Property("IsPlaying", &ParticleSystem::IsPlaying)
        .Property("ParticleCount", &ParticleSystem::ParticleCount);
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->emitting = false;
}

void ParticleSystem::Clear()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->particles.clear();
}

void ParticleSystem::Simulate(float seconds)
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        system->Advance(seconds);
}

void ParticleSystem::Emit(int count)
{
    // Makes the way travelled zero, so Spawn puts all of them at the object's present place.
    // Capping the count before multiplying keeps a huge request from swelling the product; Spawn
    // then limits it to the room left.
    lastOrigin = Position();
    Spawn(std::min(count, maxParticles) * emitMultiple, 0);
}

void ParticleSystem::OnCreate()
{
    random = RandomGenerator(++nextSeed);
}

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisable()
{
    Renderer::OnDisable();
    // Begin does nothing while this is set, so leaving it on would rob the next enabling of its
    // fresh start and burst.
    emitting = false;
    particles.clear();
}

void ParticleSystem::OnLateFrame()
{
    Advance(Time::Delta());
}

/// The burst waits for the next advance, because whoever takes an effect from a pool places it afterwards.
void ParticleSystem::Begin()
{
    if (std::exchange(emitting, true))
        return;
    fresh = true;
    clock = 0;
    owed = 0;
}

void ParticleSystem::Advance(float seconds)
{
    if (!(seconds > 0) || !IsPlaying())
        return;
    // The old ones move before new ones are added, because Spawn already gives each newcomer its
    // own share of this step.
    for (Particle& particle : particles)
        Move(particle, seconds);
    // One that is new is shown for a frame at least, however long frames take.
    std::erase_if(particles, [](Particle& particle) {
        return !std::exchange(particle.unseen, false) && particle.age >= particle.lifetime;
    });
    if (emitting)
        AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds)
{
    if (std::exchange(fresh, false)) {
        // The object may have been placed since Begin, and the first particles must not be strewn
        // along the way from its former place.
        lastOrigin = Position();
        Spawn(burst, 0);
    }

    const float round = std::max(duration, shortestRound);
    // Without looping, only the time left in the round counts: at clock 0.95 of 1, a step of 0.1
    // pays for 0.05. The fraction is carried over, so a rate of 30 at 60 frames a second yields
    // one particle every other frame.
    owed += rate * (loop ? seconds : std::min(seconds, round - clock));
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    Spawn(due, seconds);
    lastOrigin = Position();

    clock += seconds;
    if (clock >= round) {
        // Keeps the overshoot, so 0.95 plus 0.1 goes on at 0.05 in a round of 1. A step that spans
        // several rounds still brings one burst.
        clock = Repeat(clock, round);
        emitting = loop;
        Spawn(loop ? burst : 0, 0);
    }
    // Newcomers have had their shortened first move and are drawn before the next advance. Left
    // marked, they would be shortened and spared once more.
    for (Particle& particle : particles)
        particle.unseen = false;
}

void ParticleSystem::Move(Particle& particle, float seconds) const
{
    // A first move covers at most half the lifetime, so even a long frame shows the particle
    // before its death.
    if (particle.unseen)
        seconds = std::min(seconds, particle.lifetime / 2);
    const Vector3 down = worldSpace ? Axis::down : GetObject().InverseTransformDirection(Axis::down);
    // Dividing, rather than subtracting a share, slows the particle without ever turning it back,
    // however long the step: a drag of 3 over 0.1 seconds divides by 1.3.
    particle.velocity = (particle.velocity + down * gravity * worldGravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.turn += particle.spin * seconds;
    particle.age += seconds;
}

/// The particles are spread over the time given, and over the way that the object has come in it.
void ParticleSystem::Spawn(int count, float overSeconds)
{
    count = std::min(count, maxParticles - ParticleCount());
    const Object& object = GetObject();
    for (int i = 0; i < count; ++i) {
        const Ray launch = PickLaunch();
        // The members are initialised in order, so the random draws are too. Adding or moving one
        // changes every later particle of the sequence.
        Particle particle{
            .position = launch.origin,
            .velocity = launch.direction * Pick(speed),
            .size = Pick(size),
            .turn = random.Range(0.0f, 2 * pi),
            .spin = Radians(Pick(spin)),
            .lifetime = std::max(Pick(lifetime), negligibleLength),
            .shade = 1 - variety * random.Value(),
        };
        // Of four particles these are 0, 0.25, 0.5 and 0.75. If the object went from 0 to 8, they
        // start at 8, 6, 4 and 2, and the further back one starts, the longer it has flown.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        if (worldSpace) {
            // Has to come before Move, which takes the velocity of a world-space system to be in
            // world space.
            particle = ToWorld(particle);
            particle.position += (lastOrigin - object.Position()) * earlier;
        }
        Move(particle, overSeconds * earlier);
        particles.push_back(particle);
    }
}

Ray ParticleSystem::PickLaunch()
{
    switch (shape) {
    case EmitterShape::Cone: {
        const Vector2 spot = random.InsideUnitCircle();
        // The tilt grows from the middle to the rim: halfway out, an angle of 20 gives 10 degrees.
        const float tilt = Radians(angle) * Length(spot);
        return {{spot * radius, 0}, {Normalized(spot) * std::sin(tilt), std::cos(tilt)}};
    }
    case EmitterShape::Sphere: {
        const Vector3 direction = random.OnUnitSphere();
        return {direction * radius * random.Value(), direction};
    }
    case EmitterShape::Circle: {
        const Vector3 direction = Euler(0, random.Range(0.0f, 360.0f), 0) * Axis::forward;
        return {direction * radius, direction};
    }
    case EmitterShape::Box:
        break;
    }
    return {(Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, Axis::forward};
}

ParticleSystem::Particle ParticleSystem::ToWorld(Particle particle) const
{
    particle.position = GetObject().TransformPoint(particle.position);
    // TransformVector applies the scale as well as the rotation, so a larger object also throws
    // its particles faster.
    particle.velocity = GetObject().TransformVector(particle.velocity);
    particle.size *= MeanScale(GetObject());
    return particle;
}

Color ParticleSystem::ColorAt(float life) const
{
    Color color = Color::white;
    if (!colors.empty()) {
        // With three colours, a life of 0.75 gives place 1.5, halfway between the second and the
        // third. At the end of life the index is the last one, hence the limit on its neighbour.
        const float place = life * static_cast<float>(colors.size() - 1);
        const std::size_t index = FloorToInt(place);
        color = Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
    }
    // A fade of 0 never passes this test, so nothing is divided by zero; the same holds for fading
    // out.
    if (life < fadeIn)
        color.a *= life / fadeIn;
    if (1 - life < fadeOut)
        color.a *= (1 - life) / fadeOut;
    return color;
}

/// Growth slows down with age, as that of a puff of smoke does.
float ParticleSystem::SizeOf(const Particle& particle) const
{
    const float left = 1 - particle.Life();
    // With a growth of 2, half a life gives Lerp(2, 1, 0.25), which is 1.75 times the size at
    // birth.
    return particle.size * Lerp(growth, 1, left * left);
}

/// From the centre of a particle's quad to its right and its top edge.
std::pair<Vector3, Vector3> ParticleSystem::AxesOf(const Particle& particle, const Viewpoint& viewpoint) const
{
    const float half = SizeOf(particle) / 2;
    if (facing == ParticleFacing::Velocity) {
        const Vector3 side = Normalized(Cross(particle.velocity, viewpoint.DirectionTo(particle.position)));
        // There is no side if the particle stands still or flies along the line of sight; it then
        // faces the camera like any other.
        if (side != Axis::zero)
            return {side * half, particle.velocity * stretch / 2.0f + Normalized(particle.velocity) * half};
    }
    const Vector3 right = facing == ParticleFacing::Ground ? Axis::right : viewpoint.right;
    const Vector3 up = facing == ParticleFacing::Ground ? Axis::forward : viewpoint.up;
    const float cos = std::cos(particle.turn) * half, sin = std::sin(particle.turn) * half;
    return {right * cos + up * sin, up * cos - right * sin};
}

/// A puff stands for a ball, so it is drawn where the front of that ball would be, and the ground does not slice it.
/// Returns the share of the way to the eye.
float ParticleSystem::ApproachOf(const Particle& particle, const Viewpoint& viewpoint) const
{
    if (facing != ParticleFacing::Camera || viewpoint.orthographic)
        return 0;
    const float radius = SizeOf(particle) / 2;
    // A radius of 0.5 at distance 5 gives 0.1. The middle term stops the approach halfway to the
    // eye, and the last avoids dividing by zero. Since all corners move by the same share towards
    // the eye, the picture keeps its size on screen and only its depth changes.
    return radius / std::max({Distance(particle.position, viewpoint.position), 2 * radius, negligibleLength});
}

Bounds ParticleSystem::WorldBounds()
{
    std::optional<Bounds> all;
    for (const Particle& stored : particles) {
        const Particle particle = worldSpace ? stored : ToWorld(stored);
        const Vector3 streak = facing == ParticleFacing::Velocity ? Abs(particle.velocity) * stretch : Axis::zero;
        // A quad of size 1 turned by 45 degrees is 1.41 wide, so this covers every turn.
        const Bounds one{particle.position, streak + SizeOf(particle) * std::numbers::sqrt2_v<float>};
        all ? all->Encapsulate(one) : void(all = one);
    }
    return all.value_or(Bounds{Position()});
}

Shape ParticleSystem::ShapeFor(const Viewpoint& viewpoint)
{
    // A material of its own shows its whole texture; the shared one holds all looks, so the quad
    // has to pick its cell.
    const Rect uv = SharedMaterial() ? Rect{0, 0, 1, 1} : UvOf(look);
    const Finish finish{.glow = ToRgba({glow}).r};
    quads.Clear();
    for (const Particle& stored : particles) {
        const Particle particle = worldSpace ? stored : ToWorld(stored);
        const std::pair axes = AxesOf(particle, viewpoint);
        const Rgba color = ToRgba(ColorAt(particle.Life()) * Color{particle.shade, particle.shade, particle.shade});
        const float approach = ApproachOf(particle, viewpoint);
        const auto corner = [&](float x, float y) {
            // Maps 0 and 1 to -1 and 1, so (0, 0) is the lower left corner, while the texture
            // coordinates use x and y as they are.
            const Vector3 place = particle.position + axes.first * (2 * x - 1) + axes.second * (2 * y - 1);
            return Vertex{Lerp(place, viewpoint.position, approach), -viewpoint.forward,
                          uv.Min() + uv.Size() * Vector2(x, y), color, finish};
        };
        quads.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    }
    quads.Commit();
    return {&quads};
}

Material& ParticleSystem::DefaultMaterial() const
{
    static StockAsset<Material> stock("materials/particle");
    Material& material = *stock;
    // The stock material is shared by the systems without their own, so the looks are painted
    // once, on first use. Not repeating keeps the first and last look from bleeding into each
    // other at the picture's ends.
    if (!material.MainTexture()) {
        const Ref<Texture> looks = Assets::Create<Texture>(PaintParticleLooks());
        looks->repeats = false;
        material.SetMainTexture(looks);
    }
    return material;
}

} // namespace Platform
