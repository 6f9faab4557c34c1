/*
 * Entities are kept in plain lists, and one moves from the living to the killed on death and back
 * again when it is registered anew. Searches, alarms and sweeps all scan these lists, so they skip
 * references that have become empty, while several of the calls that add entries also prune them.
 * An overall alarm takes its audience from `FindAllClosestNPCs` and is throttled per disturber.
 * The sweeps work on copies of the lists and leave ragdolls to a short delayed routine.
 */
#include "city/entities/entity_manager.h"

#include "character/human/human.h"
#include "character/managers/player_interactions_manager.h"
#include "character/managers/player_manager.h"
#include "character/player/player.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/ragdolls/ragdoll_wake_uper.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/statuses/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "items/counters/level_manager.h"
#include "vehicles/vehicle_status.h"

namespace Game {
namespace {

// A linear search keeps the entries unique and in order of arrival, so registering the same entity
// twice changes nothing.
template <class T>
void AddOnce(std::vector<Ref<T>>& set, const Ref<T>& entry)
{
    if (std::ranges::find(set, entry) == set.end())
        set.push_back(entry);
}

template <class T>
bool Contains(const std::vector<Ref<T>>& set, const Ref<T>& entry)
{
    return std::ranges::find(set, entry) != set.end();
}

} // namespace

EntityManager& EntityManager::Instance()
{
    // The object is created on first use and never deleted, so no destructor runs at exit and
    // callbacks that captured `this` stay valid.
    static EntityManager* const instance = new EntityManager;
    return *instance;
}

void EntityManager::Register(Ref<HitEntity> enemy)
{
    if (!enemy)
        return;
    std::erase_if(enemies, [](const Ref<HitEntity>& entry) { return !entry; });
    AddOnce(enemies, enemy);
    // An entity that comes back, for instance out of a pool, must stop counting as killed, or
    // `EntityWasKilled` would go on answering true for it.
    std::erase(killedEntities, enemy);
}

void EntityManager::RegisterPlayer(Ref<HitEntity> player)
{
    if (player)
        AddOnce(players, player);
}

void EntityManager::RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll)
{
    std::erase_if(livingRagdolls, [](const Ref<RagdollStatus>& entry) { return !entry; });
    if (ragdoll)
        AddOnce(livingRagdolls, ragdoll);
}

void EntityManager::UnregisterRagdoll(Ref<RagdollStatus> ragdoll)
{
    std::erase(livingRagdolls, ragdoll);
}

void EntityManager::OnDeath(Ref<HitEntity> enemy)
{
    if (!enemy)
        return;
    const Ref<HitEntity> player =
        PlayerInteractionsManager::Instance() ? PlayerInteractionsManager::Instance()->Player() : Ref<Game::Player>();
    // Only the last hit decides whose kill it is; damage the player did earlier does not count
    // once somebody else has landed a hit.
    const bool byPlayer = player && enemy->LastHitOwner == player;
    // Neutral and Hostile victims both give experience, Friendly ones none. The cast drops the
    // fraction, so 12.9 gives 12.
    if (byPlayer && FactionsManager::HasInstance() &&
        FactionsManager::Instance()->GetRelations(player->Faction, enemy->Faction) != Relations::Friendly &&
        LevelManager::HasInstance())
        LevelManager::Instance()->AddExperience(static_cast<int>(enemy->ExperienceForAKill), true);
    // Listeners run before the entity changes lists, so on a first death `EntityWasKilled` still
    // answers false inside them. They hear of Friendly victims too.
    if (byPlayer && PlayerKillEvent.HasListeners())
        PlayerKillEvent(enemy);
    std::erase_if(killedEntities, [](const Ref<HitEntity>& entry) { return !entry; });
    AddOnce(killedEntities, enemy);
    std::erase(enemies, enemy);
}

bool EntityManager::EntityWasKilled(const Ref<HitEntity>& entity) const
{
    return entity && Contains(killedEntities, entity);
}

Ref<HitEntity> EntityManager::Player() const
{
    for (const Ref<HitEntity>& player : players) {
        if (const Ref<Human> human = player.As<Human>(); human && !human->Remote)
            return player;
    }
    return nullptr;
}

