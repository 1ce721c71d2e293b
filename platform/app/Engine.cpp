/*
 * Drives the game frame by frame and controls the life of objects from creation through activation
 * to destruction. Step advances the clock, then runs physics, Start and Update, waiting routines,
 * LateUpdate and the services' drawing, and after that frees the objects queued for destruction.
 * The per-frame callbacks go through ForEachLive, which walks a cached list that must be marked
 * dirty when objects come, go or change scene. Destroy just marks and queues, so its objects stay
 * valid until DestroyPending reaches them.
 */
#include "platform/app/Engine.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/PhysicsLayers.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Frame times are sums of floats; this keeps 0.02 s steps from slipping by one.
constexpr double kStepTolerance = 1e-9;
}  // namespace

Engine& Engine::Current() { return *current; }
Engine* Engine::CurrentOrNull() { return current; }

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      app_(clock_, config_.seed, config_.editor, config_.language),
      routines_(clock_),
      saves_(std::make_unique<SaveStore>(config_.dataFolder / "saves", config_.dataFolder / "preferences.json")),
      sprites_(config_.assetFolder / "sprites"),
      previous_(current) {
    // Set before the settings load and the scene manager is built, so code they run can already
    // reach this engine through Current(). The destructor puts the previous engine back.
    current = this;
    PhysicsLayers::Load(config_.assetFolder / "settings" / "physics_layers.json");
    SortingLayers::Load(config_.assetFolder / "settings" / "sorting_layers.json");
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Unloading comes first because DestroyNow still calls the services and the routine scheduler,
    // and both must be there to drop what points into the dying objects.
    scenes_->UnloadEverything();
    routines_.Clear();
    services_.clear();
    scenes_.reset();
    current = previous_;
}

void Engine::Step(double dt, double realDt) {
    clock_.AdvanceRealtime(realDt);
    // While paused, real time still advances, but game time, physics, callbacks, drawing and
    // queued destruction wait.
    if (paused_) return;
    clock_.BeginFrame(dt);
    keys_.BeginFrame();
    for (auto& s : services_) s->BeginFrame();
    RunPhysicsSteps(dt);
    RunUpdate();
    routines_.ResumeFrameWaiters();
    RunLateUpdate();
    for (auto& s : services_) s->AfterLateUpdate();
    for (auto& s : services_) s->Render();
    DestroyPending();
    scenes_->CompleteNext();
    for (auto& s : services_) s->EndFrame();
}

const std::vector<Component*>& Engine::OrderedComponents() {
    if (!orderDirty_) return ordered_;
    // The order is by scene, then by object within the scene, then by component within the object.
    // Transforms are left out, so they get no frame callbacks.
    ordered_.clear();
    for (Scene* scene : AllScenes())
        for (const auto& o : scene->objects())
            for (const auto& c : o->components())
                if (c.get() != &o->transform()) ordered_.push_back(c.get());
    orderDirty_ = false;
    return ordered_;
}

template <class Visit>
void Engine::ForEachLive(Visit visit) {
    // Objects made during the walk are not in this list; destroyed ones stay valid until frame end.
    const std::vector<Component*> list = OrderedComponents();
    // Both flags are read at the moment of each visit, so a component that an earlier callback
    // disabled is skipped in the same walk.
    for (Component* c : list)
        if (c->enabledCalled_ && c->object_->activeInHierarchy_) visit(*c);
}

void Engine::RunPhysicsSteps(double dt) {
    physicsAccumulator_ += dt;
    // Time left over carries into the next frame: with 0.02 s steps, a 0.05 s frame runs two steps
    // and keeps 0.01 s. A short frame may run none.
    while (physicsAccumulator_ + kStepTolerance >= Clock::kFixedDeltaTime) {
        physicsAccumulator_ -= Clock::kFixedDeltaTime;
        clock_.CountPhysicsStep();
        clock_.SetInFixedStep(true);
        ForEachLive([](Component& c) {
            if (c.started_) c.FixedUpdate();
        });
        for (auto& s : services_) s->PhysicsStep(static_cast<float>(Clock::kFixedDeltaTime));
        clock_.SetInFixedStep(false);
        routines_.ResumePhysicsWaiters();
    }
}

void Engine::RunUpdate() {
    const std::uint64_t frame = clock_.frameCount();
    ForEachLive([frame](Component& c) {
        // A component enabled at frame count 7 starts when the count reads 8 or more. The Start
        // pass finishes before the first Update, so an Update can rely on what the other
        // components set up in this pass.
        if (!c.started_ && c.enabledFrame_ < frame) {
            c.started_ = true;
            c.Start();
        }
    });
    ForEachLive([](Component& c) {
        if (c.started_) c.Update();
    });
}

