#pragma once

#include "core/game.h"

namespace Game {

class BaseNPC;

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// A point that puts an NPC, a vehicle or a pickup there whenever its sector comes back, unless the last one was killed
/// or taken too recently. Its first child only shows authors what stands there.
class ObjectRespawner : public Component {
public:
    static void Describe(TypeInfo<ObjectRespawner>& type);

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }
    Ref<Object> GetControlledObject() const { return controlledObject; }
    /// The earliest game time of the next spawn.
    float NextSpawnTime() const { return lostControllTime; }

    Ref<Object> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60; ///< seconds
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

protected:
    void OnEnable() override { Activate(); }
    /// What runs each time the point wakes up, with its sector or on its own.
    void Activate();

    Ref<Object> controlledObject;
    float lostControllTime = 0; ///< the earliest game time of the next spawn

private:
    void RemovePlaceholder();
    void Spawn();
    void Instruct(BaseNPC& npc) const;
    void OnReturned(Object& spawned);

    bool isTaken = false; ///< a collection item that never comes back
    bool awaked = false;
};

/// A respawn point whose template can be changed in play.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// `None` keeps the type. With `instantReturn`, what stands there now goes at once.
    void SetNewObject(Ref<Object> newObject, RespawnedObjectType newObjectType, bool instantReturn);
};

} // namespace Game
