/*
 * Turns the engine's present state into a draw list, whose item order is the painting order. With
 * a main camera, the light of each sorting layer is worked out first, then sprites and world
 * canvases are gathered, sorted by draw key and appended; screen canvases follow, so they cover
 * the world. Renderer visibility is a separate pass that compares bounds with camera views and
 * does not use the list.
 */
#include "platform/render/FramePainter.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Light2D.h"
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
    // The view is 2 * orthographicSize units high: 600 pixels at size 5 make 60 pixels a unit, so
    // a radius of 2 becomes 120.
    const float pixelsPerUnit = camera.pixelHeight() / (2 * camera.orthographicSize);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Any enabled light makes every layer lit, even one it does not target; such a layer keeps
        // the black ambient and its sprites draw dark.
        fields[i].lit = std::any_of(lights.begin(), lights.end(), [](const Light2D* l) { return l->enabled(); });
        for (const Light2D* light : lights) {
            if (!light->enabled() || !Targets(*light, names[i])) continue;
            // Limited before it is summed or stored: negative products, and those that are not a
            // number, become 0.
            const Color c = DrawableColor(
                {light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity},
                kBrightestColor);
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

// The sprite's picture on the screen.
TexturedQuad SpriteQuad(const SpriteRenderer& r, const Camera& camera) {
    const Sprite& sprite = *r.sprite;
    const Vector2 size = sprite.size();
    // With a pivot x of 0.25 and a width of 4 the picture runs from -1 to 3; flipped, it starts at
    // 1 and runs by -4 to -3, so the pivot stays put.
    const float sx = r.flipX ? -1.0f : 1.0f, sy = r.flipY ? -1.0f : 1.0f;
    // Flips mirror the picture about its pivot.
    const Vector3 originLocal{-sprite.pivot.x * size.x * sx, -sprite.pivot.y * size.y * sy, 0};
    const Transform& t = r.transform();
    auto toScreen = [&](Vector3 local) { return camera.WorldToScreenPoint(t.TransformPoint(local)).XY(); };
    const Vector2 origin = toScreen(originLocal);
    TexturedQuad quad;
    quad.texture = sprite.texture.get();
    quad.origin = origin;
    // Subtracting the transformed origin leaves only the edge, with the object's turn and scale
    // but not its position.
    quad.across = toScreen(originLocal + Vector3{size.x * sx, 0, 0}) - origin;
    quad.up = toScreen(originLocal + Vector3{0, size.y * sy, 0}) - origin;
    quad.tint = r.color;
    return quad;
}

// A sprite in view, or a world canvas, with its place in the draw order.
struct WorldItem {
    DrawKey key;
    const SpriteRenderer* sprite = nullptr;
    TexturedQuad quad;
    const Canvas* canvas = nullptr;
};

std::vector<WorldItem> WorldItemsInView(Engine& engine, const Camera& camera) {
    const ScreenSize& screen = engine.screen();
    std::vector<WorldItem> items;
    for (const SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>()) {
        if (!r->enabled() || !r->sprite) continue;
        const TexturedQuad quad = SpriteQuad(*r, camera);
        if (!CoveredPixels(quad, screen.width, screen.height).empty()) items.push_back({{}, r, quad, nullptr});
    }
    for (const Canvas* c : WorldCanvases(engine)) items.push_back({{}, nullptr, {}, c});
    // The draw order covers every loaded object, so it is not built when there is nothing to sort.
    if (items.empty()) return items;
    const DrawOrder order(engine);
    for (WorldItem& item : items)
        item.key = item.sprite ? order.KeyOf(*item.sprite)
                               : order.KeyOf(item.canvas->object(), item.canvas->sortingLayerName, item.canvas->sortingOrder, 0);
    // Stable, so items with equal keys stay as gathered: sprites before canvases.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) { return a.key < b.key; });
    return items;
}

void ListWorld(DrawList& list, Engine& engine, const Camera& camera) {
    const std::vector<LightField> lights = LayerLights(engine, camera);
    for (const WorldItem& item : WorldItemsInView(engine, camera)) {
        if (item.canvas) {
            ListCanvas(list, *item.canvas);
            continue;
        }
        const int layer = SortingLayerPlace(item.sprite->sortingLayerName);
        // The quad holds a plain texture pointer; the shared one passed beside it keeps the
        // texture alive as long as the list. The layer's place indexes the lights, which follow
        // the order of the layer names.
        list.AddQuad(item.quad, item.sprite->sprite->texture, lights[static_cast<std::size_t>(layer)]);
    }
}
}  // namespace

DrawList ListFrame(Engine& engine) {
    DrawList list;
    list.width = engine.screen().width;
    list.height = engine.screen().height;
    // Without a camera the background stays the list's opaque black and only screen canvases are
    // listed.
    const Camera* camera = Camera::main();
    if (camera) list.background = camera->backgroundColor;
    if (camera) ListWorld(list, engine, *camera);
    for (const Canvas* canvas : ScreenCanvasesBackToFront(engine)) ListCanvas(list, *canvas);
    return list;
}

void UpdateRendererVisibility(Engine& engine) {
    std::vector<Bounds> views;
    for (const Camera* c : engine.FindObjectsOfType<Camera>())
        if (c->enabled()) views.push_back({c->ViewMin(), c->ViewMax()});
    for (Renderer* r : engine.FindObjectsOfType<Renderer>(true)) {
        const bool shown = r->isActiveAndEnabled() &&
                           std::any_of(views.begin(), views.end(), [&](const Bounds& v) { return v.Overlaps(r->bounds()); });
        // Set to false as well as true, so a renderer that leaves the view loses its mark; with no
        // enabled camera, all of those found do.
        r->SetVisibleInLastFrame(shown);
    }
}

}  // namespace engine
