#pragma once
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace engine {

// A pale box with a dark frame and the sprite's name written in it, so a missing picture is seen.
std::shared_ptr<Texture> MissingSpritePicture(const std::string& name);

}  // namespace engine
