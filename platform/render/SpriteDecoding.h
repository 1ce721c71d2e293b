#pragma once
#include <filesystem>
#include <string>

#include "platform/render/Sprite.h"

namespace engine {

// Reads an SVG (drawn at its own pixel size through librsvg and cairo) or PNG file into a sprite:
// pixels, size, pivot and physics outlines. A side file NAME.sprite.json next to the picture may
// set {"pixelsPerUnit": 100, "pivot": [0.5, 0.5]}. None when the picture cannot be decoded.
SpritePtr DecodeSpriteFile(const std::filesystem::path& file, const std::string& name);
// Makes a sprite of pixels already in memory: outlines traced, defaults for the rest.
SpritePtr MakeSprite(const std::string& name, std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                     Vector2 pivot = {0.5f, 0.5f});
// The stand-in for a sprite that has no file: a labelled box.
SpritePtr MissingSprite(const std::string& name);

}  // namespace engine
