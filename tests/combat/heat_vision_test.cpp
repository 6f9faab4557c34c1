/*
 * Checks weapons that draw a beam. An attack at the dummy leaves a hit point, and the tracer on
 * the weapon's object draws a pooled line from the muzzle to it. The laser tests read the points
 * of that line and how long they last. The eyes test checks damage taken from a saved stat and a
 * beam from each muzzle. Switching a weapon's object off must leave no line in use.
 */
#include "character/health/hit_entity.h"
#include "combat/effects/trace_sfx.h"
#include "combat/targeting/target_manager.h"
#include "combat/weapons/fire_eyes.h"
#include "combat/weapons/laser_tracer.h"
#include "combat/weapons/weapon_manager.h"
#include "core/pools/pool_manager.h"
#include "items/stats/stats_manager.h"
#include "platform/render/effects/line_renderer.h"
#include "platform/render/effects/particle_system.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A laser gun and a pair of eyes facing +Z at a dummy 23 units off, with pooled beams and the scene's trace.
class HeatVisionTest : public GameTest {
protected:
    HeatVisionTest()
    {
        Mount("beam.json", R"({"LineRenderer": {}})");
        // The dummy is 0.01 thick and centred on z 23, so its near face, where a beam ends, is at
        // 22.995. The tracers sit on the same objects as their weapons.
        Build(R"({"children": [
            {"name": "Targets", "TargetManager": {"ShootingLayerMask": ["Default", "Character"]}},
            {"name": "Shots", "WeaponManager": {}},
            {"name": "Trace", "TraceSFX": {}, "children": [{"name": "Streak", "ParticleSystem": {"playOnEnable": false}}]},
            {"name": "Shooter", "HitEntity": {"Health": {"Max": 100, "Current": 100}}, "children": [
                {"name": "Laser", "position": [0, 1, 0], "RangedWeapon": {"Damage": 5, "AttackDelay": 0.1,
                  "AmmoCartridgeCapacity": 50, "AmmoOutOfCartridgeCount": 50, "AttackDistance": 200, "Tracer": "."},
                 "LaserTracer": {"LaserPrefab": "@beam", "LaserScatter": 0.2},
                 "children": [{"name": "Muzzle"}]},
                {"name": "Eyes", "position": [0, 1.7, 0], "FireEyes": {"AttackDelay": 0.1, "AttackDistance": 200,
                  "IsFiniteAmmo": false, "AmmoCartridgeCapacity": 1, "UseStatMult": true, "SecondMuzzle": "Right"},
                 "FireEyesTracer": {"LaserPrefab": "@beam"},
                 "children": [{"name": "Muzzle", "position": [-0.05, 0, 0]}, {"name": "Right", "position": [0.05, 0, 0]}]}]},
            {"name": "Dummy", "position": [0, 1, 23], "layer": "Character", "BoxCollider": {"size": [4, 4, 0.01]},
             "HitEntity": {"Health": {"Max": 1000, "Current": 1000}}}]})");
        // No weapon controller is in this scene, so the weapons are set up by hand.
        for (const Ref<RangedWeapon>& weapon : FindAllInScenes<RangedWeapon>())
            weapon->Init();
        laser = FindInScenes<LaserTracer>();
        eyes = FindInScenes<FireEyes>();
        // Longer than the attack delay of 0.1 s, so that a test's first attack is not held back.
        RunSeconds(0.2);
    }

    // Reached through the tracer, which shares the gun's object, so the eyes cannot be picked up
    // by mistake.
    Ref<RangedWeapon> Gun() const { return laser->GetObject().GetComponent<RangedWeapon>(); }
    // Gives the first line found, which is enough while a single beam is drawn. The eyes test
    // collects them all instead.
    Ref<LineRenderer> Beam() const { return FindInScenes<LineRenderer>(); }

    Ref<PoolManager> pools = Make<PoolManager>();
    Ref<LaserTracer> laser;
    Ref<FireEyes> eyes;
};

TEST_F(HeatVisionTest, ABeamHasAJaggedPointEverySegmentAndEndsExactlyAtTheHit)
{
    Gun()->Attack(Gun()->WeaponOwner(), Vector3{0, 0, 1});
    const std::vector<Vector3> points = Beam()->points;
    ASSERT_EQ(points.size(), 6u) << "the muzzle, 5, 10, 15, 20 and 23";
    // Skips the first and last points, which must lie exactly on the muzzle and the hit. Those
    // between stand 5 units apart and may stray sideways by at most LaserScatter, 0.2, with a
    // little room for rounding.
    for (int k = 1; k < 5; ++k) {
        EXPECT_NEAR(points[k].z, 5.0f * k, 1e-4);
        EXPECT_LE(std::abs(points[k].x), 0.2f + 1e-5f);
    }
    EXPECT_NEAR(points.back().z, 23 - 0.005, 1e-3);
    EXPECT_EQ(points.back().x, 0) << "the end has no jitter";
    EXPECT_EQ(FindInScenes<ParticleSystem>()->ParticleCount(), 1) << "and the shared trace flew once";

    // The checks at 0.45 s and 0.55 s bracket the half second that the beam stays visible.
    RunSeconds(0.45);
    EXPECT_EQ(laser->PointCount(), 6);
    RunSeconds(0.1);
    EXPECT_EQ(laser->PointCount(), 0) << "gone half a second after the shot";
    laser->GetObject().SetActive(false);
    EXPECT_EQ(pools->ItemInUseCount(), 0) << "the line is back in its pool";
}

TEST_F(HeatVisionTest, AnUnknownEndDrawsAHundredUnits)
{
    // A hit position of zero counts as no known end, so the direction alone decides where the beam
    // goes. ShootLaser is called without an attack so that these two values stand.
    Gun()->LastHitDirectionVector = {0, 0, 1};
    Gun()->LastHitPosition = {};
    laser->ShootLaser();
    EXPECT_NEAR(Beam()->points.back().z, 1 + 99, 1e-3) << "from the muzzle at z 0";
}

TEST_F(HeatVisionTest, HeatVisionBurnsByItsDamageStatFromBothEyes)
{
    // Saved before the attack, which is when the damage is worked out. The scene gives the eyes no
    // Damage of their own, so the 10 comes from the stat.
    StatsManager::SaveStat(StatsList::FireEyesDamage, 2);
    eyes->Attack(eyes->WeaponOwner());
    EXPECT_EQ(eyes->Damage, 10);
    std::vector<Ref<LineRenderer>> beams = FindAllInScenes<LineRenderer>();
    ASSERT_EQ(beams.size(), 2u) << "a beam from each eye";
    // The beams come in muzzle order, the ordinary muzzle first and SecondMuzzle after it, 0.05 to
    // either side.
    EXPECT_NEAR(beams[0]->points.front().x, -0.05f, 1e-4);
    EXPECT_NEAR(beams[1]->points.front().x, 0.05f, 1e-4);
    eyes->GetObject().SetActive(false);
    EXPECT_EQ(pools->ItemInUseCount(), 0);
}

} // namespace
} // namespace Game
