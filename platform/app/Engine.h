#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/EngineService.h"
#include "platform/app/Keys.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/SaveStore.h"
#include "platform/time/Clock.h"

namespace engine {

// The game's screen in pixels: the window's letterboxed picture, or the headless render size.
struct ScreenSize {
    // A default that callers can change through the reference from Engine::screen().
    int width = 1920;
    int height = 1080;
};

struct EngineConfig {
    std::filesystem::path assetFolder = TUFTKINS_ASSET_DIR;
    // Save files go to <dataFolder>/saves, preferences to <dataFolder>/preferences.json.
    std::filesystem::path dataFolder;
    // Seeds the application's random numbers; the same seed gives the same sequence.
    std::uint64_t seed = 0;
    bool editor = false;
    std::string language;  // empty: from the environment
};

// Owns the objects, the scenes and the services, and runs one frame in the documented order.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    // Copying is off because the members hold references to one another, such as the application's
    // to clock_, and the current-engine pointer refers to this one address.
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that game code talks to; there is one at a time.
    static Engine& Current();
    // Null before the first engine is built and after the last one is gone.
    static Engine* CurrentOrNull();

    // One frame of dt seconds of game time (the fixed clock passes one frame at the target rate).
    // Real time advances by realDt: the window passes the time really gone by, which may be longer
    // than the frame it allows the game after a stall; the fixed clock passes the frame's own time.
    void Step(double dt, double realDt);
    void Step(double dt) { Step(dt, dt); }
    void StepFixed() { Step(clock_.FixedFrameTime()); }

    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    bool isApplicationPaused() const { return paused_; }

    // With a parent, the object joins the parent's scene; without one, the scene manager chooses.
    // The scene owns the result.
    Object* CreateObject(std::string name, Transform* parent = nullptr);
    // Null, dead and already queued objects are ignored. The object stays valid until the end of
    // the frame.
    void Destroy(Object* object);

    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    // The first active object with this name in any loaded scene.
    Object* FindObject(std::string_view name) const;

    Clock& clock() { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    ComponentRegistry& registry() { return registry_; }
    SceneManager& scenes() { return *scenes_; }
    SaveStore& saves() { return *saves_; }
    SpriteLibrary& sprites() { return sprites_; }
    Application& app() { return app_; }
    Keys& keys() { return keys_; }
    ScreenSize& screen() { return screen_; }
    const EngineConfig& config() const { return config_; }

    // Takes ownership and files the service under exactly T. Order of adding is order of running.
    template <class T> T* AddService(std::unique_ptr<T> service);
    // Null when nothing was added under exactly T; asking for a base class of an added service
    // does not find it.
    template <class T> T* GetService() const;
    const std::vector<std::unique_ptr<EngineService>>& services() const { return services_; }

    // Every loaded scene in load order, the surviving scene first.
    std::vector<Scene*> AllScenes() const;

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;
    friend class SceneBuilder;

    Object* NewObject(std::string name, Scene& scene);
    void MoveToScene(Object& root, Scene& target);
    // Marking is cheap and the rebuild waits for the next walk, so many changes in one go cost a
    // single rebuild.
    void MarkOrderDirty() { orderDirty_ = true; }
    const std::vector<Component*>& OrderedComponents();
    void RunPhysicsSteps(double dt);
    void RunUpdate();
    void RunLateUpdate();
    void DestroyPending();
    void DestroyNow(Object& object);
    void Activate(Object& object);
    void Deactivate(Object& object);
    template <class Visit> void ForEachLive(Visit visit);

    // Members are built in the order declared here. config_ comes first because later ones read
    // it, and clock_ comes before app_ and routines_, which are given a reference to it.
    EngineConfig config_;
    Clock clock_;
    Application app_;
    Keys keys_;
    ScreenSize screen_;
    RoutineScheduler routines_;
    ComponentRegistry registry_;
    std::unique_ptr<SaveStore> saves_;
    SpriteLibrary sprites_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<EngineService>> services_;
    // Borrowed pointers into services_, so both must be cleared of a service together if one is
    // ever removed singly.
    std::unordered_map<std::type_index, EngineService*> servicesByType_;
    // Roots waiting for DestroyPending; DestroyNow removes entries for objects it frees, so no
    // dangling pointer stays here.
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> ordered_;
    bool orderDirty_ = true;
    bool paused_ = false;
    // Game time not yet used by a physics step; below one step once RunPhysicsSteps returns.
    double physicsAccumulator_ = 0;
    // The engine that was current before this one. The destructor restores it, so nested engines
    // must end in reverse order of creation.
    Engine* previous_ = nullptr;
};

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Scene* scene : AllScenes())
        for (const auto& o : scene->objects()) {
            if (o->IsBeingDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            // Casting each component lets T be a base class or interface, and an object with two
            // matches adds both. Disabled components count as well.
            for (const auto& c : o->components())
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        }
    return found;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (Scene* scene : AllScenes())
        for (const auto& o : scene->objects()) {
            if (o->IsBeingDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            // Stops at the first object that has a match, in the order of AllScenes, which makes
            // it cheaper than building the full list.
            if (T* c = o->GetComponent<T>()) return c;
        }
    return nullptr;
}

template <class T>
T* Engine::AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    // A second service of the same type takes over this entry, but the first stays in services_
    // and keeps running.
    servicesByType_[std::type_index(typeid(T))] = raw;
    services_.push_back(std::move(service));
    return raw;
}

template <class T>
T* Engine::GetService() const {
    auto it = servicesByType_.find(std::type_index(typeid(T)));
    // The cast needs no runtime check because the entry was stored under the same T.
    return it == servicesByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
