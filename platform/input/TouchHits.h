#pragma once
#include <vector>

#include "platform/input/PointerEventData.h"

namespace engine {

class Engine;

// Everything under a screen point, front-most first: the interface elements first (in the order
// of InterfaceElementsAt: touch-target flags and alpha thresholds honoured), then the colliders
// on the mask's layers that the main camera sees there. Colliders sort by the draw order of the
// renderer on the hit object or, failing that, on its nearest parent, front-most first; colliders
// with no enabled renderer in that chain come after every drawn one, in the physics query's order.
std::vector<TouchHit> HitsUnder(const Engine& engine, Vector2 screen, int layerMask);

}  // namespace engine
