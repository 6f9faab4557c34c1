#pragma once

#include "items/counters/player_info_manager.h"

namespace Platform {
class Text;
}

namespace Game {

/// Keeps a view in step with one of the player's counters.
class PlayerInfoDisplayBase : public Component {
public:
    static void Describe(TypeInfo<PlayerInfoDisplayBase>& type);

    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;
    void OnChangeValue(int value);

    int InfoValue = 0; ///< the last value shown

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Subscribe();

    bool subscribed = false;
};

/// A counter as a number, after a prefix.
class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    static void Describe(TypeInfo<PlayerIntInfoDisplay>& type);

    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;

    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<Text> TextLink;
    std::string m_Prefix;
    BoundEvent<> OnMax; ///< when the counter stands at its maximum
};

} // namespace Game
