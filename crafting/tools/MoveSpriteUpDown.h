#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/tween/Ease.h"

namespace engine {
class SpriteRenderer;
}

// A sprite (the arrow by a new-craft button) that bobs up and down without end and fades in and
// out with its object. Each half starts from where the sprite is and starts the other when done.
class MoveSpriteUpDown : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> movingSprite;
    bool isFadeingIn = false;
    float moveValue = 0.5f;
    float moveTime = 2;
    engine::Ease easeType = engine::Ease::InOutSine;

    static engine::FieldList<MoveSpriteUpDown> Fields();

    void MoveUp();
    void MoveDown();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveBy(float offset, void (MoveSpriteUpDown::*next)());
    void FadeTo(float alpha);
};