void Engine::RunLateUpdate() {
    ForEachLive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& s : services_) s->ApplicationPaused(paused);
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetApplicationFocus(bool focused) {
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); });
}

Object* Engine::NewObject(std::string name, Scene& scene) {
    auto object = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object* raw = object.get();
    scene.Adopt(std::move(object));
    MarkOrderDirty();
    return raw;
}

Object* Engine::CreateObject(std::string name, Transform* parent) {
    // A child is owned by its parent's scene, so the two unload together.
    Scene& scene = parent ? *parent->object().scene() : scenes_->SceneForNewObjects();
    Object* object = NewObject(std::move(name), scene);
    object->constructed_ = false;
    if (parent) object->transform().SetParent(parent, false);
    object->constructed_ = true;
    object->RefreshActiveInHierarchy();
    return object;
}

void Engine::MoveToScene(Object& root, Scene& target) {
    std::vector<Object*> subtree;
    root.ForEachInHierarchy([&](Object& o) { subtree.push_back(&o); });
    for (Object* o : subtree) {
        if (o->scene_ == &target) continue;
        // Release hands over ownership and Adopt takes it, so the object keeps its address and
        // pointers to it stay good.
        if (auto owned = o->scene_->Release(o)) target.Adopt(std::move(owned));
    }
    MarkOrderDirty();
}

void Engine::Activate(Object& o) {
    // Awake and OnEnable may add components to this object, which could move the vector's storage;
    // the index and the fresh size keep the loop valid and reach the new ones too.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        if (!o.activeInHierarchy_) return;
        Component& c = *o.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        // Awake runs even on a disabled component, and it may have switched the object off, so the
        // active state is checked again before OnEnable.
        if (o.activeInHierarchy_ && c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.enabledFrame_ = clock_.frameCount();
            c.OnEnable();
        }
    }
}

void Engine::Deactivate(Object& o) {
    routines_.StopAllOn(o);
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.enabledCalled_) {
            // Cleared before the callback, so an OnDisable that leads back here does not get
            // called a second time.
            c.enabledCalled_ = false;
            c.OnDisable();
        }
    }
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroying_ || !object->IsAlive()) return;
    // The whole subtree is marked but just its root is queued; a later Destroy on a marked child
    // returns at once.
    object->ForEachInHierarchy([](Object& o) { o.destroying_ = true; });
    pendingDestroy_.push_back(object);
}

void Engine::DestroyPending() {
    // OnDestroy may destroy more objects; those go in the same frame.
    while (!pendingDestroy_.empty()) {
        Object* next = pendingDestroy_.front();
        // Taken off the list first, because DestroyNow edits the same list and its callbacks may
        // add to it.
        pendingDestroy_.erase(pendingDestroy_.begin());
        DestroyNow(*next);
    }
}

void Engine::DestroyNow(Object& root) {
    if (!root.IsAlive()) return;
    std::vector<Object*> subtree;
    root.ForEachInHierarchy([&](Object& o) { subtree.push_back(&o); });
    // A scene unload destroys at once what may also wait here; the list must not outlive them.
    std::erase_if(pendingDestroy_,
                  [&](Object* o) { return std::find(subtree.begin(), subtree.end(), o) != subtree.end(); });
    // The work goes in passes over the whole subtree, so the services and then the OnDisable and
    // OnDestroy callbacks still find every object of it in memory.
    for (Object* o : subtree) {
        o->destroying_ = true;
        for (auto& s : services_) s->ObjectDestroyed(*o);
    }
    for (Object* o : subtree) {
        routines_.StopAllOn(*o);
        if (o->activeInHierarchy_) Deactivate(*o);
        o->activeInHierarchy_ = false;
    }
    // A component that never awoke gets no OnDestroy, which keeps the two calls paired.
    for (Object* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
    for (Object* o : subtree) {
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
    root.transform().DetachFromParent();
    // The links are cut before each release, so no transform is left pointing at a freed relative.
    // The owner returned by Release is dropped here, which frees the object; o must not be used
    // after it.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Object* o = *it;
        o->transform_->children_.clear();
        o->transform_->parent_ = nullptr;
        if (o->scene_) o->scene_->Release(o);
    }
    // The cached component list still holds pointers to the freed components, so it must be
    // rebuilt before the next walk.
    MarkOrderDirty();
}

std::vector<Scene*> Engine::AllScenes() const {
    std::vector<Scene*> scenes{&scenes_->dontDestroyScene()};
    for (Scene* s : scenes_->LoadedScenes()) scenes.push_back(s);
    return scenes;
}

Object* Engine::FindObject(std::string_view name) const {
    for (Scene* scene : AllScenes())
        for (const auto& o : scene->objects())
            if (o->name() == name && o->activeInHierarchy() && !o->IsBeingDestroyed()) return o.get();
    return nullptr;
}

}  // namespace engine
