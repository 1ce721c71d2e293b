/*
 * Implements the finger steps of a script. AddTouchScriptSteps registers each step name with the
 * player, together with a handler and a check of the step's value; the handlers share one
 * TouchScript. That object resolves points to screen pixels, queues finger events on TouchInput
 * and, for steps that take time, runs frames so that the events are consumed. The handlers read
 * the JSON without testing its shape again, so they depend on the checks having accepted it.
 */
#include "platform/input/TouchScriptSteps.h"

#include <algorithm>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/input/TouchInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
using nlohmann::json;

bool IsPair(const json& v) { return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number(); }

// An object must hold exactly one key, so a point giving both "at" and "world" is refused instead
// of one being preferred.
bool IsPoint(const json& v) {
    if (IsPair(v)) return true;
    if (!v.is_object() || v.size() != 1) return false;
    if (v.contains("at")) return v["at"].is_string();
    return v.contains("world") && IsPair(v["world"]);
}

bool IsDrag(const json& v) {
    if (!v.is_object() || !v.contains("from") || !v.contains("to") || !IsPoint(v["from"]) || !IsPoint(v["to"])) return false;
    // A missing duration is accepted and later read as 0; a negative or non-numeric one is
    // refused.
    return !v.contains("seconds") || (v["seconds"].is_number() && v["seconds"].get<double>() >= 0);
}

Vector2 PairOf(const json& v) { return {v[0].get<float>(), v[1].get<float>()}; }

// If several active objects share a path, the first one in scene and object order is taken.
Object* ActiveObjectAt(const Engine& engine, const std::string& path) {
    for (Scene* scene : engine.AllScenes())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy() && !o->IsBeingDestroyed() && o->Path() == path) return o.get();
    return nullptr;
}

std::optional<Vector2> WorldToScreen(Vector3 world) {
    const Camera* camera = Camera::main();
    if (!camera) {
        Log::Error("Script touch: a world point needs a main camera");
        return std::nullopt;
    }
    return camera->WorldToScreenPoint(world).XY();
}

// The screen point a script names; none, with an error, when it names nothing that can be seen.
std::optional<Vector2> ScreenPoint(const Engine& engine, const json& point) {
    // A pixel pair is used as it is and needs no camera.
    if (IsPair(point)) return PairOf(point);
    // World points given by a script lie on the plane z = 0.
    if (point.contains("world")) return WorldToScreen({PairOf(point["world"]).x, PairOf(point["world"]).y, 0});
    const auto path = point["at"].get<std::string>();
    const Object* object = ActiveObjectAt(engine, path);
    if (!object) {
        Log::Error("Script touch: no active object at " + path);
        return std::nullopt;
    }
    // An interface element is touched in the middle of its rectangle on the screen.
    if (const auto* rect = object->GetComponent<RectTransform>(); rect && rect->canvas()) return rect->ScreenRect().center();
    // Other objects, including those with a RectTransform but no canvas, are located by their
    // world position, so this path fails without a main camera.
    return WorldToScreen(object->transform().position());
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Holds references only: the player, the engine and the touch service must outlive the registered
// steps.
class TouchScript {
public:
    TouchScript(ScriptPlayer& player, Engine& engine, TouchInput& touches)
        : player_(player), engine_(engine), touches_(touches) {}

    void Down(const json& step) {
        // No frame runs here, so several fingers can go down in the same frame through consecutive
        // steps.
        if (auto p = ScreenPoint(engine_, step.at("down"))) Queue(FingerEvent::Kind::Down, FingerOf(step), *p);
    }
    void Move(const json& step) {
        const auto to = ScreenPoint(engine_, step.at("move"));
        if (!to) return;
        const FingerId finger = FingerOf(step);
        const double seconds = step.value("seconds", 0.0);
        // Without a duration the move is just queued. A timed move starts at the finger's last
        // queued position; a finger never queued starts at the target and so stays there for the
        // whole time.
        if (seconds <= 0)
            Queue(FingerEvent::Kind::Move, finger, *to);
        else
            MoveOver(finger, touches_.LastQueuedPosition(finger).value_or(*to), *to, seconds);
    }
    void Up(const json& step) {
        const FingerId finger = FingerOf(step);
        // For a finger never queued the position falls back to (0, 0); TouchInput finds no touch
        // for it and drops the event.
        Queue(FingerEvent::Kind::Up, finger, touches_.LastQueuedPosition(finger).value_or(Vector2{}));
    }
    void Tap(const json& step) {
        const auto p = ScreenPoint(engine_, step.at("tap"));
        if (!p) return;
        const FingerId finger = FingerOf(step);
        Queue(FingerEvent::Kind::Down, finger, *p);
        // This frame takes the press by itself. If Down and Up shared a frame, TouchInput would
        // hold Up back and it would still be pending when the step returned.
        player_.RunFrames(1);
        Queue(FingerEvent::Kind::Up, finger, *p);
        player_.RunFrames(1);
    }
    void Drag(const json& step) {
        const json& drag = step.at("drag");
        const auto from = ScreenPoint(engine_, drag.at("from"));
        const auto to = ScreenPoint(engine_, drag.at("to"));
        // Both points are resolved before the press, so a failing target leaves no finger down. An
        // object that moves during the drag is not followed.
        if (!from || !to) return;
        const FingerId finger = FingerOf(step);
        Queue(FingerEvent::Kind::Down, finger, *from);
        player_.RunFrames(1);
        MoveOver(finger, *from, *to, drag.value("seconds", 0.0));
        Queue(FingerEvent::Kind::Up, finger, *to);
        player_.RunFrames(1);
    }

private:
    static FingerId FingerOf(const json& step) { return step.value("finger", FingerId{0}); }

    void Queue(FingerEvent::Kind kind, FingerId finger, Vector2 position) { touches_.Queue({kind, finger, position}); }

    // Even steps from `from` to `to`, one per frame, over at least one frame.
    void MoveOver(FingerId finger, Vector2 from, Vector2 to, double seconds) {
        // At least one frame, so a duration of 0 still delivers the move to the target.
        const int frames = std::max(1, player_.FramesFor(seconds));
        for (int i = 1; i <= frames; ++i) {
            // Counting starts at 1 because the finger is already at `from`: x from 0 to 100 over 4
            // frames queues 25, 50, 75 and 100.
            Queue(FingerEvent::Kind::Move, finger, Lerp(from, to, static_cast<float>(i) / frames));
            player_.RunFrames(1);
        }
    }

    ScriptPlayer& player_;
    Engine& engine_;
    TouchInput& touches_;
};
}  // namespace

void AddTouchScriptSteps(ScriptPlayer& player, Engine& engine, TouchInput& touches) {
    // Each handler holds a copy of this pointer, so the script lives as long as any of its steps.
    auto script = std::make_shared<TouchScript>(player, engine, touches);
    player.AddStep("down", [script](const json& s) { script->Down(s); }, IsPoint);
    player.AddStep("move", [script](const json& s) { script->Move(s); }, IsPoint);
    // The value carries no data, so only a literal true is accepted.
    player.AddStep("up", [script](const json& s) { script->Up(s); }, [](const json& v) { return v == true; });
    player.AddStep("tap", [script](const json& s) { script->Tap(s); }, IsPoint);
    player.AddStep("drag", [script](const json& s) { script->Drag(s); }, IsDrag);
}

}  // namespace engine
