/*
 * Implements the quest steps about killing, combos, collecting, buying and repeating rounds. A
 * step sets up its listeners, marks, lent weapon or advance in TaskStart, counts progress as
 * reports come in, and calls MoveOn at its goal. Finished undoes the set-up whether the step
 * succeeded or not, so what TaskStart takes or lends has to be recorded for it. Flags such as
 * `listening`, `lent` and `advancePaid` hold that record, and they let Finished run after a start
 * that stopped halfway.
 */
#include "quests/tasks/combat_tasks.h"

#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "city/entities/entity_manager.h"
#include "city/factions/factions_manager.h"
#include "city/npc/statuses/base_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "combat/combos/combo_manager.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "items/catalogue/game_item.h"
#include "items/catalogue/item_kinds.h"
#include "items/catalogue/items_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/one_time_offer.h"
#include "items/shop/shop_manager.h"
#include "items/shop/ui_highlights_manager.h"
#include "platform/math/random.h"
#include "quests/bus/game_event_manager.h"
#include "quests/qwests/qwest.h"
#include "quests/qwests/qwest_fields.h"
#include "quests/search/search_process.h"
#include "quests/timed/start_spontaious_quest.h"
#include "vehicles/vehicle_status.h"

namespace Game {

namespace {

constexpr float ragdollSweepRadius = 100; ///< units around the player cleared of bodies after a massacre

Ref<GameItemWeapon> WeaponItem(int id)
{
    const Ref<ItemsManager> items = ItemsManager::Instance();
    return items ? items->GetItem<GameItemWeapon>(id) : nullptr;
}

Ref<WeaponController> DefaultWeapons()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->DefaultWeaponController() : nullptr;
}

// Finds the kind of slot that suits the weapon, then the first slot of that kind. Start and finish
// of a massacre both use it, so that the lent weapon is taken from the slot it was put in.
int SlotFor(WeaponController& weapons, const GameItemWeapon& weapon)
{
    return weapons.WeaponSet.FirstSlotOfType(weapons.GetTargetSlot(weapon.Weapon));
}

// A negative amount takes the advance back. Gems are changed by writing the new total, money by
// passing the difference.
void ChangeAdvance(int amount, bool inGems)
{
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (!counters)
        return;
    if (inGems)
        counters->SetGems(counters->Gems() + amount);
    else
        counters->ChangeInfoValue(PlayerInfoType::Money, amount, true);
}

} // namespace

// Massacre.

MassacreTask::~MassacreTask()
{
    // The kill event was given this object, so a task destroyed in the middle of a run has to
    // leave it first.
    StopListening();
}

void MassacreTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("WeaponItemID", WeaponItemID);
    fields.Member("RequiredVictimsCount", RequiredVictimsCount);
    fields.Member("OfferWeapon", OfferWeapon);
    fields.Member("MarksTypeNPC", MarksTypeNPC);
    fields.Member("MarksCount", MarksCount);
}

void MassacreTaskBuyItem::Fields(QwestFields& fields)
{
    // Goes to the base's fields directly, past those of MassacreTask: the weapon comes from the
    // current offer when the task starts, so neither its ID nor OfferWeapon is stored.
    BaseTask::Fields(fields);
    fields.Member("RequiredVictimsCount", RequiredVictimsCount);
    fields.Member("MarksTypeNPC", MarksTypeNPC);
    fields.Member("MarksCount", MarksCount);
}

