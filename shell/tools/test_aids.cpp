/*
 * Provides development aids: a panel that hurts or fells an entity, a damage meter, a copier of
 * transforms between hierarchies, and a benchmark of central updating. The first and the copier
 * are driven by trigger flags, which `Consume` reads and clears in `OnFrame`, so one setting gives
 * one run. In the benchmark, units enter themselves in a shared `UpdateContainer` when created and
 * leave it when destroyed, and `UpdateManager` moves them from one loop.
 */
#include "shell/tools/test_aids.h"

#include "character/human/human.h"
#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"
#include "platform/math/random.h"
#include "shell/adverts/helpfull_ads_manager.h"
#include "shell/tools/dev_aids.h"

namespace Game {

REGISTER_CLASS(TestsHelper, Component);
REGISTER_CLASS(DPSMeter, HitEntity);
REGISTER_CLASS(TransformTweaker, Component);
REGISTER_CLASS(UpdateContainer, Asset);
REGISTER_CLASS(SimpleUnit, Component);
REGISTER_CLASS(UpdateManager, Component);

// The test aids.

void TestsHelper::Describe(TypeInfo<TestsHelper>& type)
{
    type.Field("CurrentHitEntity", &TestsHelper::CurrentHitEntity)
        .Field("dmg", &TestsHelper::dmg)
        .Field("CanWakeUp", &TestsHelper::CanWakeUp)
        .Field("damage", &TestsHelper::damage)
        .Field("ragdoll", &TestsHelper::ragdoll)
        .Field("adsReset", &TestsHelper::adsReset)
        .Method("SetDamage", &TestsHelper::SetDamage)
        .Method("ChangeOnRagdoll", &TestsHelper::ChangeOnRagdoll)
        .Method("HelpfulAds", &TestsHelper::HelpfulAds);
}

void TestsHelper::OnCreate()
{
    TakePlayer();
}

void TestsHelper::OnFrame()
{
    if (Consume(damage))
        SetDamage();
    if (Consume(ragdoll))
        ChangeOnRagdoll();
    if (Consume(adsReset))
        HelpfulAds();
}

// An entity that is already set is never replaced, so an authored target wins over the player.
void TestsHelper::TakePlayer()
{
    // The player may not have joined the scene when this is created; then the first use takes him.
    if (CurrentHitEntity)
        return;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        CurrentHitEntity = interactions->Player();
}

void TestsHelper::SetDamage()
{
    TakePlayer();
    // The line after this check uses the entity unconditionally, so it relies on `Fail` not
    // returning.
    if (!CurrentHitEntity)
        Fail("Don't have hit entity for set damage");
    CurrentHitEntity->OnHit(DamageType::Instant, {}, dmg, {}, {}, 0);
}

void TestsHelper::ChangeOnRagdoll()
{
    TakePlayer();
    if (!CurrentHitEntity)
        Fail("Don't have hit entity for change on ragdoll");
    // Only a `Human` can be replaced by a ragdoll; another kind of hit entity ends in the failure
    // below.
    const Ref<Human> human = CurrentHitEntity.As<Human>();
    if (!human)
        Fail("Can't change on ragdoll");
    human->ReplaceOnRagdoll(CanWakeUp, false);
}

void TestsHelper::HelpfulAds()
{
    if (const Ref<HelpfullAdsManager> offers = HelpfullAdsManager::Instance())
        offers->HelpTimerLength = 0;
}

void DPSMeter::Describe(TypeInfo<DPSMeter>& type)
{
    type.Field("time", &DPSMeter::time)
        .Property("curDmg", [](const DPSMeter& meter) { return meter.curDmg; })
        .Property("TimerStarted", [](const DPSMeter& meter) { return meter.TimerStarted; });
}

void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vector3, Vector3, float)
{
    // It counts what it takes and never loses a point of health for it.
    curDmg += damage;
    // The first hit starts the clock, so idle time before it does not lower the average.
    TimerStarted = true;
}

void DPSMeter::OnStep()
{
    if (!TimerStarted)
        return;
    timer += Time::step;
    if (timer < time)
        return;
    // With `time` at 10, hits of 100 and 150 within the span report a total of 250 and a DPS of
    // 25.
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    // `TimerStarted` stays set, so spans follow one another from here on, and one without hits
    // reports 0.
    curDmg = 0;
    timer = 0;
}

// The authoring aids.

