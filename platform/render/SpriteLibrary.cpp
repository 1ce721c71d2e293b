/*
 * Loads sprites on first request and keeps them by name for later ones. Missing and unreadable
 * sprites are kept too, so asking again neither searches the disk nor repeats the warning.
 */
#include "platform/render/SpriteLibrary.h"

#include "platform/app/Engine.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/SpriteDecoding.h"

namespace engine {

SpritePtr SpriteLibrary::Get(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    return sprites_[name] = Load(name);
}

// The key is read before the pointer moves. An earlier sprite of that name is replaced here, but
// its holders keep it.
void SpriteLibrary::Add(SpritePtr sprite) { sprites_[sprite->name] = std::move(sprite); }

SpritePtr SpriteLibrary::Load(const std::string& name) const {
    // An .svg wins over a .png, and the first file found settles it: one that fails to decode
    // gives the missing sprite.
    for (const char* extension : {".svg", ".png"}) {
        const auto file = AssetFile(folder_, name, extension);
        if (!file || !IsRegularFile(*file)) continue;
        if (SpritePtr sprite = DecodeSpriteFile(*file, name)) return sprite;
        Log::Warning("Sprite could not be read: " + file->string());
        return MissingSprite(name);
    }
    Log::Warning("Sprite not found: " + ShownText(name));
    return MissingSprite(name);
}

void FieldReader<SpritePtr>::Read(SpritePtr& out, const nlohmann::json& v, LoadContext&) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw LoadError(std::string("expected a sprite name, found ") + JsonTypeName(v));
    out = Engine::Current().sprites().Get(v.get<std::string>());
}

}  // namespace engine