void MassacreTask::TaskStart()
{
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // In another form the quest waits here until it is failed or cancelled.
    if (!players || !players->PlayerIsDefault())
        return;
    // The base runs before the flag is raised, because it shows no dialog while MassacreTaskActive
    // is set. In the other order the task would silence its own start dialog.
    BaseTask::TaskStart();
    if (const Ref<GameEventManager> manager = Manager())
        manager->MassacreTaskActive = true;
    lent = false;
    const Ref<GameItemWeapon> weapon = WeaponItem(WeaponItemID);
    const Ref<WeaponController> weapons = DefaultWeapons();
    // A weapon set that is already locked is left alone. The massacre then runs with what the
    // player holds, and `lent` stays false.
    if (weapon && weapons && !weapons->WeaponSet.Locked) {
        const int slot = SlotFor(*weapons, *weapon);
        // The result is kept as the ID of the weapon to put back, and a negative one means that
        // nothing was lent. With 12, Finished equips item 12 again; with -1 it leaves the weapons
        // untouched.
        defaultWeaponID = weapons->EquipWeapon(weapon, slot, true);
        if (defaultWeaponID >= 0) {
            lent = true;
            weapons->ChooseSlot(slot);
            // Locked after the slot is chosen, so that the player keeps to the lent weapon until
            // Finished unlocks the set.
            weapons->LockWeponSet();
        }
    }
    // TaskStart may run again before Finished, and a second subscription could count one kill
    // twice.
    if (!listening) {
        EntityManager::Instance().PlayerKillEvent.Add(this, &MassacreTask::CountKill);
        listening = true;
    }
    // Any pooled HitEntity in use qualifies for a mark, so the marks go to the nearest ones
    // without regard to faction.
    Object& searches = SearchProcessing::MakeSearchObject(searchGo, "MassacreTask");
    SearchProcessing::Add<HitEntity>(
        searches, [](const HitEntity&) { return true; }, MarksCount, MarksTypeNPC);
}

void MassacreTask::CountKill(Ref<HitEntity> victim)
{
    // A quest that another, timed quest holds up gets no events of the bus, and no kills either.
    if (!IsCurrent() || OnHold() || !victim || victim.As<VehicleStatus>())
        return;
    // With 3 victims required, the first two kills return here and the third moves the quest on.
    if (++currVictimsCount < RequiredVictimsCount)
        return;
    MoveOn();
    Accomplished();
}

// Wipes out the consequences of the killing: relations with all factions return to their defaults,
// the police calm down and the bodies nearby are cleared. It is called on the last required kill
// and not from Finished, so a failed or cancelled massacre keeps its consequences.
void MassacreTask::Accomplished()
{
    if (FactionsManager::HasInstance()) {
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        for (const Game::Faction faction : EnumValues<Game::Faction>())
            factions->SetDefultPlayerRelations(faction);
    }
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->CalmDownCops();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(interactions->GetPlayerPosition(),
                                                                     ragdollSweepRadius);
}

void MassacreTaskBuyItem::TaskStart()
{
    // The offer's weapon has to be in WeaponItemID before the base start, which lends whatever
    // that ID names. Without an offered weapon the ID stays as it was.
    if (StartSpontaiousQuest::HasInstance())
        if (const Ref<GameItem> weapon = StartSpontaiousQuest::Instance()->rewardItemWeapon)
            WeaponItemID = weapon->ID;
    MassacreTask::TaskStart();
}

void MassacreTaskBuyItem::Accomplished()
{
    if (FactionsManager::HasInstance()) {
        const Ref<FactionsManager> factions = FactionsManager::Instance();
        // Adding the negated value brings the police relation to zero: at -7 the change is +7.
        // Other factions keep the standing that the massacre left them with, unlike in
        // MassacreTask.
        factions->ChangePlayerRelations(Game::Faction::Police,
                                        -factions->GetPlayerRelationsValue(Game::Faction::Police));
    }
    if (TrafficManager::HasInstance())
        TrafficManager::Instance()->CalmDownCops();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(interactions->GetPlayerPosition(),
                                                                     ragdollSweepRadius);
}

