/*
 * Chooses the phone-call quest of a scene with its rewards, decides when the phone rings, and runs
 * the call itself. StartSpontaiousQuest settles the branch and rewards in OnStart; questTimer
 * copies its settings and asks GameEventManager to start the quest whenever an interval ends and
 * chance allows. PhonePanel keeps the action of a call until it is answered, cancelled or out of
 * time. The reward car is tracked in questCar, which SummonCar, HideTheCar and the pool's return
 * callback share, and OnFrame places a car again while a watcher waits for one.
 */
#include "quests/timed/start_spontaious_quest.h"

#include "core/pools/pool_manager.h"
#include "core/sectors/sector_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/device/date_time.h"
#include "platform/math/random.h"
#include "quests/authoring/qwest_nodes.h"
#include "quests/bus/game_event_manager.h"

namespace Game {

REGISTER_CLASS(StartSpontaiousQuest, Component);
REGISTER_CLASS(questTimer, Component);
REGISTER_CLASS(PhonePanel, Component);

namespace {

/// The buy-item quests of a branch, in the order of the tree.
std::vector<Ref<QuestNodeBuyItem>> BuyNodesOf(const Object& branch)
{
    // Nodes that are switched off count too, so a branch that is not active yet still shows what
    // it offers.
    return branch.GetComponentsInChildren<QuestNodeBuyItem>(Inactive::Include);
}

/// The rewards are drawn apart from the world's own sequence, which a draw must not shift.
RandomGenerator& RewardDraws()
{
    // Seeded once, at the first draw; later draws continue the same sequence.
    static RandomGenerator draws(static_cast<uint64_t>(DateTime::Now().ToUnixMilliseconds()));
    return draws;
}

Ref<GameItem> Unowned(const Ref<GameItem>& item)
{
    return item && !ShopManager::BoughtAlredy(*item) ? item : nullptr;
}

} // namespace

void StartSpontaiousQuest::Describe(TypeInfo<StartSpontaiousQuest>& type)
{
    type.Field("probability", &StartSpontaiousQuest::probability)
        .Field("timeBeforQuestRun", &StartSpontaiousQuest::timeBeforQuestRun)
        .Field("spontaneousQuestBranches", &StartSpontaiousQuest::spontaneousQuestBranches)
        .Field("bunchOfWeaponRewards", &StartSpontaiousQuest::bunchOfWeaponRewards)
        .Field("bunchOfVehicleRewards", &StartSpontaiousQuest::bunchOfVehicleRewards)
        .Field("discountValue", &StartSpontaiousQuest::discountValue)
        .Method("HideTheCar", &StartSpontaiousQuest::HideTheCar)
        .Property("BranchName",
                  [](const StartSpontaiousQuest& source) {
                      return source.spontaneousQuestBranche ? source.spontaneousQuestBranche->Name() : std::string();
                  })
        .Property(
            "RewardCarID",
            [](const StartSpontaiousQuest& source) { return source.rewardItemCar ? source.rewardItemCar->ID : 0; })
        .Property("RewardWeaponID", [](const StartSpontaiousQuest& source) {
            return source.rewardItemWeapon ? source.rewardItemWeapon->ID : 0;
        });
}

std::vector<std::string> StartSpontaiousQuest::ContentFaults() const
{
    std::vector<std::string> faults;
    if (spontaneousQuestBranches.size() < 2)
        faults.push_back("a phone call chooses between two branches, and fewer are given");
    // An empty entry is a fault as well and is listed with id 0.
    for (const Ref<GameItem>& car : bunchOfVehicleRewards)
        if (!car.As<GameItemVehicle>() || !car.As<GameItemVehicle>()->VehiclePrefab)
            faults.push_back(fmt::format("the car reward {} is no vehicle of the shop", car ? car->ID : 0));
    for (const Ref<GameItem>& weapon : bunchOfWeaponRewards)
        if (!weapon.As<GameItemWeapon>())
            faults.push_back(fmt::format("the weapon reward {} is no weapon of the shop", weapon ? weapon->ID : 0));
    return faults;
}

void StartSpontaiousQuest::OnStart()
{
    // With no branch set yet, this draws one reward of each kind, which the check at the end of
    // this method relies on.
    RandomiseTheRewards();
    // The whole seconds pick the branch: at 7.9 s, 7 % 2 gives the second one. With fewer than two
    // branches none is chosen.
    const int seconds = static_cast<int>(Time::Now());
    if (spontaneousQuestBranches.size() >= 2)
        spontaneousQuestBranche = spontaneousQuestBranches[seconds % 2];
    if (probability < 0)
        probability = 1;
    // With every candidate of the branch's kind owned, the phone must not ring for it.
    DeactivateSpontatiousQuestInCaseIfItemIsBought();
}

void StartSpontaiousQuest::RandomiseTheRewards()
{
    if (!spontaneousQuestBranche) {
        rewardItemWeapon = takeRandomItemFromArray(bunchOfWeaponRewards);
        rewardItemCar = takeRandomItemFromArray(bunchOfVehicleRewards);
        return;
    }
    // There is one reward slot for cars and one for weapons, so two nodes of the same kind share
    // the reward drawn last.
    for (const Ref<QuestNodeBuyItem>& node : BuyNodesOf(*spontaneousQuestBranche)) {
        Ref<GameItem>& reward = node->BuyItemReward.rewardIsACarNotAWeapon ? rewardItemCar : rewardItemWeapon;
        reward = takeRandomItemFromArray(node->BuyItemReward.rewardIsACarNotAWeapon ? bunchOfVehicleRewards
                                                                                    : bunchOfWeaponRewards);
        // One node with nothing to offer gives up the whole branch; rewards already drawn stay in
        // their slots.
        if (!reward) {
            spontaneousQuestBranche = nullptr;
            return;
        }
    }
}

Ref<GameItem> StartSpontaiousQuest::takeRandomItemFromArray(const std::vector<Ref<GameItem>>& items)
{
    if (items.empty())
        return nullptr;
    const int count = static_cast<int>(items.size());
    // With three items the first pick is index 0 or 1. A single item is taken without a draw, as
    // its range would be empty.
    const int first = count == 1 ? 0 : RewardDraws().Range(0, count - 1);
    if (const Ref<GameItem> picked = Unowned(items[first]))
        return picked;
    // If the pick is owned, the first unowned item from the front is taken, not another random
    // one. This is how the last item of a longer list can come up.
    for (const Ref<GameItem>& item : items)
        if (const Ref<GameItem> free = Unowned(item))
            return free;
    return nullptr;
}

void StartSpontaiousQuest::SummonCar(Vector3 position)
{
    // The previous car goes back first, so questCar never loses track of one still in the world.
    HideTheCar();
    const Ref<GameItemVehicle> car = rewardItemCar.As<GameItemVehicle>();
    if (!car || !car->VehiclePrefab || !PoolManager::HasInstance()) {
        Log::Error("The phone-call quest's car is no vehicle of the shop");
        return;
    }
    const Ref<Object> placed = PoolManager::Instance()->GetFromPool(car->VehiclePrefab, position);
    questCar = placed;
    if (!placed)
        return;
    // Taken back by the city while still the quest's, it is forgotten, lest a later hiding take a car of the traffic.
    PoolManager::Instance()->AddBeforeReturnEvent(placed, this, [this, placed] {
        // HideTheCar empties questCar before it returns the car, so a return by the quest itself
        // ends here and the watcher hears nothing.
        if (questCar != placed)
            return;
        // Emptied before the watcher is told, so that it sees no car; OnFrame can then place a new
        // one at the spot.
        questCar = nullptr;
        if (carWatcher)
            carWatcher(nullptr);
    });
}

void StartSpontaiousQuest::HideTheCar()
{
    // The field has to be empty before the return, because the callback set in SummonCar compares
    // against it.
    const Ref<Object> car = std::exchange(questCar, nullptr);
    if (car && PoolManager::HasInstance())
        PoolManager::Instance()->ReturnToPool(car);
}

void StartSpontaiousQuest::WaitForCar(Vector3 spot, std::function<void(Ref<Object>)> told)
{
    // Only notes the wish. OnFrame places the car, and a car that is already out is not announced
    // to the new watcher.
    carSpot = spot;
    carWatcher = std::move(told);
}

void StartSpontaiousQuest::StopWaitingForCar()
{
    // A car already placed stays in the world; it is just no longer replaced or reported.
    carWatcher = nullptr;
}

void StartSpontaiousQuest::OnFrame()
{
    if (!carWatcher || questCar || !SectorManager::HasInstance() ||
        !SectorManager::Instance()->IsInActiveSector(carSpot))
        return;
    SummonCar(carSpot);
    // Summoning can fail. Then questCar is still empty, nobody is told, and the next frame tries
    // again.
    if (questCar && carWatcher)
        carWatcher(questCar);
}

std::vector<Ref<GameItem>> StartSpontaiousQuest::takeAGameItemArray(const std::vector<Ref<Object>>& transforms)
{
    std::vector<Ref<GameItem>> items;
    // Empty entries and objects without an item are skipped, so the result can be shorter than the
    // input and its indices need not match.
    for (const Ref<Object>& transform : transforms)
        if (transform)
            if (const Ref<GameItem> item = transform->GetComponent<GameItem>())
                items.push_back(item);
    return items;
}

void StartSpontaiousQuest::DeactivateSpontatiousQuestInCaseIfItemIsBought()
{
    if (!spontaneousQuestBranche)
        return;
    // Just the kinds that the branch offers matter: a missing weapon does not stop a branch that
    // offers only a car. Nothing is drawn here.
    for (const Ref<QuestNodeBuyItem>& node : BuyNodesOf(*spontaneousQuestBranche)) {
        const Ref<GameItem>& reward = node->BuyItemReward.rewardIsACarNotAWeapon ? rewardItemCar : rewardItemWeapon;
        if (!reward) {
            spontaneousQuestBranche = nullptr;
            return;
        }
    }
}

// When the phone rings.

void questTimer::Describe(TypeInfo<questTimer>& type)
{
    type.Property("TimerTime", [](const questTimer& timer) { return timer.timerTime; });
}

void questTimer::OnStart()
{
    if (!StartSpontaiousQuest::HasInstance())
        return;
    const Ref<StartSpontaiousQuest> source = StartSpontaiousQuest::Instance();
    // These are copies, so a later change in the source does not reach a timer that has started.
    probability = source->probability;
    timeBeforQuestRun = source->timeBeforQuestRun;
    timerTime = timeBeforQuestRun;
}

void questTimer::OnFrame()
{
    timerTime -= Time::Delta();
    // Without a manager the time runs on below 0, and the try is made in the first frame that has
    // one.
    if (timerTime >= 0 || !GameEventManager::HasInstance())
        return;
    // Restarted before the draw, so bad luck, a running timed quest or a refused start each cost a
    // full interval.
    timerTime = timeBeforQuestRun;
    const Ref<GameEventManager> manager = GameEventManager::Instance();
    // With a probability of 0.3, a draw of 0.25 goes on to the start and one of 0.8 waits.
    if (Random::Value() > probability || manager->TimeQwestActive())
        return;
    // Only a start that succeeds removes the timer's object and ends the tries.
    if (manager->TryStartSpontaiousQuest())
        Destroy(GetObject());
}

// The call.

void PhonePanel::Describe(TypeInfo<PhonePanel>& type)
{
    type.Field("Panel", &PhonePanel::Panel)
        .Method("AnswerCall", &PhonePanel::AnswerCall)
        .Method("CancelCall", &PhonePanel::CancelCall)
        .Method("ClosePanel", &PhonePanel::ClosePanel)
        .Property("Ringing", &PhonePanel::Ringing);
}

void PhonePanel::Call(std::function<void()> actionOnAnswer, float callTime)
{
    // A call that comes while another rings replaces its action and its time.
    answerAction = std::move(actionOnAnswer);
    timer = callTime;
    if (Panel)
        Panel->SetActive(true);
}

bool PhonePanel::Ringing() const
{
    return Panel && Panel->IsActive() && static_cast<bool>(answerAction);
}

void PhonePanel::OnFrame()
{
    if (!Panel || !Panel->IsActive())
        return;
    if (timer <= 0) {
        timer = 0;
        // Dropped together with the panel, so an answer after the time is up runs nothing.
        answerAction = nullptr;
        Panel->SetActive(false);
        return;
    }
    timer -= Time::Delta();
}

void PhonePanel::AnswerCall()
{
    // Taken out before it runs: a second press finds nothing, and an action that makes a new call
    // keeps that call, since nothing is cleared after it.
    const std::function<void()> action = std::exchange(answerAction, nullptr);
    if (Panel)
        Panel->SetActive(false);
    if (action)
        action();
}

void PhonePanel::CancelCall()
{
    // Unlike ClosePanel, this also drops the action, so the call cannot be answered later.
    answerAction = nullptr;
    if (Panel)
        Panel->SetActive(false);
}

void PhonePanel::ClosePanel()
{
    // Hides the panel only. The action is kept, and the time left stands still because OnFrame
    // does nothing while the panel is off.
    if (Panel)
        Panel->SetActive(false);
}

} // namespace Game
