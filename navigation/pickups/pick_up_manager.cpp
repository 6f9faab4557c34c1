/*
 * Turns a request for a kind of pickup into an object lying in the world. A Generate method
 * chooses a template from Pickups and hands it to Place, which gets an object from the pool and
 * registers it. Two collections hold the state: dropedPickup lists what lies about, oldest first,
 * and takedPickup holds what was taken or pushed out by the limit. When a pickup is taken,
 * OnTakedPickup plays the sound of its kind and moves it from the first collection to the second.
 */
#include "navigation/pickups/pick_up_manager.h"
#include "navigation/pickups/quest_pick_up.h"

#include "combat/weapons/weapon_types.h"
#include "core/pools/pool_manager.h"
#include "core/sound/point_sound_manager.h"
#include "items/catalogue/game_item.h"
#include "navigation/collections/collection_pickup.h"
#include "navigation/pickups/pick_up.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"

namespace Game {

REGISTER_CLASS(PickUpManager, Component);

void PickUpManager::Describe(TypeInfo<PickUpManager>& type)
{
    type.Field("Pickups", &PickUpManager::Pickups)
        .Field("MoneyPickupSound", &PickUpManager::MoneyPickupSound)
        .Field("BulletsPickupSound", &PickUpManager::BulletsPickupSound)
        .Field("HealthPackPickupSound", &PickUpManager::HealthPackPickupSound)
        .Field("QuestItemPickupSound", &PickUpManager::QuestItemPickupSound)
        .Field("WeaponItemPickupSound", &PickUpManager::WeaponItemPickupSound)
        .Field("CollectionItemPickupSound", &PickUpManager::CollectionItemPickupSound)
        .Field("HealthKitGameItem", &PickUpManager::HealthKitGameItem)
        .Field("BodyArmorGameItem", &PickUpManager::BodyArmorGameItem)
        .Method("GenerateMoneyOnPoint", &PickUpManager::GenerateMoneyOnPoint)
        .Method("GenerateBodyArmorOnPoint", &PickUpManager::GenerateBodyArmorOnPoint)
        .Method("GenerateHealthPackOnPoint", &PickUpManager::GenerateHealthPackOnPoint)
        .Method("GenerateEnergyOnPoint", &PickUpManager::GenerateEnergyOnPoint)
        .Property("PlacedCount",
                  [](const PickUpManager& manager) { return static_cast<int>(manager.dropedPickup.size()); });
}

Ref<PickUpManager> PickUpManager::Instance()
{
    if (!instance) {
        // A scene without a manager gets an empty one, so that every drop fails with its own message.
        const Ref<Object> holder = Object::Create("PickUpManager");
        instance = holder->AddComponent<PickUpManager>();
    }
    return instance;
}

namespace {

/// The first template that is of the kind and passes the test.
template <class Kind>
Ref<PickUp> FirstOf(const std::vector<Ref<PickUp>>& templates, const std::function<bool(const Kind&)>& fits = {})
{
    // An empty test accepts the first template of the kind, and a null entry fails the cast and is
    // passed over. Classes derived from Kind match too, so the order of Pickups decides between
    // several.
    for (const Ref<PickUp>& sample : templates) {
        const auto* kind = dynamic_cast<const Kind*>(sample.Get());
        if (kind && (!fits || fits(*kind)))
            return sample;
    }
    return {};
}

} // namespace

void PickUpManager::GenerateMoneyOnPoint(Vector3 position)
{
    Place(FirstOf<MoneyPickup>(Pickups), position, "Pickup Money not assigned!");
}

void PickUpManager::GenerateBulletsOnPoint(Vector3 position, AmmoTypes ammoType)
{
    // Each ammo type needs a template of its own: one for another type is not used in its place,
    // and the request fails instead.
    const auto fits = [ammoType](const BulletsPickup& bullets) { return bullets.BulletType == ammoType; };
    Place(FirstOf<BulletsPickup>(Pickups, fits), position,
          fmt::format("Pickup bullets for weapon {} not assigned!", EnumName(ammoType)));
}

void PickUpManager::GenerateEnergyOnPoint(Vector3 position)
{
    // Each match overwrites the one before, so with several energy templates the last in the list
    // is used, unlike the kinds that go through FirstOf.
    Ref<PickUp> last;
    for (const Ref<PickUp>& sample : Pickups)
        if (dynamic_cast<const EnergyPickup*>(sample.Get()))
            last = sample;
    Place(last, position, "Energy prefab not assigned!");
}

void PickUpManager::GenerateHealthPackOnPoint(Vector3 position, HealthPackType packType)
{
    // Random is -1 and Small, Medium and Large follow as 0, 1 and 2, so a drawn number converts
    // straight to a size. The message below names packType, so a failed random request is reported
    // as Random and not as the size drawn.
    HealthPackType wanted = packType;
    if (wanted == HealthPackType::Random)
        wanted = static_cast<HealthPackType>(Random::Range(0, 3));
    const auto fits = [wanted](const HealthPickup& health) { return health.HealthPackType == wanted; };
    Place(FirstOf<HealthPickup>(Pickups, fits), position,
          fmt::format("Pickup for Helathpack type of {} not assigned!", EnumName(packType)));
}

void PickUpManager::GenerateBodyArmorOnPoint(Vector3 position)
{
    Place(FirstOf<BodyArmorPickUp>(Pickups), position, "Pickup BodyArmor not assigned!");
}

void PickUpManager::Place(Ref<PickUp> sample, Vector3 position, std::string_view complaint)
{
    // Fail throws, so the pool is not asked for an object without a template.
    if (!sample)
        Fail("{}", complaint);
    const Ref<PickUp> placed = PoolManager::Instance()->GetFromPool(sample, position, Quaternion());
    if (placed)
        RegisterPickup(placed);
}

void PickUpManager::RegisterPickup(Ref<PickUp> pickup)
{
    // Room is made before the new pickup is added: with 20 placed, the front one goes, 19 remain
    // and the newcomer makes 20 again.
    if (static_cast<int>(dropedPickup.size()) >= MaxPlacedPickups) {
        // This has to be a copy and not a reference, because the erase below shifts the next
        // pickup into the front slot.
        const Ref<PickUp> oldest = dropedPickup.front();
        dropedPickup.erase(dropedPickup.begin());
        if (oldest) {
            if (PoolManager::HasInstance())
                PoolManager::Instance()->ReturnToPool(oldest->GetObject());
            takedPickup.insert(oldest);
        }
    }
    // A pooled object can come round again, so any earlier entry goes first. That keeps one entry
    // for each pickup and moves a reused one to the newest end.
    std::erase(dropedPickup, pickup);
    dropedPickup.push_back(pickup);
    // Without this a reused object would still answer PickupWasTaked with true from its previous
    // life.
    takedPickup.erase(pickup);
}

void PickUpManager::OnTakedPickup(Ref<PickUp> pickup)
{
    Ref<AudioClip> sound;
    // The class of the pickup selects the sound. A kind that matches no branch leaves it empty and
    // is taken silently, but is still recorded below.
    const PickUp* kind = pickup.Get();
    if (dynamic_cast<const MoneyPickup*>(kind))
        sound = MoneyPickupSound;
    else if (dynamic_cast<const BulletsPickup*>(kind))
        sound = BulletsPickupSound;
    else if (dynamic_cast<const HealthPickup*>(kind))
        sound = HealthPackPickupSound;
    else if (dynamic_cast<const QuestPickUp*>(kind))
        sound = QuestItemPickupSound;
    else if (dynamic_cast<const CollectionPickup*>(kind))
        sound = CollectionItemPickupSound;
    if (sound)
        if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
            sounds->PlayCustomClipAtPoint(pickup->Position(), sound);
    takedPickup.insert(pickup);
    std::erase(dropedPickup, pickup);
}

} // namespace Game