void MassacreTask::Finished(bool onSucces)
{
    BaseTask::Finished(onSucces);
    if (const Ref<GameEventManager> manager = Manager())
        manager->MassacreTaskActive = false;
    // Only a run that lent a weapon gives the player's own back, and offers the lent one.
    if (lent) {
        lent = false;
        const Ref<GameItemWeapon> weapon = WeaponItem(WeaponItemID);
        const Ref<WeaponController> weapons = DefaultWeapons();
        if (weapon && weapons) {
            // The set is unlocked before the slot is changed, since the lock was put on for the
            // lent weapon. If defaultWeaponID names no weapon, the slot is left without one.
            weapons->UnlockWeponSet();
            const int slot = SlotFor(*weapons, *weapon);
            weapons->UnEquipWeapon(slot);
            if (const Ref<GameItemWeapon> own = WeaponItem(defaultWeaponID))
                weapons->EquipWeapon(own, slot, false);
        }
        // The offer comes after the slot has been given back, so the lent weapon is out of the
        // player's hands when it is put up for sale.
        if (weapon && OffersTheWeapon() && OneTimeOffer::HasInstance())
            OneTimeOffer::Instance()->OfferItem(weapon);
    }
    // TaskStart does not reset the count, so it has to be cleared here for a later run to begin at
    // 0.
    currVictimsCount = 0;
    StopListening();
    SearchProcessing::DestroySearchObject(searchGo);
}

// Called from both Finished and the destructor; the flag makes the second call do nothing.
void MassacreTask::StopListening()
{
    if (!listening)
        return;
    EntityManager::Instance().PlayerKillEvent.Remove(this, &MassacreTask::CountKill);
    listening = false;
}

std::string MassacreTask::TaskStatus() const
{
    // With 3 of 10 victims the second line reads "Killed  3/10".
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

// Combo.

ComboTask::~ComboTask()
{
    // The subscription captures `this`, so it must not outlive the task.
    StopListening();
}

void ComboTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("WeaponDependent", WeaponDependent);
    fields.Member("RequiredWeapon", RequiredWeapon);
    fields.Member("RequiredComboCount", RequiredComboCount);
}

void ComboTask::TaskStart()
{
    BaseTask::TaskStart();
    const Ref<ComboManager> combos = ComboManager::Instance();
    // The `listening` check keeps a restarted task from subscribing twice and handling one combo
    // two times.
    if (!combos || listening)
        return;
    // A weapon-dependent task listens to combos made with one weapon, the others to the overall
    // combo. Counted handles both in the same way.
    auto& channel = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    channel.Add(
        this, [this](const ComboManager::ComboInfo& combo) { Counted(combo.WeaponNameInList, combo.ComboMultiplier); });
    listening = true;
}

void ComboTask::Counted(Shop::WeaponNameList weapon, int multiplier)
{
    if (!IsCurrent() || OnHold())
        return;
    const Ref<ComboManager> combos = ComboManager::Instance();
    // A combo with the wrong weapon clears the meter and leaves the best result as it is. With Any
    // as the required weapon, every weapon passes.
    if (WeaponDependent && RequiredWeapon != Shop::WeaponNameList::Any && weapon != RequiredWeapon) {
        if (combos)
            combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (combos)
        combos->UpdateComboMeter(multiplier, EnumName(weapon), false);
    // The best multiplier is kept for the status line. With a goal of 5, a combo of 3 raises it to
    // 3 and the task goes on; a combo of 7 raises it to 7 and moves the quest on.
    maxComboAchieved = std::max(maxComboAchieved, multiplier);
    // Any combo at the goal or beyond it counts, so that a task begun above it, or started again, can end.
    if (multiplier >= RequiredComboCount)
        MoveOn();
}

void ComboTask::Finished(bool onSucces)
{
    BaseTask::Finished(onSucces);
    StopListening();
    // The meter is cleared on failure as well as success, so it does not stay on screen into the
    // next task.
    if (const Ref<ComboManager> combos = ComboManager::Instance())
        combos->UpdateComboMeter(0, "", true);
}

void ComboTask::StopListening()
{
    if (!listening)
        return;
    listening = false;
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        // The handler is a lambda and cannot be named for removal, so it is removed by its owner.
        // Clearing both channels saves having to remember which one was chosen.
        combos->WeaponComboEvent.RemoveAll(this);
        combos->OverallComboEvent.RemoveAll(this);
    }
}

