#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

void FillRows(FrameBuffer& frame, int minY, int maxY, Color color) {
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    for (int y = minY; y < maxY; ++y) {
        std::uint8_t* row = frame.Row(y);
        for (int x = 0; x < frame.width; ++x) std::memcpy(row + x * 4, px, 4);
    }
}

}  // namespace

void DrawList::AddQuad(const TexturedQuad& quad, std::shared_ptr<const Texture> texture, const LightField& light,
                       const DrawClip& clip) {
    const DrawClip covered = CoveredPixels(quad, width, height, clip);
    if (covered.empty()) return;
    // Drawing narrows the light to what it draws in the same way, so narrowing first changes nothing.
    const LightField near = light.Within({static_cast<float>(covered.minX), static_cast<float>(covered.minY)},
                                         {static_cast<float>(covered.maxX), static_cast<float>(covered.maxY)});
    const std::uint64_t version = texture ? texture->version : 0;
    items.emplace_back(QuadDraw{quad, std::move(texture), version, near, clip});
}

void DrawList::PaintRows(FrameBuffer& frame, int minY, int maxY) const {
    FillRows(frame, minY, maxY, background);
    const DrawClip band{0, minY, width, maxY};
    for (const auto& item : items) {
        if (const auto* quad = std::get_if<QuadDraw>(&item)) DrawQuad(frame, quad->quad, quad->light, quad->clip.Intersect(band));
        else DrawGlyph(frame, std::get<GlyphDraw>(item), band);
    }
}

}  // namespace engine
