/*
 * Offers test components that are driven by flags in their data or by methods called by name. They
 * fill holders with copies of a prefab, swap the player or the bodies of the current form, list or
 * clear the item catalogue, and exercise the message feed and UI rotation. Components with trigger
 * flags poll them each frame and pass on to the same public methods that are exposed by name, so
 * both routes do the same work. The player and item tests need their managers to exist already,
 * since they use the instances directly.
 */
#include "shell/tools/dev_aids.h"

#include "character/animation/animation_controller.h"
#include "character/human/human.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "core/feed/in_game_log_manager.h"
#include "core/stashing/object_respawner.h"
#include "core/toolkit/extension_methods.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/items_manager.h"
#include "shell/adverts/helpfull_ads_manager.h"
#include "shell/tools/player_setuper.h"
#include "vehicles/transformer/transformer.h"

namespace Game::Tools {

REGISTER_CLASS(PrefabsSetuper, Component);
REGISTER_CLASS(PlayerSwitchTest, Component);
REGISTER_CLASS(ModelSwitchTest, Component);
REGISTER_CLASS(TestItemSystem, Component);
REGISTER_CLASS(TestUI, Component);
REGISTER_CLASS(DrawGizmoOnTransform, Component);
REGISTER_CLASS(LodEditorAll, Component);
REGISTER_CLASS(DebugController, Component);
REGISTER_CLASS(Namespace, Component);

namespace {

constexpr float FeedInterval = 1;          ///< seconds between the test lines in the feed
constexpr float UIObjectTurn = 15;         ///< degrees a frame
constexpr float UIObjectOnCanvasTurn = 10; ///< degrees a frame
const Vector3 ScreenAxis{0, 0, 1};

} // namespace

void PrefabsSetuper::Describe(TypeInfo<PrefabsSetuper>& type)
{
    type.Field("Prefab", &PrefabsSetuper::Prefab)
        .Field("Holders", &PrefabsSetuper::Holders)
        .Field("SetUp", &PrefabsSetuper::SetUp)
        .Field("Clear", &PrefabsSetuper::Clear)
        .Field("ClearAllCreated", &PrefabsSetuper::ClearAllCreated)
        .Field("TogleEnableDisableHolders", &PrefabsSetuper::TogleEnableDisableHolders)
        .Method("SetMeUp", &PrefabsSetuper::SetMeUp)
        .Method("DeleteLastCreated", &PrefabsSetuper::DeleteLastCreated)
        .Method("DeleteAllCreatedPrefabs", &PrefabsSetuper::DeleteAllCreatedPrefabs)
        .Method("ActivateHolder", &PrefabsSetuper::ActivateHolder)
        .Property("CreatedCount",
                  [](const PrefabsSetuper& setuper) { return static_cast<int>(setuper.created.size()); });
}

void PrefabsSetuper::OnFrame()
{
    // The checks are independent and run in this order, so with SetUp and Clear both set in one
    // frame the copies are made and then destroyed.
    if (Consume(SetUp))
        SetMeUp();
    if (Consume(Clear))
        DeleteLastCreated();
    if (Consume(ClearAllCreated))
        DeleteAllCreatedPrefabs();
    if (Consume(TogleEnableDisableHolders))
        ActivateHolder();
}

void PrefabsSetuper::SetMeUp()
{
    // Only forgets the previous batch: its copies stay under their holders, and from here on
    // DeleteLastCreated no longer reaches them.
    created.clear();
    for (const Ref<Object>& holder : Holders) {
        if (!holder)
            continue;
        const Ref<ObjectRespawner> respawner = holder->GetComponent<ObjectRespawner>();
        // A holder's own respawner decides what is placed there; the common Prefab fills in when
        // there is no respawner or it names no prefab. With neither, the holder gets nothing.
        const Ref<Object> original = respawner && respawner->ObjectPrefab ? respawner->ObjectPrefab : Prefab;
        if (!original)
            continue;
        created.push_back(
            Instantiate(original, {.parent = holder, .position = holder->Position(), .rotation = holder->Rotation()}));
    }
}

void PrefabsSetuper::DeleteLastCreated()
{
    // A copy may have been destroyed elsewhere since it was made, hence the check on each entry.
    for (const Ref<Object>& copy : created)
        if (copy)
            Destroy(copy);
    created.clear();
}

void PrefabsSetuper::DeleteAllCreatedPrefabs()
{
    // Works from the holders and not from the list, so earlier batches go too, along with children
    // that were not created here.
    created.clear();
    for (const Ref<Object>& holder : Holders)
        if (holder)
            ExtensionMethods::DestroyChildrens(*holder);
}

void PrefabsSetuper::ActivateHolder()
{
    // One flag serves all holders, so they end up in the same state even if they differed before.
    holdersEnabled = !holdersEnabled;
    for (const Ref<Object>& holder : Holders)
        if (holder)
            holder->SetActive(holdersEnabled);
}

void PlayerSwitchTest::Describe(TypeInfo<PlayerSwitchTest>& type)
{
    type.Field("NewPlayerPref", &PlayerSwitchTest::NewPlayerPref)
        .Field("testStart", &PlayerSwitchTest::testStart)
        .Field("testStop", &PlayerSwitchTest::testStop)
        .Method("StartTest", &PlayerSwitchTest::StartTest)
        .Method("StopTest", &PlayerSwitchTest::StopTest);
}

void PlayerSwitchTest::OnFrame()
{
    if (Consume(testStart))
        StartTest();
    if (Consume(testStop))
        StopTest();
}

void PlayerSwitchTest::StartTest()
{
    // The replacement stays until StopTest asks the manager to reset the player.
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPref);
}