std::string ComboTask::TaskStatus() const
{
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), maxComboAchieved,
                       RequiredComboCount);
}

// Collecting.

void CollectItemsTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("InitialCountToCollect", InitialCountToCollect);
    fields.Member("PickupType", PickupType);
    fields.Member("TargetFaction", TargetFaction);
    fields.Member("MarksCount", MarksCount);
    fields.Member("MarksTypeNPC", MarksTypeNPC);
    fields.Member("MarksTypePickUp", MarksTypePickUp);
}

void CollectItemsTask::TaskStart()
{
    // Two searches share one object: the items already lying around, and the people who drop them.
    // Destroying that object in Finished removes the marks of both.
    Object& searches = SearchProcessing::MakeSearchObject(searchGo, "CollectItemsTask");
    // The conditions capture copies of the wanted type and faction, not the task, so the searches
    // do not depend on its lifetime.
    const QwestPickupType wanted = PickupType;
    SearchProcessing::Add<QuestPickUp>(
        searches, [wanted](const QuestPickUp& item) { return item.type == wanted; }, MarksCount, MarksTypePickUp);
    const Game::Faction faction = TargetFaction;
    SearchProcessing::Add<HumanoidStatusNPC>(
        searches, [faction](const HumanoidStatusNPC& npc) { return npc.Faction == faction; }, MarksCount, MarksTypeNPC);
    BaseTask::TaskStart();
    // A restarted task collects from the beginning, whatever an earlier attempt reached.
    itemsCollected = 0;
}

void CollectItemsTask::Finished(bool onSucces)
{
    SearchProcessing::DestroySearchObject(searchGo);
    BaseTask::Finished(onSucces);
}

// Drops a quest item where a member of the target faction died. The first prefab of the wanted
// type is used and the loop ends there, so one kill leaves at most one item. The last two
// arguments are not looked at.
void CollectItemsTask::NpcKilledEvent(Vector3 position, Game::Faction npcFaction, Ref<HitEntity>, Ref<HitEntity>)
{
    const Ref<GameEventManager> manager = Manager();
    if (npcFaction != TargetFaction || !manager || !PoolManager::HasInstance())
        return;
    for (const Ref<QuestPickUp>& prefab : manager->questPickUps) {
        if (!prefab || prefab->type != PickupType)
            continue;
        const Ref<PoolManager> pool = PoolManager::Instance();
        const Vector2 scatter = Random::InsideUnitCircle();
        // The flat scatter is laid on the ground, its y going into z: (0.5, -0.2) moves the item
        // by 0.5 in x and -0.2 in z, while QuestItemSpawnY sets its height above the body.
        const Vector3 where = position + Vector3(scatter.x, QuestPickUp::QuestItemSpawnY, scatter.y);
        const Ref<QuestPickUp> item = pool->GetFromPool<QuestPickUp>(prefab, where);
        if (!item)
            return;
        // Ties the item's DeInit to its return to the pool, so that its quest state ends with this
        // use of the object.
        pool->AddBeforeReturnEvent(item, item.Get(), &QuestPickUp::DeInit);
        item->GetObject().SetParent(manager->GetObject());
        // The position is set again after the change of parent, so the item ends up at `where`
        // whatever the new parent does to its pose.
        item->GetObject().SetPosition(where);
        // Marks the item as dropped for this task; PickedQwestItemEvent compares this reference.
        item->RelatedTask = *this;
        return;
    }
}

