#pragma once

#include "combat/weapons/weapon_types.h"
#include "core/instance.h"

namespace Game {

class Player;
class GameItemAmmo;

/// The player's reserve of one ammunition item, outside the weapons' cartridges. Its count is the item's amount in the
/// shop's bought-items store.
class JointAmmoContainer : public Component {
public:
    static void Describe(TypeInfo<JointAmmoContainer>& type);

    virtual int GetAmmoCount() const { return ammoCount; }
    int AmmoCount() const { return GetAmmoCount(); }
    void SetAmmoCount(int count) { ammoCount = count; }

    /// Reads the count from the store.
    void UpdateAmmo();
    /// Writes the count to the store.
    void SaveAmmo() const;

    Ref<Game::GameItemAmmo> GameItemAmmo;
    int ammoCount = 0;
};

/// A container whose count, for the player, is the stamina.
class EnergyAmmoContainer : public JointAmmoContainer {
public:
    static void Describe(TypeInfo<EnergyAmmoContainer>& type);

    int GetAmmoCount() const override;

    bool IsPlayer = false;

private:
    void OnCreate() override;

    Ref<Player> staminaOwner; ///< whose stamina it reads
};

/// Holds the ammunition containers as child objects and finds the one of a kind.
class AmmoManager : public Component, public LazyInstance<AmmoManager> {
public:
    static void Describe(TypeInfo<AmmoManager>& type);

    /// Gathers the authored containers; runs on first use.
    void Init();
    /// A container for an item whose kind has none, holding what the store holds, or one stack.
    void CreateContainer(Ref<GameItemAmmo> incAmmoItem);
    void AddContainer(Ref<GameItemAmmo> incAmmoItem);
    Ref<JointAmmoContainer> GetContainer(AmmoTypes neededType);
    /// One stack more of that kind, saved at once.
    void AddAmmo(AmmoTypes neededType);
    /// Re-reads the container of that kind from the store.
    void UpdateAmmo(AmmoTypes neededType);

private:
    void OnCreate() override { ReplaceInstance(); }

    std::vector<Ref<JointAmmoContainer>> ammoContainers;
    bool inited = false;
};

} // namespace Game
