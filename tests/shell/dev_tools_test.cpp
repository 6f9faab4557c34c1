/*
 * Exercises the developer aids: a damage meter, a shared update loop, a copier of transforms, a
 * tool that places prefabs under holders, and the switch of a player's body. The tests build small
 * object trees from JSON, call a tool or raise its trigger flag, and read the tree back. Flags act
 * only when a frame runs, while direct calls such as Tweak and SetMeUp are checked at once. The
 * transform and body tests have fixtures of their own, which build the trees anew for each test.
 */
#include "character/managers/player_manager.h"
#include "platform/render/mesh_renderer.h"
#include "shell/tools/dev_aids.h"
#include "shell/tools/player_setuper.h"
#include "shell/tools/test_aids.h"
#include "tests/support/game_test.h"
#include "vehicles/transformer/transformer.h"

namespace Game::Tools {
namespace {

using DevToolsTest = GameTest;

// Three hits of 10 make 30, and a rate of 3 means that the total is divided by 10 s. The log is
// still absent after the first 3 s and present by 10.1 s.
TEST_F(DevToolsTest, TheDamageMeterLogsTheTotalAndThePerSecondOverItsTime)
{
    const Ref<DPSMeter> meter = Make<DPSMeter>("Dummy");
    // If the hits did take health, 20 of these 50 would be left at the check below.
    meter->Health.Setup(50, 50);
    for (int hit = 0; hit < 3; ++hit) {
        meter->OnHit(DamageType::Bullet, {}, 10, {}, {}, 0);
        RunSeconds(1);
    }
    EXPECT_EQ(meter->Health.Current, 50) << "it never loses health";
    EXPECT_FALSE(Logged("Total damage"));
    RunSeconds(7.1);
    EXPECT_TRUE(Logged("Total damage: 30 DPS: 3"));
}

TEST_F(DevToolsTest, TheUpdateLoopMovesEachRegisteredUnitAndItsListGoesWithTheAsset)
{
    // Both units name this asset as "@units" and the loop is handed the same one, so registering
    // with the container is all that ties a unit to the loop.
    Mount("units.json", R"({"type": "UpdateContainer"})");
    const Ref<UpdateContainer> units = Assets::Load<UpdateContainer>("units");
    const Ref<Object> unit = Build(R"({"name": "Unit", "SimpleUnit": {"m_Container": "@units"}})");
    const Ref<Object> resting = Build(R"({"name": "Resting", "SimpleUnit": {"m_Container": "@units"}})");
    // A disabled unit stays in the container, hence the count of 2 below, but the loop must not
    // move it.
    resting->GetComponent<SimpleUnit>()->SetEnabled(false);
    Make<UpdateManager>("Loop")->m_container = units;
    ASSERT_EQ(units->Units().size(), 2u);

    const Vector3 velocity = unit->GetComponent<SimpleUnit>()->velocity;
    RunSeconds(1);
    // One second from the origin brings the unit to a position equal to its velocity; the
    // tolerance allows for whole frames not adding up to exactly 1 s.
    EXPECT_NEAR(Distance(unit->Position(), velocity), 0, 0.05f);
    EXPECT_EQ(resting->Position(), Vector3(0));
    Destroy(*resting);
    // The list is read after a frame, once the destroyed unit has left it.
    RunFrames();
    EXPECT_EQ(units->Units().size(), 1u);

    // The container logs this text when it is unloaded, so it must be missing before UnloadAll and
    // present after it, even though the test still holds a Ref to the asset.
    EXPECT_FALSE(Logged("ddd"));
    Assets::UnloadAll();
    EXPECT_TRUE(Logged("ddd"));
}

/// Target and changeable trees of the same shape: Root/A/B/C, the target's moved to x = 1, 2, 3, 4 by level.
class TransformTweakerTest : public GameTest {
protected:
    TransformTweakerTest()
    {
        tweaker = Make<TransformTweaker>("Tweaker");
        tweaker->TargetTransform = Build(R"({"name": "Target", "position": [1, 0, 0], "children": [{"name": "A",
            "position": [2, 0, 0], "children": [{"name": "B", "position": [3, 0, 0], "children": [{"name": "C",
            "position": [4, 0, 0]}]}]}]})");
        // Every position here is 0, so any other value must have come from the target. "Stray" has
        // no namesake there and must stay where it is.
        tweaker->ChangeableTransform = Build(R"({"name": "Changeable", "children": [{"name": "A", "children": [
            {"name": "B", "children": [{"name": "C"}]}]}, {"name": "Stray"}]})");
        // Tests start from copying positions only, in the parent's space, and change these flags
        // before calling Tweak when they need something else.
        tweaker->copyPosition = true;
        tweaker->copyLocalValue = true;
    }

    // The path starts below the changeable root, so the root's own position is read directly. The
    // path must exist, as the result of Find is used unchecked.
    float LocalX(std::string_view path) const { return tweaker->ChangeableTransform->Find(path)->LocalPosition().x; }

    Ref<TransformTweaker> tweaker;
};

