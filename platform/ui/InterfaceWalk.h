#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace engine {

class Engine;

// The elements of a canvas in drawing order (back to front): a depth-first walk of its active
// objects in sibling order. `clip` is the screen area an element may cover: the screen, cut by the
// viewport of every scrolling rectangle above it.
void ForEachInterfaceObject(const Canvas& canvas, const std::function<void(Object&, const Rect& clip)>& visit);

// Root screen canvases, back to front: by sortingOrder, then hierarchy order.
std::vector<Canvas*> ScreenCanvasesBackToFront(const Engine& engine);
// Root world canvases (sorted with the world's renderers by their layer and order).
std::vector<Canvas*> WorldCanvases(const Engine& engine);

}  // namespace engine
