#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/storage/SaveSettings.h"
#include "platform/storage/SaveStore.h"

namespace engine {
class Collider2D;
class Renderer;
class Rigidbody2D;
class SortingGroup;
}  // namespace engine

// The base of every object that stands in the world: its kind, standing points, sorting layer and
// collider, and the two-stage save. A change is first written into an in-memory instance file of
// this object alone (stage one, CacheState); the pause, exit and application-pause triggers merge
// it into the object file, which pooled copies of one template share, and store that (SaveState).
class StandingObject : public engine::Component {
public:
    static constexpr int maxNumberOfCollisions = 100;

    WorldManager::StandingObjects objectType = WorldManager::StandingObjects::Tufkin;
    engine::Ref<engine::Collider2D> thisCollider;
    engine::Ref<engine::Rigidbody2D> thisRigidbody;
    engine::Ref<engine::Renderer> thisRenderer;
    std::vector<engine::Ref<engine::Transform>> standingPoints;
    engine::Ref<engine::Transform> holdingPoint;
    engine::Vector3 startPosition;
    std::string sortingLayerName;
    int sortingOrderValue = 0;
    engine::Ref<engine::SortingGroup> thisSortingGroup;
    bool isWithSortingGroup = false;
    bool isRayCasting = false;
    bool isGamePaused = false;
    bool isColliderDisbaled = false;
    bool isDraggable = true;
    engine::SaveSettings cacheFile;
    bool isStateCached = false;

    static engine::FieldList<StandingObject> Fields();

    virtual void SetSortingLayerName(const std::string& name);
    // Shows the object on a layer without storing it, as a lifted object shows on "Default".
    void ShowOnSortingLayer(const std::string& name);
    virtual void EnableCollider(bool enable);
    // Writes this object's keys into its instance file (WriteToInstanceFile).
    virtual void CacheCurrentState() {}
    // Copies this object's keys from its instance file into its object file (CopyToObjectFile).
    virtual void LoadCurrentCashedState() {}

    // The layer the renderer or the sorting group shows now; empty without one.
    std::string GetSortingLayerName() const;
    std::string GetSortingGroupLayerName() const;
    void SetSortingLayerOrder(int value);

    // Stage one: caches the state once the object has a parent, at most once a frame.
    void CacheState();
    // Stage two: merges the cached keys into the object file and stores it.
    void SaveState();
    // Writes the object's keys into the in-memory object file at once, without storing: its present
    // state when it has a place (a parent), else what it cached last. For an owner that rebuilds a
    // file shared by pooled copies from the copies in use.
    void CacheIntoObjectFile();
    // Before the object goes back to a pool: no cache pending, nothing to store, no instance copy,
    // so the pooled copy never writes its keys again under a number another object holds now.
    void ForgetCachedState();

    // The in-memory file of this live object only: its name and instance number.
    std::string InstanceFileName() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    template <engine::Saveable T>
    void WriteToInstanceFile(std::string_view key, T&& value);
    // Copies the key when the instance file holds it.
    template <engine::SaveValueType T>
    void CopyToObjectFile(std::string_view key);
    // What every save key begins with: the object's name. Pooled copies share one name, hence one
    // file, and add their number to it so that their keys stay apart.
    virtual std::string SaveKeyPrefix() const { return name(); }
    // The keys of this object: its prefix followed by a suffix ("Bench_position").
    std::string Key(const char* suffix) const { return SaveKeyPrefix() + suffix; }
    // What the device's object file holds under a key of this object, as the last run stored it.
    template <class T>
    T ReadSaved(const char* suffix, const T& fallback) const;
    bool SavedKeyExists(const char* suffix) const;

private:
    engine::Routine CachingState();
    void OnGamePaused(bool paused);
    engine::SaveStore& saves() const { return object().engine().saves(); }
};

template <engine::Saveable T>
void StandingObject::WriteToInstanceFile(std::string_view key, T&& value) {
    saves().Write(key, std::forward<T>(value), InstanceFileName(), cacheFile);
}

template <engine::SaveValueType T>
void StandingObject::CopyToObjectFile(std::string_view key) {
    const std::string instanceFile = InstanceFileName();
    if (!saves().KeyExists(key, instanceFile, cacheFile)) return;
    saves().Write(key, saves().Read<T>(key, instanceFile, cacheFile), name(), cacheFile);
}

template <class T>
T StandingObject::ReadSaved(const char* suffix, const T& fallback) const {
    return saves().Read(Key(suffix), name(), fallback, engine::SaveSettings::Device());
}
