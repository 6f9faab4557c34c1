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

    Ref<Object> ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60; ///< seconds
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

protected:
    void OnEnable() override;

    Ref<Object> controlledObject;
    float lostControllTime = 0; ///< the earliest game time of the next spawn

private:
    void RemovePlaceholder();
    void Spawn();
    void Instruct(BaseNPC& npc) const;
    bool WasUsedUp(const Object& spawned) const;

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
