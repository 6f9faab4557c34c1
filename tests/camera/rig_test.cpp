/*
 * Builds a complete camera rig from JSON and checks what would be seen through it: where the view
 * stands and looks, how modes blend, how walls and panes are handled, and how effects, fog and
 * clip planes behave. The fixture sets the rig up and lets it settle before a test body runs.
 * Tests then change modes on the CameraManager or call the collision, effect, input and water
 * components directly, let frames, steps or seconds pass, and read the view's transform or camera.
 * Time::SetScale is shared state, so tests that pause put the scale back to 1.
 */
#include "camera/collision/camera_collision.h"
#include "camera/config/config.h"
#include "camera/effects/effect_manager.h"
#include "camera/input/input_manager.h"
#include "camera/modes/camera_mode.h"
#include "camera/rig/multi_camera.h"
#include "camera/screen/underwater_effect.h"
#include "camera/utils/interpolation.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// A camera rig with the code defaults of every configuration, looking at a stand-in for the hero.
class RigTest : public GameTest {
protected:
    RigTest()
    {
        for (const char* name : {"ThirdPersonConfigBIG", "DeadConfig", "CarConfig", "FlyConfig", "CollisionConfig"})
            Mount(fmt::format("Config/{}.txt", name), "{}");
        // The mode configurations start disabled and ActivateModeOnStart names the on-foot mode,
        // so a test begins with that one running. FireKick is the one effect placed in the scene,
        // with a length of 0.2 seconds that the effect tests below count on; other effects have to
        // come from EffectManager::Create.
        rig = Build(R"({"name": "GameCamera", "children": [
            {"name": "ViewCamera", "position": [0, 2, -5], "Camera": {}, "MultiCamera": {}},
            {"name": "CameraCollision", "CollisionConfig": {}, "CameraCollision": {}},
            {"name": "CameraInput", "ThirdPersonInput": {}, "InputManager": {}},
            {"name": "CameraEffects", "EffectManager": {}, "FireKick": {"Length": 0.2, "FadeIn": 0, "FadeOut": 0, "KickTime": 0.1, "KickAngle": 2}},
            {"name": "CameraManager", "CameraManager": {"ViewCamera": "#ViewCamera:MultiCamera", "CameraTarget": "/Hero",
                "ActivateModeOnStart": "#OnFoot:ThirdPersonCameraModeBIG"}},
            {"name": "OnFoot", "ThirdPersonConfigBIG": {"enabled": false}, "ThirdPersonCameraModeBIG": {}},
            {"name": "Vehicle", "CarConfig": {"enabled": false}, "VehicleCameraMode": {}},
            {"name": "Dead", "DeadConfig": {"enabled": false}, "DeadCameraMode": {}},
            {"name": "Fly", "FlyConfig": {"enabled": false}, "FlyCameraMode": {}},
            {"name": "Hero", "position": [0, 0, 0]},
            {"name": "Underwater", "UnderwaterEffect": {"FogColor": "#0d4a5a"}}
        ]})");
        manager = rig->GetComponentInChildren<CameraManager>();
        hero = rig->Find("Hero");
        view = rig->Find("ViewCamera");
        // Tests read the view straight away, so the on-foot camera first gets time to close in on
        // the hero.
        RunSeconds(1.2);
    }

    Ref<Object> rig;
    Ref<CameraManager> manager;
    Ref<Object> hero;
    Ref<Object> view;
};

TEST_F(RigTest, TheFirstModeShowsAtOnceAndTheSameModeStartsNoBlend)
{
    EXPECT_EQ(manager->GetCurrentCameraMode()->Type(), Modes::Type::ThirdPersonBig);
    EXPECT_FALSE(manager->IsInTransition());
    // Behind the hero, closing in on the default distance of 2 at the clip speed.
    EXPECT_NEAR(Distance(view->Position(), hero->Position()), 2, 0.2f);
    // The hero stands at the origin, so negative z is behind. With a distance of at most 2.2, a z
    // below -1.9 leaves no more than about 1.1 units for any offset to the side or upwards.
    EXPECT_LT(view->Position().z, -1.9f);
    manager->SetMode(Modes::Type::ThirdPersonBig, true);
    EXPECT_FALSE(manager->IsInTransition());
    EXPECT_FALSE(manager->FastTranslation);
    EXPECT_THROW(manager->GetCameraModeByType(Modes::Type::Orbit), Error);
}

