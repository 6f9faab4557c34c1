// A thing that a quest asks the player to collect, dropped where a member of the quest's target faction fell.
#pragma once

#include "navigation/pickups/pick_up.h"

namespace Game {

/// The kinds of quest item.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper,
};

/// Taking it tells the bus, which passes it to the task it belongs to.
class QuestPickUp : public PickUp {
public:
    static constexpr float QuestItemSpawnY = 1; ///< units above the point where the victim died

    static void Describe(TypeInfo<QuestPickUp>& type);

    void TakePickUp() override;
    void DeInit() override;

    QwestPickupType type = QwestPickupType::Phone;
    Ref<BaseTask> RelatedTask;
};

} // namespace Game
