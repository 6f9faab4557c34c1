/*
 * Describes the fields of a catalogue entry, with its sale and preview settings, and offers the
 * shared way to put an item's picture on an image. GameItem holds the two settings structs by
 * value, and each of them lists its own fields in its own Describe.
 */
#include "items/catalogue/game_item.h"

#include "items/catalogue/items_manager.h"
#include "platform/ui/image.h"

namespace Game {

REGISTER_CLASS(GameItem, Component);

void ShowItemIcon(const ImageTransitor& icon, Image& image)
{
    // An image that showed a tinted picture before must not pass that tint on.
    image.color = Color::white;
    // This comes after the reset to white, so that a tint belonging to the activated look is kept.
    icon.SetActivate(&image, true);
}

void ShopVariables::Describe(TypeInfo<ShopVariables>& type)
{
    type.Field("isDivision", &ShopVariables::isDivision)
        .Field("HideInShop", &ShopVariables::HideInShop)
        .Field("price", &ShopVariables::price)
        .Field("gemPrice", &ShopVariables::gemPrice)
        .Field("InstantEquip", &ShopVariables::InstantEquip)
        .Field("Name", &ShopVariables::Name)
        .Field("ItemIcon", &ShopVariables::ItemIcon)
        .Field("MaxAmount", &ShopVariables::MaxAmount)
        .Field("PerStackAmount", &ShopVariables::PerStackAmount)
        .Field("Description", &ShopVariables::Description)
        .Field("playerLvl", &ShopVariables::playerLvl)
        .Field("VipLvl", &ShopVariables::VipLvl);
}

void PreviewVariables::Describe(TypeInfo<PreviewVariables>& type)
{
    type.Field("PreviewModel", &PreviewVariables::PreviewModel)
        .Field("CameraPosition", &PreviewVariables::CameraPosition)
        .Field("AdditionalCameraDistance", &PreviewVariables::AdditionalCameraDistance)
        .Field("DummyPosition", &PreviewVariables::DummyPosition)
        .Field("ItemPosition", &PreviewVariables::ItemPosition)
        .Field("PositionOffset", &PreviewVariables::PositionOffset)
        .Field("PreviewAnimation", &PreviewVariables::PreviewAnimation);
}

void GameItem::Describe(TypeInfo<GameItem>& type)
{
    // Only what all kinds share is listed here; the classes in item_kinds.cpp list their own
    // fields.
    type.Field("ID", &GameItem::ID)
        .Field("Type", &GameItem::Type)
        .Field("ShopVariables", &GameItem::ShopVariables)
        .Field("PreviewVariables", &GameItem::PreviewVariables);
}

void GameItem::GenerateID()
{
    // The work is left to the manager, which gets the whole item.
    ItemsManager::GenerateID(*this);
}

} // namespace Game
