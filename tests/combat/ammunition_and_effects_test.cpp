/*
 * Checks two separate things: ammunition counts that have to agree with the amounts saved under
 * the shop's item IDs, and visual effects that follow time, speed or radius. A container takes its
 * amount from the saved value and a pickup writes the new total straight back, so the ammunition
 * tests change one side and read the other. The effect tests each build a single effect and look
 * at its state or at the numbers it works out.
 */
#include "combat/ammo/ammo_manager.h"
#include "combat/effects/base_fx.h"
#include "combat/effects/speed_effect.h"
#include "items/catalogue/item_kinds.h"
#include "items/shop/shop_manager.h"
#include "platform/render/effects/particle_system.h"
#include "tests/support/game_test.h"

namespace Game {
namespace {

/// Ammunition containers for 9 mm, authored, and for 12 gauge, made when its item first appears.
class AmmunitionTest : public GameTest {
protected:
    AmmunitionTest()
    {
        Build(R"({"children": [
            {"name": "Nine", "GameItemAmmo": {"ID": 501, "AmmoType": "mm9", "ShopVariables": {"PerStackAmount": 30}}},
            {"name": "Gauge", "GameItemAmmo": {"ID": 502, "AmmoType": "cal12", "ShopVariables": {"PerStackAmount": 8}}},
            {"name": "AmmoManager", "AmmoManager": {},
             "children": [{"name": "mm9", "JointAmmoContainer": {"GameItemAmmo": "/Nine"}}]}]})");
        nine = FindInScenes<GameItemAmmo>();
        // Relies on the order of the search: the 9 mm item is found first and the 12 gauge last.
        // Another ammunition item in this scene could upset that.
        gauge = FindAllInScenes<GameItemAmmo>().back();
        ammo = FindInScenes<AmmoManager>();
    }

    Ref<GameItemAmmo> nine, gauge;
    Ref<AmmoManager> ammo;
};

TEST_F(AmmunitionTest, APickupIsSavedAtOnceSoThatABoughtStackAddsToIt)
{
    ShopManager::SetBIValue(501, 90, false);
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), 90);
    // Adds one stack, 90 + 30 = 120, and the saved value shows it with no further call.
    ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(ShopManager::GetBIValue(501, false), 120);
    ShopManager::SetBIValue(501, ShopManager::GetBIValue(501, false) + 30, false);
    // The purchase above changed only the saved value, so the container is told to take it over:
    // 120 + 30 = 150.
    ammo->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), 150);
    // A type without ammunition must leave the other amounts as they are.
    ammo->AddAmmo(AmmoTypes::None);
    EXPECT_EQ(ShopManager::GetBIValue(501, false), 150);
}

TEST_F(AmmunitionTest, AMadeContainerStartsWithWhatThePlayerOwnsOrElseOneStack)
{
    ammo->CreateContainer(gauge);
    // Nothing has been saved for item 502 yet, so the container gets one stack of 8.
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::cal12)->AmmoCount(), 8);
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::cal12)->GetObject().Name(), "cal12");

    ShopManager::SetBIValue(502, 44, false);
    // The old manager already holds a container for this type. The frame run next lets it go
    // before a new manager makes its own, which then finds the 44 saved.
    Destroy(ammo->GetObject());
    RunFrames(1);
    ammo = Make<AmmoManager>();
    ammo->CreateContainer(gauge);
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::cal12)->AmmoCount(), 44);
}

class EffectsTest : public GameTest {};

TEST_F(EffectsTest, ARestartExtendsAStackableEffectFromItsEndAndAnyOtherFromNow)
{
    for (const bool stackable : {true, false}) {
        // The particles do not play by themselves, so any emission comes from StartEffect.
        const Ref<BaseParticlesVFX> effect = Build<BaseParticlesVFX>(
            R"({"BaseParticlesVFX": {"EffectDuration": 5, "ParticleEffects": ["."]}, "ParticleSystem": {"playOnEnable": false}})");
        effect->StackableDuration = stackable;
        effect->StartEffect();
        RunSeconds(4);
        effect->StartEffect();
        // It is now 9.5 seconds. Restarted at 4, a stackable effect lasts until 5 + 5 = 10 and any
        // other until 4 + 5 = 9. At 13.5, after the last wait, both are over.
        RunSeconds(5.5);
        EXPECT_EQ(effect->IsActive(), stackable) << stackable;
        EXPECT_EQ(effect->GetObject().GetComponent<ParticleSystem>()->IsEmitting(), stackable) << stackable;
        RunSeconds(4);
        EXPECT_FALSE(effect->IsActive()) << stackable;
    }
}

TEST_F(EffectsTest, SpeedLinesComeNearerAsTheSpeedGrows)
{
    const Ref<SpeedEffect> lines = Build<SpeedEffect>(R"({"SpeedEffect": {}})");
    // The argument is the square of the speed. When it is too slow for lines, the result is empty,
    // so it must be checked before it is read.
    EXPECT_FALSE(lines->RootDepth(4.9f * 4.9f));
    EXPECT_NEAR(*lines->RootDepth(12.5f * 12.5f), -6.6f, 1e-4);
    EXPECT_NEAR(*lines->RootDepth(30 * 30), -4, 1e-4);
}

TEST_F(EffectsTest, AnAreaEffectScalesItsParticlesToTheRadiusOnTheAxesThatCount)
{
    const Ref<AreaVFX> area = Build<AreaVFX>(R"({"AreaVFX": {"GameObjects": ["Fire"], "ScaleMultiplier": [1, 0, 1],
        "MinRadius": 3, "MaxRadius": 6}, "children": [{"name": "Fire", "ParticleSystem": {}}]})");
    // The smallest radius, 3, becomes the scale on the axes with a multiplier of 1. An axis with 0
    // keeps its scale of 1 and is not flattened.
    EXPECT_EQ(area->GetObject().Find("Fire")->LocalScale(), Vector3(3, 1, 3));
    EXPECT_TRUE(area->IsActive());
}

} // namespace
} // namespace Game
