/*
 * Fills the shop's description area for the selected item and animates it. The manager switches to
 * the panel registered for the item's kind, or to the default one, and then has it show the item.
 * Showing writes the texts at once, but for stats, vehicles and weapons it stores only target
 * values, and the frame updates run the sliders toward them. The same updates fold the further
 * facts in or out. A separate panel tells which level or VIP level is lacking and fades by the
 * same scheme of a progress value put through a curve.
 */
#include "items/shop/shop_info_panels.h"
#include "core/widgets/ui_setters.h"

#include "character/health/damage_type.h"
#include "combat/weapons/weapon.h"
#include "core/localization/localization_manager.h"
#include "core/toolkit/strings_utility.h"
#include "items/catalogue/item_kinds.h"
#include "items/counters/player_info_manager.h"
#include "items/shop/shop_elements.h"
#include "items/shop/shop_manager.h"
#include "items/stats/stat_icons.h"
#include "platform/base/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/toolkit/discrete_slider.h"

namespace Game {
namespace {

constexpr float ExpandSlide = 50; ///< canvas units the folded facts slide in from
constexpr float RequirementSlide = 50;

/// A caption, then the value in orange, all in capitals.
std::string Coloured(std::string_view caption, std::string_view value)
{
    // Only the caption is translated here. The value goes in as given, so callers translate names
    // such as an ammunition type beforehand.
    return ToUpper(fmt::format("{}<color=orange>{}</color>", Translate(caption), value));
}

void SetRange(const Ref<DiscreteSlider>& slider, float max)
{
    if (!slider)
        return;
    slider->SetMinValue(0);
    // The floor keeps the range from being empty when the maximum is 0, as for a power-up of which
    // none is owned.
    slider->SetMaxValue(std::max(max, 1e-3f));
}

/// Toward `target` by at most `step`, landing on it when closer.
void Approach(DiscreteSlider& slider, float target, float step)
{
    const float value = slider.Value();
    // From 0.2 toward 1 with a step of 0.3 the slider goes to 0.5, then 0.8, then exactly 1,
    // because the remaining 0.2 is within the step. Without the landing it would swing around the
    // target.
    slider.SetValue(std::abs(target - value) <= step ? target : value + (target > value ? step : -step));
}

// Null both for an empty item and for one of another kind, with the warning logged in either case.
// The result is a plain pointer into the item and must not outlive it.
template <class T>
T* ItemAs(const Ref<GameItem>& item, std::string_view warning)
{
    auto* typed = dynamic_cast<T*>(item.Get());
    if (!typed)
        Log::Warning("{}", warning);
    return typed;
}

std::string OwnedAmount(const GameItem& item)
{
    return std::to_string(ShopManager::GetBIValue(item.ID, item.ShopVariables.gemPrice));
}

} // namespace

REGISTER_CLASS(ShopInfoPanel, Component);
REGISTER_CLASS(ShopInfoPanelExpandable, ShopInfoPanel);
REGISTER_CLASS(ShopInfoPanelDefault, ShopInfoPanelExpandable);
REGISTER_CLASS(ShopInfoPanelAmmo, ShopInfoPanelDefault);
REGISTER_CLASS(ShopInfoPanelBodyArmor, ShopInfoPanelDefault);
REGISTER_CLASS(ShopInfoPanelHealthKit, ShopInfoPanelDefault);
REGISTER_CLASS(ShopInfoPanelPowerUp, ShopInfoPanel);
REGISTER_CLASS(ShopInfoPanelSkin, ShopInfoPanelExpandable);
REGISTER_CLASS(ShopInfoPanelVehicle, ShopInfoPanelExpandable);
REGISTER_CLASS(ShopInfoPanelWeapons, ShopInfoPanelExpandable);
REGISTER_CLASS(StatView, Component);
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
    // Without an item the previous texts stay.
    if (!incItem)
        return;
    // The capitals are the keys of the texts.
    SetLabel(ItemName, Translate(ToUpper(incItem->ShopVariables.Name)));
    SetLabel(Description, Translate(ToUpper(incItem->ShopVariables.Description)));
}

