#pragma once
#include <filesystem>
#include <string>

#include "platform/render/Sprite.h"

namespace engine {

// Reads an SVG or PNG file into a sprite (pixels, size, physics outlines); none when the file
// cannot be decoded.
SpritePtr DecodeSpriteFile(const std::filesystem::path& file, const std::string& name);
// The stand-in for a sprite that has no file: a labelled box.
SpritePtr MissingSprite(const std::string& name);

}  // namespace engine
