/*
 * Manages how a world object is drawn and touched, and moves its state from the live object to the
 * device. Subclasses supply the keys through CacheCurrentState and LoadCurrentCashedState, while
 * the code here decides when each of them runs. A parent means the object has a place, so a
 * pending write waits for one. isStateCached joins the two stages: it is raised with each instance
 * write and tells SaveState that there is something to store. Awake has to run first, since it
 * sets cacheFile and subscribes to the events that trigger the store.
 */
#include "core/objects/StandingObject.h"

#include "core/world/WorldManagerNames.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"

namespace {
constexpr const char* kCachingRoutine = "CachingState";
}  // namespace

engine::FieldList<StandingObject> StandingObject::Fields() {
    return engine::FieldList<StandingObject>()
        .Add("objectType", &StandingObject::objectType)
        .Add("standingPoints", &StandingObject::standingPoints)
        .Add("sortingLayerName", &StandingObject::sortingLayerName)
        .Add("sortingOrderValue", &StandingObject::sortingOrderValue)
        .Add("isDraggable", &StandingObject::isDraggable);
}

void StandingObject::Awake() {
    thisCollider = GetComponent<engine::Collider2D>();
    thisRigidbody = GetComponent<engine::Rigidbody2D>();
    thisRenderer = GetComponent<engine::Renderer>();
    thisSortingGroup = GetComponent<engine::SortingGroup>();
    isWithSortingGroup = thisSortingGroup.Get() != nullptr;

    if (!standingPoints.empty()) holdingPoint = standingPoints.front();
    else engine::Log::Editor("missing standing point: " + name());

    cacheFile = engine::SaveSettings::Cache();
    // From creation to destruction, so an inactive pooled copy still stores.
    WorldManager::gamePaused.Subscribe(this, [this](bool paused) { OnGamePaused(paused); });
    WorldManager::exitingGameEvent.Subscribe(this, [this] { SaveState(); });
}

// Both callbacks hold a bare pointer to this object, so they must not outlive it.
void StandingObject::OnDestroy() {
    WorldManager::gamePaused.Unsubscribe(this);
    WorldManager::exitingGameEvent.Unsubscribe(this);
}

void StandingObject::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

void StandingObject::SetSortingLayerName(const std::string& name) {
    sortingLayerName = name;
    ShowOnSortingLayer(name);
}

// With a sorting group only the group's layer changes and the renderer keeps its own, so read the
// result back through GetSortingGroupLayerName.
void StandingObject::ShowOnSortingLayer(const std::string& name) {
    if (isWithSortingGroup && thisSortingGroup) thisSortingGroup->sortingLayerName = name;
    else if (thisRenderer) thisRenderer->sortingLayerName = name;
}

void StandingObject::EnableCollider(bool enable) {
    if (thisCollider && thisCollider->enabled() != enable) thisCollider->SetEnabled(enable);
}

std::string StandingObject::GetSortingLayerName() const {
    return thisRenderer ? thisRenderer->sortingLayerName : std::string();
}

std::string StandingObject::GetSortingGroupLayerName() const {
    return thisSortingGroup ? thisSortingGroup->sortingLayerName : std::string();
}

void StandingObject::SetSortingLayerOrder(int value) {
    sortingOrderValue = value;
    if (thisRenderer) thisRenderer->sortingOrder = value;
}

// Asks the device's file, so a key that has only been cached in this run doesn't count.
bool StandingObject::SavedKeyExists(const char* suffix) const {
    return saves().KeyExists(Key(suffix), name(), engine::SaveSettings::Device());
}

// "Bench" with instance number 42 gives "Bench42", while the shared object file is plain "Bench".
std::string StandingObject::InstanceFileName() const { return name() + std::to_string(object().GetInstanceID()); }

void StandingObject::CacheState() {
    StopRoutine(kCachingRoutine);
    StartRoutine(kCachingRoutine, CachingState());
}

engine::Routine StandingObject::CachingState() {
    // The first wait lets every change of this frame restart the routine, so they write once.
    do {
        co_await engine::nextFrame();
    } while (!transform().parent());  // lifted: dragged, or dropped and not yet placed
    isStateCached = true;
    CacheCurrentState();
}

// While the object has no parent, a pending write keeps waiting and only what was cached earlier
// is stored.
void StandingObject::SaveState() {
    // A change of this very frame still waits for the frame's end; the store must not miss it.
    if (IsRoutineRunning(kCachingRoutine) && transform().parent()) {
        StopRoutine(kCachingRoutine);
        isStateCached = true;
        CacheCurrentState();
    }
    if (!isStateCached) return;
    const std::string& objectFile = name();
    // Start from what the device holds, so the keys another copy stored are kept; a copy left in
    // memory after a new game deleted the device file must not come back.
    if (saves().FileExists(objectFile, engine::SaveSettings::Device())) saves().CopyIntoMemory(objectFile);
    else saves().Delete(objectFile, cacheFile);
    LoadCurrentCashedState();
    // The flag drops only after a successful store, so after a failure the next trigger tries
    // again.
    if (saves().FileExists(objectFile, cacheFile) && saves().Store(objectFile)) isStateCached = false;
}

// isStateCached stays raised here, so a later SaveState still stores these keys.
void StandingObject::CacheIntoObjectFile() {
    if (transform().parent()) {
        StopRoutine(kCachingRoutine);
        isStateCached = true;
        CacheCurrentState();
    }
    LoadCurrentCashedState();
}

// The routine is stopped before the delete, or its pending write would create the instance file
// anew.
void StandingObject::ForgetCachedState() {
    StopRoutine(kCachingRoutine);
    isStateCached = false;
    saves().Delete(InstanceFileName(), cacheFile);
}

// isColliderDisbaled records that the pause itself turned the collider off. One that was already
// off therefore stays off on resume, and a second pause in a row doesn't lose the record.
void StandingObject::OnGamePaused(bool paused) {
    isGamePaused = paused;
    if (paused) {
        if (thisCollider && thisCollider->enabled()) {
            EnableCollider(false);
            isColliderDisbaled = true;
        }
        SaveState();
    } else if (isColliderDisbaled) {
        EnableCollider(true);
        isColliderDisbaled = false;
    }
}