// Folding out

void ShopInfoPanelExpandable::Describe(TypeInfo<ShopInfoPanelExpandable>& type)
{
    type.Field("m_ExpandFullInfo", &ShopInfoPanelExpandable::m_ExpandFullInfo)
        .Field("m_FullInfoPanel", &ShopInfoPanelExpandable::m_FullInfoPanel)
        .Field("m_Arrow", &ShopInfoPanelExpandable::m_Arrow)
        .Field("m_ArrowRotationNormal", &ShopInfoPanelExpandable::m_ArrowRotationNormal)
        .Field("m_ArrowRotationExpanded", &ShopInfoPanelExpandable::m_ArrowRotationExpanded)
        .Field("m_SliderFillSpeed", &ShopInfoPanelExpandable::m_SliderFillSpeed)
        .Field("m_AlphaCurve", &ShopInfoPanelExpandable::m_AlphaCurve)
        .Field("m_AnimationSpeed", &ShopInfoPanelExpandable::m_AnimationSpeed)
        .Method("ShowFullInfoToggle", &ShopInfoPanelExpandable::ShowFullInfoToggle);
}

void ShopInfoPanelExpandable::ShowShared(const Ref<GameItem>& item)
{
    // Only the wish to be open is cleared, not the progress, so facts that were open for the last
    // item slide shut over the next frames instead of vanishing.
    m_ExpandFullInfo = false;
    ShopInfoPanel::ShowInfo(item);
    if (item && m_Icon)
        ShowItemIcon(item->ShopVariables.ItemIcon, *m_Icon);
}

void ShopInfoPanelExpandable::OnEnable()
{
    // A panel that is shown again starts folded. The transparency is set here as well, so that the
    // facts don't flash up before the first frame update.
    m_AnimaitonProgress = 0;
    if (m_FullInfoPanel)
        m_FullInfoPanel->alpha = 0;
}

void ShopInfoPanelExpandable::MoveSlider(const Ref<DiscreteSlider>& slider, float target) const
{
    // The step is a share of the slider's maximum, not of the distance left, so the speed is even.
    // With a maximum of 200, a fill speed of 0.5 and a frame of 0.02 s it is 2 units, and the full
    // run takes two seconds.
    if (slider)
        Approach(*slider, target, slider->MaxValue() * m_SliderFillSpeed * Time::UnscaledDelta());
}

void ShopInfoPanelExpandable::OnFrame()
{
    MoveSliders();
    const float dt = Time::UnscaledDelta();
    // The limit is tested before the step, so the progress may end slightly beyond it: 0.99 plus
    // 0.02 gives 1.01 and then rests. Turning back midway continues from the progress reached,
    // without a jump.
    if (m_ExpandFullInfo && m_AnimaitonProgress <= 1)
        m_AnimaitonProgress += m_AnimationSpeed * dt;
    else if (!m_ExpandFullInfo && m_AnimaitonProgress >= 0)
        m_AnimaitonProgress -= m_AnimationSpeed * dt;
    const float v = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    if (m_FullInfoPanel) {
        m_FullInfoPanel->alpha = v;
        // At a curve value of 0 the facts are transparent and 50 units to the side, at 0.5 they
        // are 25 units away, and at 1 they are in place.
        m_FullInfoPanel->GetObject().SetLocalPosition({(1 - v) * ExpandSlide, 0, 0});
    }
    // Blending two rotations part by part leaves a result shorter than a unit rotation, hence the
    // normalizing. With the default angles of 0 and 180 degrees, halfway gives 90.
    if (m_Arrow)
        m_Arrow->SetLocalRotation(Normalized(Lerp(Euler(m_ArrowRotationNormal), Euler(m_ArrowRotationExpanded), v)));
}

void ShopInfoPanelDefault::Describe(TypeInfo<ShopInfoPanelDefault>&) {}

void ShopInfoPanelDefault::ShowInfo(Ref<GameItem> incItem)
{
    ShowShared(incItem);
}

// Counted items