TEST_F(RigTest, AFastBlendEndsWithinHalfASecondAndTellsItsListenersOnce)
{
    int finished = 0;
    manager->RegisterTransitionCallback(hero.Get(), [&] { ++finished; });
    manager->SetMode(Modes::Type::Dead, true);
    RunFrames(2);
    // Asserted, because without a blend under way the check that it has ended would prove nothing.
    ASSERT_TRUE(manager->IsInTransition());
    RunSeconds(0.55);
    EXPECT_FALSE(manager->IsInTransition());
    EXPECT_EQ(finished, 1);
}

TEST_F(RigTest, APauseFreezesTheViewAndTheBlend)
{
    manager->SetMode(Modes::Type::Dead, false);
    RunFrames(3);
    Time::SetScale(0);
    const Vector3 frozen = view->Position();
    // Two seconds would be enough to finish the blend, as the 1.1 seconds after the pause show, so
    // anything still running on unscaled time would end it here or move the view.
    RunSeconds(2);
    EXPECT_EQ(view->Position(), frozen);
    EXPECT_TRUE(manager->IsInTransition());
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_FALSE(manager->IsInTransition());
}

TEST_F(RigTest, TheDeadCameraCirclesAtItsRate)
{
    manager->SetMode(Modes::Type::Dead, true);
    // The fast blend is over within this second, so the turn measured afterwards is the dead
    // camera's own and not the blend's.
    RunSeconds(1);
    const auto yaw = [&] { return std::atan2(view->Forward().x, view->Forward().z); };
    const float before = yaw();
    RunSeconds(1);
    float turned = yaw() - before;
    // atan2 jumps from pi to -pi, so the raw difference can be a full turn off. From 3.0 the
    // camera reaches 3.5, read as about -2.78; the difference of -5.78 becomes 0.5 once wrapped.
    Math::ToPIRange(turned);
    EXPECT_NEAR(turned, 0.5f, 0.02f);
    // 50 degrees down.
    EXPECT_NEAR(Degrees(std::asin(-view->Forward().y)), 50, 0.5f);
}

TEST_F(RigTest, WithoutAModeNothingTicks)
{
    manager->SetMode(Ref<CameraMode>(), false);
    EXPECT_FALSE(rig->Find("OnFoot")->IsActiveSelf());
    const Vector3 resting = view->Position();
    hero->SetPosition({5, 0, 5});
    RunSeconds(0.5);
    EXPECT_EQ(view->Position(), resting);
}

TEST_F(RigTest, TheFrustumTestAllowsAPointJustOutsideTheView)
{
    EXPECT_TRUE(manager->IsInCameraFrustrum(hero->Position()));
    // Straight behind the camera on its axis, where a projection that ignored the sign of the
    // depth would put the point in the middle of the screen.
    EXPECT_FALSE(manager->IsInCameraFrustrum(view->Position() - view->Forward() * 3.0f));
}