TEST_F(TransformTweakerTest, WarnsAndChangesNothingWithoutBothTransformsOrAnythingToCopy)
{
    // This was the only option selected by the fixture, so now nothing is left to copy.
    tweaker->copyPosition = false;
    tweaker->Tweak();
    EXPECT_TRUE(Logged("At least one option should be selected in 'what to copy'"));
    tweaker->copyPosition = true;
    // The exchange empties the tweaker's field while the local Ref keeps the tree at hand, so that
    // its position can still be read after the call.
    const Ref<Object> changeable = std::exchange(tweaker->ChangeableTransform, {});
    tweaker->Tweak();
    EXPECT_TRUE(Logged("Not set target transform or changable transform"));
    EXPECT_EQ(changeable->LocalPosition().x, 0);
}

TEST_F(TransformTweakerTest, ItsTriggerFlagCopiesOnceAtTheNextFrameAndSpringsBack)
{
    tweaker->tweak = true;
    RunFrames();
    EXPECT_EQ(tweaker->ChangeableTransform->LocalPosition().x, 1);
    EXPECT_FALSE(tweaker->tweak);
    // Moved back to 0 so that a second copy would show: it would put x at 1 again.
    tweaker->ChangeableTransform->SetLocalPosition({});
    RunFrames();
    EXPECT_EQ(tweaker->ChangeableTransform->LocalPosition().x, 0) << "once only";
}

// The root is copied in each case, and expanding a transform copies its children. With howDeep 0
// only the root is expanded, so A gets 2; with 1 A is expanded too and B gets 3; with 5 the whole
// chain is reached and C gets 4. Without recursion howDeep has no effect, and the 5 there leaves
// all three at 0.
TEST_F(TransformTweakerTest, TheWalkExpandsAtMostHowDeepPlusOneTransformsInAll)
{
    struct Case {
        bool recursive;
        int howDeep;
        std::array<float, 3> expected; ///< A, A/B, A/B/C
    };
    for (const Case& test :
         {Case{false, 5, {0, 0, 0}}, Case{true, 0, {2, 0, 0}}, Case{true, 1, {2, 3, 0}}, Case{true, 5, {2, 3, 4}}}) {
        // The cases share one tree, so values copied by the case before must be cleared or they
        // would pass for this one's.
        for (const std::string_view path : {"A", "A/B", "A/B/C"})
            tweaker->ChangeableTransform->Find(path)->SetLocalPosition({});
        tweaker->recursive = test.recursive;
        tweaker->howDeep = test.howDeep;
        tweaker->Tweak();
        SCOPED_TRACE(testing::Message() << "recursive " << test.recursive << ", depth " << test.howDeep);
        EXPECT_EQ(tweaker->ChangeableTransform->LocalPosition().x, 1);
        EXPECT_EQ(LocalX("A"), test.expected[0]);
        EXPECT_EQ(LocalX("A/B"), test.expected[1]);
        EXPECT_EQ(LocalX("A/B/C"), test.expected[2]);
        EXPECT_EQ(LocalX("Stray"), 0) << "no twin under the target";
    }
}