void ShopInfoPanelAmmo::Describe(TypeInfo<ShopInfoPanelAmmo>& type)
{
    type.Field("AmmoTypeText", &ShopInfoPanelAmmo::AmmoTypeText)
        .Field("CurrAmmoAmountText", &ShopInfoPanelAmmo::CurrAmmoAmountText);
}

void ShopInfoPanelAmmo::ShowInfo(Ref<GameItem> incItem)
{
    // The shared part comes before the kind is checked, so an item of the wrong kind still gets
    // its name, description and icon, while the ammunition lines keep their former text.
    ShopInfoPanelDefault::ShowInfo(incItem);
    const auto* ammo =
        ItemAs<GameItemAmmo>(incItem, "Пытался показать инфо о патронах для неизвестного типа предмета.");
    if (!ammo)
        return;
    // The enumerator's name in capitals serves as the key of its translation.
    SetLabel(AmmoTypeText, Coloured("AmmoType: ", Translate(ToUpper(EnumName(ammo->AmmoType)))));
    SetLabel(CurrAmmoAmountText, Coloured("Current amount: ", OwnedAmount(*ammo)));
}

void ShopInfoPanelBodyArmor::Describe(TypeInfo<ShopInfoPanelBodyArmor>& type)
{
    type.Field("CurrBodyArmorAmountText", &ShopInfoPanelBodyArmor::CurrBodyArmorAmountText);
}

void ShopInfoPanelBodyArmor::ShowInfo(Ref<GameItem> incItem)
{
    // As for ammunition, the common facts are shown even if the item turns out not to be armour;
    // only the amount is then left as it was.
    ShopInfoPanelDefault::ShowInfo(incItem);
    if (const auto* armor =
            ItemAs<GameItemBodyArmor>(incItem, "Пытался показать инфо о бронике для неизвестного типа предмета."))
        SetLabel(CurrBodyArmorAmountText, Coloured("Current amount: ", OwnedAmount(*armor)));
}

void ShopInfoPanelHealthKit::Describe(TypeInfo<ShopInfoPanelHealthKit>& type)
{
    type.Field("CurrHealthKitAmountText", &ShopInfoPanelHealthKit::CurrHealthKitAmountText);
}

void ShopInfoPanelHealthKit::ShowInfo(Ref<GameItem> incItem)
{
    ShopInfoPanelDefault::ShowInfo(incItem);
    if (const auto* kit =
            ItemAs<GameItemHealth>(incItem, "Пытался показать инфо о здоровье для неизвестного типа предмета."))
        SetLabel(CurrHealthKitAmountText, Coloured("Current amount: ", OwnedAmount(*kit)));
}

// Power-ups

void ShopInfoPanelPowerUp::Describe(TypeInfo<ShopInfoPanelPowerUp>& type)
{
    type.Field("RemainingTimeSlider", &ShopInfoPanelPowerUp::RemainingTimeSlider)
        .Field("RemainingCooldownSlider", &ShopInfoPanelPowerUp::RemainingCooldownSlider);
}

