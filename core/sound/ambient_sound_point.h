#pragma once

#include "core/game.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"

namespace Game {

/// A zone of looping background sound. A sphere starts and stops by the player's distance; a box starts when the player
/// enters and fades out when he leaves. Either fades down near its edge, and while a zone nested in it plays.
/// The top object of the zones' tree has a child "AudioSorses", which holds their sources.
class AmbientSoundPoint : public Component, public TriggerListener {
public:
    enum class ZoneType { Sphere, Box };

    struct AmbientPoint {
        static void Describe(TypeInfo<AmbientPoint>& type);

        std::string Name;
        Ref<AudioClip> AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;

        Ref<AudioSource> source;
        float CurrentVolume = 0;
    };

    static void Describe(TypeInfo<AmbientSoundPoint>& type);

    /// Outlines every zone for a developer, not only those with `drawZone`.
    static inline bool drawAllZones = false;

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10; ///< a sphere's radius; a box takes the mean of its sizes
    Vector3 BoxRect;
    Ref<Object> AmbientPointTemplate;
    std::vector<AmbientPoint> AmbientPoints;
    bool drawZone = false;
    Color zoneColor{0, 1, 1, 1};

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Init();
    void AddSource(AmbientPoint& point, int index);
    void AddBoxTrigger();
    Routine Detect();
    void FollowPlayer();
    /// The player has left a box: its sounds fade out.
    void Leave();
    /// Whether the zone should fade down.
    bool CheckChildsPoints() const;
    void PlayStopSounds(bool play);
    /// Fades every source a frame's worth. False once any has arrived.
    bool Mute(bool mute);
    Routine SoftStop();
    void Draw() const;

    static inline int ambiantSoundLayer = -1;

    Ref<BoxCollider> BoxTrigger;
    Ref<Object> player;
    Ref<Object> pointsParent;
    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints; ///< this zone and those below it
    RoutineHandle fadeOut;
    bool IsPlaing = false;
    bool muting = false;
    float currentVolume = 0;
};

/// Stands beside a zone's box trigger as a listener to what stays inside it, and does nothing.
class ActivateOnTriggerStayHack : public Component, public TriggerListener {};

} // namespace Game
