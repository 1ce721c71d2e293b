#pragma once
#include <string>

#include "platform/math/Vector.h"

namespace test {

// The frame of a tiny "World" for fixtures that make their own parts: the world manager with
// the ground test and a splash pool, a camera 10 units high at the origin (108 pixels a unit on
// the 1920x1080 screen) with the listening "Microphone", an event system reaching "Default",
// "Holder" and "Tuftkin", and the holder of the parts.
extern const char* const kTinyWorld;
// A world point on that camera's screen.
engine::Vector2 TinyWorldScreen(engine::Vector2 world);

// Numbers and pairs as scene text.
std::string Number(float value);
std::string Pair(engine::Vector2 at);

}  // namespace test