TEST_F(TransformTweakerTest, WorldValuesArePlacedInTheWorldAndScaleStaysLocal)
{
    tweaker->copyLocalValue = false;
    tweaker->copyScale = true;
    tweaker->TargetTransform->SetLocalScale({2, 2, 2});
    // The parent at y = 5 tells the two modes apart: a local copy would end at (1, 5, 0) in the
    // world, a world copy at (1, 0, 0).
    tweaker->ChangeableTransform->SetParent(Build(R"({"name": "Moved", "position": [0, 5, 0]})"));
    tweaker->Tweak();
    EXPECT_EQ(tweaker->ChangeableTransform->Position(), Vector3(1, 0, 0));
    // Scale is copied as a local value even with copyLocalValue off.
    EXPECT_EQ(tweaker->ChangeableTransform->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(DevToolsTest, PrefabsAreSetUpUnderEachHolderAndClearedAgain)
{
    // "Left" has no respawner and so takes the setuper's own Prefab, the crate. "Right" names the
    // barrel in its ObjectRespawner, which counts although that component is disabled.
    const Ref<PrefabsSetuper> setuper = Build<PrefabsSetuper>(R"({"name": "Setuper", "children": [
        {"name": "Crate", "active": false},
        {"name": "Barrel", "active": false},
        {"name": "Left", "position": [-3, 0, 0]},
        {"name": "Right", "position": [3, 0, 0], "ObjectRespawner": {"ObjectPrefab": "../Barrel", "enabled": false}}],
        "PrefabsSetuper": {"Prefab": "Crate", "Holders": ["Left", "Right"]}})");
    const Ref<Object> left = setuper->Holders[0];
    const Ref<Object> right = setuper->Holders[1];
    setuper->SetMeUp();
    ASSERT_EQ(setuper->Created().size(), 2u);
    EXPECT_EQ(left->Child(0)->Name(), "Crate(Clone)");
    EXPECT_EQ(right->Child(0)->Name(), "Barrel(Clone)") << "the holder's respawner template goes first";
    EXPECT_EQ(right->Child(0)->Position(), Vector3(3, 0, 0));

    // A second set-up adds to the first, so each holder now has two copies and the first child is
    // the older one.
    setuper->SetMeUp();
    const Ref<Object> older = left->Child(0);
    setuper->DeleteLastCreated();
    RunFrames();
    EXPECT_EQ(left->ChildCount(), 1) << "only the last set-up's copies go";
    EXPECT_TRUE(older);
    setuper->DeleteAllCreatedPrefabs();
    // No frame runs between the deletion and this count, so the copies must leave their holders at
    // once.
    EXPECT_EQ(left->ChildCount() + right->ChildCount(), 0);
    EXPECT_TRUE(setuper->Created().empty());

    setuper->TogleEnableDisableHolders = true;
    RunFrames();
    EXPECT_FALSE(left->IsActiveSelf());
    EXPECT_FALSE(setuper->TogleEnableDisableHolders) << "a trigger springs back";
}

} // namespace
} // namespace Game::Tools

