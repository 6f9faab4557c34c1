#pragma once

#include "core/game.h"

namespace Game {

/// The consent screen that opens the game. Once accepted, it goes straight on to the menu at every later start.
class PrivacyPolicyManager : public Component {
public:
    /// Plain preference integers, outside the profile and its prefix.
    struct PrivacyPolicyPrefs {
        static bool GetBool(const std::string& key);
        static void SetBool(const std::string& key, bool state);
    };

    static void Describe(TypeInfo<PrivacyPolicyManager>& type);

    void ShowPrivatePolicyClicked();
    void AcceptButtonClicked();
    /// Sends the game to the background where the system allows it, and quits otherwise.
    void CloseButtonClicked();
    void LoadMainScene();

    std::string privacyPolicyAcceptedKey = "PrivacyPolicyAcceptedKey";
    std::string mainSceneName = "Menu";
    std::string policyLink; ///< the privacy-policy page

private:
    void OnCreate() override;
};

} // namespace Game
