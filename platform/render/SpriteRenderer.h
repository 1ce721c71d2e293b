#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by a colour (alpha included), maybe flipped.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    Bounds bounds() const override;
};

}  // namespace engine