Ref<HitEntity> EntityManager::Find(Vector3 pos, float radius, std::string_view ignoreTag) const
{
    Ref<HitEntity> nearest;
    // The best distance starts at the squared radius, so one comparison serves as both limit and
    // search. With radius 10 it starts at 100; an entity 6 away lowers it to 36, and a later one 8
    // away (64) is passed over. On a tie the earlier registered entity stays.
    float nearestDistance = radius * radius;
    for (const Ref<HitEntity>& enemy : enemies) {
        if (!enemy || enemy->GetObject().HasTag(ignoreTag))
            continue;
        const float distance = DistanceSquared(enemy->Position(), pos);
        if (distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vector3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const
{
    std::vector<Ref<BaseStatusNPC>> found;
    const Ref<PlayerManager> playerManager = onPlayerSignlineOnly ? PlayerManager::Instance() : nullptr;
    for (const Ref<HitEntity>& enemy : enemies) {
        const Ref<BaseStatusNPC> npc = enemy.As<BaseStatusNPC>();
        // An NPC exactly at the radius is still included here, unlike in `Find`.
        if (!npc || !npc->GetObject().IsActive() || npc->Faction == Faction::Player ||
            Distance(npc->Position(), aroundPosition) > radius)
            continue;
        // When sight is asked for and there is no player manager, nobody qualifies and the result
        // is empty.
        if (onPlayerSignlineOnly && (!playerManager || !playerManager->OnPlayerSignline(*npc, radius)))
            continue;
        found.push_back(npc);
    }
    return found;
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vector3 position, float range)
{
    if (!disturber)
        return;
    const Tracked* key = disturber.Get();
    auto entry = overallCallers.find(key);
    if (entry == overallCallers.end()) {
        // A new disturber is entered as if its last alarm had just run out. At time 50 it gets 48,
        // so the check below compares 50 with 50 and lets the first alarm through.
        entry = overallCallers.emplace(key, Time::Now() - CallOverallReloadTime).first;
        // The key is a bare address, and a pooled object keeps its address when it is used again.
        // Removing the entry before the return keeps the next user from inheriting the wait.
        if (PoolManager::HasInstance() && PoolManager::Instance()->PrefabOf(disturber))
            PoolManager::Instance()->AddBeforeReturnEvent(disturber, this, [this, key] { overallCallers.erase(key); });
    }
    if (Time::Now() < entry->second + CallOverallReloadTime)
        return;
    const Ref<FactionsManager> factions = FactionsManager::HasInstance() ? FactionsManager::Instance() : nullptr;
    for (const Ref<BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, true)) {
        if (!npc || npc == disturber)
            continue;
        const bool coward = npc->BaseNPC && npc->BaseNPC->SpecificNpcLinks &&
                            npc->BaseNPC->SpecificNpcLinks->SmartActionType == ActionType::Coward;
        if (coward || npc->Faction == Faction::Police)
            npc->OnStatusAlarm(disturber);
        // NPCs of the victim's own faction are alarmed as well, since `GetRelations` answers
        // Friendly for equal factions other than `NoneFaction`.
        if (victim && npc != victim && factions &&
            factions->GetRelations(npc->Faction, victim->Faction) == Relations::Friendly)
            npc->OnStatusAlarm(disturber);
    }
    // The wait starts even when no NPC was near enough to react. The entry is looked up by key
    // again because the iterator would not survive its removal during the calls above.
    overallCallers[key] = Time::Now();
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim)
{
    if (!disturber || !victim)
        return;
    if (const Ref<BaseStatusNPC> npc = victim.As<BaseStatusNPC>())
        npc->OnStatusAlarm(disturber);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vector3 point, float radius)
{
    // Iterating over a copy keeps the loop valid if returning an object to its pool changes
    // `enemies`.
    const std::vector<Ref<HitEntity>> snapshot = enemies;
    for (const Ref<HitEntity>& enemy : snapshot) {
        if (!enemy || !enemy->GetObject().IsActive() || Distance(enemy->Position(), point) > radius ||
            !PoolManager::HasInstance())
            continue;
        if (enemy.As<BaseStatusNPC>()) {
            PoolManager::Instance()->ReturnToPool(enemy);
        } else if (enemy.As<VehicleStatus>() && enemy->GetObject().Parent()) {
            // For a vehicle it is the parent of the status object that goes back to the pool; a
            // vehicle status without a parent is left where it is.
            PoolManager::Instance()->ReturnToPool(enemy->GetObject().Parent());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vector3 point, float radius)
{
    const std::vector<Ref<RagdollStatus>> snapshot = livingRagdolls;
    for (const Ref<RagdollStatus>& ragdoll : snapshot) {
        if (!ragdoll || !ragdoll->GetObject().IsActive() || Distance(ragdoll->Position(), point) > radius)
            continue;
        // A massacre that ends while the player lies knocked down must not finish the player off.
        const Ref<RagdollWakeUper> wakeUper = ragdoll->WakeUper();
        if (wakeUper && wakeUper->IsPlayer())
            continue;
        ragdoll->StartRoutine(DeInitRagdoll(ragdoll));
    }
}

Routine EntityManager::DeInitRagdoll(Ref<RagdollStatus> ragdoll)
{
    co_await Seconds(0.2f);
    // The ragdoll may have gone during the wait, so the reference is tested again before use.
    if (!ragdoll)
        co_return;
    if (const Ref<RagdollWakeUper> wakeUper = ragdoll->WakeUper()) {
        // Swept away: the death is the NPC's as ever, except that it is nobody's crime.
        if (const Ref<HumanoidStatusNPC> npc = wakeUper->OriginHitEntity().As<HumanoidStatusNPC>())
            npc->CountNoCrime();
        wakeUper->DeInitRagdoll(true, true, false);
    }
}

} // namespace Game
