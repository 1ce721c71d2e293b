/*
 * Runs an endless pulse as a chain of scale tweens. PulseUp() and PulseDown() both go through
 * ScaleTo(), which takes the other one as the step to run on completion; StopPulsing() breaks the
 * chain by ending the tween without that call.
 */
#include "crafting/tools/PulsingUIImage.h"

#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

engine::FieldList<PulsingUIImage> PulsingUIImage::Fields() {
    return engine::FieldList<PulsingUIImage>()
        .Add("isPulsingAtStart", &PulsingUIImage::isPulsingAtStart)
        .Add("isStartingUp", &PulsingUIImage::isStartingUp)
        .Add("scaleUpSize", &PulsingUIImage::scaleUpSize)
        .Add("scaleUpTime", &PulsingUIImage::scaleUpTime)
        .Add("scaleDownSize", &PulsingUIImage::scaleDownSize)
        .Add("scaleDownTime", &PulsingUIImage::scaleDownTime)
        .Add("easeType", &PulsingUIImage::easeType);
}

void PulsingUIImage::Awake() { pulsingImage = GetComponent<engine::Image>(); }

void PulsingUIImage::Start() {
    if (!isPulsingAtStart) return;
    if (isStartingUp) PulseUp();
    else PulseDown();
}

void PulsingUIImage::PulseUp() { ScaleTo(scaleUpSize, scaleUpTime, &PulsingUIImage::PulseDown); }

void PulsingUIImage::PulseDown() { ScaleTo(scaleDownSize, scaleDownTime, &PulsingUIImage::PulseUp); }

void PulsingUIImage::ScaleTo(float size, float seconds, void (PulsingUIImage::*next)()) {
    // The workshop's controller may start the pulse before this object has been created.
    if (!pulsingImage) pulsingImage = GetComponent<engine::Image>();
    if (!pulsingImage) return;
    // The tween may outlive this component, so the callback holds a reference it can test instead
    // of a bare this.
    engine::Ref<PulsingUIImage> self = this;
    engine::Tweens::Scale(pulsingImage->transform(), {size, size, 1}, seconds)
        .SetEase(easeType)
        .OnComplete([self, next] {
            if (self) (self.Get()->*next)();
        });
}

// ScaleTo() sets pulsingImage before it starts a tween, so while it is unset no pulse has started.
// The kill is aimed at the image's transform, so it is not limited to the pulse's own tweens.
void PulsingUIImage::StopPulsing() {
    if (pulsingImage)
        engine::Tweener::Current().KillTweensOf(&pulsingImage->transform(), engine::TweenStop::CompleteQuietly);
}