void CollectItemsTask::PickedQwestItemEvent(Vector3, QwestPickupType pickupType, Ref<BaseTask> relatedTask)
{
    // Two tasks may collect the same type of item, so both the owner and the type must match
    // before a pick-up counts.
    if (relatedTask != this || pickupType != PickupType)
        return;
    if (++itemsCollected >= InitialCountToCollect)
        MoveOn();
}

void CollectItemsTask::PlayerDeadEvent(DethType)
{
    // Death costs the player all the items collected so far and sends the quest back to the
    // previous task.
    itemsCollected = 0;
    FallBack();
}

std::string CollectItemsTask::TaskStatus() const
{
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

// Buying.

void BuyGameItemTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("ItemID", ItemID);
    fields.Member("AddMoneyBeforeStartTask", AddMoneyBeforeStartTask);
    fields.Member("InGems", InGems);
}

void BuyGameItemTask::TaskStart()
{
    BaseTask::TaskStart();
    const Ref<ItemsManager> items = ItemsManager::Instance();
    targetItem = items ? items->GetItem(ItemID) : nullptr;
    advancePaid = false;
    // An item limited to one piece that is already owned cannot be bought again, so waiting for
    // the purchase would block the quest. This comes before the advance, which is therefore not
    // paid for it.
    if (targetItem && targetItem->ShopVariables.MaxAmount == 1 && ShopManager::BoughtAlredy(*targetItem)) {
        MoveOn();
        // The quest has moved on by now, so neither the advance nor the highlights of this task
        // may follow.
        return;
    }
    if (AddMoneyBeforeStartTask > 0) {
        ChangeAdvance(AddMoneyBeforeStartTask, InGems);
        // Records the payment, so that a failed task takes back an advance that was really given.
        advancePaid = true;
    }
    if (const Ref<UIHighlightsManager> highlights = UIHighlightsManager::Instance()) {
        highlights->SetTargetItem(targetItem);
        highlights->ActivateShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::BuyItemEvent(Ref<GameItem> item)
{
    // Compared by ID, so the purchase counts even when it is reported through another object for
    // the same item.
    if (item && item->ID == ItemID)
        MoveOn();
}

void BuyGameItemTask::Finished(bool onSucces)
{
    if (const Ref<UIHighlightsManager> highlights = UIHighlightsManager::Instance()) {
        highlights->SetTargetItem({});
        highlights->ActivateShopButtonsHighlights(false);
        highlights->ActivateBuyShopButtonsHighlights(false);
        highlights->ActivateDinamicHighLight(false);
        // After a success the way out of the shop is highlighted; after a failure that highlight
        // is switched off with the others.
        highlights->ActivateExitShopButtonsHighlights(onSucces);
    }
    BaseTask::Finished(onSucces);
    // A failed task takes the advance back in the currency it was paid in: 500 given at the start
    // become a change of -500. After a success the player keeps it.
    if (!onSucces && advancePaid)
        ChangeAdvance(-AddMoneyBeforeStartTask, InGems);
    advancePaid = false;
}

// Rounds.

void CounterTask::Fields(QwestFields& fields)
{
    BaseTask::Fields(fields);
    fields.Member("TaskChecksCount", TaskChecksCount);
    fields.Link("ReturnTask", ReturnTask);
}

void CounterTask::Init(Qwest& qwest)
{
    BaseTask::Init(qwest);
    // The count is reset as the quest is set up and not in TaskStart, which runs once per round
    // and would lose the rounds already made.
    checkedCount = 0;
}

void CounterTask::TaskStart()
{
    // With TaskChecksCount at 3, the first two starts send the quest back to ReturnTask and the
    // third goes on to NextTask. A count of 1 or less goes on at the first start.
    if (++checkedCount < TaskChecksCount) {
        BaseTask::TaskStart();
        // The quest must have made this task current before starting it: this check and MoveOn
        // both ignore a task that is not, and the quest would stay where it is.
        if (IsCurrent())
            CurrentQwest->MoveToTask(ReturnTask);
        return;
    }
    MoveOn();
}

} // namespace Game
