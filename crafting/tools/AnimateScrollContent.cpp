/*
 * Slides a shelf's content into view each time the component is enabled, with the shelf sound on
 * while it moves in. OnEnable measures the content and moves it out to the left in a very short
 * tween, whose completion starts SlideIn; that one's completion calls SlideEnded. Disabling stops
 * the chain at whichever step it has reached.
 */
#include "crafting/tools/AnimateScrollContent.h"

#include "crafting/tools/ToolManager.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kSlideOutSeconds = 0.02f;
}  // namespace

void AnimateScrollContent::Awake() {
    scriptToolManager = ToolManager::OfScene(object());
    scriptContentSizeFitter = GetComponentInChildren<engine::ContentSizeFitter>(true);
}

// Wider content gets more time, in steps with exclusive limits: 2500 takes 1.2 seconds, 2501 takes
// 2.
float AnimateScrollContent::ScrollTimeFor(float width) {
    if (width > 5000) return 3;
    if (width > 2500) return 2;
    if (width > 1500) return 1.2f;
    return 0.6f;
}

void AnimateScrollContent::OnEnable() {
    engine::ContentSizeFitter* fitter = scriptContentSizeFitter.Get();
    engine::RectTransform* content = fitter ? fitter->GetComponent<engine::RectTransform>() : nullptr;
    if (!content) return;
    // The layout would size the content only when it is next drawn, after the slide is timed.
    fitter->Fit();
    // With a width of 2000 and a scrollOutCoeficient of 100, the content starts at x -2100 and
    // slides in over 1.2 seconds.
    contentWidthSize_ = content->sizeDelta.x + scrollOutCoeficient;
    scrollTime_ = ScrollTimeFor(contentWidthSize_);
    SlideContentTo(-contentWidthSize_, kSlideOutSeconds, &AnimateScrollContent::SlideIn);
}

void AnimateScrollContent::OnDisable() {
    // Hidden in the middle of a slide, the shelf must not leave its sound looping.
    engine::Tweener::Current().KillTweensOf(this, engine::TweenStop::Stop);
    // isSliding is set only for the slide in, so hiding during the short slide out sends no sound
    // call.
    if (isSliding) SlideEnded();
}

void AnimateScrollContent::SlideIn() {
    isSliding = true;
    ToggleShelfSound(true);
    SlideContentTo(0, scrollTime_, &AnimateScrollContent::SlideEnded);
}

void AnimateScrollContent::SlideEnded() {
    isSliding = false;
    ToggleShelfSound(false);
}

void AnimateScrollContent::ToggleShelfSound(bool isMoving) {
    if (scriptToolManager) scriptToolManager->ToggleShelfMove(isMoving);
}

void AnimateScrollContent::SlideContentTo(float x, float seconds, void (AnimateScrollContent::*next)()) {
    engine::Ref<engine::RectTransform> content =
        scriptContentSizeFitter ? scriptContentSizeFitter->GetComponent<engine::RectTransform>() : nullptr;
    // The callbacks run later, so they hold references and check them, in case the shelf or its
    // content is gone by then.
    engine::Ref<AnimateScrollContent> self = this;
    engine::Tweens::Value(
        this, [content] { return content ? content->anchoredPosition.x : 0.0f; },
        [content](float value) {
            if (content) content->anchoredPosition.x = value;
        },
        x, seconds)
        .OnComplete([self, next] {
            if (self) (self.Get()->*next)();
        });
}
