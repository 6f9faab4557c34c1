#include "items/shop/shop_info_panels.h"

#include "core/localization/localization_manager.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Game {

REGISTER_CLASS(ShopInfoPanel, Component);
REGISTER_CLASS(ShopInfoPanelManager, Component);
REGISTER_CLASS(ShopInfoRequirementPanel, Component);

void ShopInfoPanel::Describe(TypeInfo<ShopInfoPanel>& type)
{
    type.Field("Type", &ShopInfoPanel::Type)
        .Field("ItemName", &ShopInfoPanel::ItemName)
        .Field("Description", &ShopInfoPanel::Description)
        .Field("m_Icon", &ShopInfoPanel::m_Icon);
}

void ShopInfoPanel::ShowInfo(Ref<GameItem> incItem)
{
    if (!incItem)
        return;
    if (ItemName)
        ItemName->SetText(Translate(incItem->ShopVariables.Name));
    if (Description)
        Description->SetText(Translate(incItem->ShopVariables.Description));
    if (m_Icon)
        incItem->ShopVariables.ItemIcon.ApplyTo(*m_Icon);
    // TODO: the facts of each kind (amounts, ammunition, damage, speed, timers, stat bonuses).
}

void ShopInfoPanelManager::Describe(TypeInfo<ShopInfoPanelManager>& type)
{
    type.Field("DefaultInfoPanelPrefab", &ShopInfoPanelManager::DefaultInfoPanelPrefab)
        .Field("InfoPanelsPrefabs", &ShopInfoPanelManager::InfoPanelsPrefabs);
}

void ShopInfoPanelManager::Init()
{
    if (inited)
        return;
    inited = true;
    currInfoPanel = DefaultInfoPanelPrefab;
    if (currInfoPanel)
        currInfoPanel->GetObject().SetActive(true);
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(ItemsTypes type) const
{
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
        if (panel && panel->Type == type)
            return panel;
    }
    return DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::ShowItemInfo(Ref<GameItem> item)
{
    if (!item)
        return;
    if (!currInfoPanel || currInfoPanel->Type != item->Type) {
        if (currInfoPanel)
            currInfoPanel->GetObject().SetActive(false);
        currInfoPanel = GetPanelByType(item->Type);
        if (currInfoPanel)
            currInfoPanel->GetObject().SetActive(true);
    }
    if (currInfoPanel)
        currInfoPanel->ShowInfo(item);
}

void ShopInfoRequirementPanel::Describe(TypeInfo<ShopInfoRequirementPanel>& type)
{
    type.Field("m_Panel", &ShopInfoRequirementPanel::m_Panel)
        .Field("m_VIPObject", &ShopInfoRequirementPanel::m_VIPObject)
        .Field("m_VIPText", &ShopInfoRequirementPanel::m_VIPText)
        .Field("m_LvlObject", &ShopInfoRequirementPanel::m_LvlObject)
        .Field("m_LvlText", &ShopInfoRequirementPanel::m_LvlText)
        .Method("JumpToVIP", &ShopInfoRequirementPanel::JumpToVIP)
        .Method("JumpToExp", &ShopInfoRequirementPanel::JumpToExp)
        .Property("Shown", [](const ShopInfoRequirementPanel& panel) { return panel.vipLow || panel.levelLow; });
}

void ShopInfoRequirementPanel::ShowItemRequirement(Ref<GameItem> item, bool isAvailable)
{
    vipLow = false;
    levelLow = false;
    if (item && !isAvailable) {
        vipLow = PlayerInfoManager::VipLevel() < item->ShopVariables.VipLvl;
        levelLow = PlayerInfoManager::Level() < item->ShopVariables.playerLvl;
    }
    // TODO: the fade in and out.
    if (m_Panel)
        m_Panel->SetActive(vipLow || levelLow);
    if (m_VIPObject)
        m_VIPObject->SetActive(vipLow);
    if (m_LvlObject)
        m_LvlObject->SetActive(levelLow);
    if (vipLow && m_VIPText)
        m_VIPText->SetText(fmt::format("VIP {}", item->ShopVariables.VipLvl));
    if (levelLow && m_LvlText)
        m_LvlText->SetText(fmt::format("{} {}", Translate("LEVEL"), item->ShopVariables.playerLvl));
}

void ShopInfoRequirementPanel::JumpToVIP()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ActivateVipPanel(true);
}

void ShopInfoRequirementPanel::JumpToExp()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ActivateLevelPanel(true);
}

} // namespace Game
