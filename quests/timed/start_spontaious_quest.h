// Phone-call quests: branches of the quest tree that are not on the map. Now and then the phone rings, and answering
// starts the branch, whose reward is a car or a weapon the player does not own yet, offered at a discount.
#pragma once

#include "core/instance.h"
#include "platform/data/checkable.h"

namespace Game {

class GameItem;

/// Chooses this scene's branch and its rewards, and places the branch's car in the world.
class StartSpontaiousQuest : public Component, public StrictInstance<StartSpontaiousQuest>, public Checkable {
public:
    static void Describe(TypeInfo<StartSpontaiousQuest>& type);
    std::vector<std::string> ContentFaults() const override;

    /// Draws both rewards; with a branch chosen, draws anew what its buy-item quests offer, and gives the branch up
    /// when nothing of a kind is left to offer.
    void RandomiseTheRewards();
    /// An item not yet owned; the last one is never the first pick. Empty when all are owned.
    static Ref<GameItem> takeRandomItemFromArray(const std::vector<Ref<GameItem>>& items);
    void SummonCar(Vector3 position);
    void HideTheCar();
    /// While a task waits for the player to take the car: the city takes a car left far from the player back, so the
    /// car is put at `spot` again once the spot is near him. `told` hears of each car placed, and of none when the
    /// car is taken away.
    void WaitForCar(Vector3 spot, std::function<void(Ref<Object>)> told);
    void StopWaitingForCar();
    static std::vector<Ref<GameItem>> takeAGameItemArray(const std::vector<Ref<Object>>& transforms);
    /// Gives the branch up when a reward that its buy-item quests offer is missing.
    void DeactivateSpontatiousQuestInCaseIfItemIsBought();

    float probability = 1;         ///< of a ring in each interval; a negative value becomes 1
    float timeBeforQuestRun = 120; ///< seconds between two tries
    std::vector<Ref<Object>>
        spontaneousQuestBranches; ///< each named after a quest of the list; the first two are drawn
    std::vector<Ref<GameItem>> bunchOfWeaponRewards;
    std::vector<Ref<GameItem>> bunchOfVehicleRewards;
    float discountValue = 0.3f; ///< the price factor of the offer

    Ref<Object> spontaneousQuestBranche; ///< empty when no phone-call quest can run in this scene
    Ref<GameItem> rewardItemCar;
    Ref<GameItem> rewardItemWeapon;
    Ref<Object> questCar;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void OnFrame() override;

    Vector3 carSpot;
    std::function<void(Ref<Object>)> carWatcher;
};

/// Rings the phone at most once a scene, when chance and the quests allow.
class questTimer : public Component {
public:
    static void Describe(TypeInfo<questTimer>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float probability = 0;
    float timeBeforQuestRun = 0;
    float timerTime = 0;
};

/// The incoming call. Answering within the time runs the action.
class PhonePanel : public Component {
public:
    static constexpr float DefaultCallTime = 10; ///< seconds

    static void Describe(TypeInfo<PhonePanel>& type);

    void Call(std::function<void()> actionOnAnswer, float callTime);
    void AnswerCall();
    void CancelCall();
    void ClosePanel();
    bool Ringing() const;

    Ref<Object> Panel; ///< what shows during a call

private:
    void OnFrame() override;

    std::function<void()> answerAction;
    float timer = 0;
};

} // namespace Game
