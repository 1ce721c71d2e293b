/*
 * Holds the scene text of a small world and the helpers for fixtures that write their own parts
 * into it; TinyWorldScreen is right only while the camera keeps the position and size given in the
 * text.
 */
#include "tests/support/TinyWorld.h"

namespace test {

const char* const kTinyWorld = R"({"objects": [
  {"name": "WorldManager", "components": [
     {"type": "WorldManager", "sceneHolder": "SceneHolder"},
     {"type": "StandingAreasManager"},
     {"type": "ObjectPooler", "objects": [
        {"thisObject": {"template": "SplashAnimation"}, "name": "SplashAnimation", "pooledAmount": 2}]}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}], "children": [{"name": "Microphone", "position": [0, 0, 10]}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem", "eventMask": ["Default", "Holder", "Tuftkin"]}]},
  {"name": "SceneHolder"}
]})";

// World (2, -1) gives pixel (1176, 432).
engine::Vector2 TinyWorldScreen(engine::Vector2 world) { return {960 + 108 * world.x, 540 + 108 * world.y}; }

// std::to_string writes six decimals: 0.5 becomes 0.500000, and finer digits are lost.
std::string Number(float value) { return std::to_string(value); }
std::string Pair(engine::Vector2 at) { return "[" + Number(at.x) + ", " + Number(at.y) + "]"; }

}  // namespace test