void ShopInfoPanelPowerUp::ShowInfo(Ref<GameItem> incItem)
{
    // This panel has no folding part and so doesn't share the expandable panels' icon step; it
    // sets the icon itself.
    ShopInfoPanel::ShowInfo(incItem);
    if (m_Icon && incItem)
        ShowItemIcon(incItem->ShopVariables.ItemIcon, *m_Icon);
    const auto* powerUp =
        ItemAs<GameItemPowerUp>(incItem, "Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
    if (!powerUp)
        return;
    const int owned = ShopManager::GetBIValue(powerUp->ID, powerUp->ShopVariables.gemPrice);
    // The full bar stands for the time of all owned pieces together. With a duration of 30 and
    // three owned it ends at 90, so a remaining 45 fills half. Both sliders here are set directly
    // and don't run to their values.
    SetRange(RemainingTimeSlider, static_cast<float>(powerUp->Duration * owned));
    if (RemainingTimeSlider)
        RemainingTimeSlider->SetValue(static_cast<float>(powerUp->RemainingDuration));
    SetRange(RemainingCooldownSlider, static_cast<float>(powerUp->Cooldawn));
    // A cooldown that has run below zero counts as finished.
    if (RemainingCooldownSlider)
        RemainingCooldownSlider->SetValue(static_cast<float>(std::max(powerUp->RemainingCooldawn, 0)));
}

// Garments

void StatView::Describe(TypeInfo<StatView>& type)
{
    type.Field("m_Icon", &StatView::m_Icon)
        .Field("m_StatName", &StatView::m_StatName)
        .Field("m_Slider", &StatView::m_Slider)
        .Field("m_SliderFillSpeed", &StatView::m_SliderFillSpeed)
        .Property("sliderValue", &StatView::sliderValue);
}

void StatView::SetIcon(Ref<Sprite> sprite)
{
    if (m_Icon)
        m_Icon->sprite = sprite;
}

void StatView::SetName(const std::string& text)
{
    SetLabel(m_StatName, Translate(text));
}

void StatView::SetSlider(float min, float max)
{
    if (!m_Slider)
        return;
    m_Slider->SetMinValue(min);
    // The maximum is kept just above the minimum, so equal bounds still give a usable range.
    m_Slider->SetMaxValue(std::max(max, min + 1e-3f));
    // Each bar starts at its low end and grows to the bonus in the frame updates.
    m_Slider->SetValue(min);
}

void StatView::OnFrame()
{
    if (m_Slider)
        Approach(*m_Slider, sliderValue, m_Slider->MaxValue() * m_SliderFillSpeed * Time::UnscaledDelta());
}

void ShopInfoPanelSkin::Describe(TypeInfo<ShopInfoPanelSkin>& type)
{
    type.Field("m_StatViewPrefab", &ShopInfoPanelSkin::m_StatViewPrefab)
        .Field("m_StatViewHolder", &ShopInfoPanelSkin::m_StatViewHolder)
        .Field("m_StatDefenitions", &ShopInfoPanelSkin::m_StatDefenitions);
}

void ShopInfoPanelSkin::ShowInfo(Ref<GameItem> incItem)
{
    ShowShared(incItem);
    // The old lines go before the kind is checked, so an item that is no garment leaves an empty
    // list and not the bonuses of the last one.
    if (m_StatViewHolder) {
        for (const Ref<Object>& line : m_StatViewHolder->Children()) {
            // Hidden first, so the line is out of sight at once, whenever its destruction takes
            // effect.
            line->SetActive(false);
            Destroy(line);
        }
    }
    const auto* skin = ItemAs<GameItemSkin>(incItem, "Пытался показать инфо о скине для неизвестного типа предмета.");
    if (!skin || !m_StatViewPrefab || !m_StatViewHolder)
        return;
    for (const StatAttribute& attribute : skin->StatAttributes) {
        // Stats the garment doesn't change get no line; negative values do.
        if (attribute.value == 0)
            continue;
        const Ref<Object> copy = Instantiate(m_StatViewPrefab, {.parent = m_StatViewHolder});
        // The copy is switched on explicitly, so the template itself may be kept switched off in
        // the scene.
        copy->SetActive(true);
        const Ref<StatView> line = copy->GetComponent<StatView>();
        if (!line)
            continue;
        // Without a list of definitions the line is still made, from a default definition.
        const StatIcon definition =
            m_StatDefenitions ? m_StatDefenitions->GetDefinition(attribute.statType) : StatIcon{};
        line->SetIcon(definition.icon);
        line->SetName(ToUpper(definition.statShowName));
        line->SetSlider(definition.statMinBonusValue, definition.statMaxBonusValue);
        // This sets only the target; the line's own frame update moves the slider there.
        line->SetValue(attribute.value);
    }
}

// Vehicles

void ShopInfoPanelVehicle::Describe(TypeInfo<ShopInfoPanelVehicle>& type)
{
    type.Field("m_MaxSpeedSlider", &ShopInfoPanelVehicle::m_MaxSpeedSlider)
        .Field("m_AccelerationSlider", &ShopInfoPanelVehicle::m_AccelerationSlider);
}

void ShopInfoPanelVehicle::ShowInfo(Ref<GameItem> incItem)
{
    ShowShared(incItem);
    const auto* vehicle = ItemAs<GameItemVehicle>(incItem, "Trying to show the info of an unknown item as a vehicle.");
    if (!vehicle)
        return;
    // The ranges come from values shared by all vehicles, not from this one, so the bars of two
    // vehicles can be compared.
    SetRange(m_MaxSpeedSlider, GameItemVehicle::maxSpeed);
    SetRange(m_AccelerationSlider, GameItemVehicle::maxAcceleration);
    // Only the targets change here. The sliders stay where the last vehicle left them and run on
    // from there.
    speed = vehicle->Speed;
    acceleration = vehicle->Accelation;
}

void ShopInfoPanelVehicle::MoveSliders()
{
    MoveSlider(m_MaxSpeedSlider, speed);
    MoveSlider(m_AccelerationSlider, acceleration);
}

// Weapons

void ShopInfoPanelWeapons::Describe(TypeInfo<ShopInfoPanelWeapons>& type)
{
    type.Field("DamageSlider", &ShopInfoPanelWeapons::DamageSlider)
        .Field("AttackSpeedSlider", &ShopInfoPanelWeapons::AttackSpeedSlider)
        .Field("DefenceIgnorenceText", &ShopInfoPanelWeapons::DefenceIgnorenceText)
        .Field("DamageTypeText", &ShopInfoPanelWeapons::DamageTypeText)
        .Field("AmmoTypeContainer", &ShopInfoPanelWeapons::AmmoTypeContainer)
        .Field("AmmoTypeText", &ShopInfoPanelWeapons::AmmoTypeText)
        .Field("m_AmmoIcon", &ShopInfoPanelWeapons::m_AmmoIcon)
        .Field("m_AmmoCount", &ShopInfoPanelWeapons::m_AmmoCount)
        .Field("m_AmmoCountLabel", &ShopInfoPanelWeapons::m_AmmoCountLabel);
}

void ShopInfoPanelWeapons::ShowInfo(Ref<GameItem> incItem)
{
    ShowShared(incItem);
    const auto* item = ItemAs<GameItemWeapon>(incItem, "Пытался показать инфо оружия для неизвестного типа предмета.");
    const Weapon* weapon = item ? item->Weapon.Get() : nullptr;
    // An item of another kind and a weapon item with no weapon assigned both end here, with the
    // shared facts shown and the rest unchanged.
    if (!weapon)
        return;
    // The scale is in attacks per second, the inverse of the shortest delay: 0.1 s gives 10.
    // Without a positive shortest delay the scale ends at 1, which avoids a division by zero.
    const float fastest = GameItemWeapon::minAttackDelay > 0 ? 1 / GameItemWeapon::minAttackDelay : 1;
    SetRange(DamageSlider, GameItemWeapon::maxDamage);
    SetRange(AttackSpeedSlider, fastest);
    // Damage above the catalogue's maximum just fills the bar.
    damage = std::min(weapon->Damage, GameItemWeapon::maxDamage);
    // A delay of 0.25 s makes 4 attacks per second, 40 percent of a scale that ends at 10. A
    // weapon without a delay counts as the fastest.
    attackSpeed = weapon->AttackDelay > 0 ? 1 / weapon->AttackDelay : fastest;
    // The piercing is stored as a fraction, so 0.25 is shown as 25 percent. It is formatted here
    // because the shared helper has no place for the percent sign.
    SetLabel(DefenceIgnorenceText, ToUpper(fmt::format("{}<color=orange>{}%</color>", Translate("Defence Ignorance: "),
                                                       FormatFloat(weapon->DefenceIgnorence * 100))));
    SetLabel(DamageTypeText, Coloured("Damage Type: ", Translate(ToUpper(EnumName(weapon->WeaponDamageType)))));
    const bool ammunition = weapon->AmmoType != AmmoTypes::None;
    // Both blocks are switched each time, since the panel is reused and a weapon without
    // ammunition may follow one that has it.
    if (AmmoTypeContainer)
        AmmoTypeContainer->SetActive(ammunition);
    if (m_AmmoCount)
        m_AmmoCount->SetActive(ammunition);
    if (!ammunition)
        return;
    SetLabel(AmmoTypeText, Coloured("AmmoType: ", Translate(ToUpper(EnumName(weapon->AmmoType)))));
    const Ref<ShopManager> shop = ShopManager::Instance();
    // Filled in by the lookup below. The category is needed because the icon shown is that of the
    // category's item, not of the ammunition found.
    Ref<ShopCategory> category;
    const Ref<GameItemAmmo> ammo =
        shop ? shop->GetShopItemByType<GameItemAmmo>(ItemsTypes::PatronContainer, {weapon->AmmoType}, &category)
             : Ref<GameItemAmmo>();
    // If the shop, the ammunition or its category can't be found, only the count is hidden again;
    // the name of the ammunition type stays.
    if (!ammo || !category) {
        if (m_AmmoCount)
            m_AmmoCount->SetActive(false);
        return;
    }
    if (m_AmmoIcon && category->GameItem())
        ShowItemIcon(category->GameItem()->ShopVariables.ItemIcon, *m_AmmoIcon);
    SetLabel(m_AmmoCountLabel, StringsUtility::FormatNumber(ShopManager::GetBIValue(ammo->ID, false)));
}

void ShopInfoPanelWeapons::MoveSliders()
{
    MoveSlider(DamageSlider, damage);
    MoveSlider(AttackSpeedSlider, attackSpeed);
}

// Choosing the panel

void ShopInfoPanelManager::Describe(TypeInfo<ShopInfoPanelManager>& type)
{
    type.Field("DefaultInfoPanelPrefab", &ShopInfoPanelManager::DefaultInfoPanelPrefab)
        .Field("InfoPanelsPrefabs", &ShopInfoPanelManager::InfoPanelsPrefabs)
        .Method("FixPanelRect", &ShopInfoPanelManager::FixPanelRect);
}

void ShopInfoPanelManager::Init()
{
    // Later calls do nothing, so they can't put the default panel back in place of the one in use.
    if (inited)
        return;
    inited = true;
    currInfoPanel = DefaultInfoPanelPrefab;
    if (currInfoPanel)
        currInfoPanel->GetObject().SetActive(true);
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(ItemsTypes type) const
{
    // The first panel of a kind wins and empty entries are skipped. The result may still be empty
    // if no default is set.
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
        if (panel && panel->Type == type)
            return panel;
    }
    return DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::FixPanelRect()
{
    if (!currInfoPanel)
        return;
    Object& panel = currInfoPanel->GetObject();
    panel.SetLocalScale(Vector3(1));
    // A widget is placed by pivot and anchor, so it is centred through those; an object without
    // one has just its local position cleared.
    if (const Ref<Widget> widget = panel.GetComponent<Widget>()) {
        widget->SetPivot({0.5f, 0.5f});
        widget->SetAnchoredPosition({});
    } else {
        panel.SetLocalPosition({});
    }
}

void ShopInfoPanelManager::ShowItemInfo(Ref<GameItem> item)
{
    if (!item)
        return;
    // The comparison is with the panel's own kind. A default panel of kind None that stands in for
    // another kind therefore never matches, and is switched off and on for each such item.
    if (!currInfoPanel || currInfoPanel->Type != item->Type) {
        if (currInfoPanel)
            currInfoPanel->GetObject().SetActive(false);
        currInfoPanel = GetPanelByType(item->Type);
        if (currInfoPanel)
            currInfoPanel->GetObject().SetActive(true);
    }
    // The panel is filled after it is switched on, so the reset done on enabling can't undo what
    // is shown.
    if (currInfoPanel)
        currInfoPanel->ShowInfo(item);
}

// The requirements

void ShopInfoRequirementPanel::Describe(TypeInfo<ShopInfoRequirementPanel>& type)
{
    // "Shown" reads the two conditions, not the fade, so it changes as soon as an item is chosen,
    // before the animation has run.
    type.Field("m_Panel", &ShopInfoRequirementPanel::m_Panel)
        .Field("m_CanvasPanel", &ShopInfoRequirementPanel::m_CanvasPanel)
        .Field("m_SeparatorObject", &ShopInfoRequirementPanel::m_SeparatorObject)
        .Field("m_VIPObject", &ShopInfoRequirementPanel::m_VIPObject)
        .Field("m_VIPText", &ShopInfoRequirementPanel::m_VIPText)
        .Field("m_LvlObject", &ShopInfoRequirementPanel::m_LvlObject)
        .Field("m_LvlText", &ShopInfoRequirementPanel::m_LvlText)
        .Field("m_AlphaCurve", &ShopInfoRequirementPanel::m_AlphaCurve)
        .Field("m_AnimationSpeed", &ShopInfoRequirementPanel::m_AnimationSpeed)
        .Method("JumpToVIP", &ShopInfoRequirementPanel::JumpToVIP)
        .Method("JumpToExp", &ShopInfoRequirementPanel::JumpToExp)
        .Property("Shown", [](const ShopInfoRequirementPanel& panel) { return panel.vipLow || panel.levelLow; });
}

void ShopInfoRequirementPanel::ShowItemRequirement(Ref<GameItem> item, bool isAvailable)
{
    // Cleared first, so an available item or none at all hides the panel whatever the last item
    // needed.
    vipLow = false;
    levelLow = false;
    if (item && !isAvailable) {
        // Being exactly at the required level is enough: for level 5 a player at 5 passes and one
        // at 4 is low. An item that is unavailable for some other reason raises neither flag, and
        // the panel hides.
        vipLow = PlayerInfoManager::VipLevel() < item->ShopVariables.VipLvl;
        levelLow = PlayerInfoManager::Level() < item->ShopVariables.playerLvl;
    }
    if (m_VIPObject)
        m_VIPObject->SetActive(vipLow);
    if (m_LvlObject)
        m_LvlObject->SetActive(levelLow);
    // The separator stands between the two requirements, so it is needed only when both are shown.
    if (m_SeparatorObject)
        m_SeparatorObject->SetActive(vipLow && levelLow);
    // The numbers alone: the panel's own captions say which is which.
    if (vipLow && m_VIPText)
        m_VIPText->SetText(std::to_string(item->ShopVariables.VipLvl));
    // The flags are raised only for an existing item, so reading the item here needs no further
    // test.
    if (levelLow && m_LvlText)
        m_LvlText->SetText(std::to_string(item->ShopVariables.playerLvl));
    m_State = vipLow || levelLow ? AnimationState::SHOW : AnimationState::HIDE;
    // Without a group to fade, the panel simply shows or hides.
    if (!m_CanvasPanel && m_Panel)
        m_Panel->SetActive(m_State == AnimationState::SHOW);
}

void ShopInfoRequirementPanel::OnFrame()
{
    if (!m_CanvasPanel)
        return;
    const float dt = Time::UnscaledDelta();
    // As with the folding facts, the progress may pass 0 or 1 by one step, and a change of state
    // midway reverses from the point reached.
    if (m_State == AnimationState::SHOW && m_AnimaitonProgress <= 1)
        m_AnimaitonProgress += m_AnimationSpeed * dt;
    else if (m_State == AnimationState::HIDE && m_AnimaitonProgress >= 0)
        m_AnimaitonProgress -= m_AnimationSpeed * dt;
    const float v = m_AlphaCurve.Evaluate(m_AnimaitonProgress);
    m_CanvasPanel->alpha = v;
    // Touches are held back only while some of the panel is visible; at a curve value of 0 they
    // reach what lies beneath it.
    m_CanvasPanel->blocksTouches = v > 0;
    // It moves vertically from an offset of 50 units to its place: at a curve value of 0.8 it is
    // still 10 units away.
    if (m_Panel)
        m_Panel->SetLocalPosition({0, (1 - v) * RequirementSlide, 0});
}

void ShopInfoRequirementPanel::JumpToVIP()
{
    // Without a shop manager the jump does nothing.
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ActivateVipPanel(true);
}

void ShopInfoRequirementPanel::JumpToExp()
{
    if (const Ref<ShopManager> shop = ShopManager::Instance())
        shop->ActivateLevelPanel(true);
}

} // namespace Game
