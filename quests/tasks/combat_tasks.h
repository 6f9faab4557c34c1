// The tasks that count: kills with a lent weapon, a kill combo, quest items collected from a faction, a purchase,
// and rounds of part of a quest.
#pragma once

#include "city/factions/faction.h"
#include "combat/weapons/weapon_types.h"
#include "navigation/pickups/quest_pick_up.h"
#include "quests/tasks/base_task.h"

namespace Game {

class GameItem;

/// Kill a number of people, with a weapon lent for the task in the default form. Ending, however it ends, gives the
/// player's own weapon back and offers the lent one for sale.
class MassacreTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("MassacreTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;
    ~MassacreTask() override;

    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    bool OfferWeapon = true;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;

protected:
    /// What the target count does beside moving on.
    virtual void Accomplished();
    virtual bool OffersTheWeapon() const { return OfferWeapon; }
    void CountKill(Ref<HitEntity> victim);
    void StopListening();

    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    bool lent = false;      ///< this run put a weapon in the player's hands
    bool listening = false; ///< its kill handler is on the registry
    Ref<Object> searchGo;
};

/// The massacre of a phone-call quest, with the quest's weapon.
class MassacreTaskBuyItem : public MassacreTask {
public:
    std::string TypeName() const override { return TaggedName("MassacreTaskBuyItem"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;

protected:
    void Accomplished() override;
    bool OffersTheWeapon() const override { return false; }
};

/// Reach a kill combo, with one weapon or overall.
class ComboTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("ComboTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    std::string TaskStatus() const override;
    ~ComboTask() override;

    bool WeaponDependent = true;
    Shop::WeaponNameList RequiredWeapon = Shop::WeaponNameList::Any;
    int RequiredComboCount = 10;

private:
    void Counted(Shop::WeaponNameList weapon, int multiplier);
    void StopListening();

    int maxComboAchieved = 0;
    bool listening = false;
};

/// Members of a faction drop quest items as they die, whoever kills them; take enough of them. Dying falls back.
class CollectItemsTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("CollectItemsTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void PlayerDeadEvent(DethType type) override;
    void NpcKilledEvent(Vector3 position, Game::Faction npcFaction, Ref<HitEntity> victim,
                        Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(Vector3 position, QwestPickupType pickupType, Ref<BaseTask> relatedTask) override;
    std::string TaskStatus() const override;

    int InitialCountToCollect = 3;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Game::Faction TargetFaction = Game::Faction::Gangster;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill";
    std::string MarksTypePickUp = "Pickup";

private:
    int itemsCollected = 0;
    Ref<Object> searchGo;
};

/// Buy one item of the shop. An advance may be paid at the start, and is taken back when the task fails.
class BuyGameItemTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("BuyGameItemTask"); }
    void Fields(QwestFields& fields) override;
    void TaskStart() override;
    void Finished(bool onSucces) override;
    void BuyItemEvent(Ref<GameItem> item) override;

    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

private:
    Ref<GameItem> targetItem;
    bool advancePaid = false;
};

/// Sends the quest back to `ReturnTask` until it has come here `TaskChecksCount` times.
class CounterTask : public BaseTask {
public:
    std::string TypeName() const override { return TaggedName("CounterTask"); }
    void Fields(QwestFields& fields) override;
    void Init(Qwest& qwest) override;
    void TaskStart() override;

    int TaskChecksCount = 3;
    Ref<BaseTask> ReturnTask;

private:
    int checkedCount = 0;
};

} // namespace Game
