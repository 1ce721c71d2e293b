#include "platform/render/DrawList.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

void FillRows(FrameBuffer& frame, int minY, int maxY, Color color) {
    if (minY >= maxY || frame.width <= 0) return;
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    // One row by doubling copies, then whole rows at once.
    std::uint8_t* first = frame.Row(minY);
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    std::memcpy(first, px, 4);
    for (std::size_t filled = 4; filled < rowBytes; filled *= 2) std::memcpy(first + filled, first, std::min(filled, rowBytes - filled));
    for (int y = minY + 1; y < maxY; ++y) std::memcpy(frame.Row(y), first, rowBytes);
}

// Whether the quad covers every pixel of the rows [minY, maxY) of a frame `width` wide with opaque
// texels, so nothing drawn before it shows there. Only a whole, untransparent, unturned picture can.
bool HidesRows(const QuadDraw& draw, int width, int minY, int maxY) {
    const TexturedQuad& q = draw.quad;
    if (!draw.texture || !draw.texture->opaque || q.tint.a < 1 || q.uMax < 1 || q.across.y != 0 || q.up.x != 0) return false;
    if (draw.clip.minX > 0 || draw.clip.minY > minY || draw.clip.maxX < width || draw.clip.maxY < maxY) return false;
    const float left = std::min(q.origin.x, q.origin.x + q.across.x), right = std::max(q.origin.x, q.origin.x + q.across.x);
    const float bottom = std::min(q.origin.y, q.origin.y + q.up.y), top = std::max(q.origin.y, q.origin.y + q.up.y);
    // Pixels are covered when their centres are: a quarter of a pixel leaves room for rounding.
    constexpr float kSlack = 0.25f;
    return left <= kSlack && right >= width - kSlack && bottom <= minY + kSlack && top >= maxY - kSlack;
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
    items.emplace_back(QuadDraw{quad, std::move(texture), version, near, clip, covered});
}

void DrawList::PaintRows(FrameBuffer& frame, int minY, int maxY) const {
    // Drawing starts at the last item that hides the rows wholly; the background shows only without one.
    std::size_t first = items.size();
    while (first > 0) {
        const auto* quad = std::get_if<QuadDraw>(&items[first - 1]);
        if (quad && HidesRows(*quad, width, minY, maxY)) break;
        --first;
    }
    if (first == 0) FillRows(frame, minY, maxY, background);
    else --first;
    const DrawClip band{0, minY, width, maxY};
    for (std::size_t i = first; i < items.size(); ++i) {
        if (const auto* quad = std::get_if<QuadDraw>(&items[i])) {
            if (quad->covered.minY < maxY && quad->covered.maxY > minY) DrawQuad(frame, quad->quad, quad->light, quad->clip.Intersect(band));
        } else DrawGlyph(frame, std::get<GlyphDraw>(items[i]), band);
    }
}

}  // namespace engine
