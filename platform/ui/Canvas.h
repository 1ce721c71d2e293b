#pragma once
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

// The root of an interface: everything below it with a RectTransform is laid out in it and drawn
// by it, in hierarchy order (later siblings in front). A screen canvas covers the screen and is
// scaled so the reference resolution fits it; it is drawn over the world, canvases with a higher
// sortingOrder in front. A world canvas is placed by its object's transform (its RectTransform's
// size in the object's local units, around its pivot) and sorts among the world's renderers by
// its sorting layer and order; its event camera (worldCamera, else the main camera) maps it to
// the screen.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1920, 1080};
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit on a screen canvas.
    float scaleFactor() const;
    // The canvas's own rectangle in canvas units.
    Rect rect() const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Camera* eventCamera() const;
    bool isRootCanvas() const;
};

template <>
struct EnumTraits<Canvas::RenderMode> {
    static constexpr std::array<std::string_view, 2> names{"ScreenSpaceOverlay", "WorldSpace"};
};

}  // namespace engine
