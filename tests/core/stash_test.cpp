/*
 * Checks how objects come and go with the sectors around the viewer: StashManager switches listed
 * objects with their sector, respawners fill their points from the pool, and props knocked loose
 * return to their place. Many tests switch an object off and on by hand, which stands for its
 * sector going to sleep and waking. Where the viewer moves instead, 2.1 seconds are run so that
 * the grid notices.
 */
#include "character/health/hit_entity.h"
#include "city/entities/entity_manager.h"
#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "core/stashing/object_respawner.h"
#include "core/stashing/pseudo_dynamic_object.h"
#include "core/stashing/stash_manager.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// The viewer in the middle of sector 55 of a grid of 10 x 10 sectors of 100 units, with the pools.
class StashTest : public GameTest {
protected:
    StashTest()
    {
        Mount("dummy.json", R"({"name": "Dummy", "HitEntity": {}})");
        Mount("crate.json", R"({"name": "Crate"})");
        Mount("heavy.json", R"({"type": "PdoConfiguration"})");
    }

    Ref<Object> viewer = Build(R"({"tag": "MainCamera", "position": [50, 0, 50], "Camera": {}})");
    Ref<SectorManager> grid = Make<SectorManager>();
    Ref<PoolManager> pools = Make<PoolManager>();
};

TEST_F(StashTest, ObjectsFollowTheSectorTheyStartedInAndThoseOffTheGridStayOff)
{
    // Near stays at the origin, in sector 55; Far is in sector 0, the opposite corner of the grid
    // from x = z = 499; Outside, at x = 600, is beyond the edge at 500 and gets -1.
    const Ref<Object> near = Object::Create("Near");
    const Ref<Object> far = Object::Create("Far");
    const Ref<Object> outside = Object::Create("Outside");
    far->SetPosition({-450, 0, -450});
    outside->SetPosition({600, 0, 0});
    const Ref<StashManager> stash = Make<StashManager>();
    stash->ObjectsToManage = {near, far, outside};
    RunFrames();
    // The manager empties the list once it has sorted the objects into their sectors.
    EXPECT_TRUE(stash->ObjectsToManage.empty());
    EXPECT_TRUE(near->IsActive());
    EXPECT_FALSE(far->IsActive());
    EXPECT_FALSE(outside->IsActive());

    near->SetPosition({-450, 0, -450}); // it stays with sector 55
    viewer->SetPosition({-450, 0, -450});
    RunSeconds(2.1);
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(far->IsActive());
    EXPECT_FALSE(outside->IsActive());
    EXPECT_EQ(stash->ObjectsIn(-1), std::vector<Ref<Object>>{outside});
}

TEST_F(StashTest, TheHelperListsPropsPointsAndLightsOnceAndKeepsWhatIsListed)
{
    const Ref<Object> city = Build(R"({"name": "City", "children": [
        {"name": "Bench", "PseudoDynamicObject": {}}, {"name": "Lamp", "CityObject": {}}, {"name": "Ground"}]})");
    const Ref<Object> point = Build(R"({"name": "Point", "ObjectRespawner": {}})");
    const Ref<Object> light = Build(R"({"name": "Light", "TrafficLight": {}})");
    const Ref<StashManager> stash = Make<StashManager>();
    stash->RootCity = city;
    // Point is listed already and must not appear twice; the null entry is dropped.
    stash->ObjectsToManage = {point, nullptr};
    stash->UpdateObjects();
    // One entry kept and three added make 4. Ground has none of the components looked for and is
    // left out.
    EXPECT_EQ(stash->ObjectsToManage,
              (std::vector<Ref<Object>>{point, city->Find("Lamp"), city->Find("Bench"), light}));
    EXPECT_TRUE(Logged("Added 3/1 Managing objects found. \nManaging objects: 4"));
}

