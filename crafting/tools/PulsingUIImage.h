#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/tween/Ease.h"

namespace engine {
class Image;
}

// An interface image (the star on a new-craft button) that swells and shrinks without end: each
// half, when it completes, starts the other.
class PulsingUIImage : public engine::Component {
public:
    engine::Ref<engine::Image> pulsingImage;
    bool isPulsingAtStart = false;
    bool isStartingUp = true;
    float scaleUpSize = 1.1f;
    float scaleUpTime = 2;
    float scaleDownSize = 1;
    float scaleDownTime = 2;
    engine::Ease easeType = engine::Ease::InOutSine;

    static engine::FieldList<PulsingUIImage> Fields();

    // A call while a pulse runs starts a second chain beside the first.
    void PulseUp();
    void PulseDown();
    // The running half ends at once at its end scale, and no further half starts.
    void StopPulsing();

protected:
    void Awake() override;
    void Start() override;

private:
    void ScaleTo(float size, float seconds, void (PulsingUIImage::*next)());
};
