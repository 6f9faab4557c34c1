#pragma once

#include "core/instance.h"

namespace Platform {
class Button;
class Image;
class Text;
} // namespace Platform

namespace Game {

/// The one yes-or-no question of a scene. It pauses play while it shows, unless play was paused already.
class UniversalYesNoPanel : public Component, public PlainInstance<UniversalYesNoPanel> {
public:
    using Action = std::function<void()>;

    static void Describe(TypeInfo<UniversalYesNoPanel>& type);

    /// Texts are translation keys; a header is upper-cased first, and none hides the header line.
    void DisplayOffer(std::optional<std::string> header, const std::string& message, Action onYesAction,
                      bool revertButtonsColor = false, Action onNoAction = {}, bool disableYesBitton = false);
    void DisplayOffer(const std::string& message, Action onYesAction) { DisplayOffer({}, message, onYesAction); }

    void YesClick();
    void NoClick();
    void HidePanel();

    bool IsShown() const;

    Color m_MasterColor{0, 1, 0, 1};
    Color m_SlaveColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Image> m_MasterBackground;
    Ref<Image> m_SlaveBackground;
    /// The buttons' labels swap their colours with the backgrounds, so that each stays readable.
    Color m_MasterTextColor{0, 0, 0, 1};
    Color m_SlaveTextColor{1, 1, 1, 1};
    Ref<Text> m_MasterLabel;
    Ref<Text> m_SlaveLabel;
    Ref<Object> Content;
    Ref<Object> HeaderContent;
    Ref<Text> HeaderText;
    Ref<Text> MessageText;
    Ref<Button> YesButton;

private:
    void OnCreate() override { ReplaceInstance(); }

    Action currentYesAction;
    Action currentNoAction;
    bool timeWasFrozen = false;
};

} // namespace Game
