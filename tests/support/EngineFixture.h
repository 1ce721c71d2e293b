#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/scene/Object.h"

namespace test {

// A headless engine with its own temporary save folder, a fixed clock and a quiet log.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Engine& engine() { return *engine_; }
    // Makes a new engine on the same data folder, as a new run of the game would.
    void Restart();

    // Registers the scene text and steps until the load has completed.
    engine::Scene* LoadSceneText(const std::string& name, const std::string& json,
                                 engine::LoadSceneMode mode = engine::LoadSceneMode::Additive);
    void Step(int frames = 1);
    void StepSeconds(double seconds);
    // Steps until the scene queue is empty (at most `limit` frames).
    void StepUntilScenesSettled(int limit = 100);

    // The component of that kind on the first loaded object of that name; throws when there is none.
    template <class T>
    T& Get(const std::string& objectName) {
        engine::Object* found = engine().FindObject(objectName);
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on " + objectName);
        return *component;
    }

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::filesystem::path saveFolder() const { return dataFolder_ / "saves"; }

    // Hook for registering test components; called for every new engine.
    virtual void RegisterComponents(engine::ComponentRegistry&) {}

private:
    void MakeEngine();
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
