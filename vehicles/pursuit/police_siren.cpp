/*
 * Runs a car's siren, roof lights and map marks while a DummyDriver sits in it. Init loads the
 * clip and looks for the driver a little later; if one is found, its exit event is tied to DeInit,
 * which turns everything off. The lights swap on physics steps and the marks in a routine that
 * counts frames.
 */
#include "vehicles/pursuit/police_siren.h"

#include "platform/audio/audio_source.h"
#include "vehicles/pursuit/dummy_driver.h"

namespace Game {

REGISTER_CLASS(PoliceSiren, Component);

void PoliceSiren::Describe(TypeInfo<PoliceSiren>& type)
{
    type.Field("BlueLight", &PoliceSiren::BlueLight)
        .Field("RedLight", &PoliceSiren::RedLight)
        .Field("BlueMark", &PoliceSiren::BlueMark)
        .Field("RedMark", &PoliceSiren::RedMark)
        .Field("ChangeLightTime", &PoliceSiren::ChangeLightTime)
        .Field("SirenAudioSource", &PoliceSiren::SirenAudioSource)
        .Field("SirenSound", &PoliceSiren::SirenSound)
        .Property("Working", &PoliceSiren::working)
        .Property("RedLightOn", [](PoliceSiren& siren) { return siren.RedLight && siren.RedLight->IsActiveSelf(); })
        .Property("BlueLightOn", [](PoliceSiren& siren) { return siren.BlueLight && siren.BlueLight->IsActiveSelf(); });
}

void PoliceSiren::OnCreate()
{
    // Rebuilt because the member's initialiser uses a fixed 0.5 s, while ChangeLightTime can be
    // set as a field.
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init()
{
    if (SirenSound && SirenAudioSource) {
        SirenAudioSource->SetClip(SirenSound);
        SirenAudioSource->loop = true;
    }
    // A driver seated within the next 0.2 s is still found.
    CallAfter(0.2f, [this] { InitDummyDriver(); });
}

void PoliceSiren::InitDummyDriver()
{
    const Ref<DummyDriver> driver = GetComponentInChildren<DummyDriver>();
    if (!driver)
        return;
    Unsubscribe();
    currentDummyDriver = driver;
    driver->DummyExitEvent.Add(this, &PoliceSiren::DeInit);
    if (SirenAudioSource)
        SirenAudioSource->Play();
    StartRoutine(MiniMapMarkerChange());
    working = true;
}

void PoliceSiren::OnStep()
{
    if (working)
        slowUpdateProc.ProceedOnFixedUpdate();
}

// One light is lit at a time; at 0.5 s each, a full cycle takes 1 s.
void PoliceSiren::SlowUpdate()
{
    activeRedLight = !activeRedLight;
    if (RedLight)
        RedLight->SetActive(activeRedLight);
    if (BlueLight)
        BlueLight->SetActive(!activeRedLight);
}

// Loops until DeInit stops it. At 60 frames a second, 15 frames make a quarter of a second per
// mark.
Routine PoliceSiren::MiniMapMarkerChange()
{
    for (;;) {
        activeRedMark = !activeRedMark;
        if (RedMark)
            RedMark->SetActive(activeRedMark);
        if (BlueMark)
            BlueMark->SetActive(!activeRedMark);
        for (int frame = 0; frame < ChangeMarkerWaitingFrame; ++frame)
            co_await NextFrame();
    }
}

void PoliceSiren::Unsubscribe()
{
    // A driver reused by another car later must not silence this one.
    if (currentDummyDriver)
        currentDummyDriver->DummyExitEvent.RemoveAll(this);
    currentDummyDriver = {};
}

void PoliceSiren::DeInit()
{
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->SetClip({});
    }
    for (const Ref<Object>& part : {BlueLight, RedLight, BlueMark, RedMark}) {
        if (part)
            part->SetActive(false);
    }
    Unsubscribe();
    working = false;
    StopAllRoutines();
    // Drops a pending InitDummyDriver, which would otherwise start the siren after the shutdown.
    CancelTimedCalls();
}

} // namespace Game
