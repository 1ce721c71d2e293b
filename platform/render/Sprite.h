#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

// A picture asset: a texture with its size in world units and its pivot, and the physics outlines
// traced from its alpha (closed paths in local units, relative to the pivot).
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 from the bottom left
    std::vector<std::vector<Vector2>> physicsShapes;
    // A sprite that could not be found: drawn as a labelled box.
    bool missing = false;

    int pixelWidth() const { return texture ? texture->width : 0; }
    int pixelHeight() const { return texture ? texture->height : 0; }
    Vector2 size() const { return {pixelWidth() / pixelsPerUnit, pixelHeight() / pixelsPerUnit}; }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
