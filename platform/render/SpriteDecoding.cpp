/*
 * Turns picture files and pixels in memory into sprites. DecodeSpriteFile picks a decoder by
 * extension, reads the side file only once there is a texture, and hands both to MakeSprite, which
 * traces the outlines and notes whether the texture is opaque. Both decoders end in the same
 * layout, straight RGBA rows without padding, and report failure as null after freeing what they
 * hold from the C libraries. MissingSprite bypasses all this, so its sprite has no physics
 * outlines.
 */
#include "platform/render/SpriteDecoding.h"

#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/MissingSpritePicture.h"
#include "platform/render/OutlineTracing.h"

namespace engine {
namespace {
bool AllOpaque(const Texture& texture) {
    for (std::size_t i = 3; i < texture.rgba.size(); i += 4)
        if (texture.rgba[i] != 255) return false;
    return true;
}

std::shared_ptr<Texture> DecodePng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    // Packed as ABGR, which on a little-endian machine puts the bytes in memory as R, G, B, A, the
    // order Texture holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->Resize(rgba->w, rgba->h);
    // Row by row, since the surface's pitch may be larger than width * 4 while the texture's rows
    // have no gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&texture->rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return texture;
}

// Cairo gives premultiplied native-endian ARGB; textures hold straight RGBA bytes.
void CopyFromCairo(cairo_surface_t* surface, Texture& texture) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < texture.height; ++y)
        for (int x = 0; x < texture.width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
            const std::uint32_t a = argb >> 24;
            std::uint8_t* out = &texture.rgba[(static_cast<std::size_t>(y) * texture.width + x) * 4];
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t v = (argb >> (16 - 8 * c)) & 0xff;
                // Undoes the premultiplying, rounding to nearest: v 64 at a 128 gives (64 * 255 +
                // 64) / 128 = 128. Alpha 0 holds no colour and would divide by zero; the min keeps
                // a v above a from wrapping in the byte.
                out[c] = static_cast<std::uint8_t>(a ? std::min<std::uint32_t>(255, (v * 255 + a / 2) / a) : 0);
            }
            out[3] = static_cast<std::uint8_t>(a);
        }
}

std::shared_ptr<Texture> DecodeSvg(const std::filesystem::path& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        if (error) g_error_free(error);
        return nullptr;
    }
    double w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        g_object_unref(handle);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    // Rounded up so a fractional size loses no edge: 10.2 by 5 gets 11 by 5 pixels, while the
    // viewport stays 10.2 wide and the drawing is not stretched.
    texture->Resize(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texture->width, texture->height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, w, h};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush has to come before the pixels are read directly.
    cairo_surface_flush(surface);
    if (drawn) CopyFromCairo(surface, *texture);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    if (error) g_error_free(error);
    return drawn ? texture : nullptr;
}

struct SpriteSettings {
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
};

// The side file's settings, read whole or not at all: a damaged one warns and gives the defaults.
SpriteSettings ReadSideFile(const std::filesystem::path& picture) {
    const auto file = std::filesystem::path(picture).replace_extension(".sprite.json");
    if (!IsRegularFile(file)) return {};
    Checked<nlohmann::json> read = ReadOutsideJsonFile(file);
    // A failed read becomes JSON null, which is no object, so it ends at the warning like a wrong
    // field does.
    const nlohmann::json doc = std::move(read.value).value_or(nlohmann::json());
    SpriteSettings settings;
    bool valid = doc.is_object();
    if (valid && doc.contains("pixelsPerUnit")) {
        const auto pixelsPerUnit = FloatOf(doc["pixelsPerUnit"]);
        valid = pixelsPerUnit && *pixelsPerUnit > 0;
        if (valid) settings.pixelsPerUnit = *pixelsPerUnit;
    }
    if (valid && doc.contains("pivot")) {
        const nlohmann::json& pivot = doc["pivot"];
        const bool pair = pivot.is_array() && pivot.size() == 2;
        const auto x = pair ? FloatOf(pivot[0]) : std::nullopt, y = pair ? FloatOf(pivot[1]) : std::nullopt;
        valid = x && y;
        if (valid) settings.pivot = {*x, *y};
    }
    if (valid) return settings;
    Log::Warning("Sprite settings damaged: " + file.string() + (read.problem.empty() ? "" : " (" + read.problem + ")"));
    // Fresh defaults, as settings may already hold a good pixelsPerUnit when the pivot is the bad
    // one.
    return {};
}
}  // namespace

SpritePtr MakeSprite(const std::string& name, std::shared_ptr<Texture> texture, float pixelsPerUnit, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    const Vector2 pivotPixels{pivot.x * texture->width, pivot.y * texture->height};
    for (Outline& path : TraceOutlines(*texture)) {
        // At 100 pixels per unit with a centred pivot, the point (200, 100) of a 200 by 100
        // texture becomes (1, 0.5).
        for (Vector2& p : path) p = (p - pivotPixels) * (1 / pixelsPerUnit);
        sprite->physicsShapes.push_back(std::move(path));
    }
    // Done before the move below, which empties the pointer; the flag lands on the caller's
    // texture, since it is shared.
    texture->opaque = AllOpaque(*texture);
    sprite->texture = std::move(texture);
    return sprite;
}

SpritePtr MissingSprite(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->missing = true;
    sprite->texture = MissingSpritePicture(name);
    return sprite;
}

SpritePtr DecodeSpriteFile(const std::filesystem::path& file, const std::string& name) {
    auto texture = file.extension() == ".svg" ? DecodeSvg(file) : DecodePng(file);
    if (!texture) return nullptr;
    const SpriteSettings settings = ReadSideFile(file);
    return MakeSprite(name, std::move(texture), settings.pixelsPerUnit, settings.pivot);
}

}  // namespace engine
