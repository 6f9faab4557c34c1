// The panel that a property's map mark opens: its price or its income, the time left of its period, the collect and
// teleport buttons, and the views for waiting on the server, for short money and for no connection.
#pragma once

#include "core/game.h"

namespace Platform {
class Animator;
class Button;
class Image;
class Text;
} // namespace Platform

namespace Game {

class DataMaster;
class DateMaster;
class GameItemProperty;
class MarkForProperty;
class ShopInfoRequirementPanel;

class InteractivePanelContainer : public Component {
public:
    static void Describe(TypeInfo<InteractivePanelContainer>& type);

    /// Shows a property; called by its map mark.
    void SetValues(Ref<GameItemProperty> property, Ref<Object> mark);
    /// The time left of the shown property's period, and what may be done now.
    void CheckedTimeStatus();
    void Buy();
    /// Collects the period's income.
    void SetMoney();
    void Teleport();
    void SetDefaultValue();
    void CheckSetTrigger();
    void CheckInternet();
    bool IsShowing() const { return static_cast<bool>(CurrentProperty); }

    /// Set by a teleport; the HUD's black screen takes it up and clears it.
    static inline bool TeleportState = false;

    Ref<Text> Income, Price, Period, Description, NameProperty, Remaining;
    Ref<MarkForProperty> CurrentProperty;
    Ref<Object> PricePanel;
    Ref<Object> CheckedButton; ///< collects
    Ref<Button> TeleportButton;
    Ref<Animator> SirensAnimation;
    Ref<Animator> InteractivePanelAnimator;
    Ref<Object> WaitingPanel;
    Ref<Image> ImageOfProperty;
    Ref<Image> PriceIcon;
    Ref<ShopInfoRequirementPanel> RequirementPanel;
    Ref<Object> DontHaveMoneyPanel;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnVipChanged(int);
    /// Offline: the mark shows its no-connection view and the panel closes; true then.
    bool Offline();
    /// Closes the panel as its close button does.
    void Close();
    bool TeleportAllowed() const;

    bool _collectStatus = false;
    Ref<DataMaster> _dataMaster;
    Ref<DateMaster> _dateMaster;
    Ref<GameItemProperty> lastProperty;
};

/// Switches the property panel to its no-connection view.
class CheckInternet : public Component {
public:
    static void Describe(TypeInfo<CheckInternet>& type);

    /// True when the network cannot be reached.
    static bool CheckInternetConnection();
    void ConnectInternet();

    Ref<Object> Another;
    Ref<Object> Propertys;
    Ref<Object> InternetConnectionPanel;
};

} // namespace Game
