/*
 * Shows one window at a time from a template and reports the player's answer through a callback.
 * Enabling the window notes the time, silences the sound and holds the game's clock; disabling it
 * undoes the last two. An optional countdown runs on real time, which goes on while the game is
 * held, and decides whether closing counts as accepting.
 */
#include "platform/services/local/service_screen.h"

#include "platform/input/devices.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"

namespace Platform {
namespace {

Ref<ServiceScreen> openScreen;

void CancelOnBackKey()
{
    // The key is consumed only while a screen is open; otherwise the game still gets it.
    if (ServiceScreen::IsAnyOpen() && Devices::ConsumeBackKey())
        openScreen->Close(ServiceScreen::Answer::Cancel);
}

// Ahead of the game, which would take the key for the menu underneath.
const PhaseHook backKey(Phase::UiEvents, &CancelOnBackKey, -1);

} // namespace

REGISTER_CLASS(ServiceScreen, Component);

void ServiceScreen::Describe(TypeInfo<ServiceScreen>& type)
{
    type.Field("watchSeconds", &ServiceScreen::watchSeconds)
        .Field("detail", &ServiceScreen::detail)
        .Field("watchedSign", &ServiceScreen::watchedSign)
        .Method("Close", &ServiceScreen::Close);
}

Ref<ServiceScreen> ServiceScreen::Open(std::string_view templatePath, std::function<void(Answer)> onClosed)
{
    const Ref<ServiceScreen> original = Assets::Load<ServiceScreen>(templatePath);
    openScreen = Instantiate(original);
    openScreen->onClosed = std::move(onClosed);
    openScreen->GetObject().SetName(original->GetObject().Name());
    Scenes::KeepAcrossLoads(openScreen->GetObject());
    return openScreen;
}

bool ServiceScreen::IsAnyOpen()
{
    return openScreen && openScreen->IsActiveAndEnabled();
}

void ServiceScreen::Close(Answer answer)
{
    // A second Close does nothing, so the callback runs once per screen.
    if (!IsActiveAndEnabled())
        return;
    // Made inactive before the callback runs, so IsAnyOpen is already false there.
    GetObject().SetActive(false);
    Destroy(GetObject());
    // With watchSeconds at 5, cancelling after 3 seconds leaves 2 and stays Cancel; after 6 it
    // leaves -1 and becomes Accept. Decline is overruled in the same way.
    onClosed(watchSeconds > 0 && SecondsLeft() <= 0 ? Answer::Accept : answer);
}

void ServiceScreen::SetDetail(std::string text)
{
    detail->SetText(std::move(text));
}

void ServiceScreen::OnEnable()
{
    openedAt = Time::Unscaled();
    silence.emplace();
    Time::SetHeld(true);
}

void ServiceScreen::OnFrame()
{
    if (watchSeconds <= 0)
        return;
    // Rounded up, so 2.1 seconds show as 3, and the sign appears just when Close begins to accept.
    const int secondsLeft = CeilToInt(SecondsLeft());
    SetDetail(secondsLeft > 0 ? std::to_string(secondsLeft) : "");
    watchedSign->SetActive(secondsLeft <= 0);
}

void ServiceScreen::OnDisable()
{
    silence.reset();
    Time::SetHeld(false);
}

float ServiceScreen::SecondsLeft() const
{
    return openedAt + watchSeconds - Time::Unscaled();
}

} // namespace Platform