TEST_F(RigTest, WallsStopTheCameraAndPanesFadeWithTheirSharedMaterial)
{
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    const Vector3 look{10, 1, 0}; // away from the hero, whom the on-foot camera watches
    float factor = 0;
    float allowed = 0;
    collision->ProcessCollision(look, look + Vector3(0, 0.6f, 0), {0, 0, 1}, 4, factor, allowed);
    EXPECT_FLOAT_EQ(allowed, 4);
    EXPECT_FLOAT_EQ(factor, 1);

    Build(R"({"name": "Wall", "position": [10, 1, -1.7], "scale": [6, 6, 1], "BoxCollider": {}})");
    RunSteps(1);
    collision->ProcessCollision(look, look + Vector3(0, 0.6f, 0), {0, 0, 1}, 4, factor, allowed);
    // The wall's face lies 1.2 behind the look point; the tolerance is 0.5.
    EXPECT_NEAR(allowed, 0.7f, 0.01f);
    // ProcessCollision does more than fill its two results: at this short distance it has also
    // changed the view camera's near clip plane.
    EXPECT_FLOAT_EQ(view->GetComponent<Camera>()->nearClipPlane, CameraCollision::LowDistanceNearClipPlanes);

    const Ref<Object> panes = Build(R"({"name": "Panes", "children": [
        {"name": "ByTag", "tag": "CameraTransparent", "position": [10, 1, -0.6], "scale": [3, 3, 0.1], "BoxCollider": {},
         "MeshRenderer": {"mesh": "@shapes/cube", "materials": {"type": "Material", "values": {"_Color": "#ffffffff"}}}},
        {"name": "ByMarker", "position": [10, 1, -0.9], "scale": [3, 3, 0.1], "BoxCollider": {}, "TransparentCollision": {},
         "MeshRenderer": {"mesh": "@shapes/cube"}}
    ]})");
    const Ref<MeshRenderer> first = panes->Find("ByTag")->GetComponent<MeshRenderer>();
    // With one material on both renderers a query meets it twice, yet it has to fade to a single
    // half and come back to the alpha it had before the first pane.
    panes->Find("ByMarker")->GetComponent<MeshRenderer>()->SetSharedMaterial(first->SharedMaterial());
    RunSteps(1);
    // A pane stays faded as long as queries keep meeting it, hence one query a frame. Once the
    // loop ends the material gets its alpha back over time.
    for (int frame = 0; frame < 30; ++frame) {
        collision->ProcessCollision(look, look + Vector3(0, 0.6f, 0), {0, 0, 1}, 4, factor, allowed);
        RunFrames(1);
    }
    EXPECT_NEAR(allowed, 0.7f, 0.01f);
    EXPECT_NEAR(first->SharedMaterial()->MainColor().a, 0.5f, 0.02f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(first->SharedMaterial()->MainColor().a, 1);
}

TEST_F(RigTest, TheCameraStopsAtTheWallLessTheToleranceButNeverNearerThanItsMinimumUnlessAThinWallWouldHideTheView)
{
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    const Vector3 look{10, 1, 0};
    // How far behind the look point the wall's face is, how thick the wall is, and where the camera may be (tolerance
    // 0.5, minimum 0.5). Held at its minimum the camera may stand inside a thick wall, not beyond a thin one.
    const struct {
        // Face distance less the tolerance, kept between the minimum and the wanted 4: 1.2 gives
        // 0.7, 0.6 would give 0.1 and is raised to 0.5, and 6 would give 5.5 and is cut to 4.
        float wall;
        // Decides whether the minimum holds. A wall at 0.3 that is 0.1 thick ends at 0.4, so a
        // camera at 0.5 would be beyond it and is pulled in front; one 0.3 thick ends at 0.6, so
        // the camera stays at 0.5, inside it.
        float thickness;
        float allowed;
    } cases[] = {{1.2f, 1, 0.7f},
                 {0.6f, 1, 0.5f},
                 {0.3f, 1, 0.5f},
                 {0.05f, 1, 0.5f},
                 {6, 1, 4},
                 {0.6f, 0.05f, 0.5f},
                 {0.3f, 0.1f, 0.3f - ViewCollision::WallClearance},
                 {0.05f, 0.1f, 0},
                 {0.3f, 0.3f, 0.5f}};
    for (const auto& wallCase : cases) {
        // A box is placed by its centre, so half the thickness is added to keep the near face at
        // the listed distance: 0.3 and 0.1 give a centre at -0.35.
        const Ref<Object> wall = Build(
            fmt::format(R"({{"name": "Wall", "position": [10, 1, {}], "scale": [6, 6, {}], "BoxCollider": {{}}}})",
                        -wallCase.wall - wallCase.thickness / 2, wallCase.thickness));
        RunSteps(1);
        float factor = 0;
        float allowed = 0;
        collision->ProcessCollision(look, look + Vector3(0, 0.6f, 0), {0, 0, 1}, 4, factor, allowed);
        EXPECT_NEAR(allowed, wallCase.allowed, 0.01f)
            << "a wall " << wallCase.wall << " behind the look point, " << wallCase.thickness << " thick";
        Destroy(wall);
        RunSteps(1);
    }
}