namespace Game {
namespace {

/// A form whose body has both hands, each holding an attachment, and a body to give it in place of that one.
class PlayerModelSwitchTest : public GameTest {
protected:
    /// A body whose hands hold these children, written as JSON lists' insides.
    static std::string Body(std::string_view name, std::string_view right, std::string_view left)
    {
        // Writes one arm as a chain from shoulder to hand, with the held children as the insides
        // of the hand's list; an empty string gives an empty hand. The four closing pairs at the
        // end match the four nested bones.
        const auto arm = [](std::string_view side, std::string_view held) {
            const std::string s(side);
            return R"({"name": "shoulder.)" + s + R"(", "children": [{"name": "upper_arm.)" + s +
                   R"(", "children": [{"name": "forearm.)" + s + R"(", "children": [{"name": "hand.)" + s +
                   R"(", "children": [)" + std::string(held) + "]}]}]}]}";
        };
        // The bone names must agree with the paths in RightHandBone and LeftHandBone, by which the
        // tests find the hands. The skin starts without shadows, so a copy that casts them shows
        // that the switch turned them on.
        return R"({"name": ")" + std::string(name) +
               R"(", "children": [{"name": "metarig", "children": [{"name": "hips", "children": [{"name": "spine",
               "children": [{"name": "chest", "children": [)" +
               arm("R", right) + ", " + arm("L", left) +
               R"(]}]}]}]}, {"name": "Skin", "SkinnedMeshRenderer": {"castsShadows": false}}]})";
    }

    PlayerModelSwitchTest()
    {
        form =
            Build<PlayerSetuperHelper>(R"({"name": "Form", "PlayerSetuperHelper": {}, "Transformer": {"enabled": false,
            "transformationModel": "Transformation"}, "children": [{"name": "Transformation", "active": false}]})");
        oldModel =
            Build(Body("Model", R"({"name": "WeaponsPlaceholder"}, {"name": "HookPlaceholder"}, {"name": "Ring"})",
                       R"({"name": "LeftWeaponsPlaceholder", "position": [0, 0.1, 0]})"));
        oldModel->SetParent(&form->GetObject());
        // A place away from the origin, so that a copy left at the origin would be noticed.
        oldModel->SetPosition({2, 0, 3});
        // The hands are empty, so an attachment found on the copy can only have come from the old
        // body.
        suit = Build(Body("Suit", "", ""));
        suit->SetActive(false);
    }

    Ref<PlayerSetuperHelper> form;
    Ref<Object> oldModel;
    Ref<Object> suit;
};

TEST_F(PlayerModelSwitchTest, TheNewBodyStandsInTheOldOnesPlaceWithTheHandAttachments)
{
    // The suit is a template: the switch returns a copy of it, puts the copy under the form and
    // moves the named attachments from the old hands to the same hands of the copy.
    const Ref<Object> copy = PlayerSetuper::SwitchModel(*form, suit, oldModel);
    EXPECT_EQ(copy->Parent().Get(), &form->GetObject());
    EXPECT_EQ(copy->Position(), Vector3(2, 0, 3));
    const std::string right = PlayerSetuper::RightHandBone;
    const std::string left = PlayerSetuper::LeftHandBone;
    EXPECT_TRUE(copy->Find(right + "/WeaponsPlaceholder"));
    EXPECT_TRUE(copy->Find(right + "/HookPlaceholder"));
    // The attachment keeps its offset from the hand, 0.1 up, when it changes parents.
    EXPECT_EQ(copy->Find(left + "/LeftWeaponsPlaceholder")->LocalPosition(), Vector3(0, 0.1f, 0));
    EXPECT_TRUE(oldModel->Find(right + "/Ring")) << "only the named attachments move";
    EXPECT_TRUE(copy->Find("Skin")->GetComponent<SkinnedMeshRenderer>()->castsShadows);
    EXPECT_EQ(form->GetObject().GetComponent<Transformer>()->robotModel, copy);
}

TEST_F(PlayerModelSwitchTest, TheNewTransformationIsInactiveAndTheOldOneGoes)
{
    const Ref<Object> old = form->GetObject().Find("Transformation");
    // The suit is made active so that the copy's inactive state must come from the switch and not
    // from the template.
    suit->SetActive(true);
    const Ref<Object> copy = PlayerSetuper::SwitchTransformationModel(*form, suit, old);
    RunFrames();
    // A Ref to a destroyed object tests false, which shows that the old model is gone after the
    // frame.
    EXPECT_FALSE(old);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(form->GetObject().GetComponent<Transformer>()->transformationModel, copy);
}

} // namespace
} // namespace Game
