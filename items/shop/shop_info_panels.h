#pragma once

#include "items/catalogue/game_item.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Game {

/// What the selected item is: an info panel for its kind.
class ShopInfoPanel : public Component {
public:
    static void Describe(TypeInfo<ShopInfoPanel>& type);

    /// Its name and description; kinds add their facts.
    virtual void ShowInfo(Ref<GameItem> incItem);

    ItemsTypes Type = ItemsTypes::None;
    Ref<Text> ItemName;
    Ref<Text> Description;
    Ref<Image> m_Icon;
};

/// Shows the panel of the selected item's kind, or the default one.
class ShopInfoPanelManager : public Component {
public:
    static void Describe(TypeInfo<ShopInfoPanelManager>& type);

    void Init();
    void ShowItemInfo(Ref<GameItem> item);
    Ref<ShopInfoPanel> GetPanelByType(ItemsTypes type) const;

    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Ref<ShopInfoPanel> currInfoPanel;

private:
    bool inited = false;
};

/// Says what level or VIP level an item needs while the player is below it.
class ShopInfoRequirementPanel : public Component {
public:
    static void Describe(TypeInfo<ShopInfoRequirementPanel>& type);

    void ShowItemRequirement(Ref<GameItem> item, bool isAvailable);
    void JumpToVIP();
    void JumpToExp();

    Ref<Object> m_Panel;
    Ref<Object> m_VIPObject;
    Ref<Text> m_VIPText;
    Ref<Object> m_LvlObject;
    Ref<Text> m_LvlText;

    bool vipLow = false;
    bool levelLow = false;
};

} // namespace Game
