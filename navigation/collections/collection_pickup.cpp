/*
 * Handles the taking of a collectible: it reports the item to the collections manager, pays the
 * fixed reward, announces it in the log and plays a sound, then hands over to the base pickup.
 * Each helper that is absent is skipped without stopping the rest.
 */
#include "navigation/collections/collection_pickup.h"

#include "character/managers/player_interactions_manager.h"
#include "core/feed/in_game_log_manager.h"
#include "core/sound/point_sound_manager.h"
#include "items/counters/player_info_manager.h"
#include "platform/audio/audio_clip.h"

namespace Game {

REGISTER_CLASS(CollectionPickup, PickUp);

void CollectionPickup::Describe(TypeInfo<CollectionPickup>& type)
{
    type.Field("CollectionType", &CollectionPickup::CollectionType)
        .Field("collectionPickupSound", &CollectionPickup::collectionPickupSound)
        .Field("m_ShowedName", &CollectionPickup::m_ShowedName);
}

void CollectionPickup::TakePickUp()
{
    // The manager looks up this very object among the items tied to points; one it does not know
    // changes no flag.
    if (const Ref<GlobalComponent::CollectionPickUpsManager> collections =
            GlobalComponent::CollectionPickUpsManager::Instance())
        collections->ElementWasTaken(GetObject());
    if (const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance())
        counters->ChangeInfoValue(PlayerInfoType::Money, Reward, true);
    // Shows the plain constant, 2000, whatever a bonus adds to the payment.
    if (InGameLogManager::HasInstance())
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Money, std::to_string(Reward));
    if (collectionPickupSound && PointSoundManager::HasInstance())
        if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
            // Sounds at the player's position, or at the item's own when there is no interactions
            // manager.
            const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
            sounds->PlaySoundAtPoint(interactions ? interactions->GetPlayerPosition() : Position(),
                                     TypeOfSound::GetCollectionItem);
        }
    PickUp::TakePickUp();
}

} // namespace Game
