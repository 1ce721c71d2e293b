#include "platform/render/FramePainter.h"

#include <algorithm>
#include <thread>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Light2D.h"
#include "platform/render/QuadDrawing.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasPainting.h"
#include "platform/ui/InterfaceWalk.h"

namespace engine {
namespace {
bool Targets(const Light2D& light, const std::string& layer) {
    return light.targetSortingLayers.empty() ||
           std::find(light.targetSortingLayers.begin(), light.targetSortingLayers.end(), layer) != light.targetSortingLayers.end();
}

// The light on each sorting layer, by the layer's place; unlit everywhere when no light exists.
std::vector<LightField> LayerLights(const Engine& engine, const Camera& camera) {
    const auto& names = SortingLayers::Names();
    std::vector<LightField> fields(names.size());
    const auto lights = engine.FindObjectsOfType<Light2D>();
    const float pixelsPerUnit = camera.pixelHeight() / (2 * camera.orthographicSize);
    for (std::size_t i = 0; i < names.size(); ++i) {
        fields[i].lit = std::any_of(lights.begin(), lights.end(), [](const Light2D* l) { return l->enabled(); });
        for (const Light2D* light : lights) {
            if (!light->enabled() || !Targets(*light, names[i])) continue;
            const Color c{light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity};
            if (light->lightType == Light2D::LightType::Global) {
                fields[i].ambient = {fields[i].ambient.r + c.r, fields[i].ambient.g + c.g, fields[i].ambient.b + c.b};
            } else {
                fields[i].points.push_back({camera.WorldToScreenPoint(light->transform().position()).XY(),
                                            light->pointLightInnerRadius * pixelsPerUnit,
                                            light->pointLightOuterRadius * pixelsPerUnit, c});
            }
        }
    }
    return fields;
}

void PaintSprite(FrameBuffer& frame, const SpriteRenderer& r, const Camera& camera, const LightField& light,
                 const DrawClip& clip) {
    const Sprite& sprite = *r.sprite;
    const Vector2 size = sprite.size();
    const float sx = r.flipX ? -1.0f : 1.0f, sy = r.flipY ? -1.0f : 1.0f;
    // Flips mirror the picture about its pivot.
    const Vector3 originLocal{-sprite.pivot.x * size.x * sx, -sprite.pivot.y * size.y * sy, 0};
    const Transform& t = r.transform();
    auto toScreen = [&](Vector3 local) { return camera.WorldToScreenPoint(t.TransformPoint(local)).XY(); };
    const Vector2 origin = toScreen(originLocal);
    TexturedQuad quad;
    quad.texture = sprite.texture.get();
    quad.origin = origin;
    quad.across = toScreen(originLocal + Vector3{size.x * sx, 0, 0}) - origin;
    quad.up = toScreen(originLocal + Vector3{0, size.y * sy, 0}) - origin;
    quad.tint = r.color;
    DrawQuad(frame, quad, light, clip);
}

struct WorldItem {
    DrawKey key;
    const SpriteRenderer* sprite = nullptr;
    const Canvas* canvas = nullptr;
};

std::vector<WorldItem> WorldItems(const Engine& engine) {
    const DrawOrder order(engine);
    std::vector<WorldItem> items;
    for (const SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>())
        if (r->enabled() && r->sprite) items.push_back({order.KeyOf(*r), r, nullptr});
    for (const Canvas* c : WorldCanvases(engine))
        items.push_back({order.KeyOf(c->object(), c->sortingLayerName, c->sortingOrder, 0), nullptr, c});
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.key < b.key; });
    return items;
}
void PaintWorld(FrameBuffer& frame, const std::vector<WorldItem>& items, const Camera& camera,
                const std::vector<LightField>& lights, const DrawClip& band) {
    for (const WorldItem& item : items) {
        if (item.canvas) {
            PaintCanvas(frame, *item.canvas);
            continue;
        }
        const int layer = SortingLayerPlace(item.sprite->sortingLayerName);
        PaintSprite(frame, *item.sprite, camera, lights[static_cast<std::size_t>(layer)], band);
    }
}

// Sprites only read shared data, so horizontal bands of the frame are drawn at once on several
// threads. Text keeps glyph caches, so a world with world canvases is drawn on one thread.
void PaintWorldInBands(FrameBuffer& frame, const std::vector<WorldItem>& items, const Camera& camera,
                       const std::vector<LightField>& lights) {
    const bool hasCanvas = std::any_of(items.begin(), items.end(), [](const WorldItem& i) { return i.canvas; });
    const int bands = hasCanvas ? 1 : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    if (bands == 1) return PaintWorld(frame, items, camera, lights, {});
    std::vector<std::jthread> threads;
    const int rows = (frame.height + bands - 1) / bands;
    for (int b = 0; b < bands; ++b) {
        const DrawClip band{0, b * rows, frame.width, std::min(frame.height, (b + 1) * rows)};
        threads.emplace_back([&, band] { PaintWorld(frame, items, camera, lights, band); });
    }
}
}  // namespace

void PaintFrame(Engine& engine, FrameBuffer& frame) {
    const ScreenSize& screen = engine.screen();
    if (frame.width != screen.width || frame.height != screen.height) frame.Resize(screen.width, screen.height);
    const Camera* camera = Camera::main();
    frame.Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
    if (camera) PaintWorldInBands(frame, WorldItems(engine), *camera, LayerLights(engine, *camera));
    for (const Canvas* canvas : ScreenCanvasesBackToFront(engine)) PaintCanvas(frame, *canvas);
}

void UpdateRendererVisibility(Engine& engine) {
    std::vector<Bounds> views;
    for (const Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->enabled()) views.push_back({c->ViewMin(), c->ViewMax()});
    for (Renderer* r : engine.FindObjectsOfType<Renderer>(true)) {
        const bool shown = r->isActiveAndEnabled() &&
                           std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.Overlaps(r->bounds()); });
        r->SetVisibleInLastFrame(shown);
    }
}

}  // namespace engine
