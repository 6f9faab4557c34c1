/*
 * Checks launchers that take projectiles from a pool and send them off, straight or guided. The
 * weapon starts the shot and the projectile does the rest: it passes friends, strikes others, sets
 * off its blast and goes back to the pool when spent or at the end of its life. A guided missile
 * first flies to a waypoint with its collider off and then homes on a point or an entity. The
 * waits are chosen from speed and distance, so changing a speed or a position in the scene means
 * working them out again.
 */
#include "character/health/hit_entity.h"
#include "combat/projectiles/projectile.h"
#include "combat/projectiles/range_weapon_projectile.h"
#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/effects/particle_system.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A launcher on the hero's side, with a pooled grenade and a guided missile, a friend ahead on +Z and a civilian
/// ahead on +X. Nothing falls, so a shot flies straight.
class ProjectileTest : public GameTest {
protected:
    ProjectileTest()
    {
        Mount("blast.json",
              R"({"Explosion": {"AffectedLayerMask": ["Character"], "ExplosionRange": 2, "MaxDamage": 40}})");
        // A life of 2 s at the launcher's speed of 20 carries a grenade about 40 units.
        Mount("grenade.json", R"({"RigidBody": {"mass": 1, "useGravity": false}, "SphereCollider": {"radius": 0.15},
            "BallisticProjectile": {"ExplosionPrefab": "@blast", "ExplosionRange": 2, "ExplosionDamage": 40, "LifeTime": 2},
            "children": [{"name": "Smoke", "ParticleSystem": {}}]})");
        Mount("smoke.json", R"({"ParticleSystem": {"rate": 20}})");
        // The collider starts disabled, and the missile switches it on at FirstPoint. That point
        // is the square root of 8, about 2.8 units, away and takes roughly 0.28 s at speed 10.
        Mount("missile.json",
              R"({"RigidBody": {"mass": 1, "useGravity": false}, "SphereCollider": {"radius": 0.2, "enabled": false},
            "HomingProjectile": {"ExplosionPrefab": "@blast", "ExplosionRange": 2, "ExplosionDamage": 30,
                                 "FirstPoint": [0, 2, 2], "Speed": 10, "LifeTime": 6}})");
        Build(R"({"children": [
            {"name": "Shooter", "HitEntity": {"Faction": "Player", "Health": {"Max": 100, "Current": 100}},
             "children": [
                {"name": "Launcher", "position": [0, 1, 0], "RangeWeaponProjectile": {"Projectile": "@grenade",
                 "Damage": 15, "AttackDelay": 0.1, "AmmoCartridgeCapacity": 10, "AmmoOutOfCartridgeCount": 10,
                 "ProjectileSpeedRate": 20}, "children": [{"name": "Muzzle", "position": [0, 0, 0.5]}]},
                {"name": "Pod", "position": [0, 1, 0], "RangeWeaponProjectile": {"Projectile": "@missile",
                 "Damage": 5, "AttackDelay": 0.1, "AmmoCartridgeCapacity": 10, "AmmoOutOfCartridgeCount": 10},
                 "children": [{"name": "Muzzle", "position": [0, 0, 0.5]}]}]},
            {"name": "Friend", "position": [0, 1, 6], "layer": "Character", "BoxCollider": {"size": [1, 2, 1]},
             "HitEntity": {"Faction": "Player", "Health": {"Max": 100, "Current": 100}}},
            {"name": "Civilian", "position": [6, 1, 0], "layer": "Character", "BoxCollider": {"size": [1, 2, 1]},
             "HitEntity": {"Faction": "Civilian", "Health": {"Max": 100, "Current": 100}}}]})");
        // Both launchers are of the same type, so the name decides which of the two fields is
        // assigned.
        for (const Ref<RangeWeaponProjectile>& weapon : FindAllInScenes<RangeWeaponProjectile>()) {
            weapon->Init();
            (weapon->GetObject().Name() == "Pod" ? pod : launcher) = weapon;
        }
        RunSeconds(0.2); // past the first attack delay
    }

    // Gives -1 for a name that is not in the scene, a value that fails the equality and
    // lower-bound checks made on it.
    float Health(std::string_view name)
    {
        for (const Ref<HitEntity>& entity : FindAllInScenes<HitEntity>())
            if (entity->GetObject().Name() == name)
                return entity->Health.Current;
        return -1;
    }

    // Looks at InFlight and not just at the type, so a projectile that has retired but can still
    // be found does not count. Null means that nothing of this type is flying.
    template <class T>
    Ref<T> Flying()
    {
        for (const Ref<T>& projectile : FindAllInScenes<T>())
            if (projectile->InFlight())
                return projectile;
        return nullptr;
    }

    Ref<PoolManager> pools = Make<PoolManager>();
    Ref<RangeWeaponProjectile> launcher;
    Ref<RangeWeaponProjectile> pod;
};

TEST_F(ProjectileTest, AGrenadePassesThroughTheHerosSideAndBlowsUpOnACivilian)
{
    launcher->Attack(launcher->WeaponOwner(), Vector3{0, 0, 1});
    EXPECT_EQ(launcher->AmmoInCartridgeCount(), 9) << "one shot spent";
    // The friend's box begins at z 5.5, which the grenade reaches after about 0.25 s. By now it is
    // well beyond him and has most of its 2 s left.
    RunSeconds(0.5);
    EXPECT_EQ(Health("Friend"), 100);
    ASSERT_TRUE(Flying<BallisticProjectile>()) << "touching a friend neither hurts nor explodes";

    RunSeconds(0.2);
    launcher->Attack(launcher->WeaponOwner(), Vector3{1, 0, 0});
    RunSeconds(0.6);
    // The contact costs 15 and the blast at most 40. Losing more than 30 to a blast of range 2
    // means that it went off less than half a unit from his box.
    EXPECT_LT(Health("Civilian"), 100 - 15 - 30) << "the contact, then the blast at its face";
    EXPECT_GE(Health("Civilian"), 100 - 15 - 40);
}

