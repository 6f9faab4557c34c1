/*
 * Keeps the named buttons and axes of the on-screen controls in two maps. Press and Release count
 * holders and raise an Edge only when the count leaves or reaches 0; phase hooks then move the
 * edges to where readers in a frame or a step see them. An axis entry points to the VirtualAxis
 * that registered it, and GetAxis adds the nudges made since the last Input phase to its value.
 */
#include "platform/input/virtual_input.h"

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"

#include <map>

namespace Platform {
namespace {

/// A press or a release, shown once to the readers in a frame and once to those in a step.
class Edge {
public:
    void Raise()
    {
        forFrame = true;
        forStep = true;
    }

    void BeginFrame()
    {
        inFrame = std::exchange(forFrame, false);
        // What is pressed during a pause must not act when the game goes on.
        forStep &= Time::Scale() > 0;
    }

    // A frame may have no step: `forStep` then stays set until one begins, unless a pause clears
    // it. With several steps in a frame, only the first sees the edge.
    void BeginStep() { inStep = std::exchange(forStep, false); }
    bool IsSeen() const { return Time::InStep() ? inStep : inFrame; }

private:
    bool forFrame = false;
    bool forStep = false;
    bool inFrame = false;
    bool inStep = false;
};

struct NamedButton {
    int holders = 0;
    Edge down;
    Edge up;
};

struct NamedAxis {
    const VirtualAxis* owner = nullptr;
    float nudge = 0;
};

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
ByName<T>& All()
{
    return Immortal<ByName<T>>();
}

template <class T>
T* Find(std::string_view name)
{
    // Looks up without inserting, so asking for unknown names does not fill the map.
    const auto found = All<T>().find(name);
    return found == All<T>().end() ? nullptr : &found->second;
}

template <void (Edge::*begin)()>
void AdvanceEdges()
{
    for (auto& [name, button] : All<NamedButton>()) {
        (button.down.*begin)();
        (button.up.*begin)();
    }
}

void ForgetNudges()
{
    for (auto& [name, axis] : All<NamedAxis>())
        axis.nudge = 0;
}

const PhaseHook forgetNudges(Phase::Input, &ForgetNudges);
const PhaseHook beginFrame(Phase::BeforeSteps, &AdvanceEdges<&Edge::BeginFrame>);
const PhaseHook beginStep(Phase::StepBegin, &AdvanceEdges<&Edge::BeginStep>);
// Axes are left alone, as their entries belong to VirtualAxis objects that remove them in
// Unregister.
const PhaseHook reset(Phase::Reset, [] { All<NamedButton>().clear(); });

} // namespace

void VirtualAxis::Register(std::string axisName)
{
    Unregister();
    value = 0;
    if (axisName.empty())
        return;
    // `name` is set only on success, so an axis that was refused cannot erase the first owner's
    // entry in Unregister.
    if (All<NamedAxis>().try_emplace(axisName, NamedAxis{this}).second)
        name = std::move(axisName);
    else
        Log::Error("The virtual axis \"{}\" is already registered", axisName);
}

void VirtualAxis::Unregister()
{
    if (IsRegistered())
        All<NamedAxis>().erase(std::exchange(name, {}));
}

float VirtualInput::GetAxis(std::string_view name)
{
    const NamedAxis* axis = Find<NamedAxis>(name);
    return axis ? axis->owner->Get() + axis->nudge : 0;
}

bool VirtualInput::GetButton(std::string_view name)
{
    const NamedButton* button = Find<NamedButton>(name);
    return button && button->holders > 0;
}

bool VirtualInput::GetButtonDown(std::string_view name)
{
    const NamedButton* button = Find<NamedButton>(name);
    return button && button->down.IsSeen();
}

bool VirtualInput::GetButtonUp(std::string_view name)
{
    const NamedButton* button = Find<NamedButton>(name);
    return button && button->up.IsSeen();
}

void VirtualInput::Press(std::string_view name)
{
    // A press and release between two frames leave `holders` at 0, but GetButtonDown and
    // GetButtonUp still report both.
    NamedButton& button = All<NamedButton>()[std::string(name)];
    if (++button.holders == 1)
        button.down.Raise();
}

void VirtualInput::Release(std::string_view name)
{
    NamedButton* button = Find<NamedButton>(name);
    // With two holders, the first release goes from 2 to 1 and raises nothing. A release without a
    // press is ignored.
    if (button && button->holders > 0 && --button->holders == 0)
        button->up.Raise();
}

void VirtualInput::Nudge(std::string_view axis, float amount)
{
    if (NamedAxis* found = Find<NamedAxis>(axis))
        found->nudge += amount;
}

} // namespace Platform
