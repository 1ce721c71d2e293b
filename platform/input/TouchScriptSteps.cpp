/*
 * Turns the finger steps of a script into queued finger events. AddTouchScriptSteps registers each
 * step with the rules for its JSON, and the TouchScript methods rely on those rules when they read
 * values without checking again. A method resolves its points to screen pixels, queues events on
 * TouchInput and, where time must pass, has the player run frames. Moves over time and releases
 * continue from the position TouchInput last had queued for the finger.
 */
#include "platform/input/TouchScriptSteps.h"

#include <algorithm>
#include <optional>

#include "platform/app/Engine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/input/TouchInput.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
using nlohmann::json;

// Both numbers must fit a float: positions are floats.
bool IsPair(const json& v) { return v.is_array() && v.size() == 2 && FloatOf(v[0]) && FloatOf(v[1]); }

bool IsPoint(const json& v) {
    if (IsPair(v)) return true;
    // Exactly one key is allowed, so a point that gives both "at" and "world" is refused instead
    // of one silently winning.
    if (!v.is_object() || v.size() != 1) return false;
    if (v.contains("at")) return v["at"].is_string();
    return v.contains("world") && IsPair(v["world"]);
}

bool IsDrag(const json& v) {
    if (!v.is_object() || !v.contains("from") || !v.contains("to") || !IsPoint(v["from"]) || !IsPoint(v["to"])) return false;
    // Unknown keys are refused, so a misspelt "seconds" is an error and not a drag of default
    // length.
    for (const auto& [key, value] : v.items())
        if (key != "from" && key != "to" && key != "seconds") return false;
    return !v.contains("seconds") || ScriptPlayer::Duration().check(v["seconds"]);
}

const ScriptPlayer::ValueRule kPoint{IsPoint, R"(a point: [x, y], {"at": "Path/Of/Object"} or {"world": [x, y]})"};
const ScriptPlayer::ValueRule kDrag{
    IsDrag, R"({"from": point, "to": point} with "seconds" from 0 to 3600 or without, and nothing else)"};
// The integer test looks at how the number is stored: 2 passes, while 2.0 is a floating-point
// value and is refused.
const ScriptPlayer::ValueRule kFinger{
    [](const json& v) { return v.is_number_integer() && v.get<std::int64_t>() >= 0; }, "a whole number from 0"};
const ScriptPlayer::ValueRule kTrue{[](const json& v) { return v == true; }, "true"};

// Dereferences both floats unchecked, so the value must have passed IsPair.
Vector2 PairOf(const json& v) { return {*FloatOf(v[0]), *FloatOf(v[1])}; }

// Returns the first match in scene order, so of several active objects with the same path only the
// first can be touched. The scene keeps ownership of the object.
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
    if (IsPair(point)) return PairOf(point);
    // The script gives only x and y; the point is taken on the plane z = 0.
    if (point.contains("world")) return WorldToScreen({PairOf(point["world"]).x, PairOf(point["world"]).y, 0});
    const auto path = point["at"].get<std::string>();
    const Object* object = ActiveObjectAt(engine, path);
    if (!object) {
        Log::Error("Script touch: no active object at " + path);
        return std::nullopt;
    }
    // An interface element is touched in the middle of its rectangle on the screen.
    if (const auto* rect = object->GetComponent<RectTransform>(); rect && rect->canvas()) return rect->ScreenRect().center();
    return WorldToScreen(object->transform().position());
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// Carries out the steps for one player, engine and touch service, which it holds by reference. It
// keeps no finger state of its own: the finger number comes from the step and its last position
// from TouchInput.
class TouchScript {
public:
    TouchScript(ScriptPlayer& player, Engine& engine, TouchInput& touches)
        : player_(player), engine_(engine), touches_(touches) {}

    void Down(const json& step) {
        if (auto p = ScreenPoint(engine_, step.at("down"))) Queue(FingerEvent::Kind::Down, FingerOf(step), *p);
    }
    void Move(const json& step) {
        const auto to = ScreenPoint(engine_, step.at("move"));
        if (!to) return;
        const FingerId finger = FingerOf(step);
        const double seconds = step.value("seconds", 0.0);
        // Without a duration the move is only queued and no frame runs here. With one, a finger
        // that was never queued has no start point, so it starts at the destination and stays
        // there for the whole time.
        if (seconds <= 0)
            Queue(FingerEvent::Kind::Move, finger, *to);
        else
            MoveOver(finger, touches_.LastQueuedPosition(finger).value_or(*to), *to, seconds);
    }
    void Up(const json& step) {
        const FingerId finger = FingerOf(step);
        // A finger that was never queued goes up at (0, 0).
        Queue(FingerEvent::Kind::Up, finger, touches_.LastQueuedPosition(finger).value_or(Vector2{}));
    }
    void Tap(const json& step) {
        const auto p = ScreenPoint(engine_, step.at("tap"));
        if (!p) return;
        const FingerId finger = FingerOf(step);
        Queue(FingerEvent::Kind::Down, finger, *p);
        // This frame takes the press before the release is queued; the frame after the release
        // lets the script's next step see its effect.
        player_.RunFrames(1);
        Queue(FingerEvent::Kind::Up, finger, *p);
        player_.RunFrames(1);
    }
    void Drag(const json& step) {
        const json& drag = step.at("drag");
        const auto from = ScreenPoint(engine_, drag.at("from"));
        const auto to = ScreenPoint(engine_, drag.at("to"));
        // Both ends are resolved before the press, so a missing destination leaves no finger down.
        // The destination is also fixed here: an object that moves during the drag is not
        // followed.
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
        // At least one frame keeps the division below valid and makes a drag of zero seconds still
        // reach its end. With 4 frames from x = 0 to x = 100 the finger is queued at 25, 50, 75
        // and 100; the start is left out because the finger is already there.
        const int frames = std::max(1, player_.FramesFor(seconds));
        for (int i = 1; i <= frames; ++i) {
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
    // The step functions share ownership of this object, so it lives as long as any of them does.
    // The player, engine and touch service are only referenced and must outlive the steps.
    auto script = std::make_shared<TouchScript>(player, engine, touches);
    // Each step does its part and never fails the run: a point naming nothing is only an error line.
    const auto run = [script](void (TouchScript::*step)(const json&)) {
        return [script, step](const json& s) {
            ((*script).*step)(s);
            return true;
        };
    };
    player.AddStep("down", kPoint, run(&TouchScript::Down), {{"finger", kFinger}});
    player.AddStep("move", kPoint, run(&TouchScript::Move), {{"finger", kFinger}, {"seconds", ScriptPlayer::Duration()}});
    player.AddStep("up", kTrue, run(&TouchScript::Up), {{"finger", kFinger}});
    player.AddStep("tap", kPoint, run(&TouchScript::Tap), {{"finger", kFinger}});
    player.AddStep("drag", kDrag, run(&TouchScript::Drag), {{"finger", kFinger}});
}

}  // namespace engine
