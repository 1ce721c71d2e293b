/*
 * Turns the elements of a canvas into draw-list entries. The interface walk hands over each object
 * with the screen area it may cover, and the enabled images and labels on that object are appended
 * as quads and glyphs cut to that area. Nothing is sorted here: the order of appending is the
 * drawing order.
 */
#include "platform/ui/CanvasPainting.h"

#include <cmath>

#include "platform/scene/Object.h"
#include "platform/text/TextLabel.h"
#include "platform/text/TextPainting.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Rounds outward, so a partly covered edge pixel stays inside: x 10.4 with width 5.2 gives 10 to
// 16.
DrawClip ToClip(const Rect& r) {
    return {PixelFloor(r.x), PixelFloor(r.y), PixelCeil(r.x + r.width), PixelCeil(r.y + r.height)};
}

void ListImage(DrawList& list, const Image& image, const DrawClip& clip) {
    const Rect r = image.DrawnScreenRect();
    std::shared_ptr<const Texture> texture = image.sprite ? image.sprite->texture : nullptr;
    TexturedQuad quad;
    quad.texture = texture.get();
    quad.origin = r.min();
    quad.across = {r.width, 0};
    quad.up = {0, r.height};
    quad.uMax = std::clamp(image.fillAmount, 0.0f, 1.0f);
    quad.tint = image.drawnColor();
    // The quad holds a bare pointer, so the texture's shared ownership goes along with it.
    list.AddQuad(quad, std::move(texture), LightField{}, clip);
}

void ListLabel(DrawList& list, const TextLabel& label, const DrawClip& clip) {
    const RectTransform* rect = label.GetComponent<RectTransform>();
    if (!rect) return;
    for (const GlyphDraw& glyph : PlaceGlyphs(label.layout(), rect->ScreenRect().min(), clip)) list.items.emplace_back(glyph);
}
}  // namespace

void ListCanvas(DrawList& list, const Canvas& canvas) {
    ForEachInterfaceObject(canvas, [&](Object& o, const Rect& clipRect) {
        const DrawClip clip = ToClip(clipRect);
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) ListImage(list, *image, clip);
            if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) ListLabel(list, *label, clip);
        }
    });
}

}  // namespace engine
