// The police car's roof lights, siren and blinking map mark, which work while an AI driver sits in it.
#pragma once

#include "core/pools/initable.h"
#include "core/timing/slow_update_proc.h"

namespace Platform {
class AudioClip;
class AudioSource;
} // namespace Platform

namespace Game {

class DummyDriver;

class PoliceSiren : public Component, public IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    static void Describe(TypeInfo<PoliceSiren>& type);

    void Init() override;
    /// Everything off; also when the driver has left or been thrown out.
    void DeInit() override;
    void InitDummyDriver();
    bool IsWorking() const { return working; }

    Ref<Object> BlueLight;
    Ref<Object> RedLight;
    Ref<Object> BlueMark;
    Ref<Object> RedMark;
    float ChangeLightTime = 0.5f;
    Ref<AudioSource> SirenAudioSource;
    Ref<AudioClip> SirenSound;

private:
    void OnCreate() override;
    void OnStep() override;
    void SlowUpdate();
    Routine MiniMapMarkerChange();
    void Unsubscribe();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
    Ref<DummyDriver> currentDummyDriver;
};

} // namespace Game
