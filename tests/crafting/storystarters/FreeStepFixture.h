#pragma once
#include <string>

#include "crafting/storystarters/FreeStepController.h"
#include "platform/core/Ref.h"
#include "tests/crafting/tools/parts/PartsFixture.h"

namespace engine {
class Object;
}

namespace test {

// A story-starter workshop controller for the free steps' fixtures: Next is its object, shown and
// hidden as asked; its "ClearCustomArea" action empties the scene's decoration and horn areas, as
// the workshop's back and finish do.
class FreeStepTestController : public FreeStepController {
public:
    WorldManager::StorystarterName storystarterTool = WorldManager::StorystarterName::Balloon;
    engine::Ref<engine::Object> nextPartButton;
    engine::Ref<engine::Canvas> partMakingCanvas;

    static engine::FieldList<FreeStepTestController> Fields();

    void ToggleNextPartButton(bool isActive) override;
    WorldManager::StorystarterName GetStorystarterTool() const override { return storystarterTool; }
    engine::Canvas* craftingCanvas() const override { return partMakingCanvas.Get(); }
    void ClearCustomArea();
};

// The parts' tiny workshop (see PartsFixture) with the free-step controller "StoryController" in
// place of the tool controller, a "Clear" button on the canvas bound to its ClearCustomArea, and
// the sprites "Round" (a 200x200 px disc, clear in its corners) besides the squares.
class FreeStepFixture : public PartsFixture {
protected:
    void SetUp() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;
    std::string ControllerObject() const override;

    FreeStepTestController& controller();
    // The "Clear" button, to be tapped by a finger of a test.
    static std::string ClearButton();
    // A scene "World" behind the workshop, loaded first, with these objects.
    void LoadWorldBehind(const std::string& objects);
};

}  // namespace test
