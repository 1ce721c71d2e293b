#include "platform/ui/CanvasPainting.h"

#include <cmath>

#include "platform/render/QuadDrawing.h"
#include "platform/scene/Object.h"
#include "platform/text/TextLabel.h"
#include "platform/text/TextPainting.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
DrawClip ToClip(const Rect& r) {
    return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)), static_cast<int>(std::ceil(r.x + r.width)),
            static_cast<int>(std::ceil(r.y + r.height))};
}

void PaintImage(FrameBuffer& target, const Image& image, const DrawClip& clip) {
    const Rect r = image.DrawnScreenRect();
    TexturedQuad quad;
    quad.texture = image.sprite ? image.sprite->texture.get() : nullptr;
    quad.origin = r.min();
    quad.across = {r.width, 0};
    quad.up = {0, r.height};
    quad.uMax = std::clamp(image.fillAmount, 0.0f, 1.0f);
    quad.tint = image.drawnColor();
    DrawQuad(target, quad, LightField{}, clip);
}

void PaintLabel(FrameBuffer& target, const TextLabel& label, const DrawClip& clip) {
    const RectTransform* rect = label.GetComponent<RectTransform>();
    if (rect) PaintText(target, label.layout(), rect->ScreenRect().min(), clip);
}
}  // namespace

void PaintCanvas(FrameBuffer& target, const Canvas& canvas) {
    ForEachInterfaceObject(canvas, [&](Object& o, const Rect& clipRect) {
        const DrawClip clip = ToClip(clipRect);
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) PaintImage(target, *image, clip);
            if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) PaintLabel(target, *label, clip);
        }
    });
}

}  // namespace engine
