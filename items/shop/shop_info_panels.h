#pragma once

#include "items/catalogue/game_item.h"
#include "platform/math/curve.h"

namespace Platform {
class Image;
class Text;
class WidgetGroup;
} // namespace Platform

namespace Game {

class DiscreteSlider;
class StatIconList;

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

/// A panel whose further facts fold out under a button, and whose sliders run to their values.
class ShopInfoPanelExpandable : public ShopInfoPanel {
public:
    static void Describe(TypeInfo<ShopInfoPanelExpandable>& type);

    void ShowFullInfoToggle() { m_ExpandFullInfo = !m_ExpandFullInfo; }

    bool m_ExpandFullInfo = false;
    Ref<WidgetGroup> m_FullInfoPanel;
    Ref<Object> m_Arrow;
    Vector3 m_ArrowRotationNormal{0, 0, 0};
    Vector3 m_ArrowRotationExpanded{0, 0, 180};
    float m_SliderFillSpeed = 0.5f; ///< of a slider's range, a second
    Curve m_AlphaCurve = Curve::Linear(0, 0, 1, 1);
    float m_AnimationSpeed = 1;
    float m_AnimaitonProgress = 0;

protected:
    /// Folds the facts in and shows the name, description and icon.
    void ShowShared(const Ref<GameItem>& item);
    /// Moves a slider toward `target` by at most its range times the fill speed this frame.
    void MoveSlider(const Ref<DiscreteSlider>& slider, float target) const;
    virtual void MoveSliders() {}

private:
    void OnEnable() override;
    void OnFrame() override;
};

/// Name, description and icon.
class ShopInfoPanelDefault : public ShopInfoPanelExpandable {
public:
    static void Describe(TypeInfo<ShopInfoPanelDefault>& type);
    void ShowInfo(Ref<GameItem> incItem) override;
};

class ShopInfoPanelAmmo : public ShopInfoPanelDefault {
public:
    static void Describe(TypeInfo<ShopInfoPanelAmmo>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<Text> AmmoTypeText;
    Ref<Text> CurrAmmoAmountText;
};

class ShopInfoPanelBodyArmor : public ShopInfoPanelDefault {
public:
    static void Describe(TypeInfo<ShopInfoPanelBodyArmor>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<Text> CurrBodyArmorAmountText;
};

class ShopInfoPanelHealthKit : public ShopInfoPanelDefault {
public:
    static void Describe(TypeInfo<ShopInfoPanelHealthKit>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<Text> CurrHealthKitAmountText;
};

/// The time a power-up has left, and its cooldown.
class ShopInfoPanelPowerUp : public ShopInfoPanel {
public:
    static void Describe(TypeInfo<ShopInfoPanelPowerUp>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<DiscreteSlider> RemainingTimeSlider;
    Ref<DiscreteSlider> RemainingCooldownSlider;
};

/// One stat bonus of a garment: its icon, its name and a slider that runs to the bonus.
class StatView : public Component {
public:
    static void Describe(TypeInfo<StatView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetName(const std::string& text);
    void SetSlider(float min, float max);
    void SetValue(float value) { sliderValue = value; }

    Ref<Image> m_Icon;
    Ref<Text> m_StatName;
    Ref<DiscreteSlider> m_Slider;
    float m_SliderFillSpeed = 0.5f;
    float sliderValue = 0;

private:
    void OnFrame() override;
};

/// A garment's stat bonuses.
class ShopInfoPanelSkin : public ShopInfoPanelExpandable {
public:
    static void Describe(TypeInfo<ShopInfoPanelSkin>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<Object> m_StatViewPrefab; ///< carries a `StatView`
    Ref<Object> m_StatViewHolder;
    Ref<StatIconList> m_StatDefenitions;
};

/// A vehicle's top speed and acceleration against the catalogue's best.
class ShopInfoPanelVehicle : public ShopInfoPanelExpandable {
public:
    static void Describe(TypeInfo<ShopInfoPanelVehicle>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<DiscreteSlider> m_MaxSpeedSlider;
    Ref<DiscreteSlider> m_AccelerationSlider;
    float speed = 0;
    float acceleration = 0;

protected:
    void MoveSliders() override;
};

/// A weapon's damage and rate against the catalogue's best, its damage type and defence piercing, and its ammunition.
class ShopInfoPanelWeapons : public ShopInfoPanelExpandable {
public:
    static void Describe(TypeInfo<ShopInfoPanelWeapons>& type);
    void ShowInfo(Ref<GameItem> incItem) override;

    Ref<DiscreteSlider> DamageSlider;
    Ref<DiscreteSlider> AttackSpeedSlider;
    Ref<Text> DefenceIgnorenceText;
    Ref<Text> DamageTypeText;
    Ref<Object> AmmoTypeContainer;
    Ref<Text> AmmoTypeText;
    Ref<Image> m_AmmoIcon;
    Ref<Object> m_AmmoCount;
    Ref<Text> m_AmmoCountLabel;
    float damage = 0;
    float attackSpeed = 0;

protected:
    void MoveSliders() override;
};

/// Shows the panel of the selected item's kind, or the default one.
class ShopInfoPanelManager : public Component {
public:
    static void Describe(TypeInfo<ShopInfoPanelManager>& type);

    void Init();
    void ShowItemInfo(Ref<GameItem> item);
    Ref<ShopInfoPanel> GetPanelByType(ItemsTypes type) const;
    /// Back to scale one, centred, without offsets.
    void FixPanelRect();

    Ref<ShopInfoPanel> DefaultInfoPanelPrefab;
    std::vector<Ref<ShopInfoPanel>> InfoPanelsPrefabs;
    Ref<ShopInfoPanel> currInfoPanel;

private:
    bool inited = false;
};

/// Says what level or VIP level an item needs while the player is below it, fading in and out.
class ShopInfoRequirementPanel : public Component {
public:
    enum class AnimationState { HIDE, SHOW };

    static void Describe(TypeInfo<ShopInfoRequirementPanel>& type);

    void ShowItemRequirement(Ref<GameItem> item, bool isAvailable);
    void JumpToVIP();
    void JumpToExp();

    AnimationState m_State = AnimationState::HIDE;
    Ref<Object> m_Panel;
    Ref<WidgetGroup> m_CanvasPanel;
    Ref<Object> m_SeparatorObject;
    Ref<Object> m_VIPObject;
    Ref<Text> m_VIPText;
    Ref<Object> m_LvlObject;
    Ref<Text> m_LvlText;
    Curve m_AlphaCurve = Curve::Linear(0, 0, 1, 1);
    float m_AnimationSpeed = 1;
    float m_AnimaitonProgress = 0;

    bool vipLow = false;
    bool levelLow = false;

private:
    void OnEnable() override { m_AnimaitonProgress = 0; }
    void OnFrame() override;
};

} // namespace Game