TEST_F(StashTest, AKilledEntityComesBackOnlyAfterTheWaitAndADespawnedOneAtOnce)
{
    const Ref<ObjectRespawner> point = Build<ObjectRespawner>(
        R"({"name": "Point", "position": [40, 0, 40], "ObjectRespawner": {"ObjectPrefab": "@dummy"},
            "children": [{"name": "Marker"}]})");
    RunFrames();
    const Ref<Object> first = point->GetControlledObject();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Position(), Vector3(40, 0, 40));
    EXPECT_FALSE(point->GetObject().Find("Marker"));

    // Returned to the pool without a death, so no wait is set and the next switching on fills the
    // point again.
    pools->ReturnToPool(first);
    EXPECT_FALSE(point->GetControlledObject());
    point->GetObject().SetActive(false);
    point->GetObject().SetActive(true);
    const Ref<Object> second = point->GetControlledObject();
    ASSERT_TRUE(second);

    // The death has to be reported before the object goes back to the pool: it is what makes the
    // point wait 60 seconds, unlike the plain return above.
    EntityManager::Instance().OnDeath(second->GetComponent<HitEntity>());
    pools->ReturnToPool(second);
    EXPECT_NEAR(point->NextSpawnTime(), Time::Now() + 60, 0.01);
    // Switching the point on during the wait must not fill it; after 60.1 seconds the same switch
    // does.
    point->GetObject().SetActive(false);
    point->GetObject().SetActive(true);
    EXPECT_FALSE(point->GetControlledObject());
    RunSeconds(60.1);
    point->GetObject().SetActive(false);
    point->GetObject().SetActive(true);
    EXPECT_TRUE(point->GetControlledObject());
}

TEST_F(StashTest, APointFarFromTheViewerStaysEmptyUntilItsSectorWakes)
{
    const Ref<StashManager> stash = Make<StashManager>();
    const Ref<ObjectRespawner> point = Build<ObjectRespawner>(
        R"({"name": "Point", "position": [-450, 0, -450], "ObjectRespawner": {"ObjectPrefab": "@crate"}})");
    // Listed before the first frame runs, so the manager can put the point to sleep in sector 0
    // before it spawns anything.
    stash->ObjectsToManage = {point->GetObject()};
    RunFrames();
    EXPECT_FALSE(point->GetControlledObject());
    viewer->SetPosition({-450, 0, -450});
    RunSeconds(2.1);
    EXPECT_TRUE(point->GetControlledObject());
}

TEST_F(StashTest, ACollectedItemNeverComesBack)
{
    const Ref<Object> point = Object::Create("Point");
    // The point is off while its settings go in, so the first switching on already finds the item
    // taken.
    point->SetActive(false);
    const Ref<ObjectRespawner> respawner = point->AddComponent<ObjectRespawner>([](ObjectRespawner& self) {
        self.ObjectPrefab = Assets::Load<Object>("crate");
        self.SetCollectionRespawner();
        self.SetIsTaken(true);
    });
    // The second round shows that the refusal is not used up by the first.
    for (int round = 0; round < 2; ++round) {
        point->SetActive(true);
        EXPECT_FALSE(respawner->GetControlledObject());
        point->SetActive(false);
    }
}

TEST_F(StashTest, ANewTemplateWithAnInstantReturnReplacesWhatStandsThereAtOnce)
{
    const Ref<ControlableObjectRespawner> garage = Build<ControlableObjectRespawner>(
        R"({"name": "Garage", "ControlableObjectRespawner": {"ObjectPrefab": "@dummy"}})");
    RunFrames();
    const Ref<Object> old = garage->GetControlledObject();
    ASSERT_TRUE(old);
    // An empty template changes nothing, even with the instant return asked for.
    garage->SetNewObject({}, RespawnedObjectType::None, true);
    EXPECT_EQ(garage->GetControlledObject(), old);

    garage->SetNewObject(Assets::Load<Object>("crate"), RespawnedObjectType::None, true);
    // The pool no longer knows a prefab for the old object, so it was given back and not merely
    // left behind.
    EXPECT_FALSE(pools->PrefabOf(old));
    ASSERT_TRUE(garage->GetControlledObject());
    EXPECT_EQ(pools->PrefabOf(garage->GetControlledObject()), Assets::Load<Object>("crate"));
    // Both calls passed None, yet the point's type reads Entity.
    EXPECT_EQ(garage->ObjectType, RespawnedObjectType::Entity);
}

// Adds a prop and a car to the grid and pools. The base constructor has mounted heavy.json before
// these members are made, so the configuration can be loaded here.
class PropTest : public StashTest {
protected:
    PropTest() { RunSteps(); }

