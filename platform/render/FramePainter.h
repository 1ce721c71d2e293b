#pragma once
#include "platform/render/DrawList.h"

namespace engine {

class Engine;

// What the engine shows now, at the engine's screen size: the main camera's background, the
// world's sprite renderers and world canvases back to front in draw order, lit per sorting layer,
// then the screen canvases over them. What lies outside the view is left out before sorting.
DrawList ListFrame(Engine& engine);

// Marks every renderer visible exactly when it is active, enabled and its bounds meet the view of
// an enabled camera.
void UpdateRendererVisibility(Engine& engine);

}  // namespace engine