TEST_F(ProjectileTest, AShotThatMeetsNothingRetiresAtTheEndOfItsLifeAndLeavesItsSmokeBehind)
{
    // The trail is set on a pooled instance, which goes back so that the next attack takes that
    // same one. A fresh copy from the prefab would have no smoke.
    Ref<BallisticProjectile> grenade = pools->GetFromPool(Assets::Load<BallisticProjectile>("grenade"));
    grenade->DetachedTrail = Assets::Load<ParticleSystem>("smoke");
    grenade->DetachedTrailLifeTime = 1;
    pools->ReturnToPool(grenade);
    launcher->Attack(launcher->WeaponOwner(), Vector3{0, 1, 0});
    ASSERT_TRUE(Flying<BallisticProjectile>());
    // Just short of the 2 s life, and the next wait crosses it, so the two counts show the grenade
    // leaving the pool's use while its smoke stays.
    RunSeconds(1.9);
    EXPECT_EQ(pools->ItemInUseCount(), 2) << "the grenade and its smoke";
    RunSeconds(0.2);
    EXPECT_FALSE(Flying<BallisticProjectile>());
    EXPECT_EQ(pools->ItemInUseCount(), 1) << "the smoke stays where the grenade retired";
    EXPECT_EQ(Health("Friend"), 100);
    EXPECT_EQ(Health("Civilian"), 100);
    // The smoke's 1 s begins when the grenade retires, not when it is launched, so it is gone
    // about 3 s after the shot.
    RunSeconds(1.1);
    EXPECT_EQ(pools->ItemInUseCount(), 0);
}

TEST_F(ProjectileTest, ALauncherOnAMovingCarrierAddsItsVelocity)
{
    const Ref<RigidBody> carrier = Make<RigidBody>("Carrier");
    // Without this the carrier would gather speed downwards and the grenade would inherit that
    // too.
    carrier->SetUseGravity(false);
    carrier->SetVelocity({10, 0, 0});
    launcher->BaseRigidbody = carrier;
    RunSteps(1);
    launcher->Attack(launcher->WeaponOwner(), Vector3{0, 0, 1});
    RunSteps(1);
    const Vector3 velocity = Flying<BallisticProjectile>()->GetObject().GetComponent<RigidBody>()->Velocity();
    // The carrier's 10 along x and the launcher's own 20 along z are added without changing each
    // other.
    EXPECT_NEAR(velocity.x, 10, 0.1);
    EXPECT_NEAR(velocity.z, 20, 0.1);
}

TEST_F(ProjectileTest, AGuidedMissileArmsAtItsWaypointThenParksAtAnEmptyPoint)
{
    const Vector3 point{-8, 3, 8};
    pod->HomingAttack(pod->WeaponOwner(), point);
    const Ref<HomingProjectile> missile = Flying<HomingProjectile>();
    ASSERT_TRUE(missile);
    const Ref<SphereCollider> fuse = missile->GetObject().GetComponent<SphereCollider>();
    // 0.2 s at speed 10 covers 2 of the 2.8 units. The same wait again makes 4, so the waypoint is
    // behind it.
    RunSeconds(0.2);
    EXPECT_FALSE(fuse->IsEnabled()) << "it cannot collide on its way to the waypoint 2.8 units off";
    RunSeconds(0.2);
    EXPECT_TRUE(missile->HomingToTarget());
    EXPECT_TRUE(fuse->IsEnabled());
    // The rest of the way is about 10 units, or 1 s, so the missile has already been standing
    // still for a while. Reaching a bare point does not set it off.
    RunSeconds(2);
    EXPECT_LT(Distance(missile->Position(), point), 0.02f) << "it stays at the point";
    // 6.4 s after launch, beyond its life of 6 s.
    RunSeconds(4);
    EXPECT_FALSE(missile->InFlight()) << "and retires at the end of its life";
}

TEST_F(ProjectileTest, AMissileAtAnEntityFollowsItAndStrikesItWithExplosionDamage)
{
    Ref<HitEntity> target;
    for (const Ref<HitEntity>& entity : FindAllInScenes<HitEntity>())
        if (entity->GetObject().Name() == "Civilian")
            target = entity;
    pod->HomingAttack(pod->WeaponOwner(), target);
    RunSeconds(0.3);
    // Moved just as the missile passes its waypoint. The new place is out of reach of a blast at
    // the old one, so a loss of health shows that it followed the entity and not the place first
    // aimed at.
    target->GetObject().SetPosition({8, 1, -3});
    RunSeconds(2);
    EXPECT_LT(target->Health.Current, 100 - 5) << "the contact and the blast";
    // The first missile has to be gone before the next attack, or the last check could not tell
    // whether a new one was launched.
    EXPECT_FALSE(Flying<HomingProjectile>());
    pod->HomingAttack(pod->WeaponOwner(), pod->WeaponOwner());
    EXPECT_FALSE(Flying<HomingProjectile>()) << "a launcher never aims at its own holder";
}

} // namespace
} // namespace Game
