#include "platform/render/SpriteDecoding.h"

#include <SDL_image.h>

#include <cstring>

namespace engine {

SpritePtr MissingSprite(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->missing = true;
    sprite->texture = std::make_shared<Texture>();
    sprite->texture->Resize(100, 100);
    return sprite;
}

SpritePtr DecodeSpriteFile(const std::filesystem::path& file, const std::string& name) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = std::make_shared<Texture>();
    sprite->texture->Resize(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&sprite->texture->rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return sprite;
}

}  // namespace engine
