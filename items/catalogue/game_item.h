#pragma once

#include "core/game.h"
#include "platform/render/sprite.h"
#include "shell/toolkit/transitors.h"

#include <any>

namespace Platform {
class Image;
}

namespace Game {

/// The kind of a catalogue entry; each is carried by one class of item_kinds.h.
enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money,
    Property,
    HealthKit,
    BodyArmor
};

/// Where the preview room's camera stands for an item. Both values named "Counter" are spelled in ASCII.
enum class PreviewCameraPositions {
    Counter,
    Wardrobe,
    Weaponry,
    Garage,
    WardrobeHead,
    WardrobeLegs,
    GarageRobot,
    CounterHigh
};
enum class PreviewDummyPositions { None, Wardrobe, Weaponry, Garage };
enum class PreviewItemPositions { None, Counter, Garage };

/// The dummy's poses, written to its animator as "AnimationType".
enum class PreviewAnimType {
    None = -1,
    Idle,
    Rifle,
    Pistol,
    Melee,
    Shotgun,
    Minigun,
    RPG,
    Braslet,
    Body,
    Hands,
    Legs,
    Knife,
    BaseBoll,
    ShowMeThatShit,
    AXE,
    IronFly,
    ShootRope,
    SuperLanding,
    ClimbWalls,
    SuperKick
};

/// Shows an item's picture on an image: its sprite in its activated look, untinted unless the look tints it.
void ShowItemIcon(const ImageTransitor& icon, Image& image);

/// How an item is sold.
struct ShopVariables {
    static void Describe(TypeInfo<ShopVariables>& type);

    bool isDivision = false; ///< a shop category: the items beneath its object fill it
    bool HideInShop = false;
    int price = 0; ///< in gems when `gemPrice`; 0 gives the item when it is selected
    bool gemPrice = false;
    bool InstantEquip = false; ///< equipped when given, never offered for a separate equip
    std::string Name;          ///< a text key; a property's name is also its profile key
    ImageTransitor ItemIcon;   ///< its conversion to a sprite is the item's icon
    int MaxAmount = 1;         ///< 0 has no limit, 1 is owned once
    int PerStackAmount = 1;
    std::string Description;
    int playerLvl = 1; ///< needed for the first purchase
    int VipLvl = 0;    ///< needed for the first purchase
};

/// How an item stands in the preview room.
struct PreviewVariables {
    static void Describe(TypeInfo<PreviewVariables>& type);

    Ref<Object> PreviewModel;
    PreviewCameraPositions CameraPosition = PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;
    PreviewDummyPositions DummyPosition = PreviewDummyPositions::Weaponry;
    PreviewItemPositions ItemPosition = PreviewItemPositions::None;
    Vector3 PositionOffset;
    PreviewAnimType PreviewAnimation = PreviewAnimType::Idle;
};

/// One entry of the catalogue: something the player can own or receive, named everywhere by its `ID`.
class GameItem : public Component {
public:
    static void Describe(TypeInfo<GameItem>& type);

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    /// Once per catalogue assembly.
    virtual void Init() {}
    /// Each time the shop selects it.
    virtual void UpdateItem() {}
    /// After it entered the bought-items store.
    virtual void OnBuy() {}
    /// What the player holds of it while the store has no entry for it, which its first purchase adds to.
    virtual int UnstoredAmount() const { return 0; }
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    /// Whether it answers a lookup of its kind by these keys.
    virtual bool SameParametrWithOther(const std::vector<std::any>& /*parametrs*/) const { return false; }

    void GenerateID();

    int ID = 0; ///< never 0: the loadout's empty slot
    ItemsTypes Type = ItemsTypes::None;
    Game::ShopVariables ShopVariables;
    Game::PreviewVariables PreviewVariables;
};

} // namespace Game
