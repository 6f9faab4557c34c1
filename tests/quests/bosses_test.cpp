/*
 * Checks the parts a boss is made of: the state machine that picks its actions, the shooting that
 * ties weapons to animations, and the values, sensors and targets of one boss. The brain is a JSON
 * graph whose transitions depend on the time spent in a state. Shooting takes two steps, as
 * Atack() starts an action with a weapon and the animation's Action() later fires it. These bosses
 * have no animator, so the tests call Action() and EndAction() themselves.
 */
#include "platform/animation/animation_clip.h"
#include "quests/bosses/boss_ai.h"
#include "quests/bosses/boss_body.h"
#include "quests/bosses/boss_manager.h"
#include "quests/bosses/freezero_boss.h"
#include "tests/support/game_test.h"
#include "tests/support/wav.h"

namespace Game {
namespace {

/// A boss brain of three states: "Wait" leaves for "Go" after a second, passing a first transition whose target
/// port is left unconnected; "Go" has two true transitions, of which only the first fires.
class StateControllerTest : public GameTest {
protected:
    StateControllerTest()
    {
        // No connection is listed for "nowhere", though its decision is true from the start, so
        // the brain has to pass over it to reach "later".
        Mount("brain.json", R"({"type": "AIGraph", "startState": "Wait", "nodes": [
            {"type": "State", "name": "Wait", "transitions": [
                {"decision": {"type": "TimeOverStateDesition", "time": 0}, "truePortName": "nowhere"},
                {"decision": {"type": "TimeOverStateDesition", "time": 1}, "truePortName": "later"}],
             "connections": [{"port": "later", "node": "Go"}]},
            {"type": "State", "name": "Go", "transitions": [
                {"decision": {"type": "TimeOverStateDesition", "time": 0.1}, "truePortName": "first"},
                {"decision": {"type": "TimeOverStateDesition", "time": 0.1}, "truePortName": "second"}],
             "connections": [{"port": "first", "node": "First"}, {"port": "second", "node": "Second"}]},
            {"type": "State", "name": "First"},
            {"type": "State", "name": "Second"}]})");
        controller = Build<StateController>(R"({"StateController": {"m_AiGragh": "@brain"}})");
    }

    std::string Current() const { return controller->currentState() ? controller->currentState()->nodeName : ""; }

    Ref<StateController> controller;
};

TEST_F(StateControllerTest, ABossStandsInertUntilSetUpThenFollowsItsFirstTrueTransition)
{
    // Time before SetupAI() must not count, or Wait would be over as soon as the boss is set up.
    RunSeconds(2);
    EXPECT_EQ(Current(), "");
    controller->SetupAI(true, {});
    EXPECT_EQ(Current(), "Wait");
    RunSeconds(0.9);
    EXPECT_EQ(Current(), "Wait") << "the unconnected port keeps the state, and the next transition waits its time";
    // The time in Wait is now 0.9 + 0.2 = 1.1 seconds, past the 1 second it asks for.
    RunSeconds(0.2);
    EXPECT_EQ(Current(), "Go");
    RunSeconds(0.2);
    // Both decisions of Go turn true at 0.1 seconds, and the order in the graph decides between
    // them.
    EXPECT_EQ(Current(), "First");
    const float idle = controller->stateTimeElapsed;
    RunSeconds(1);
    EXPECT_GT(controller->stateTimeElapsed, idle) << "a state without transitions idles, and its time grows";
}

TEST_F(StateControllerTest, EnteringTheCurrentStateRestartsItsTime)
{
    controller->SetupAI(true, {});
    RunSeconds(0.5);
    // Entering the same state again counts as a transition and clears its time, while a null state
    // is refused.
    EXPECT_TRUE(controller->TransitionToState(controller->currentState()));
    EXPECT_EQ(controller->stateTimeElapsed, 0);
    EXPECT_FALSE(controller->TransitionToState(nullptr));
}

TEST_F(StateControllerTest, WithoutATargetNothingMovesAndEveryQuestionAboutItIsNo)
{
    // The controller has no body: an action that reached for the target's position or the movement would throw.
    RangeDecision range;
    // The range is wide enough that a no can only come from the missing target, not from its
    // distance.
    range.range = 1000;
    ActiveStateDecision about;
    EXPECT_FALSE(range.Decide(*controller));
    EXPECT_FALSE(about.Decide(*controller));
    ChaseAction().Act(*controller);

    controller->chaseTarget = Object::Create("Target");
    EXPECT_TRUE(range.Decide(*controller));
    Destroy(controller->chaseTarget);
    // The reference is still set after the target is destroyed, so the decision has to notice that
    // its object is gone.
    RunFrames(1);
    EXPECT_FALSE(range.Decide(*controller)) << "a target destroyed by a change of form is no target";
}