    Ref<PdoConfiguration> config = Assets::Load<PdoConfiguration>("heavy");
    Ref<PseudoDynamicObject> prop = Build<PseudoDynamicObject>(
        R"({"name": "Bench", "position": [10, 0.5, 10], "BoxCollider": {}, "PseudoDynamicObject": {"m_Config": "@heavy"}})");
    Ref<RigidBody> car = Build<RigidBody>(R"({"name": "Car", "position": [10, 0.5, 8], "RigidBody": {"mass": 1200}})");
};

TEST_F(PropTest, OnlyAHardEnoughHitKnocksAPropLoose)
{
    Collision hit{.body = car, .relativeVelocity = {0, 0, 9}};
    // The softer hit comes first because the same prop takes both, and once loose it could not
    // show a refusal. The limit itself counts: 8999 holds, 9000 does not.
    for (const auto& [impulse, loose] : {std::pair{8999.f, false}, {9000.f, true}}) {
        hit.impulse = {0, 0, impulse};
        prop->OnCollisionEnter(hit);
        EXPECT_EQ(prop->IsDynamic(), loose) << impulse;
    }
    ASSERT_TRUE(prop->Body());
    EXPECT_EQ(prop->Body()->Mass(), 190);
    // The car was at rest in the scene and now has the hit's relative velocity: breaking the prop
    // loose does not cost it its speed.
    EXPECT_EQ(car->Velocity(), Vector3(0, 0, 9));

    // No body is given here, as when something fixed is struck, so even an impulse of more than
    // twice the limit leaves the prop static.
    Collision fromWall{.relativeVelocity = {0, 0, 9}, .impulse = {0, 0, 20000}};
    const Ref<PseudoDynamicObject> other =
        Build<PseudoDynamicObject>(R"({"PseudoDynamicObject": {"m_Config": "@heavy"}})");
    other->OnCollisionEnter(fromWall);
    EXPECT_FALSE(other->IsDynamic());
}

TEST_F(PropTest, ALooseOneIsSlowedToItsTopSpeed)
{
    const Ref<PDOManager> manager = Make<PDOManager>();
    manager->m_PdoConfigs = {config};
    // An impulse of 190 * 100 on a mass of 190 gives 100 units a second, well above the 75 it is
    // slowed to.
    prop->ReplaceOnDynamic({190 * 100.f, 0, 0});
    RunSteps(); // the push
    // Makes sure that the push really went over the limit; otherwise the check after the next step
    // would prove nothing.
    ASSERT_GT(Length(prop->Body()->Velocity()), 99);
    RunSteps();
    EXPECT_NEAR(Length(Horizontal(prop->Body()->Velocity())), 75, 0.01);
}

TEST_F(PropTest, AStashedPropIsBackInPlaceAndStaticButOneMerelySwitchedOffKeepsItsBody)
{
    // 2000 / 190 is about 10.5 units a second, enough to carry the prop more than one unit away in
    // half a second.
    prop->ReplaceOnDynamic({0, 0, 2000}, {0, 500, 0});
    RunSeconds(0.5);
    ASSERT_GT(Length(prop->Position() - Vector3(10, 0.5, 10)), 1);

    // Only the component is switched off here, and the body stays. Switching off the whole object
    // below is what puts the prop back.
    prop->SetEnabled(false);
    EXPECT_TRUE(prop->Body());
    prop->SetEnabled(true);

    prop->GetObject().SetActive(false);
    RunFrames();
    prop->GetObject().SetActive(true);
    EXPECT_FALSE(prop->IsDynamic());
    // The body component itself has to be gone, not just the prop's own record of being loose.
    EXPECT_FALSE(prop->GetComponent<RigidBody>());
    EXPECT_EQ(prop->Position(), Vector3(10, 0.5, 10));
    EXPECT_EQ(prop->GetObject().Rotation(), noRotation);
    // After being loosened, switched off and put back, the prop is in the update list exactly
    // once.
    EXPECT_EQ(config->UpdateList(), std::vector<Ref<PseudoDynamicObject>>{prop});
}

} // namespace
} // namespace Game
