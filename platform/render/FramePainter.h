#pragma once
#include "platform/render/FrameBuffer.h"

namespace engine {

class Engine;

// Draws what the engine shows now into the frame (resized to the engine's screen): the main
// camera's background, the world's sprite renderers and world canvases back to front in draw
// order, lit per sorting layer, then the screen canvases over them.
void PaintFrame(Engine& engine, FrameBuffer& frame);

// Marks every renderer visible exactly when it is active, enabled and its bounds meet the view of
// an enabled camera.
void UpdateRendererVisibility(Engine& engine);

}  // namespace engine