void TransformTweaker::Describe(TypeInfo<TransformTweaker>& type)
{
    type.Field("TargetTransform", &TransformTweaker::TargetTransform)
        .Field("ChangeableTransform", &TransformTweaker::ChangeableTransform)
        .Field("recursive", &TransformTweaker::recursive)
        .Field("copyLocalValue", &TransformTweaker::copyLocalValue)
        .Field("howDeep", &TransformTweaker::howDeep)
        .Field("copyPosition", &TransformTweaker::copyPosition)
        .Field("copyRotation", &TransformTweaker::copyRotation)
        .Field("copyScale", &TransformTweaker::copyScale)
        .Field("tweak", &TransformTweaker::tweak)
        .Method("Tweak", &TransformTweaker::Tweak);
}

void TransformTweaker::OnFrame()
{
    if (Consume(tweak))
        Tweak();
}

// Values flow from `TargetTransform` to `ChangeableTransform`; the first is only read. A missing
// object or an empty choice of what to copy ends in a warning with nothing changed.
void TransformTweaker::Tweak()
{
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    int expanded = 0;
    Copy(*TargetTransform, *ChangeableTransform, expanded);
}

// A parent is written before its children. That matters for world values: moving the parent
// carries the children along, and each matched child is then put in its own place.
void TransformTweaker::Copy(Object& from, Object& to, int& expanded) const
{
    if (copyPosition) {
        if (copyLocalValue)
            to.SetLocalPosition(from.LocalPosition());
        else
            to.SetPosition(from.Position());
    }
    if (copyRotation) {
        if (copyLocalValue)
            to.SetLocalRotation(from.LocalRotation());
        else
            to.SetRotation(from.Rotation());
    }
    // Scale is copied as the local value, whatever `copyLocalValue` says.
    if (copyScale)
        to.SetLocalScale(from.LocalScale());
    // One count of expanded transforms for the whole walk, never lowered on the way back.
    if (!recursive || expanded > howDeep)
        return;
    ++expanded;
    // The walk follows the receiving hierarchy; a child with no namesake in the source is left as
    // it is, with everything below it.
    for (const Ref<Object>& child : to.Children())
        if (const Ref<Object> match = from.Find(child->Name()))
            Copy(*match, *child, expanded);
}

// The central update benchmark.

void UpdateContainer::Describe(TypeInfo<UpdateContainer>&) {}

void UpdateContainer::OnUnload()
{
    units.clear();
    Log::Info("ddd");
}

void UpdateContainer::Register(SimpleUnit& unit)
{
    // A unit already listed is not added again, since a second entry would move it twice a frame.
    if (std::ranges::find(units, Ref<SimpleUnit>(&unit)) == units.end())
        units.emplace_back(&unit);
}

void UpdateContainer::Unregister(SimpleUnit& unit)
{
    std::erase(units, Ref<SimpleUnit>(&unit));
}

void SimpleUnit::Describe(TypeInfo<SimpleUnit>& type)
{
    type.Field("m_Container", &SimpleUnit::m_Container)
        .Property("velocity", [](const SimpleUnit& unit) { return unit.velocity; })
        .Property("UpdateMe", [](const SimpleUnit& unit) { return unit.UpdateMe; });
}

void SimpleUnit::OnCreate()
{
    // A random direction with a speed of at most 10 units a second.
    velocity = 10.0f * Random::InsideUnitSphere();
    if (m_Container)
        m_Container->Register(*this);
}

void SimpleUnit::OnDestroy()
{
    // `m_Container` must still be the one the unit registered with, or its entry stays behind in
    // the other.
    if (m_Container)
        m_Container->Unregister(*this);
}

void SimpleUnit::DoUpdate(float deltaTime, float val)
{
    // `val` scales the step: a velocity of (10, 0, 0) with `val` 1 and a delta of 0.02 moves the
    // unit 0.2 along x.
    GetObject().SetPosition(GetObject().Position() + velocity * val * deltaTime);
}

void UpdateManager::Describe(TypeInfo<UpdateManager>& type)
{
    type.Field("m_container", &UpdateManager::m_container);
}

void UpdateManager::OnFrame()
{
    if (!m_container)
        return;
    // The count is taken before the loop.
    const std::vector<Ref<SimpleUnit>> units = m_container->Units();
    // The loop runs over a copy of the list, so a unit that registers or leaves during an update
    // does not disturb it; a newcomer first moves on the next frame. Disabled units stay listed
    // but are skipped, as `OnDisable` clears `UpdateMe`.
    for (const Ref<SimpleUnit>& unit : units)
        if (unit && unit->UpdateMe)
            unit->DoUpdate(Time::Delta(), 1);
}

} // namespace Game
