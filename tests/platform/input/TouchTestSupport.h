#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/input/FingerEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace test {

// One journal of finger events for every test handler: "label.Down", "label.Drag", ...
inline std::vector<std::string>& TouchJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Takes every kind of finger event and writes it into the journal; keeps the last event's data.
class TouchRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    std::string label = "recorder";
    // When set, a drag moves the object to the world point under the finger.
    bool follow = false;
    engine::PointerEventData last;

    void OnPointerDown(engine::PointerEventData& e) override { Write("Down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Write("Up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Write("Click", e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Write("BeginDrag", e); }
    void OnDrag(engine::PointerEventData& e) override {
        Write("Drag", e);
        if (follow) transform().SetPosition(engine::Camera::main()->ScreenToWorldPoint({e.position.x, e.position.y, 0}));
    }
    void OnEndDrag(engine::PointerEventData& e) override { Write("EndDrag", e); }

protected:
    void Write(const char* call, engine::PointerEventData& e) {
        TouchJournal().push_back(label + "." + call);
        last = e;
    }
};

// Takes only presses, writing "label.Down".
class PressOnly : public engine::Component, public engine::IPointerDownHandler {
public:
    std::string label = "press";
    void OnPointerDown(engine::PointerEventData&) override { TouchJournal().push_back(label + ".Down"); }
};

// A scene of one camera (5 units half-height, at the origin) and one event system; the screen of
// the fixture is 1920x1080, so one world unit is 108 pixels and the origin is the screen's middle.
class TouchTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TouchJournal().clear();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<TouchRecorder>("TouchRecorder", engine::FieldList<TouchRecorder>()
                                                              .Add("label", &TouchRecorder::label)
                                                              .Add("follow", &TouchRecorder::follow));
        registry.Register<PressOnly>("PressOnly", engine::FieldList<PressOnly>().Add("label", &PressOnly::label));
    }

    // Loads the camera, an event system with these extra fields, and the given objects.
    void LoadObjects(const std::string& objects, const std::string& eventSystemFields = "") {
        LoadSceneText("Touch" + std::to_string(++scenes_),
                      R"({"objects": [{"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
                        {"name": "Events", "components": [{"type": "EventSystem")" +
                          eventSystemFields + "}]}, " + objects + "]}");
    }

    static engine::Vector2 Screen(float worldX, float worldY) { return {960 + 108 * worldX, 540 + 108 * worldY}; }

    void Queue(engine::FingerEvent::Kind kind, engine::Vector2 at, engine::FingerId finger = 0) {
        engine::QueueFingerEvent(engine(), {kind, finger, at});
    }
    // Each queues one finger event and runs one frame.
    void Down(engine::Vector2 at, engine::FingerId finger = 0) { Queue(engine::FingerEvent::Kind::Down, at, finger), Step(); }
    void Move(engine::Vector2 at, engine::FingerId finger = 0) { Queue(engine::FingerEvent::Kind::Move, at, finger), Step(); }
    void Up(engine::Vector2 at, engine::FingerId finger = 0) { Queue(engine::FingerEvent::Kind::Up, at, finger), Step(); }

    static std::vector<std::string> TakeJournal() { return std::exchange(TouchJournal(), {}); }

private:
    int scenes_ = 0;
};

// An object with a 2x2 box at (x, y), a sprite on the layer and order, and more components.
inline std::string Drawn(const std::string& name, float x, float y, const std::string& layer, int order,
                         const std::string& more = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(], "components": [{"type": "BoxCollider2D", "size": [2, 2]}, {"type": "SpriteRenderer", "sortingLayerName": ")" +
           layer + R"(", "sortingOrder": )" + std::to_string(order) + "}" + more + "]}";
}

// A recorder component's JSON.
inline std::string Recorder(const std::string& label, bool follow = false) {
    return R"(, {"type": "TouchRecorder", "label": ")" + label + R"(", "follow": )" + (follow ? "true" : "false") + "}";
}

}  // namespace test
