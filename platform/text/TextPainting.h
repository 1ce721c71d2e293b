#pragma once
#include "platform/render/FrameBuffer.h"
#include "platform/render/QuadDrawing.h"
#include "platform/text/TextLayout.h"

namespace engine {

// Draws laid-out text with its box's bottom-left corner at a screen point.
void PaintText(FrameBuffer& target, const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip = {});

}  // namespace engine