TEST_F(RigTest, APaneMetWhileItsMaterialIsFadedAndAManagerGoneInMidFadeLeaveTheTrueAlpha)
{
    const Ref<Object> panes = Build(R"({"name": "Panes", "children": [
        {"name": "Near", "MeshRenderer": {"mesh": "@shapes/cube",
            "materials": {"type": "Material", "values": {"_Color": "#ffffffd9"}}}},
        {"name": "Far", "MeshRenderer": {"mesh": "@shapes/cube"}}
    ]})");
    const Ref<Material> glass = panes->Find("Near")->GetComponent<MeshRenderer>()->SharedMaterial();
    panes->Find("Far")->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    // Taken before any fade. The colour's alpha of d9 is 217 of 255, about 0.85, so a manager that
    // restored to full opacity would be caught.
    const float original = glass->MainColor().a;
    const Ref<TransparencyManager> fading = TransparencyManager::Instance();
    for (int frame = 0; frame < 10; ++frame) {
        fading->UpdateObject(panes->Find("Near"));
        RunFrames(1);
    }
    ASSERT_LT(glass->MainColor().a, original - 0.1f);
    // The far pane is met with the material already faded: it must not take that alpha for its own.
    for (int frame = 0; frame < 10; ++frame) {
        fading->UpdateObject(panes->Find("Far"));
        RunFrames(1);
    }
    RunSeconds(2);
    EXPECT_FLOAT_EQ(glass->MainColor().a, original);

    fading->UpdateObject(panes->Find("Near"));
    RunFrames(5);
    ASSERT_LT(glass->MainColor().a, original - 0.05f);
    // Once the manager is gone its fade can no longer run back over time, so it has to restore the
    // shared material at once on its way out.
    Destroy(fading);
    RunFrames(1);
    EXPECT_FLOAT_EQ(glass->MainColor().a, original);
}

TEST_F(RigTest, AScriptedPickWritesTheGroundPointUnderTheScreenAndAPickOfTheSkyChangesNothing)
{
    // The code defaults keep the view at the hero's feet, so the ground lies a little below them.
    Build(R"({"name": "Ground", "position": [0, -1.5, 0], "scale": [40, 1, 40], "BoxCollider": {}})");
    const Ref<CustomInput> script = Build(R"({"name": "Script", "CustomInput": {}})")->GetComponent<CustomInput>();
    RunSteps(1);
    const Ref<Camera> camera = view->GetComponent<Camera>();
    const Input& waypoint = InputManager::Instance()->GetInput(InputType::WaypointPos);

    const Vector3 ground{1, -1, 3};
    const Vector3 screen = camera->WorldToScreenPoint(ground);
    // A round trip: the ground point is projected to the screen and the pick casts back from
    // there. The box is centred at -1.5 and 1 high, so its top, and the point, lie at -1.
    script->OnWaypoint({screen.x, screen.y});
    ASSERT_TRUE(waypoint.Valid);
    EXPECT_NEAR(Distance(std::any_cast<Vector3>(waypoint.Value), ground), 0, 0.01f);

    // Above the horizon the ray meets nothing, and the earlier pick stands.
    const Vector3 sky = camera->WorldToScreenPoint(view->Position() + Vector3(0, 50, 10));
    script->OnWaypoint({sky.x, sky.y});
    EXPECT_NEAR(Distance(std::any_cast<Vector3>(waypoint.Value), ground), 0, 0.01f);
}

