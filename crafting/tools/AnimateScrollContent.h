#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class ContentSizeFitter;
}

class ToolManager;

// Slides a tool shelf in from the left each time it is shown, the longer the shelf the slower,
// with the shelf's sliding sound from the scene's controller while it moves.
class AnimateScrollContent : public engine::Component {
public:
    static constexpr float scrollOutCoeficient = 500;

    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<engine::ContentSizeFitter> scriptContentSizeFitter;

    float contentWidthSize() const { return contentWidthSize_; }
    float scrollTime() const { return scrollTime_; }
    // The slide's time for a content this wide (scrollOutCoeficient included).
    static float ScrollTimeFor(float width);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SlideContentTo(float x, float seconds, void (AnimateScrollContent::*next)());
    void SlideIn();
    void SlideEnded();
    void ToggleShelfSound(bool isMoving);

    float contentWidthSize_ = 0;
    float scrollTime_ = 0;
    bool isSliding = false;
};
