/*
 * Enemies run a small state machine once a frame: look up the living player, choose between
 * standing, chasing and attacking by distance over the ground, then hand the resulting gait to a
 * virtual hook that each variant draws in its own way. Death arrives through OnDie, which ends
 * that cycle and puts the enemy on a corpse list shared by all enemies; its later frames only
 * decide when to clear it. The variants report their deaths to a static counter, which a label
 * polls. The health bar and the help panel find the player through the player manager when they
 * need him.
 */
#include "camera/demo/demo_actors.h"

#include "camera/input/input_manager.h"
#include "camera/rig/camera_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/localization/localization_manager.h"
#include "platform/animation/animator.h"
#include "platform/input/devices.h"
#include "platform/input/virtual_input.h"
#include "platform/math/random.h"
#include "platform/navmesh/navmesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

#include <algorithm>

namespace Game {

REGISTER_CLASS(EnemyAI, HitEntity);
REGISTER_CLASS(Zombie, EnemyAI);
REGISTER_CLASS(CaveWorm, EnemyAI);
REGISTER_CLASS(ZombieSpawner, Component);
REGISTER_CLASS(ZombieHUD, Component);
REGISTER_CLASS(HealthBar, Component);
REGISTER_CLASS(HelpScreen, Component);

namespace {

/// The enemies that lie dead, oldest first.
std::vector<Ref<EnemyAI>>& Corpses()
{
    // Each access first drops references whose enemy is gone, so the size is a true count of what
    // still lies there. New dead are pushed at the back, which keeps the order of death.
    static std::vector<Ref<EnemyAI>> corpses;
    std::erase_if(corpses, [](const Ref<EnemyAI>& corpse) { return !corpse; });
    return corpses;
}

Vector3 Flat(Vector3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

// The enemy

void EnemyAI::Describe(TypeInfo<EnemyAI>& type)
{
    // Gait is exposed as its number in the enum, from 0 for Stand to 4 for Dead, so reordering the
    // enum changes what readers of the property see.
    type.Field("AttackDistance", &EnemyAI::AttackDistance)
        .Field("AttackTimeout", &EnemyAI::AttackTimeout)
        .Field("AttackDamage", &EnemyAI::AttackDamage)
        .Field("WalkSpeed", &EnemyAI::WalkSpeed)
        .Field("RunSpeed", &EnemyAI::RunSpeed)
        .Field("TurnSpeed", &EnemyAI::TurnSpeed)
        .Field("Aggressive", &EnemyAI::Aggressive)
        .Field("Agent", &EnemyAI::Agent)
        .Property("Gait", [](const EnemyAI& enemy) { return static_cast<int>(enemy.gait); })
        .Property("CorpseCount", [](const EnemyAI&) { return CorpseCount(); });
}

void EnemyAI::OnCreate()
{
    HitEntity::OnCreate();
    if (!Agent)
        Agent = GetComponent<NavMeshAgent>();
}

void EnemyAI::OnStart()
{
    // Starts the smoothing from the way the enemy already faces, so the first chase turns away
    // from there and not from an empty filter.
    heading.Reset(Vector2(GetObject().Forward().x, GetObject().Forward().z));
}

int EnemyAI::CorpseCount()
{
    return static_cast<int>(Corpses().size());
}

Ref<HitEntity> EnemyAI::Prey()
{
    // Looked up afresh on each call, so a new or resurrected player is picked up at once. A dead
    // player counts as none, which makes the enemies stand still.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    Ref<HitEntity> prey = players ? players->PlayerAsTarget() : Ref<HitEntity>();
    return prey && !prey->IsDead() ? prey : Ref<HitEntity>();
}

void EnemyAI::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vector3 hitPos, Vector3 hitVector,
                    float defenceReduction)
{
    // The base takes the damage first, so a blow that kills is already seen by the check below and
    // no longer rouses the enemy.
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (!IsDead())
        Aggressive = true;
}

void EnemyAI::OnDie()
{
    HitEntity::OnDie();
    // A second call gets no further than the base: without this the enemy would be listed as a
    // corpse twice and its time of death would start over.
    if (gait == Gait::Dead)
        return;
    gait = Gait::Dead;
    diedAt = Time::SinceSceneLoad();
    if (Agent) {
        Agent->ResetPath();
        Agent->SetEnabled(false);
    }
    if (MainCollider)
        MainCollider->SetEnabled(false);
    Corpses().push_back(this);
    // The only call that passes Dead, since OnFrame returns before animating a dead enemy. A
    // variant must therefore set its whole death pose or trigger here, with zero seconds to ease
    // over.
    Animate(gait, 0);
}

void EnemyAI::OnDestroy()
{
    std::erase_if(Corpses(), [this](const Ref<EnemyAI>& corpse) { return corpse.Get() == this; });
}

void EnemyAI::OnFrame()
{
    const float seconds = Time::Delta();
    if (gait == Gait::Dead) {
        // The oldest go first: while too many lie about, each leaves once it has lain its time.
        if (Time::SinceSceneLoad() - diedAt >= CorpseTime && CorpseCount() > MaxCorpses) {
            // Leaves the list before the object is destroyed, so the next corpse checked in the
            // same frame sees the lower count. With 12 corpses all past their time, two go and the
            // other ten stay.
            std::erase_if(Corpses(), [this](const Ref<EnemyAI>& corpse) { return corpse.Get() == this; });
            Destroy(Ref<Object>(&GetObject()));
        }
        return;
    }
    // With no time passing, as in a pause, nothing moves and no hit lands. Corpses are handled
    // above and do not depend on this.
    if (seconds <= 0)
        return;
    const Ref<HitEntity> prey = Prey();
    if (!prey) {
        if (Agent && Agent->IsEnabled())
            Agent->isStopped = true;
        // Height is left out of the distance below, so a player straight above or below counts as
        // within reach.
        gait = Gait::Stand;
    } else if (Distance(Flat(prey->GetObject().Position()), Flat(GetObject().Position())) <= AttackDistance) {
        Attack(*prey, seconds);
    } else {
        Chase(*prey, seconds);
    }
    Animate(gait, seconds);
}

void EnemyAI::Chase(HitEntity& prey, float seconds)
{
    gait = Aggressive ? Gait::Run : Gait::Walk;
    if (!Agent || !Agent->IsEnabled())
        return;
    Agent->isStopped = false;
    Agent->speed = Aggressive ? RunSpeed : WalkSpeed;
    // The object is turned by FaceTowards along the smoothed heading; an agent turning it as well
    // would work against that.
    Agent->turnsObject = false;
    Agent->SetDestination(prey.GetObject().Position());
    const Vector3 way = Flat(Agent->SteeringTarget() - GetObject().Position());
    // Within a centimetre of the steering target there is no usable direction to normalize, so the
    // filter keeps its earlier samples and the enemy goes on turning by those.
    if (LengthSquared(way) > 1e-4f) {
        const Vector3 direction = Normalized(way);
        heading.AddSample(Vector2(direction.x, direction.z));
    }
    const Vector2 smooth = heading.GetValue();
    FaceTowards(Vector3(smooth.x, 0, smooth.y), seconds);
}

void EnemyAI::Attack(HitEntity& prey, float seconds)
{
    gait = Gait::Attack;
    if (Agent && Agent->IsEnabled())
        Agent->isStopped = true;
    const Vector3 towards = Flat(prey.GetObject().Position() - GetObject().Position());
    if (LengthSquared(towards) > 1e-4f) {
        const Vector3 direction = Normalized(towards);
        // Replaces the chase's old samples with the direction to the player, so a chase that
        // resumes starts from where the enemy now looks.
        heading.Reset(Vector2(direction.x, direction.z));
        FaceTowards(direction, seconds);
    }
    const float now = Time::SinceSceneLoad();
    // The last attack starts at -1000, so with the usual timeout the first hit lands on the first
    // frame within reach. Later ones wait: a hit at 12.0 with a timeout of 1 allows the next from
    // 13.0.
    if (now - lastAttack < AttackTimeout)
        return;
    lastAttack = now;
    const Vector3 at = prey.GetObject().Position() + Vector3(0, 1, 0);
    // The flat direction is zero when both stand on the same spot; the small upward part keeps the
    // vector long enough to normalize. The hit point is one unit above the player's origin.
    prey.OnHit(DamageType::Bullet, this, AttackDamage, at, Normalized(towards + Vector3(0, 0.01f, 0)), 0);
}

void EnemyAI::FaceTowards(Vector3 direction, float seconds)
{
    if (LengthSquared(direction) < 1e-4f)
        return;
    const Quaternion wanted = LookRotation(Normalized(direction));
    // Covers a share of the remaining turn each frame, so it slows as it nears the goal: at a
    // TurnSpeed of 6 and 0.02 seconds that is 12 percent. The cap at 1 keeps a long frame from
    // turning past the goal.
    GetObject().SetRotation(Slerp(GetObject().Rotation(), wanted, std::min(1.0f, TurnSpeed * seconds)));
}

// The zombie

void Zombie::Describe(TypeInfo<Zombie>& type)
{
    type.Field("Animator", &Zombie::Animator).Field("EaseRate", &Zombie::EaseRate).Field("Injured", &Zombie::Injured);
}

void Zombie::OnStart()
{
    EnemyAI::OnStart();
    if (!Animator)
        Animator = GetComponentInChildren<Platform::Animator>();
    // The draw overwrites whatever value the field was given beforehand.
    Injured = Random::Value() < 0.5f;
    if (Animator)
        Animator->SetBool("Injured", Injured);
    if (Injured) {
        // Scales the speeds in place, from 1.1 to 0.66 and from 3.2 to 1.92 with the defaults, so
        // running this twice would slow the zombie twice.
        WalkSpeed *= 0.6f;
        RunSpeed *= 0.6f;
    }
}

void Zombie::Animate(Gait gait, float seconds)
{
    if (!Animator)
        return;
    if (gait == Gait::Dead) {
        Animator->SetFloat("Speed", 0);
        Animator->SetTrigger("Die");
        return;
    }
    const float target = gait == Gait::Run ? 2.0f : gait == Gait::Walk ? 1.0f : 0.0f;
    // A steady rate, not a share of the distance: at 5 a second, going from standing to running, 0
    // to 2, takes 0.4 seconds. Attacking eases to 0 like standing and is told apart by the
    // "Attack" flag.
    speed = MoveTowards(speed, target, EaseRate * seconds);
    Animator->SetFloat("Speed", speed);
    Animator->SetBool("Attack", gait == Gait::Attack);
}

void Zombie::OnDie()
{
    // Must be read before the base call, which sets the gait to Dead; read afterwards it would be
    // true every time and no kill would be counted.
    const bool counted = CurrentGait() == Gait::Dead;
    EnemyAI::OnDie();
    if (!counted)
        ZombieHUD::CountKill();
}

// The cave worm

void CaveWorm::Describe(TypeInfo<CaveWorm>& type)
{
    type.Field("Segments", &CaveWorm::Segments)
        .Field("EaseRate", &CaveWorm::EaseRate)
        .Field("Wavelength", &CaveWorm::Wavelength)
        .Field("Amplitude", &CaveWorm::Amplitude);
}

void CaveWorm::Animate(Gait gait, float seconds)
{
    // The resting places are taken on the first call, before any ring has been moved. Every pose
    // below is built from them, so offsets never pile up from frame to frame. A missing ring still
    // gets an entry, which keeps the two lists in step.
    if (rest.size() != Segments.size()) {
        rest.clear();
        for (const Ref<Object>& ring : Segments)
            rest.push_back(ring ? ring->LocalPosition() : Vector3());
    }
    const float target = gait == Gait::Run ? 2.5f : gait == Gait::Walk ? 1.0f : gait == Gait::Attack ? 0.4f : 0.0f;
    speed = MoveTowards(speed, target, EaseRate * seconds);
    // The phase is summed up from the eased speed, so a change of gait changes the pace of the
    // wave without making it jump. At a running speed of 2.5 it advances 15 radians a second.
    phase += speed * seconds * 6.0f;
    rear = MoveTowards(rear, gait == Gait::Attack ? 1.0f : 0.0f, 3 * seconds);
    for (std::size_t i = 0; i < Segments.size(); ++i) {
        if (!Segments[i])
            continue;
        Vector3 place = rest[i];
        if (gait == Gait::Dead) {
            // Curled up flat on its side.
            place.y = std::min(place.y, 0.15f);
            place.x += Amplitude * 2 * std::sin(static_cast<float>(i) * 0.9f);
        } else {
            // One full turn of the wave for each Wavelength along the body: at 1.6, a ring 0.8
            // behind another is half a turn later and swings to the opposite side. Below a speed
            // of 1 the swing narrows, down to a straight body at rest.
            const float along = -place.z / Wavelength * 6.2832f;
            place.x += Amplitude * std::sin(phase + along) * std::min(1.0f, speed);
            // The head rears up to strike, the first rings most.
            const float lift = static_cast<float>(Segments.size() - i) / static_cast<float>(Segments.size());
            // The square gathers the lift at the head: with five rings the factors are 1, 0.64,
            // 0.36, 0.16 and 0.04. The sine makes the raised head bob by 30 percent, and rear
            // fades the whole lift in and out over a third of a second.
            place.y += rear * 0.9f * lift * lift * (1 + 0.3f * std::sin(Time::SinceSceneLoad() * 9));
        }
        Segments[i]->SetLocalPosition(place);
    }
}

void CaveWorm::OnDie()
{
    const bool counted = CurrentGait() == Gait::Dead;
    EnemyAI::OnDie();
    if (!counted)
        ZombieHUD::CountKill();
}

// The spawner

void ZombieSpawner::Describe(TypeInfo<ZombieSpawner>& type)
{
    type.Field("Templates", &ZombieSpawner::Templates)
        .Field("Interval", &ZombieSpawner::Interval)
        .Field("MaxAlive", &ZombieSpawner::MaxAlive)
        .Field("Scatter", &ZombieSpawner::Scatter)
        .Field("Running", &ZombieSpawner::Running)
        .Method("Spawn", &ZombieSpawner::Spawn)
        .Method("SetRunning", &ZombieSpawner::SetRunning)
        .Property("Alive", [](const ZombieSpawner& spawner) { return spawner.Alive(); });
}

int ZombieSpawner::Alive() const
{
    // Corpses still lying about are not counted, so they do not hold back new enemies.
    return static_cast<int>(
        std::ranges::count_if(raised, [](const Ref<EnemyAI>& enemy) { return enemy && !enemy->IsDead(); }));
}

void ZombieSpawner::Spawn()
{
    std::erase_if(raised, [](const Ref<EnemyAI>& enemy) { return !enemy; });
    if (Templates.empty())
        return;
    // The turn advances even when the chosen slot is empty, so a missing template costs one spawn
    // and does not block those after it. Three templates come up as 0, 1, 2, 0.
    const Ref<Object> original = Templates[next++ % Templates.size()];
    if (!original)
        return;
    const float angle = Random::Range(0.0f, 6.2832f);
    // The distance is drawn evenly, not the area, so enemies gather more thickly near the spawner.
    const float reach = Random::Range(0.0f, Scatter);
    const Vector3 at = GetObject().Position() + Vector3(std::cos(angle) * reach, 0, std::sin(angle) * reach);
    const Quaternion facing = Euler(0, Random::Range(0.0f, 360.0f), 0);
    const Ref<Object> copy = Instantiate(original, {.position = at, .rotation = facing});
    if (!copy)
        return;
    // A template may be kept inactive in the scene; its copy has to be switched on.
    copy->SetActive(true);
    // A copy without an EnemyAI on its own object is still raised, but it never counts towards
    // MaxAlive.
    if (const Ref<EnemyAI> enemy = copy->GetComponent<EnemyAI>())
        raised.push_back(enemy);
}

void ZombieSpawner::OnFrame()
{
    if (!Running)
        return;
    // Time goes on adding up while the limit is reached, so once Interval has passed a replacement
    // comes on the first frame that finds a free place. While Running is off the wait stands
    // still.
    waited += Time::Delta();
    if (waited < Interval || Alive() >= MaxAlive)
        return;
    waited = 0;
    Spawn();
}

// The count

void ZombieHUD::Describe(TypeInfo<ZombieHUD>& type)
{
    type.Field("Label", &ZombieHUD::Label).Property("Kills", [](const ZombieHUD&) { return Kills(); });
}

void ZombieHUD::CountKill()
{
    ++kills;
}

void ZombieHUD::OnFrame()
{
    // Text is rebuilt only when the number changes. Because shown starts at -1, a count of 0 is
    // written too, and without a label shown stays as it is, so a label set later is filled in.
    if (!Label || shown == kills)
        return;
    shown = kills;
    Label->SetText(fmt::format("{}: {}", Translate("ZOMBIES DOWN"), kills));
}

// The health bar

void HealthBar::Describe(TypeInfo<HealthBar>& type)
{
    type.Field("Entity", &HealthBar::Entity)
        .Field("Fill", &HealthBar::Fill)
        .Property("Health", [](const HealthBar& bar) { return bar.Health(); });
}

void HealthBar::OnFrame()
{
    // The player is looked up into a local each frame and not stored in Entity, so the bar follows
    // along if the manager's player changes.
    Ref<HitEntity> entity = Entity;
    if (!entity)
        if (const Ref<PlayerManager> players = PlayerManager::Instance())
            entity = players->Player;
    if (!entity)
        return;
    // A maximum of zero or less would break the division, so 100 stands in. A health of 30 out of
    // 120 gives 25, and a fill a quarter high.
    const float max = entity->Health.Max > 0 ? entity->Health.Max : 100;
    health = std::clamp(entity->Health.Current / max * 100, 0.0f, 100.0f);
    if (Fill)
        Fill->SetRegion(Rect{0, 0, 1, health / 100});
}

// The help panel

void HelpScreen::Describe(TypeInfo<HelpScreen>& type)
{
    type.Field("TuningWindow", &HelpScreen::TuningWindow).Method("ToggleTuning", &HelpScreen::ToggleTuning);
}

void HelpScreen::ResurrectFallenPlayer()
{
    // A fallen hero lies as a ragdoll with his own body switched off, so he cannot hear the button himself: this does
    // what his reset does, where he fell.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> hero = players ? players->Player : Ref<Player>();
    if (!hero || !hero->IsDead())
        return;
    if (const Ref<CameraManager> cameras = CameraManager::Instance())
        cameras->ResetCameraMode();
    hero->Resurrect(true);
}

void HelpScreen::OnDisable()
{
    // OnFrame no longer runs to see the key come up, so a button still held is let go here;
    // otherwise it would stay pressed.
    if (resetHeld)
        VirtualInput::Release(ThirdPersonInput::ResetName);
    resetHeld = false;
}

void HelpScreen::ToggleTuning()
{
    if (TuningWindow)
        TuningWindow->SetActive(!TuningWindow->IsActiveSelf());
}

void HelpScreen::OnFrame()
{
    // Held from one frame to a later one, so that a physics step between them sees it.
    const bool down = Devices::KeyHeld(Key::R);
    // Both checks act only on the frame R goes down, so resetHeld may change only after them, at
    // the end. Holding the key resurrects once and keeps the button pressed until release.
    if (down && !resetHeld)
        ResurrectFallenPlayer();
    if (down && !resetHeld)
        VirtualInput::Press(ThirdPersonInput::ResetName);
    else if (!down && resetHeld)
        VirtualInput::Release(ThirdPersonInput::ResetName);
    resetHeld = down;
}

} // namespace Game