TEST_F(RigTest, AMarkerForTheVehicleCameraBlocksInOtherModes)
{
    const Ref<Object> car = Build(R"({"name": "Car", "position": [0, 1, -2], "scale": [3, 3, 1], "BoxCollider": {},
        "IgnoreCollision": {"NeededCameraMods": ["ThirdPersonVehicle"]}})");
    RunSteps(1);
    const Ref<Collider> box = car->GetComponent<Collider>();
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    EXPECT_EQ(collision->GetCollisionClass(*box), ViewCollision::CollisionClass::Collision);
    manager->SetMode(Modes::Type::ThirdPersonVehicle, true);
    // No frame runs in between: the class follows the mode as soon as it is set, even while the
    // view is still to blend.
    EXPECT_EQ(collision->GetCollisionClass(*box), ViewCollision::CollisionClass::Ignore);
}

TEST_F(RigTest, EffectsAreMadeOnceAndFreezeWhilePaused)
{
    const Ref<EffectManager> effects = EffectManager::Instance();
    const Ref<CameraEffect> kick = effects->Create(CameraEffects::Type::FireKick);
    EXPECT_EQ(kick, effects->Create(CameraEffects::Type::FireKick));
    EXPECT_EQ(kick, rig->Find("CameraEffects")->GetComponent<FireKick>());
    EXPECT_FALSE(effects->Create(static_cast<CameraEffects::Type>(7)));
    // Each class once, though the earthquake shakes as the sprint does and the head-shake moves as the nod.
    const Ref<CameraEffect> quake = effects->Create(CameraEffects::Type::Earthquake);
    const Ref<CameraEffect> no = effects->Create(CameraEffects::Type::No);
    EXPECT_NE(effects->Create(CameraEffects::Type::SprintShake), quake);
    EXPECT_NE(effects->Create(CameraEffects::Type::Yes), no);
    EXPECT_EQ(effects->Create(CameraEffects::Type::Earthquake), quake);

    const Ref<CameraEffect> shake = effects->Create(CameraEffects::Type::SprintShake);
    shake->Loop = true;
    shake->Play();
    RunSeconds(2.5);
    EXPECT_TRUE(shake->Playing);
    shake->Stop();

    kick->Play();
    RunFrames(3);
    Time::SetScale(0);
    const Quaternion held = view->Rotation();
    RunFrames(10);
    EXPECT_EQ(view->Rotation(), held);
    Time::SetScale(1);
    RunSeconds(0.3);
    EXPECT_FALSE(kick->Playing);
}

TEST_F(RigTest, ABurstOfKicksSettlesWhereTheViewStood)
{
    // A minigun plays the one kick again every few frames, long before the last one has settled.
    const Ref<CameraEffect> kick = EffectManager::Instance()->Create(CameraEffects::Type::FireKick);
    const float pitch = ToEuler(view->Rotation()).x;
    // Raising the view lowers its pitch, hence the minus sign. DeltaAngle takes the short way
    // round: from 1 to 359 degrees is -2, a lift of 2.
    const auto lifted = [&] { return -DeltaAngle(pitch, ToEuler(view->Rotation()).x); };
    for (int shot = 0; shot < 30; ++shot) {
        kick->Play();
        // Four frames are about a third of the 0.2 second kick, so a replay starts from a view
        // that is still raised. Should a kick take that for its resting pose, the lifts would add
        // up and stay.
        RunFrames(4);
    }
    EXPECT_GT(lifted(), 0.5f) << "the burst lifts the view";
    RunSeconds(0.5);
    EXPECT_FALSE(kick->Playing);
    EXPECT_NEAR(lifted(), 0, 0.05f) << "and it comes back down";
}

