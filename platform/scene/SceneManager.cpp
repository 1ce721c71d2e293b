/*
 * Queues scene loads and unloads and carries out at most one per CompleteNext call, in request
 * order and no earlier than the frame after the request. A load parses the scene, removes the old
 * ones in Single mode, then has SceneBuilder fill a new one. Templates are parsed on first use and
 * cached. Registered texts take precedence over asset files of the same name. The
 * DontDestroyOnLoad scene is held outside loaded_, so replacing scenes does not remove it;
 * UnloadEverything empties it.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), dontDestroy_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {}

SceneManager::~SceneManager() = default;

std::optional<std::filesystem::path> SceneManager::AssetPath(const char* folder, const std::string& name) const {
    return AssetFile(engine_.config().assetFolder / folder, name, ".json");
}

bool SceneManager::Exists(const std::string& name) const {
    // A name that fails this check never reaches the dereference of AssetPath's optional below.
    if (!IsPlainName(name)) return false;
    return sceneTexts_.contains(name) || IsRegularFile(*AssetPath("scenes", name));
}

bool SceneManager::TemplateExists(const std::string& name) const {
    if (!IsPlainName(name)) return false;
    return templateTexts_.contains(name) || IsRegularFile(*AssetPath("templates", name));
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Enqueue(Operation::Kind::Load, name, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Enqueue(Operation::Kind::Load, name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // The mode is only a filler here; Unload receives nothing but the name.
    return Enqueue(Operation::Kind::Unload, name, LoadSceneMode::Additive);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(Operation::Kind kind, const std::string& name, LoadSceneMode mode) {
    auto progress = std::make_shared<AsyncOperation>();
    queue_.push_back({kind, name, mode, engine_.clock().frameCount(), progress});
    return progress;
}

void SceneManager::SetActiveScene(Scene* scene) {
    // Null and the DontDestroyOnLoad scene are ignored, so active_ keeps its earlier value.
    if (scene && scene != dontDestroy_.get()) active_ = scene;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& s : loaded_) scenes.push_back(s.get());
    return scenes;
}

Scene& SceneManager::SceneForNewObjects() {
    // With no active scene, a "Runtime" scene is made and becomes active, so later calls reuse it.
    if (!active_) {
        loaded_.push_back(std::make_unique<Scene>("Runtime", nextHandle_++));
        active_ = loaded_.back().get();
    }
    return *active_;
}

void SceneManager::RegisterSceneText(const std::string& name, const std::string& json) { sceneTexts_[name] = json; }

void SceneManager::RegisterTemplateText(const std::string& name, const std::string& json) {
    templateTexts_[name] = json;
    // Drops the cached parse so that the next FindTemplate reads the new text.
    templates_.erase(name);
}

ObjectDescriptionPtr SceneManager::FindTemplate(const std::string& name) {
    // Only successful parses are cached; after a failure the next call tries again.
    if (auto it = templates_.find(name); it != templates_.end()) return it->second;
    if (!TemplateExists(name)) {
        Log::Error("Template not found: " + ShownText(name));
        return nullptr;
    }
    const std::string file = "templates/" + name + ".json";
    std::optional<std::vector<ObjectDescriptionPtr>> roots;
    if (auto it = templateTexts_.find(name); it != templateTexts_.end())
        roots = SceneBuilder::ParseText(it->second, file);
    else
        roots = SceneBuilder::ParseFile(*AssetPath("templates", name), file);
    if (!roots || roots->size() != 1) {
        if (roots) Log::Error("Load error (file " + file + "): a template holds exactly one root object");
        return nullptr;
    }
    return templates_[name] = roots->front();
}

std::optional<std::vector<ObjectDescriptionPtr>> SceneManager::ReadScene(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("Scene not found: " + ShownText(name));
        return std::nullopt;
    }
    const std::string file = "scenes/" + name + ".json";
    if (auto it = sceneTexts_.find(name); it != sceneTexts_.end()) return SceneBuilder::ParseText(it->second, file);
    return SceneBuilder::ParseFile(*AssetPath("scenes", name), file);
}

void SceneManager::CompleteNext() {
    // A request made in frame 10 can run in frame 11 at the earliest. Only the head is examined,
    // so a waiting load also holds back what is queued behind it.
    if (queue_.empty() || queue_.front().requestFrame >= engine_.clock().frameCount()) return;
    if (Operation& head = queue_.front(); head.kind == Operation::Kind::Load && head.framesWaited < extraLoadFrames_) {
        ++head.framesWaited;
        // With extraLoadFrames_ at 3 the progress goes 0.25, 0.5, 0.75, and the fourth call does
        // the load and sets 1.
        head.progress->progress_ = static_cast<float>(head.framesWaited) / static_cast<float>(extraLoadFrames_ + 1);
        return;
    }
    // Taken off the queue before it runs, because event handlers called during the work may queue
    // further requests.
    const Operation op = std::move(queue_.front());
    queue_.pop_front();
    if (op.kind == Operation::Kind::Load)
        Load(op);
    else
        Unload(op.name);
    // Also reached when a load failed, so code waiting on the operation does not wait forever;
    // done_ does not mean the scene exists.
    op.progress->progress_ = 1;
    op.progress->done_ = true;
}

void SceneManager::Load(const Operation& op) {
    // Read before anything is destroyed: if the scene is missing or unreadable, the current scenes
    // stay as they are.
    auto roots = ReadScene(op.name);
    if (!roots) return;
    if (op.mode == LoadSceneMode::Single) {
        // A copy of the list, since DestroyScene erases from loaded_ during the loop.
        const auto replaced = LoadedScenes();
        for (Scene* scene : replaced) DestroyScene(*scene);
    }
    loaded_.push_back(std::make_unique<Scene>(op.name, nextHandle_++));
    Scene& scene = *loaded_.back();
    // Set before Build, so that in Single mode objects created while the scene is being built go
    // into the new scene.
    if (op.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    SceneBuilder::Build(engine_, *roots, scene, nullptr, std::make_shared<LoadScope>());
    sceneLoaded.Raise(scene, op.mode);
}

void SceneManager::Unload(const std::string& name) {
    // An unload of a scene that is gone already (a repeated request) has nothing to do.
    if (Scene* scene = GetSceneByName(name)) DestroyScene(*scene);
}

void SceneManager::DestroyScene(Scene& scene) {
    // Copied because the scene is deleted before sceneUnloaded is raised with its name.
    const std::string name = scene.name();
    scene.unloading_ = true;
    sceneUnloading.Raise(name);
    DestroyRoots(scene);
    // Looked up only after the roots are destroyed, as destruction can run code that changes
    // loaded_ and would invalidate an earlier iterator.
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
    const bool wasActive = active_ == &scene;
    loaded_.erase(it);
    // The oldest remaining scene takes over; with none left, active_ is null and
    // SceneForNewObjects makes one on demand.
    if (wasActive) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
    engine_.MarkOrderDirty();
    sceneUnloaded.Raise(name);
}

void SceneManager::DestroyRoots(Scene& scene) {
    // Every root, also those already waiting for their deferred destruction: the scene takes them all.
    std::vector<Object*> roots;
    // Roots are gathered first so that the destroying loop does not walk the scene's own list
    // while objects leave it.
    for (const auto& o : scene.objects())
        if (!o->transform().parent()) roots.push_back(o.get());
    for (Object* root : roots) engine_.DestroyNow(*root);
}

void SceneManager::UnloadEverything() {
    // Pending requests are dropped before teardown. Scenes then go newest first, and the surviving
    // objects last.
    queue_.clear();
    while (!loaded_.empty()) DestroyScene(*loaded_.back());
    DestroyRoots(*dontDestroy_);
}

}  // namespace engine
