#pragma once
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

class Engine;
class Object;
class Image;
class TextLabel;
class Button;

// An interface element under a screen point: a touch-target image (that passed its alpha
// hit-test threshold) or a touch-target text label, with the button on its object if any.
struct InterfaceHit {
    Object* object = nullptr;
    Image* image = nullptr;
    TextLabel* label = nullptr;
    Button* button = nullptr;
};

// Every interface element under the point, front-most first: screen canvases (higher sorting
// order first, then later in the hierarchy first), then world canvases (front-most by their
// sorting layer and order first); inside a canvas the reverse of the drawing order. Elements
// outside a scrolling rectangle's viewport are not hit.
std::vector<InterfaceHit> InterfaceElementsAt(const Engine& engine, Vector2 screen);

}  // namespace engine