TEST_F(RigTest, TheViewFogsOnlyWhileTheSurfaceIsReportedAboveIt)
{
    const Ref<UnderwaterEffect> water = UnderwaterEffect::Instance();
    manager->SetMode(Ref<CameraMode>(), false);
    const auto reportEachStep = [&](float surface, int steps) {
        for (int step = 0; step < steps; ++step) {
            // The report has to be repeated each step, as it lapses within two steps without one.
            water->SetDepth(surface);
            RunSteps(1);
        }
    };
    view->SetPosition({0, 4.95f, 0});
    reportEachStep(5, 3);
    EXPECT_FALSE(water->IsEffectEnabled());
    view->SetPosition({0, 4.8f, 0});
    reportEachStep(5, 3);
    EXPECT_TRUE(water->IsEffectEnabled());
    EXPECT_TRUE(Environment::Current().fog.on);
    EXPECT_EQ(view->GetComponent<Camera>()->clearFlags, ClearMode::SolidColor);
    RunSteps(2);
    EXPECT_FALSE(water->IsEffectEnabled());
    EXPECT_FALSE(Environment::Current().fog.on);
    EXPECT_EQ(view->GetComponent<Camera>()->clearFlags, ClearMode::Skybox);
}

TEST_F(RigTest, ReversingFastTurnsTheChaseCameraToLookAlongTheTravel)
{
    manager->SetMode(Modes::Type::ThirdPersonVehicle, true);
    RunSeconds(1.5);
    EXPECT_LT(view->Position().z, hero->Position().z);
    // Backwards at 8 units a second, some 29 km/h, past the 20 km/h at which the view follows the travel.
    for (int step = 0; step < 300; ++step) {
        // The hero is moved by position alone, so the speed has to be worked out from the distance
        // covered.
        hero->SetPosition(hero->Position() + Vector3(0, 0, -8 * Time::step));
        RunSteps(1);
    }
    EXPECT_GT(view->Position().z, hero->Position().z);
    EXPECT_LT(view->Forward().z, -0.8f);
}

TEST_F(RigTest, InFlightTheViewTurnsIntoTheTravelAndPullsBackWithSpeed)
{
    manager->SetMode(Modes::Type::Fly, false);
    RunSeconds(1.5);
    const float resting = Distance(view->Position(), hero->Position());
    // Sideways at 15 units a second while the hero faces ahead: the view comes round to look along the flight.
    for (int frame = 0; frame < 240; ++frame) {
        hero->SetPosition(hero->Position() + Vector3(15.0f / 60, 0, 0));
        RunFrames(1);
    }
    EXPECT_GT(view->Forward().x, 0.95f);
    EXPECT_GT(Distance(view->Position(), hero->Position()), resting + 0.5f);
}

TEST_F(RigTest, TwoBandsSplitTheViewDistanceAndKeepItsTotal)
{
    const Ref<MultiCamera> camera = view->GetComponent<MultiCamera>();
    const Ref<Object> far = Build(R"({"name": "Far", "Camera": {}})");
    camera->viewCameras.push_back(far->GetComponent<Camera>());
    // The shares set below divide this total: 0.2 of 500 ends the first band at 100 and the
    // remaining 0.8 reaches 500.
    camera->SetCameraFarClipPlan(500);
    MultiCamerasConfig config;
    config.CamerasNumber = 2;
    config.camerasFarClipPlans = {0.2f, 0.8f};
    camera->SetMultiCamerasConfig(&config);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 500);
    EXPECT_FLOAT_EQ(view->GetComponent<Camera>()->farClipPlane, 100);
    // Starts 3 units before the first band ends, so the bands overlap and leave no gap between
    // them.
    EXPECT_FLOAT_EQ(far->GetComponent<Camera>()->nearClipPlane, 97);
    EXPECT_FLOAT_EQ(view->GetComponent<Camera>()->nearClipPlane, MultiCamera::DefaultNearFarClipPlan);
    // The configuration has two shares, so index 3 is out of range: it gives 0 and logs an error.
    EXPECT_FLOAT_EQ(config.GetFarClipPlan(3), 0);
    EXPECT_TRUE(TakeError("Something wrong in MultiCamerasConfig"));
    camera->SetMultiCamerasConfig(Ref<MultiCamerasConfig>());
    EXPECT_TRUE(TakeError("Trying set null as config"));
}

} // namespace
} // namespace Game
