#pragma once

namespace engine {

class Engine;
class ScriptPlayer;
class TouchInput;

// The headless script's finger steps (a missing "finger" is finger 0, the mouse):
//   {"down": P, "finger": n}                  finger n goes down at P (taken by the next frame)
//   {"move": P, "finger": n, "seconds": s}    moves to P: at once, or in even steps over the frames
//                                             of s seconds, one frame run after each step
//   {"up": true, "finger": n}                 finger n goes up where it last was
//   {"tap": P, "finger": n}                   down, one frame, up, one frame
//   {"drag": {"from": P, "to": Q, "seconds": s}, "finger": n}
//                                             down at P, one frame, moves to Q over s seconds
//                                             (at least one frame), up, one frame
// A point P is screen pixels [x, y] (bottom-left origin), {"at": "Path/Of/Object"} (that active
// object's position through the main camera) or {"world": [x, y]} (through the main camera).
void AddTouchScriptSteps(ScriptPlayer& player, Engine& engine, TouchInput& touches);

}  // namespace engine
