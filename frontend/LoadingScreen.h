#pragma once
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Animator;
class AsyncOperation;
class Image;
}  // namespace engine

// The scene between the menu and the world: it loads "World" on top of itself, fills its bar
// for at least three seconds (a sprout is watered once the world is in), and then unloads
// itself, leaving the world.
class LoadingScreen : public engine::Component {
public:
    // Set in the scene: the cover that fades away at first, and the bar (its fill shows progress).
    engine::Ref<engine::Image> curtain;
    engine::Ref<engine::Image> loadingBarImage;

    static engine::FieldList<LoadingScreen> Fields();

    float loadingTime() const { return loadingTime_; }

protected:
    void Awake() override;
    void Start() override;

private:
    static constexpr float minLoadingTime = 3;
    static constexpr float loadDelay = 1;
    static constexpr float curtainFadeSeconds = 1;

    engine::Routine LoadingScene(std::string sceneName);
    void SetFill(float fill);
    void StartWatering();

    engine::Ref<engine::Animator> animator_;
    float loadingTime_ = 0;
    std::shared_ptr<engine::AsyncOperation> operation_;
};
