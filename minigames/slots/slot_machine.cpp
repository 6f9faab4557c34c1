/*
 * Plays the slot machine: the outcome is drawn before a reel moves, and the spin merely shows it.
 * StartGambling picks a symbol for each reel, sets the reels turning and starts a timer; the timer
 * or the stop button then leads to CheckResult, which passes the drawn symbols on. The manager
 * looks them up in the pay table and sets the state to win or lose. The stop button follows the
 * state changes to show and hide itself.
 */
#include "minigames/slots/slot_machine.h"

#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/render/sprite.h"

namespace Game {

REGISTER_CLASS(Slot, Component);
REGISTER_CLASS(ReelRotation, Component);
REGISTER_CLASS(SlotMachine, Gamble);
REGISTER_CLASS(SlotCombinationManager, PayTable);
REGISTER_CLASS(SlotMachineManager, GambleManager);
REGISTER_CLASS(StopSpinning, Component);

void Slot::Describe(TypeInfo<Slot>& type)
{
    type.Field("id", &Slot::id).Field("image", &Slot::image);
}

void ReelRotation::Describe(TypeInfo<ReelRotation>& type)
{
    type.Field("rotationSpeed", &ReelRotation::rotationSpeed)
        .Field("time", &ReelRotation::time)
        .Field("sound", &ReelRotation::sound)
        .Property("IsRotating", &ReelRotation::isRotating)
        .Property("TargetSlot", &ReelRotation::GetTargetSlot);
}

void ReelRotation::Rotate(Ref<Slot> target)
{
    targetSlot = std::move(target);
    t = 0;
    isRotating = true;
    if (sound)
        sound->Play();
}

void ReelRotation::StopRotation()
{
    // A target with id 90 leaves the reel at 90 degrees about x; without a target it rests at 0.
    GetObject().SetLocalEulerAngles({targetSlot ? static_cast<float>(targetSlot->id) : 0.0f, 0, -90});
    isRotating = false;
    if (sound)
        sound->Stop();
}

void ReelRotation::OnFrame()
{
    if (!isRotating)
        return;
    // Real time, so that the reels turn while the game behind the machine is paused.
    const float delta = Time::UnscaledDelta();
    t += delta;
    // The frame that passes the limit snaps to the target instead of turning further.
    if (t > static_cast<float>(time)) {
        StopRotation();
        return;
    }
    Object& reel = GetObject();
    reel.SetLocalRotation(reel.LocalRotation() * AngleAxis(static_cast<float>(rotationSpeed) * delta, Axis::up));
}

void SlotCombination::Describe(TypeInfo<SlotCombination>& type)
{
    type.Field("slots", &SlotCombination::slots);
}

bool SlotCombination::Equals(const ICombination* other) const
{
    const auto* result = dynamic_cast<const SlotCombination*>(other);
    if (!result)
        return false;
    // Either side may be the shorter one, so a row of two symbols also matches a play of three:
    // {7, 7} is found in {7, 3, 7}.
    const bool isThisShorter = slots.size() <= result->slots.size();
    const std::vector<Ref<Slot>>& shorter = isThisShorter ? slots : result->slots;
    const std::vector<Ref<Slot>>& longer = isThisShorter ? result->slots : slots;
    // A place is used up once matched. Against {7, 3, 3}, the second 7 of {7, 7, 3} finds no place
    // left and the lists differ.
    std::vector<bool> taken(longer.size(), false);
    for (const Ref<Slot>& symbol : shorter) {
        bool found = false;
        for (size_t place = 0; place < longer.size() && !found; ++place) {
            if (!taken[place] && symbol && longer[place] && longer[place]->id == symbol->id)
                taken[place] = found = true;
        }
        if (!found)
            return false;
    }
    return true;
}

void SlotMachine::Describe(TypeInfo<SlotMachine>& type)
{
    type.Field("reels", &SlotMachine::reels)
        .Field("slots", &SlotMachine::slots)
        .Field("timeToStopRotation", &SlotMachine::timeToStopRotation)
        .Method("StopSpinning", &SlotMachine::StopSpinning);
}

void SlotMachine::StartGambling()
{
    totalSlots.clear();
    totalSlots.reserve(reels.size());
    for (const Ref<ReelRotation>& reel : reels) {
        if (slots.empty())
            break;
        const Ref<Slot> symbol = slots[static_cast<size_t>(Random::Range(0, static_cast<int>(slots.size())))];
        // Recorded even when the reel reference is empty, so the result does not depend on which
        // reels can be seen turning.
        totalSlots.push_back(symbol);
        if (reel)
            reel->Rotate(symbol);
    }
    // A timer left from an earlier play would otherwise tell a result in the middle of this one.
    timer.Stop();
    timer = StartRoutine(TellResultLater());
}

Routine SlotMachine::TellResultLater()
{
    // The reels go on turning until each one's own time is over.
    co_await RealSeconds(static_cast<float>(timeToStopRotation));
    CheckResult();
}

void SlotMachine::StopSpinning()
{
    // Stopped first, or the timer would tell the same play's result a second time.
    timer.Stop();
    for (const Ref<ReelRotation>& reel : reels) {
        if (reel)
            reel->StopRotation();
    }
    CheckResult();
}

void SlotMachine::CheckResult()
{
    combination.slots = totalSlots;
    DefineCombination(combination);
}

void SlotPayRow::Describe(TypeInfo<SlotPayRow>& type)
{
    type.Field("slotCombination", &SlotPayRow::slotCombination).Field("prizes", &SlotPayRow::prizes);
}

void SlotCombinationManager::Describe(TypeInfo<SlotCombinationManager>& type)
{
    type.Field("winCombinations", &SlotCombinationManager::winCombinations);
}

Ref<SlotCombinationManager> SlotCombinationManager::Instance()
{
    if (!instance)
        Fail("SlotManager is not initialized");
    return instance;
}

bool SlotCombinationManager::CheckCombination(const SlotCombination& result)
{
    // Row order matters, because shorter rows match too: {7, 7} listed above {7, 7, 7} would take
    // three sevens.
    for (size_t row = 0; row < winCombinations.size(); ++row) {
        if (winCombinations[row].slotCombination.Equals(&result)) {
            SetWinner(row);
            return true;
        }
    }
    return false;
}

Ref<PayTable> SlotMachineManager::GetPayTable() const
{
    return SlotCombinationManager::Instance();
}

Ref<SlotMachine> SlotMachineManager::GetSlotMachine() const
{
    return GambleInst.As<SlotMachine>();
}

void SlotMachineManager::OnGambleCombinationDefined(const ICombination& combination)
{
    const auto* result = dynamic_cast<const SlotCombination*>(&combination);
    // The winning row is set before the state changes, so listeners to the win find it in place. A
    // combination of another type counts as a loss without a look at the table.
    const bool won = result && SlotCombinationManager::Instance()->CheckCombination(*result);
    SetGambleState(won ? GambleState::Win : GambleState::Lose);
}

void StopSpinning::Describe(TypeInfo<StopSpinning>& type)
{
    type.Field("slotMachineManager", &StopSpinning::slotMachineManager).Method("OnClick", &StopSpinning::OnClick);
}

void StopSpinning::OnClick()
{
    if (!slotMachineManager)
        return;
    if (const Ref<SlotMachine> machine = slotMachineManager->GetSlotMachine())
        machine->StopSpinning();
}

void StopSpinning::OnEnable()
{
    // Hidden by scale, not by deactivating: the object has to stay enabled to hear the next play
    // begin.
    GetObject().SetLocalScale(Vector3{0});
    ListenWhileEnabled(GambleManager::OnGambleStateChanged, &StopSpinning::OnStateChanged);
}

void StopSpinning::OnStateChanged(GambleState state)
{
    switch (state) {
    case GambleState::Gambling:
        GetObject().SetLocalScale(Vector3{1});
        break;
    case GambleState::Win:
    case GambleState::Lose:
        GetObject().SetLocalScale(Vector3{0});
        break;
    // A pause leaves the button as it was, shown or hidden.
    case GambleState::Pause:
        break;
    default:
        FailOnGambleState(state);
    }
}

} // namespace Game