/// A boss body without an animator, with two weapons that have a clip and a sound.
class BossShootingTest : public GameTest {
protected:
    BossShootingTest()
    {
        Mount("shot.wav", ToneWav(0.1f));
        Mount("rocket.json", R"({"RocketShot": {"m_FlySpeed": 10}})");
        // "." points to a component on the boss itself, and "First:Smash" to one on the named
        // child. The order of the list gives the weapons their indices 0 and 1.
        const Ref<Object> boss = Build(R"({"name": "Boss",
            "BossManager": {"m_Shooting": ".", "m_HitEntity": "."}, "BossHitEntity": {},
            "BossAnimationController": {}, "BossShooting": {"m_AnimationController": ".", "manager": ".",
                "weapons": ["First:Smash", "Second:Smash"]},
            "children": [
                {"name": "First", "Smash": {"m_ShotPrefab": "@rocket", "weaponShotClip": "@shot.wav"}},
                {"name": "Second", "Smash": {"m_ShotPrefab": "@rocket", "weaponShotClip": "@shot.wav"}}]})");
        shooting = boss->GetComponent<BossShooting>();
        animation = boss->GetComponent<BossAnimationController>();
        // A weapon without a clip never starts an action, so each gets an empty one, which is
        // enough to count as present.
        for (const Ref<BossWeapon>& weapon : shooting->weapons)
            weapon->weaponAnimationClip =
                Assets::Adopt(AnimationClip::Import("Swing", {}, Value())).As<AnimationClip>();
    }

    Ref<BossShooting> shooting;
    Ref<BossAnimationController> animation;
};

TEST_F(BossShootingTest, AnActionFiresTheWeaponItStartedWithEvenWhenAnotherIsAskedForMidClip)
{
    shooting->Atack(0);
    EXPECT_FALSE(animation->CanPlayAction());
    // Asked for while the first action is still running, so it must not change which weapon fires.
    shooting->Atack(1);
    // Starting the action launches nothing yet: the rocket appears when the clip reaches its
    // Action() event.
    EXPECT_EQ(Scenes::Find("rocket(Clone)"), nullptr);
    animation->Action();
    EXPECT_FALSE(shooting->weapons[0]->IsReady()) << "the first weapon fired and reloads";
    EXPECT_TRUE(shooting->weapons[1]->IsReady());
    EXPECT_NE(Scenes::Find("rocket(Clone)"), nullptr);
    animation->EndAction();
    EXPECT_TRUE(animation->CanPlayAction());
}

TEST_F(BossShootingTest, AWeaponWithoutAClipOrASoundNeverFires)
{
    shooting->weapons[0]->weaponAnimationClip = nullptr;
    shooting->Atack(0);
    // Without a clip no action starts, so the boss is not left waiting for an end that would never
    // come.
    EXPECT_TRUE(animation->CanPlayAction());
    shooting->weapons[1]->weaponShotClip = nullptr;
    shooting->Atack(1);
    animation->Action();
    // Still being ready shows that the weapon did not fire, since a shot makes it reload.
    EXPECT_TRUE(shooting->weapons[1]->IsReady());
}

TEST_F(BossShootingTest, ARocketLaunchedWhereThePlayerStandsArrivesAtOnce)
{
    // Without a player the target is the origin, where this rocket starts.
    const Ref<RocketShot> rocket = Build<RocketShot>(R"({"RocketShot": {}})");
    rocket->Init(1, nullptr);
    RunSteps(1);
    EXPECT_FALSE(rocket->IsActive());
    const Vector3 place = rocket->Position();
    // With no distance to the target there is no direction to fly in, and a division by that
    // distance would leave NaN in the position.
    EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z));
}

// Adds nothing to GameTest, but gives these tests a suite name of their own.
class FreezeroTest : public GameTest {};

TEST_F(FreezeroTest, ASecondTargetStartsFromTheValueReachedOnTheWayToTheFirst)
{
    SmoothValue value;
    value.ThresholdTime = 1;
    value.SetValue(1);
    RunSeconds(0.5);
    const float halfway = value.Value();
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    value.SetValue(0);
    // Turning back halfway must not make the value jump: it goes on from about 0.5 and not from 1.
    EXPECT_NEAR(value.Value(), halfway, 1e-4f);
    // Slightly longer than the ThresholdTime of 1 second, so the value has landed exactly on its
    // target.
    RunSeconds(1.1);
    EXPECT_EQ(value.Value(), 0);
}

TEST_F(FreezeroTest, ARaySensorWithANegativeDistanceCastsTheOtherWay)
{
    GroundSensor::RayDetectingData ray{.m_Direction = {0, 1, 0}, .m_Distance = -2};
    // The direction is multiplied by the distance, so up times -2 points 2 down.
    EXPECT_EQ(ray.Ray(), Vector3(0, -2, 0));
    GroundSensor::SphereDetectingData sphere{.m_Radius = -0.5f};
    EXPECT_EQ(sphere.Radius(), 0.5f);
    // The floor is 1 high around the origin, so its top is at 0.5. The ray runs down from 1 to -1
    // and crosses it, while a ray going up would miss.
    const Ref<GroundSensor> sensor = Build<GroundSensor>(R"({"position": [0, 1, 0], "GroundSensor": {
        "m_RayData": {"m_Direction": [0, 1, 0], "m_Distance": -2}}})");
    Build(R"({"name": "Floor", "BoxCollider": {"size": [10, 1, 10]}})");
    RunSteps(2);
    EXPECT_TRUE(sensor->IsGrounded());
}

TEST_F(FreezeroTest, ATargetThatDiesIsForgottenAtOnce)
{
    const Ref<FreezeroBoss> boss = Make<FreezeroBoss>("Freezero");
    const Ref<HitEntity> hero = Build<HitEntity>(R"({"HitEntity": {"Health": {"Max": 10, "Current": 10}}})");
    boss->SetTarget(hero);
    EXPECT_EQ(boss->Target(), hero);
    hero->Die();
    // Checked without running a frame: the death itself clears the target.
    EXPECT_EQ(boss->Target(), nullptr);
    // This boss was made without a brain, so the complaint about its start state is expected and
    // is taken here.
    EXPECT_TRUE(TakeError("Start state of"));
}

} // namespace
} // namespace Game
