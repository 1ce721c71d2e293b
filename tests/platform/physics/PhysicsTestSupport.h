/*
 * Gives physics tests a scene loader, name lookups, a one-step clock and a journal of trigger
 * calls. The fixture registers the recorder component so that scene text can create it by type
 * name; recorders then write to one static journal, which is cleared before each test and emptied
 * by each read. Lookups go to the scene loaded last, so a load must come before any of them.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace test {

// Writes each trigger call as "label.Enter Other" (the other collider's object name) into one journal.
class TriggerRecorder : public engine::Component {
public:
    // Registered as a field, so scene text can set it to tell several recorders apart.
    std::string label = "recorder";

    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static void Register(engine::ComponentRegistry& registry) {
        registry.Register<TriggerRecorder>("TriggerRecorder",
                                           engine::FieldList<TriggerRecorder>().Add("label", &TriggerRecorder::label));
    }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("Enter", other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Write("Stay", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Write("Exit", other); }

private:
    void Write(const char* call, engine::Collider2D& other) {
        Journal().push_back(label + "." + call + " " + other.object().name());
    }
};

// Base fixture for tests that load colliders from scene text.
class PhysicsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TriggerRecorder::Journal().clear();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override { TriggerRecorder::Register(registry); }

    // Loads a new scene of the given objects (the text inside "objects": [...]); Find looks in it.
    engine::Scene* LoadObjects(const std::string& objects) {
        // The growing number gives each scene loaded within a test its own name: "Physics1", then
        // "Physics2".
        scene_ = LoadSceneText("Physics" + std::to_string(++scenes_), R"({"objects": [)" + objects + "]}");
        return scene_;
    }
    // The name must exist in the current scene, because the result is dereferenced unchecked.
    engine::Object& Find(const std::string& name) const { return *scene_->FindObject(name); }
    // The object must also carry a T; a base type such as Collider2D finds whatever shape is
    // there.
    template <class T>
    T& Get(const std::string& name) const {
        return *Find(name).GetComponent<T>();
    }
    // Runs exactly one physics step (a frame of 0.02 s).
    void PhysicsStep() { engine().Step(0.02); }
    static std::vector<std::string> TakeJournal() { return std::exchange(TriggerRecorder::Journal(), {}); }

private:
    engine::Scene* scene_ = nullptr;
    int scenes_ = 0;
};

}  // namespace test
