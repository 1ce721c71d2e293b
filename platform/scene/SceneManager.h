#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event/Event.h"
#include "platform/scene/ObjectDescription.h"

namespace engine {

class Engine;
class Scene;

enum class LoadSceneMode { Single, Additive };

// The progress of a queued scene load or unload.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

// Loads scenes by name from assets/scenes/NAME.json (or from text registered by tests). Only plain
// names (IsPlainName: letters, digits, '_' and '-') are scene and template names; any other name is
// not found, so no name reaches a file outside the asset folders.
// Loads and unloads form one queue, completed in request order at the end of a frame, one
// operation per frame and never in the frame of the request; the notifications come then.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    bool HasPendingOperations() const { return !queue_.empty(); }

    bool Exists(const std::string& name) const;
    bool TemplateExists(const std::string& name) const;
    Scene* GetActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    // The loaded scenes in load order (not the scene of the survivors).
    std::vector<Scene*> LoadedScenes() const;
    Scene& dontDestroyScene() { return *dontDestroy_; }
    // Where an object made at run time without a parent goes: the active scene.
    Scene& SceneForNewObjects();

    // Raised after the scene's objects are created and enabled, before their first-frame calls.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised with the name before any object of the scene is destroyed, and after.
    Event<const std::string&> sceneUnloading;
    Event<const std::string&> sceneUnloaded;

    // Scene and template text that takes the place of a file (for tests).
    void RegisterSceneText(const std::string& name, const std::string& json);
    void RegisterTemplateText(const std::string& name, const std::string& json);
    ObjectDescriptionPtr FindTemplate(const std::string& name);

    // Runs the next queued operation that was requested before this frame.
    void CompleteNext();
    // Makes every load wait this many frames at the head of the queue before it completes, its
    // progress rising evenly below 1 meanwhile, as a slow device would (for tests); 0 by default.
    void SetExtraLoadFrames(int frames) { extraLoadFrames_ = frames; }
    // Destroys every scene, survivors included (engine shutdown).
    void UnloadEverything();

private:
    struct Operation {
        enum class Kind { Load, Unload } kind;
        std::string name;
        LoadSceneMode mode;
        std::uint64_t requestFrame;
        std::shared_ptr<AsyncOperation> progress;
        int framesWaited = 0;
    };

    std::shared_ptr<AsyncOperation> Enqueue(Operation::Kind kind, const std::string& name, LoadSceneMode mode);
    void Load(const Operation& op);
    void Unload(const std::string& name);
    void DestroyScene(Scene& scene);
    void DestroyRoots(Scene& scene);
    std::optional<std::vector<ObjectDescriptionPtr>> ReadScene(const std::string& name);
    // The file of a scene or template in its asset folder; nullopt for a name that is not plain.
    std::optional<std::filesystem::path> AssetPath(const char* folder, const std::string& name) const;

    Engine& engine_;
    std::unique_ptr<Scene> dontDestroy_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene* active_ = nullptr;
    std::deque<Operation> queue_;
    std::map<std::string, std::string> sceneTexts_;
    std::map<std::string, std::string> templateTexts_;
    std::map<std::string, ObjectDescriptionPtr> templates_;
    int nextHandle_ = 1;
    int extraLoadFrames_ = 0;
};

}  // namespace engine
