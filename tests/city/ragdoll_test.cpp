/*
 * Checks what becomes of a character whose body lies on the ground: whether a sweep by the entity
 * manager kills it, and at what height the body gets up. LayDown prepares each case by building
 * the character, giving it health, building the body and only then tying the two together through
 * Init. It leaves its results in `origin` and `body`, which the tests read afterwards, so a new
 * call replaces the case before.
 */
#include "character/health/hit_entity.h"
#include "character/human/human.h"
#include "city/entities/entity_manager.h"
#include "city/factions/faction.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "core/pools/pool_manager.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A body lying in the open five metres up, with its wake-up object on the hips, standing in for `source`.
class RagdollTest : public GameTest {
protected:
    Ref<RagdollWakeUper> LayDown(std::string_view sourceComponent)
    {
        const Ref<Object> source = Build(fmt::format(R"({{"name": "Source", "{}": {{}}}})", sourceComponent));
        // A Human must be found here as a HitEntity too, since the health and the `Dead` flag of
        // both sources are read through this one reference.
        origin = source->GetComponent<HitEntity>();
        origin->Health.Setup(100, 100);
        body = Build(R"({"name": "Body", "position": [0, 5, 0], "children": [
            {"name": "hips", "position": [0, 5.3, 0], "children": [
                {"name": "WakeUp", "RagdollWakeUper": {"RayLayerMask": ["Terrain"]}, "RagdollStatus": {}}]}]})");
        const Ref<RagdollWakeUper> wakeUper = body->GetComponentInChildren<RagdollWakeUper>();
        wakeUper->Init(source, 100, 100, {}, Game::Faction::Player);
        RunSteps();
        return wakeUper;
    }

    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<Object> body;
    Ref<HitEntity> origin;
};

TEST_F(RagdollTest, TheSweepEndsALyingNpcButLeavesThePlayersOwnBody)
{
    for (const auto& [source, swept] : {std::pair{"HitEntity", true}, std::pair{"Human", false}}) {
        LayDown(source);
        EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint({0, 0, 0}, 100);
        RunSeconds(0.3);
        EXPECT_EQ(origin->Dead, swept) << source;
    }
}

TEST_F(RagdollTest, ABodyGettingUpStandsOnTheGroundOrWithNoneBeneathKeepsItsHeight)
{
    // The case without ground has to come first, because the ground, once built, stays for the
    // rest of the test. Its box is centred at 1.5 and is 1 high, so its top lies at 2, the height
    // expected in the second pass.
    for (const bool ground : {false, true}) {
        if (ground)
            Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, 1.5, 0], "scale": [20, 1, 20],
                      "BoxCollider": {}})");
        LayDown("HitEntity")->SetRagdollWakeUpStatus(true);
        RunFrames(1);
        EXPECT_FLOAT_EQ(body->Position().y, ground ? 2 : 5) << (ground ? "on the ground" : "over nothing");
    }
}

} // namespace
} // namespace Game
