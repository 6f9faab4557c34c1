/*
 * Switches and fades the sounds of one zone around the player. OnStart schedules Init, which takes
 * a pooled source for each ambient point, adds a trigger for a box, and starts Detect. Detect
 * polls the player: a sphere is switched there by distance, a box mainly by the trigger callbacks,
 * and both get their muting flag from it. OnFrame moves the volumes of a playing zone towards that
 * flag's target, while SoftStop fades a box that has been left. IsPlaing decides which of the two
 * does the fading.
 */
#include "core/sound/ambient_sound_point.h"

#include "character/managers/player_interactions_manager.h"
#include "character/player/player.h"

#include "core/pools/pool_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/scenes.h"

namespace Game {
namespace {

constexpr std::string_view AmbiantSoundLayerName = "AmbiantSound";
constexpr std::string_view PointsParetName = "AudioSorses";
constexpr float MuteLerpSpeed = 0.5f;
constexpr float DetectTimeOut = 0.5f;       ///< seconds
constexpr float MuteLerpSensitivity = 0.9f; ///< the share of the switching distance at which the edge begins
constexpr float SwithOfset = 20;            ///< how much farther off a box's trigger is switched on
constexpr float initDelay = 0.5f;
constexpr float volumeTolerance = 0.001f;

Ref<Object> CurrentPlayer()
{
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        if (const Ref<Player> player = interactions->Player())
            return &player->GetObject();
    // Also reached when the manager exists but has no player.
    return Scenes::FindWithTag("Player");
}

/// Passers-by share the player's layer, so the layer alone does not keep them out.
bool IsPlayer(const Collider& collider)
{
    return collider.BodyObject().HasTag("Player");
}

} // namespace

REGISTER_CLASS(AmbientSoundPoint, Component);
REGISTER_CLASS(ActivateOnTriggerStayHack, Component);

void AmbientSoundPoint::AmbientPoint::Describe(TypeInfo<AmbientPoint>& type)
{
    type.Field("Name", &AmbientPoint::Name)
        .Field("AmbientSound", &AmbientPoint::AmbientSound)
        .Field("MaxVolume", &AmbientPoint::MaxVolume)
        .Field("MinVolume", &AmbientPoint::MinVolume);
}

void AmbientSoundPoint::Describe(TypeInfo<AmbientSoundPoint>& type)
{
    type.Field("CurrZoneType", &AmbientSoundPoint::CurrZoneType)
        .Field("SwitchingDistance", &AmbientSoundPoint::SwitchingDistance)
        .Field("BoxRect", &AmbientSoundPoint::BoxRect)
        .Field("AmbientPointTemplate", &AmbientSoundPoint::AmbientPointTemplate)
        .Field("AmbientPoints", &AmbientSoundPoint::AmbientPoints)
        .Field("drawZone", &AmbientSoundPoint::drawZone)
        .Field("zoneColor", &AmbientSoundPoint::zoneColor)
        .Method("DrawAllZones", [](AmbientSoundPoint&, bool on) { drawAllZones = on; })
        .Property("IsPlaing", &AmbientSoundPoint::IsPlaing);
}

void AmbientSoundPoint::OnStart()
{
    ambiantSoundLayer = Layers::Number(AmbiantSoundLayerName);
    CallAfter(initDelay, [this] { Init(); });
    SoundManager& sound = SoundManager::Instance();
    currentVolume = sound.GetSoundValue();
    sound.GameSoundChanged.Add(this, [this](float value) { currentVolume = value; });
}

void AmbientSoundPoint::OnFrame()
{
    if (IsPlaing)
        Mute(muting);
    if (drawZone || drawAllZones)
        Draw();
}

void AmbientSoundPoint::OnTriggerEnter(Collider& other)
{
    if (IsPlaing || !IsPlayer(other))
        return;
    // A fade still running from the last exit must end first, or it would stop the sources after
    // they start again. CurrentVolume is kept, so the sound rises from wherever the fade had got
    // to.
    fadeOut.Stop();
    PlayStopSounds(true);
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(Collider& other)
{
    if (IsPlaing && IsPlayer(other))
        Leave();
}

void AmbientSoundPoint::Leave()
{
    // Cleared first, so OnFrame stops calling Mute and SoftStop alone moves the volumes.
    IsPlaing = false;
    fadeOut = StartRoutine(SoftStop());
}

void AmbientSoundPoint::Init()
{
    pointsParent = GetObject().Root().Find(PointsParetName);
    ambientSoundPoints = GetComponentsInChildren<AmbientSoundPoint>();
    GetObject().SetLayer(ambiantSoundLayer);
    int index = 0;
    // Sources must exist before the trigger and Detect, since both lead to PlayStopSounds, which
    // uses point.source unchecked.
    for (AmbientPoint& point : AmbientPoints)
        AddSource(point, index++);
    if (CurrZoneType == ZoneType::Box)
        AddBoxTrigger();
    StartRoutine(Detect());
}

void AmbientSoundPoint::AddSource(AmbientPoint& point, int index)
{
    const Ref<Object> holder = PoolManager::Instance()->GetFromPool(AmbientPointTemplate);
    if (!holder)
        Fail("there are too many ambient points");
    holder->SetParent(pointsParent);
    holder->SetPosition(Position());
    holder->SetName(fmt::format("{}_{}", GetObject().Name(), index));

    point.CurrentVolume = point.MinVolume;
    point.source = holder->GetComponent<AudioSource>();
    point.source->SetClip(point.AmbientSound);
    point.source->volume = currentVolume * point.MinVolume;
    point.source->maxDistance = SwitchingDistance;
}

void AmbientSoundPoint::AddBoxTrigger()
{
    BoxTrigger = GetObject().AddComponent<BoxCollider>([this](BoxCollider& box) {
        box.SetSize(BoxRect);
        box.SetTrigger(true);
    });
    GetObject().AddComponent<ActivateOnTriggerStayHack>();
    // A box of 30 x 10 x 50 gets 30, so FollowPlayer keeps its trigger enabled below 30 + 20 = 50.
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
}

Routine AmbientSoundPoint::Detect()
{
    for (;;) {
        // Looked up on every pass, so a player object that was replaced is picked up. With none,
        // both waits run and the next search comes after a second.
        player = CurrentPlayer();
        if (!player)
            co_await Seconds(DetectTimeOut);
        else
            FollowPlayer();
        muting = CheckChildsPoints();
        co_await Seconds(DetectTimeOut);
    }
}

void AmbientSoundPoint::FollowPlayer()
{
    const float distance = Distance(Position(), player->Position());
    if (CurrZoneType == ZoneType::Box) {
        if (!BoxTrigger)
            return;
        const bool near = distance < SwitchingDistance + SwithOfset;
        // A switched-off trigger hears no exit, so a player taken far away at once (a teleport, a ride, a
        // resurrection) would leave the zone sounding everywhere: being that far off is leaving it.
        if (!near && BoxTrigger->IsEnabled() && IsPlaing)
            Leave();
        BoxTrigger->SetEnabled(near);
    } else if (IsPlaing ? distance > SwitchingDistance : distance < SwitchingDistance) {
        // Both tests are strict, so at exactly SwitchingDistance the sphere keeps its state. Its
        // sources stop at once here, without SoftStop.
        IsPlaing = !IsPlaing;
        PlayStopSounds(IsPlaing);
    }
}

bool AmbientSoundPoint::CheckChildsPoints() const
{
    if (!player)
        return false;
    // With a switching distance of 10, fading down starts beyond 9.
    if (Distance(Position(), player->Position()) > MuteLerpSensitivity * SwitchingDistance)
        return true;
    return std::ranges::any_of(ambientSoundPoints, [this](const Ref<AmbientSoundPoint>& zone) {
        // The list includes this zone itself, which would otherwise mute itself whenever it plays.
        return zone && zone.Get() != this && zone->IsPlaing;
    });
}

void AmbientSoundPoint::PlayStopSounds(bool play)
{
    for (const AmbientPoint& point : AmbientPoints) {
        if (play)
            point.source->Play();
        else
            point.source->Stop();
    }
}

bool AmbientSoundPoint::Mute(bool mute)
{
    bool arrived = false;
    for (AmbientPoint& point : AmbientPoints) {
        const float target = mute ? point.MinVolume : point.MaxVolume;
        // Each frame covers a share of the remaining gap, 1% for a frame of 0.02 seconds, so the
        // steps shrink as the target nears and volumeTolerance gives the fade an end.
        point.CurrentVolume = Lerp(point.CurrentVolume, target, Time::Delta() * MuteLerpSpeed);
        // CurrentVolume holds the fade without the game's sound level, so a changed level applies
        // on the next step and the fade goes on from where it was.
        const float volume = currentVolume * point.CurrentVolume;
        point.source->volume = volume;
        arrived |= mute ? volume <= target + volumeTolerance : volume >= target - volumeTolerance;
    }
    return !arrived;
}

Routine AmbientSoundPoint::SoftStop()
{
    // The condition does the work, one fade step a frame. At full sound level a single point going
    // from 1 to 0 takes about 14 seconds to come within 0.001; OnTriggerEnter can cut that short
    // through fadeOut.
    while (Mute(true))
        co_await NextFrame();
    PlayStopSounds(false);
}

void AmbientSoundPoint::Draw() const
{
    if (CurrZoneType == ZoneType::Box)
        DebugDraw::WireBox(Position(), BoxRect, GetObject().Rotation(), zoneColor);
    else
        DebugDraw::WireSphere(Position(), SwitchingDistance, zoneColor);
}

} // namespace Game
