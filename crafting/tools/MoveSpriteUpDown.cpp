#include "crafting/tools/MoveSpriteUpDown.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kFadeSeconds = 1;
constexpr float kDepth = 1;
}  // namespace

engine::FieldList<MoveSpriteUpDown> MoveSpriteUpDown::Fields() {
    return engine::FieldList<MoveSpriteUpDown>()
        .Add("isFadeingIn", &MoveSpriteUpDown::isFadeingIn)
        .Add("moveValue", &MoveSpriteUpDown::moveValue)
        .Add("moveTime", &MoveSpriteUpDown::moveTime)
        .Add("easeType", &MoveSpriteUpDown::easeType);
}

void MoveSpriteUpDown::Awake() { movingSprite = GetComponent<engine::SpriteRenderer>(); }

void MoveSpriteUpDown::OnEnable() {
    if (!isFadeingIn) return;
    MoveUp();
    FadeTo(1);
}

void MoveSpriteUpDown::OnDisable() {
    // Tweens run on while their target is inactive: without this, every enabling would add one
    // more bob to the ones still running.
    engine::Tweener::Current().KillTweensOf(&transform(), engine::TweenStop::Stop);
    FadeTo(0);
}

void MoveSpriteUpDown::FadeTo(float alpha) {
    if (!movingSprite) return;
    // A fade still running from the last change would fight this one.
    engine::Tweener::Current().KillTweensOf(movingSprite.Get(), engine::TweenStop::Stop);
    engine::Tweens::Fade(*movingSprite, alpha, kFadeSeconds);
}

void MoveSpriteUpDown::MoveUp() { MoveBy(moveValue, &MoveSpriteUpDown::MoveDown); }

void MoveSpriteUpDown::MoveDown() { MoveBy(-moveValue, &MoveSpriteUpDown::MoveUp); }

void MoveSpriteUpDown::MoveBy(float offset, void (MoveSpriteUpDown::*next)()) {
    const engine::Vector3 at = transform().position();
    engine::Ref<MoveSpriteUpDown> self = this;
    engine::Tweens::Move(transform(), {at.x, at.y + offset, kDepth}, moveTime)
        .SetEase(easeType)
        .OnComplete([self, next] {
            if (self) (self.Get()->*next)();
        });
}
