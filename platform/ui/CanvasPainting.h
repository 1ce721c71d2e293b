#pragma once
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"

namespace engine {

// Adds a canvas's images and text labels to the frame's list, back to front (unlit). Labels render
// their glyphs here, on the calling thread.
void ListCanvas(DrawList& list, const Canvas& canvas);

}  // namespace engine
