#include "core/pools/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/game_test.h"
#include "vehicles/drivable_vehicle.h"
#include "vehicles/pursuit/autopilot.h"
#include "vehicles/vehicle_specific.h"

namespace Game {
namespace {

/// Counts what stays inside the trigger it sits beside.
class StayCounter : public Component, public TriggerListener {
public:
    int stays = 0;

private:
    void OnTriggerStay(Collider&) override { ++stays; }
};

/// A vehicle of the city standing on open ground with the police's autopilot at its traffic driver's place.
class AutopilotSensorsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    AutopilotSensorsTest()
    {
        Build(R"({"name": "Ground", "layer": "Terrain", "position": [0, -0.5, 0], "scale": [400, 1, 400],
                  "BoxCollider": {}})");
        vehicle = pools->GetFromPool<DrivableVehicle>(Assets::Load<Object>(GetParam()), {0, 0.1f, 0});
        pilot = pools->GetFromPool<Autopilot>(Assets::Load<Object>("templates/vehicles/pursuit_autopilot"), {});
        const Ref<Object> seat = vehicle->VehiclePoints.TrafficDriverPosition;
        pilot->GetObject().SetParent(vehicle->GetObject());
        pilot->GetObject().SetLocalPose(seat ? seat->LocalPosition() : Vector3{}, noRotation);
        pilot->InitWaypointTour({}, vehicle->MainRigidbody());
        RunSteps(30);
    }

    Ref<BoxCollider> Sensor(std::string_view name) const
    {
        return pilot->GetObject().Find(fmt::format("Sensors/{}", name))->GetComponent<BoxCollider>();
    }

    /// The centre of a sensor box in the vehicle's frame.
    Vector3 CentreOf(std::string_view name) const
    {
        const Ref<BoxCollider> box = Sensor(name);
        return vehicle->GetObject().InverseTransformPoint(box->GetObject().TransformPoint(box->Center()));
    }

    Ref<PoolManager> pools = Make<PoolManager>("Pools");
    Ref<DrivableVehicle> vehicle;
    Ref<Autopilot> pilot;
};

TEST_P(AutopilotSensorsTest, TheSensorsLieEvenlyEitherSideOfTheBodyAndABlockingOneReachesThreeAheadAtRest)
{
    const float width = vehicle->VehicleSpecificPrefab->MaxWidth;
    for (const auto& [right, left] : {std::pair{"Right", "Left"}, std::pair{"RightBlocking", "LeftBlocking"}}) {
        EXPECT_NEAR(CentreOf(right).x, -CentreOf(left).x, 0.01f) << right;
        EXPECT_GT(CentreOf(right).x, 0) << right;
    }
    EXPECT_NEAR(CentreOf("Front").x, 0, 0.01f);
    EXPECT_NEAR(CentreOf("RightBlocking").x, (width + width / 4) / 2, 0.01f);
    EXPECT_NEAR(Sensor("RightBlocking")->Size().z, 3, 0.01f);
    EXPECT_NEAR(Sensor("Front")->Size().z, 0, 0.01f);
}

TEST_P(AutopilotSensorsTest, APostBesideTheNoseOnEitherSideIsFeltOnThatSideAlone)
{
    for (const float side : {1.0f, -1.0f}) {
        const std::string_view near = side > 0 ? "RightBlocking" : "LeftBlocking";
        const std::string_view far = side > 0 ? "LeftBlocking" : "RightBlocking";
        const Ref<StayCounter> nearCount = Sensor(near)->GetObject().AddComponent<StayCounter>();
        const Ref<StayCounter> farCount = Sensor(far)->GetObject().AddComponent<StayCounter>();
        // A lamp post just clear of the body's side, abreast of the blocking sensor's middle.
        const Vector3 at = vehicle->GetObject().TransformPoint(
            {side * (vehicle->VehicleSpecificPrefab->MaxWidth / 2 + 0.2f), 3, CentreOf(near).z});
        const Ref<Object> post = Build(fmt::format(R"({{"name": "Lamp", "layer": "ComplexStaticObject",
            "position": [{}, {}, {}], "BoxCollider": {{"size": [0.25, 6, 0.25]}}}})",
                                                   at.x, at.y, at.z));
        RunSteps(5);
        EXPECT_GT(nearCount->stays, 0) << near;
        EXPECT_EQ(farCount->stays, 0) << far;
        Destroy(post);
        Destroy(Ref<Component>(nearCount));
        Destroy(Ref<Component>(farCount));
        RunSteps(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, AutopilotSensorsTest,
                         testing::Values("templates/vehicles/police", "templates/vehicles/van",
                                         "templates/vehicles/buggy", "templates/vehicles/tank"));

} // namespace
} // namespace Game
