#pragma once
#include "platform/render/FrameBuffer.h"
#include "platform/ui/Canvas.h"

namespace engine {

// Draws a canvas's images and text labels back to front (unlit).
void PaintCanvas(FrameBuffer& target, const Canvas& canvas);

}  // namespace engine