void PlayerSwitchTest::StopTest()
{
    PlayerManager::Instance()->ResetPlayer();
}

namespace {

// Finds the setup helper on the player's own object. The result is empty when there is no player
// or no helper on it, so callers must test it.
Ref<PlayerSetuperHelper> CurrentForm()
{
    const Ref<Player> player = PlayerManager::Instance()->Player;
    return player ? player->GetObject().GetComponent<PlayerSetuperHelper>() : Ref<PlayerSetuperHelper>{};
}

} // namespace

void ModelSwitchTest::Describe(TypeInfo<ModelSwitchTest>& type)
{
    type.Field("NewModel", &ModelSwitchTest::NewModel)
        .Field("NewTransformationModel", &ModelSwitchTest::NewTransformationModel)
        .Method("SwitchModel", &ModelSwitchTest::SwitchModel)
        .Method("SwitchTransformationModel", &ModelSwitchTest::SwitchTransformationModel);
}

void ModelSwitchTest::SwitchModel()
{
    const Ref<PlayerSetuperHelper> form = CurrentForm();
    // The tests run from left to right, each guarding the next access. NewModel is checked too, so
    // nothing is touched unless the whole switch can go ahead.
    if (!form || !form->AnimationController || !form->AnimationController->CharacterModel || !NewModel) {
        Log::Warning("No form with a body to switch");
        return;
    }
    // Kept in a reference of its own before the switch, because CharacterModel may point to the
    // new body afterwards and the old one must still be hidden.
    const Ref<Object> old = form->AnimationController->CharacterModel;
    PlayerSetuper::SwitchModel(*form, NewModel, old);
    old->SetActive(false);
}

void ModelSwitchTest::SwitchTransformationModel()
{
    const Ref<PlayerSetuperHelper> form = CurrentForm();
    // Inactive children are searched as well, so a transformer on a switched-off part of the form
    // is still found.
    const Ref<Transformer> transformer =
        form ? form->GetObject().GetComponentInChildren<Transformer>(Inactive::Include) : Ref<Transformer>{};
    // One warning covers each of these cases, including a form that does transform while no new
    // model is set.
    if (!transformer || !transformer->transformationModel || !NewTransformationModel) {
        Log::Warning("The current form does not transform");
        return;
    }
    PlayerSetuper::SwitchTransformationModel(*form, NewTransformationModel, transformer->transformationModel);
}

void TestItemSystem::Describe(TypeInfo<TestItemSystem>& type)
{
    type.Field("ShowItems", &TestItemSystem::ShowItems)
        .Field("ClearItems", &TestItemSystem::ClearItems)
        .Method("ShowAllItems", &TestItemSystem::ShowAllItems)
        .Method("ClearAllItems", &TestItemSystem::ClearAllItems);
}

void TestItemSystem::OnFrame()
{
    if (Consume(ShowItems))
        ShowAllItems();
    if (Consume(ClearItems))
        ClearAllItems();
}

void TestItemSystem::ShowAllItems()
{
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    // The count includes entries without an item, which the loop below skips, so it can be larger
    // than the number of names listed.
    Log::Info("{}", catalogue->Items().size());
    for (const auto& [id, item] : catalogue->Items())
        if (item)
            Log::Info("name {} ID {}", item->ShopVariables.Name, id);
}

void TestItemSystem::ClearAllItems()
{
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    catalogue->Clear();
    // Logged after clearing, so the line shows what is really left in the catalogue.
    Log::Info("{}", catalogue->Items().size());
}

void TestUI::Describe(TypeInfo<TestUI>& type)
{
    type.Field("UIObject", &TestUI::UIObject)
        .Field("UIObjectOnCanvas", &TestUI::UIObjectOnCanvas)
        .Field("work", &TestUI::work)
        .Field("rotate", &TestUI::rotate)
        .Field("rotateCanvas", &TestUI::rotateCanvas)
        .Field("timer", &TestUI::timer)
        .Method("Work", &TestUI::Work)
        .Method("Rotate", &TestUI::Rotate)
        .Method("RotateCanvas", &TestUI::RotateCanvas);
}

void TestUI::OnFrame()
{
    // The timer also runs down while work is off, so switching it on after a pause announces at
    // once. The announcing frame subtracts nothing: with frames of 0.25 s the timer goes 1, 0.75,
    // 0.5, 0.25, 0 and the next line comes on the fifth frame, after 1.25 s.
    if (timer <= 0 && work) {
        InGameLogManager::Announce(MessageType::Gems, "geeeeems");
        timer = FeedInterval;
    } else {
        timer -= Time::Delta();
    }
    // The turn is a fixed step for each frame, not scaled by time: 15 degrees is 900 a second at
    // 60 frames and 450 at 30. Neither rotation depends on work or the timer.
    if (rotate && UIObject)
        UIObject->Rotate(ScreenAxis, UIObjectTurn);
    if (rotateCanvas && UIObjectOnCanvas)
        UIObjectOnCanvas->Rotate(ScreenAxis, UIObjectOnCanvasTurn);
}

} // namespace Game::Tools
